#include "gedcom_database_dump.h"

#include "common/globals.h"
#include "common/language_tables.h"
#include "common/messages.h"
#include "common/options.h"
#include "gedcom/gedcom_import_dispatch.h"
#include "platform/codepage.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/file_specs.h"
#include "record/record_call.h"
#include "support/golden_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace kw::test {

namespace {

template <typename Record>
void DumpRecord(std::ostringstream& out, const Record& record)
{
    for (const FieldSpec& field : Record::Fields) {
        for (std::size_t i = 0; i < field.count; ++i) {
            const std::string value = RTrim(record.image().substr(field.offset + i * field.width, field.width));
            if (value.empty())
                continue;
            out << field.name;
            if (field.count > 1)
                out << '(' << i + 1 << ')';
            out << "=[" << Cp1252ToUtf8(value) << "]\n";
        }
    }
}

template <typename Record>
void DumpFile(std::ostringstream& out, DbFile file, Record& buffer)
{
    FileAccess access = MainSet.access(file);
    std::ostringstream records;
    int count = 0;
    KeyNumber = 0;
    access.dataLength = access.recordLength;
    for (int16_t status = CallRecordManager(B_GET_FIRST, access); status == B_OK;
         status = CallRecordManager(B_GET_NEXT, access)) {
        // A variable-length record fills the buffer only as far as its length.
        Record record;
        record.setImage(buffer.image().substr(0, static_cast<std::size_t>(access.dataLength)));
        records << "-- record " << ++count << '\n';
        DumpRecord(records, record);
        access.dataLength = access.recordLength;
    }
    out << "== " << DatabaseFileOf(file).name << " (" << count << " records)\n" << records.str();
}

} // namespace

std::string DumpDatabase()
{
    std::ostringstream out;
    DumpFile(out, DbFile::Person, PersonRec);
    DumpFile(out, DbFile::Marriage, MarrRec);
    DumpFile(out, DbFile::Location, LocRec);
    DumpFile(out, DbFile::Source, SourceRec);
    DumpFile(out, DbFile::Mail, MailRec);
    DumpFile(out, DbFile::Other, OtherRec);
    DumpFile(out, DbFile::Event, EventRec);
    DumpFile(out, DbFile::Citation, SourPtRec);
    DumpFile(out, DbFile::Note, MessRec);
    return out.str();
}

std::string ReadTextFile(const std::filesystem::path& file, const std::string& from, const std::string& to)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string text = Cp1252ToUtf8(bytes.str());
    if (!from.empty()) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    return text;
}

std::filesystem::path GoldenFolder() { return GoldenFile("gedcom", "golden"); }

void ExpectMatchesGolden(const std::string& text, const std::string& goldenName)
{
    ExpectMatchesGoldenFile(text, GoldenFolder() / goldenName);
}

void PrepareGoldenImport()
{
    LoadEnglishMessages();
    TodayStamp = "20240105   ";
    MonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";
    ShortWords[205] = "Gedcom file:";
    ShortWords[206] = "Database:";
    KeepGedcomNumbers = 0;
}

GedcomImportResult ImportGoldenFile(const std::string& gedcomName, const GoldenImportInspector& inspect)
{
    const std::filesystem::path source = GoldenFolder() / gedcomName;
    const std::filesystem::path file = std::filesystem::path(DataPath) / source.filename();
    std::filesystem::copy_file(source, file);
    GedcomPreScan scan([](int) { return std::string(); }, [](std::string_view) {});
    if (scan.Scan(file) != GedcomPreScan::Outcome::Accepted) {
        ADD_FAILURE() << "the pre-scan refused " << gedcomName;
        return GedcomImportResult::CannotOpenFile;
    }
    GedcomImportRun run(scan.OutputFile, ProgramImportHandlers());
    run.SetRecordIndex(scan.RecordIndex);
    const GedcomImportResult result = run.Run();
    if (inspect)
        inspect(scan, run, result);
    return result;
}

void ExpectImportLogMatchesGolden(const std::string& goldenName)
{
    ExpectMatchesGolden(ReadTextFile(FindFile(DataPath, "GED.LST"), DataPath, "<data>/"), goldenName);
}

} // namespace kw::test
