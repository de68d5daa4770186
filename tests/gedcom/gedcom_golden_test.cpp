// The import of a small hand-written GEDCOM file, compared record by record
// and field by field with the expected database and import log in
// tests/gedcom/golden. Set KW6_UPDATE_GOLDEN=1 to rewrite the expected files,
// then review them before committing.

#include "gedcom_database_dump.h"

#include "common/globals.h"
#include "common/language_tables.h"
#include "common/messages.h"
#include "common/options.h"
#include "gedcom/gedcom_import_prescan.h"
#include "gedcom/gedcom_import_run.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kw {
namespace {

std::string ScanSummary(const GedcomPreScan& scan, const GedcomImportRun& run, GedcomImportResult result)
{
    std::ostringstream out;
    out << "== pre-scan\n"
        << "lines=" << scan.LineCount << " individuals=" << scan.IndiCount << " families=" << scan.FamCount
        << " charset=" << GedCharSetChoice << " sources=" << HasSourceRecords << " repositories=" << HasRepoRecords
        << " noteMode=" << NoteRecordMode << " objectMode=" << ObjectFileMode << " famc=" << FamcCount
        << " chil=" << ChilCount << " conc=" << scan.ConcSeen << "\n";
    out << "indexed:";
    std::map<std::string, uint64_t> sorted(scan.RecordIndex.begin(), scan.RecordIndex.end());
    for (const auto& [id, offset] : sorted)
        out << ' ' << id << '@' << offset;
    out << "\n== run\nresult=" << static_cast<int>(result) << " logged=" << run.LoggedLineCount() << "\npassed over:";
    for (const auto& [tag, count] : run.PassedOverRecords())
        out << ' ' << tag << '=' << count;
    out << '\n';
    return out.str();
}

TEST(GoldenImportTest, SmallFamilyFile)
{
    test::ScopedScriptedUi ui;
    test::TempDatabase db;
    test::PrepareGoldenImport();
    std::string summary;
    test::ImportGoldenFile("family.ged", [&summary](const GedcomPreScan& scan, const GedcomImportRun& run,
                                                    GedcomImportResult result) {
        summary = ScanSummary(scan, run, result);
    });

    test::ExpectMatchesGolden(summary + test::DumpDatabase(), "family.dump");
    test::ExpectImportLogMatchesGolden("family.lst");
    for (const auto& message : ui->messages)
        ADD_FAILURE() << "message shown: " << message.text;
}

} // namespace
} // namespace kw
