// The counts of FAMC and CHIL lines and the child-relation mark that the
// pre-scan hands to the family pass describe the file last scanned, also
// when one scan follows another.

#include "common/language_tables.h"
#include "gedcom/gedcom_import_prescan.h"
#include "gedcom/gedcom_import_run.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace kw {
namespace {

std::filesystem::path WriteFile(const std::filesystem::path& file, const std::vector<std::string>& lines)
{
    std::ofstream out(file, std::ios::binary);
    for (const std::string& line : lines)
        out << line << "\r\n";
    return file;
}

TEST(PreScanCountsTest, EachScanCountsOnlyItsOwnFile)
{
    test::ScopedScriptedUi ui;
    test::TempDataFolder folder;
    LoadEnglishMessages();
    const auto first = WriteFile(folder.data() / "first.ged",
                                 {"0 HEAD", "1 CHAR ANSI", "0 @I1@ INDI", "1 FAMC @F1@", "0 @I2@ INDI",
                                  "1 FAMC @F1@", "0 @F1@ FAM", "1 CHIL @I1@", "2 _FREL Adopted", "1 CHIL @I2@",
                                  "0 TRLR"});
    const auto second = WriteFile(folder.data() / "second.ged",
                                  {"0 HEAD", "1 CHAR ANSI", "0 @I1@ INDI", "0 @F1@ FAM", "1 CHIL @I1@", "0 TRLR"});
    GedcomPreScan scan([](int) { return std::string(); }, [](std::string_view) {});

    struct Expected {
        std::filesystem::path file;
        int32_t famc, chil;
        int16_t relationTags;
    };
    for (const Expected& expected : {Expected{first, 2, 2, 1}, Expected{second, 0, 1, 0}}) {
        SCOPED_TRACE(expected.file.filename().string());
        ASSERT_EQ(scan.Scan(expected.file), GedcomPreScan::Outcome::Accepted);
        EXPECT_EQ(FamcCount, expected.famc);
        EXPECT_EQ(ChilCount, expected.chil);
        EXPECT_EQ(HasChildRelationTags, expected.relationTags);
    }
}

} // namespace
} // namespace kw
