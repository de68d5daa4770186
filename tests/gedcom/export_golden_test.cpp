// The export of a small database built from worked examples, compared byte
// for byte with tests/gedcom/golden_export/example.ged (CR LF line ends and
// the trailing blanks the format keeps). Set KW6_UPDATE_GOLDEN=1 to rewrite
// the expected file, then read the difference before committing it.

#include "export_fixture.h"
#include "export_pointer_check.h"

#include "common/about_texts.h"
#include "gedcom/gedcom_export_run.h"
#include "platform/runtime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace kw::test {
namespace {

std::filesystem::path GoldenExportFile()
{
    return std::filesystem::path(KW6_TEST_DATA).parent_path() / "gedcom" / "golden_export" / "example.ged";
}

// The expected file names the program's version as @VERSION@, so a new
// version number does not change it.
std::string WithVersionMark(std::string text)
{
    const std::string version = Trim(VersionText());
    const auto at = text.find("2 VERS " + version + " WINDOWS");
    if (at != std::string::npos)
        text.replace(at + 7, version.size(), "@VERSION@");
    return text;
}

class ExportGoldenTest : public ExportFixtureTest {};

TEST_F(ExportGoldenTest, WorkedExamplesExportByteForByte)
{
    buildWorkedExamples();
    const std::string written = WithVersionMark(exportText());

    const std::filesystem::path file = GoldenExportFile();
    if (const char* update = std::getenv("KW6_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << written;
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << "no expected file " << file << " (run with KW6_UPDATE_GOLDEN=1 to write it)";
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto writtenLines = GedcomLines(written);
    const auto expectedLines = GedcomLines(expected);
    for (std::size_t i = 0; i < std::min(writtenLines.size(), expectedLines.size()); ++i)
        ASSERT_EQ(expectedLines[i], writtenLines[i]) << "line " << i + 1;
    EXPECT_EQ(expected, written);
}

TEST_F(ExportGoldenTest, EveryPointerNamesAWrittenRecordAndNoLineJumpsALevel)
{
    buildWorkedExamples();
    const std::string written = exportText();
    EXPECT_EQ(std::vector<std::string>{}, UnresolvedPointers(written));
    EXPECT_EQ(std::vector<std::string>{}, LevelJumps(written));
}

} // namespace
} // namespace kw::test
