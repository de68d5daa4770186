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
#include "gedcom/gedcom_import_run.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(GoldenFamilyImportTest, FamiliesWithEventsRelationsAndWitnesses)
{
    test::ScopedScriptedUi ui;
    test::TempDatabase db;
    test::PrepareGoldenImport();
    ShortWords[218] = "Child";
    MSG[188] = "Marriage of";
    ShortWords[219] = "not in file:";
    // Objects are read by their names.
    const auto savedOptions = GedOptions;
    GedOptions.fill(0);
    GedOptions[1] = 22;
    ChildLimitFamily = 0;
    ChildLimitNoteShown = 0;
    const GedcomImportResult result = test::ImportGoldenFile("../golden_fam/family.ged");
    GedOptions = savedOptions;

    EXPECT_EQ(result, GedcomImportResult::Completed);
    test::ExpectMatchesGolden(test::DumpDatabase(), "../golden_fam/family.dump");
    test::ExpectImportLogMatchesGolden("../golden_fam/family.lst");
    for (const auto& message : ui->messages)
        ADD_FAILURE() << "message shown: " << message.text;
}

} // namespace
} // namespace kw
