#include "gedcom_import_test_support.h"

#include "gedcom/gedcom_import_dispatch.h"
#include "gedcom/gedcom_import_prescan.h"
#include "gedcom/gedcom_line.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/notes.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kw::test {

GedcomRecordIndex RecordIndexOf(const std::filesystem::path& file)
{
    GedcomRecordIndex index;
    GedcomFileReader reader(file);
    for (std::string raw; reader.readLine(raw);) {
        const GedcomLine line = ParseGedcomLine(raw, reader.lineNumber());
        if (line.level == 0 && !line.xref.empty())
            index.try_emplace(line.xref, reader.lineOffset());
    }
    return index;
}

GedcomImportResult ImportAsTheWindowDoes(const std::filesystem::path& file)
{
    GedcomPreScan scan([](int) { return std::string(); }, [](std::string_view) {});
    EXPECT_EQ(scan.Scan(file), GedcomPreScan::Outcome::Accepted);
    GedcomImportRun run(scan.OutputFile, ProgramImportHandlers());
    run.SetRecordIndex(scan.RecordIndex);
    return run.Run();
}

std::string NoteText(std::string_view number)
{
    MessageKey = RSet(Trim(number), 8);
    ReadMessage();
    return RTrim(MessageText);
}

void WriteGedcomFile(const std::filesystem::path& file, const std::vector<std::string>& records)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "0 HEAD\r\n1 CHAR ANSI\r\n";
    for (const std::string& line : records)
        out << line << "\r\n";
    out << "0 TRLR\r\n";
}

} // namespace kw::test
