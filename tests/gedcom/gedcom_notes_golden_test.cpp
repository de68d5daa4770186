// The import of a small hand-written GEDCOM file with sources, repositories,
// citations, notes, an address and objects, compared record by record with
// the expected database and import log in tests/gedcom/golden_notes. Set
// KW6_UPDATE_GOLDEN=1 to rewrite the expected files, then review them.

#include "gedcom_database_dump.h"

#include "common/globals.h"
#include "common/language_tables.h"
#include "common/messages.h"
#include "common/options.h"
#include "gedcom/gedcom_import_dispatch.h"
#include "gedcom/gedcom_import_prescan.h"
#include "gedcom/gedcom_import_run.h"
#include "platform/file_lookup.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(GoldenSourceImportTest, SourcesCitationsNotesAddressAndObjects)
{
    test::ScopedScriptedUi ui;
    test::TempDatabase db;
    LoadEnglishMessages();
    TodayStamp = "20240105   ";
    MonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";
    ShortWords[205] = "Gedcom file:";
    ShortWords[206] = "Database:";
    KeepGedcomNumbers = 0;
    const auto savedOptions = GedOptions;
    GedOptions.fill(0);
    GedOptions[1] = 22;
    const std::filesystem::path file = db.data() / "sources.ged";
    std::filesystem::copy_file(test::GoldenFolder() / "../golden_notes/sources.ged", file);

    GedcomPreScan scan([](int) { return std::string(); }, [](std::string_view) {});
    ASSERT_EQ(scan.Scan(file), GedcomPreScan::Outcome::Accepted);
    GedcomImportRun run(scan.OutputFile, ProgramImportHandlers());
    run.SetRecordIndex(scan.RecordIndex);
    const GedcomImportResult result = run.Run();
    GedOptions = savedOptions;

    EXPECT_EQ(result, GedcomImportResult::Completed);
    test::ExpectMatchesGolden(test::DumpDatabase(), "../golden_notes/sources.dump");
    test::ExpectMatchesGolden(test::ReadTextFile(FindFile(DataPath, "GED.LST"), DataPath, "<data>/"),
                              "../golden_notes/sources.lst");
    for (const auto& message : ui->messages)
        ADD_FAILURE() << "message shown: " << message.text;
}

} // namespace
} // namespace kw
