// The import of a small hand-written GEDCOM file, compared record by record
// and field by field with the expected database and import log in
// tests/gedcom/golden. Set KW6_UPDATE_GOLDEN=1 to rewrite the expected files,
// then review them before committing.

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
    LoadEnglishMessages();
    TodayStamp = "20240105   ";
    MonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";
    ShortWords[205] = "Gedcom file:";
    ShortWords[206] = "Database:";
    KeepGedcomNumbers = 0;
    const std::filesystem::path file = db.data() / "family.ged";
    std::filesystem::copy_file(test::GoldenFolder() / "family.ged", file);

    GedcomPreScan scan([](int) { return std::string(); }, [](std::string_view) {});
    ASSERT_EQ(scan.Scan(file), GedcomPreScan::Outcome::Accepted);
    GedcomImportRun run(scan.OutputFile, ProgramImportHandlers());
    run.SetRecordIndex(scan.RecordIndex);
    const GedcomImportResult result = run.Run();

    test::ExpectMatchesGolden(ScanSummary(scan, run, result) + test::DumpDatabase(), "family.dump");
    test::ExpectMatchesGolden(test::ReadTextFile(FindFile(DataPath, "GED.LST"), DataPath, "<data>/"), "family.lst");
    for (const auto& message : ui->messages)
        ADD_FAILURE() << "message shown: " << message.text;
}

} // namespace
} // namespace kw
