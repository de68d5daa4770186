// The import of a small hand-written GEDCOM file with sources, repositories,
// citations, notes, an address and objects, compared record by record with
// the expected database and import log in tests/gedcom/golden_notes. Set
// KW6_UPDATE_GOLDEN=1 to rewrite the expected files, then review them.

#include "gedcom_database_dump.h"

#include "common/globals.h"
#include "common/language_tables.h"
#include "common/messages.h"
#include "common/options.h"
#include "gedcom/gedcom_import_run.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(GoldenSourceImportTest, SourcesCitationsNotesAddressAndObjects)
{
    test::ScopedScriptedUi ui;
    test::TempDatabase db;
    test::PrepareGoldenImport();
    const auto savedOptions = GedOptions;
    GedOptions.fill(0);
    GedOptions[1] = 22;
    const GedcomImportResult result = test::ImportGoldenFile("../golden_notes/sources.ged");
    GedOptions = savedOptions;

    EXPECT_EQ(result, GedcomImportResult::Completed);
    test::ExpectMatchesGolden(test::DumpDatabase(), "../golden_notes/sources.dump");
    test::ExpectImportLogMatchesGolden("../golden_notes/sources.lst");
    for (const auto& message : ui->messages)
        ADD_FAILURE() << "message shown: " << message.text;
}

} // namespace
} // namespace kw
