// The import of a small hand-written GEDCOM file with families, their
// events, facts and status lines, objects, addresses and place notes,
// children's relations, witnesses with their citations, to-do items with
// their repositories and notes, and a master source with its picture,
// compared record by record with the expected database and import log in
// tests/gedcom/golden_fam. Set KW6_UPDATE_GOLDEN=1 to rewrite the expected
// files, then review them before committing.

#include "gedcom_database_dump.h"

#include "common/globals.h"
#include "common/language_tables.h"
#include "common/messages.h"
#include "common/options.h"
#include "gedcom/gedcom_family.h"
#include "gedcom/gedcom_import_dispatch.h"
#include "gedcom/gedcom_import_prescan.h"
#include "gedcom/gedcom_import_run.h"
#include "platform/file_lookup.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(GoldenFamilyImportTest, FamiliesWithEventsRelationsAndWitnesses)
{
    test::ScopedScriptedUi ui;
    test::TempDatabase db;
    LoadEnglishMessages();
    TodayStamp = "20240105   ";
    MonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";
    ShortWords[205] = "Gedcom file:";
    ShortWords[206] = "Database:";
    ShortWords[218] = "Child";
    MSG[188] = "Marriage of";
    ShortWords[219] = "not in file:";
    KeepGedcomNumbers = 0;
    // Objects are read by their names.
    const auto savedOptions = GedOptions;
    GedOptions.fill(0);
    GedOptions[1] = 22;
    ChildLimitFamily = 0;
    ChildLimitNoteShown = 0;
    const std::filesystem::path file = db.data() / "family.ged";
    std::filesystem::copy_file(test::GoldenFolder() / ".." / "golden_fam" / "family.ged", file);

    GedcomPreScan scan([](int) { return std::string(); }, [](std::string_view) {});
    ASSERT_EQ(scan.Scan(file), GedcomPreScan::Outcome::Accepted);
    GedcomImportRun run(scan.OutputFile, ProgramImportHandlers());
    run.SetRecordIndex(scan.RecordIndex);
    const GedcomImportResult result = run.Run();
    GedOptions = savedOptions;

    EXPECT_EQ(result, GedcomImportResult::Completed);
    test::ExpectMatchesGolden(test::DumpDatabase(), "../golden_fam/family.dump");
    test::ExpectMatchesGolden(test::ReadTextFile(FindFile(DataPath, "GED.LST"), DataPath, "<data>/"),
                              "../golden_fam/family.lst");
    for (const auto& message : ui->messages)
        ADD_FAILURE() << "message shown: " << message.text;
}

} // namespace
} // namespace kw
