// The dispatch table and the line walk every record reader stands on, seen
// through a small reader that records what each of its handlers took.

#include "gedcom/gedcom_record_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kw {
namespace {

class RecordingReader final : public GedcomRecordReader {
public:
    RecordingReader(GedcomImportRun& run, GedcomRecordLines record) : GedcomRecordReader(run, record, '0') {}

    std::vector<std::string> Read();

private:
    static const GedcomLineHandler<RecordingReader> Handlers[];

    void PassOverLine(std::string_view line) override { taken_.push_back("passed over: " + std::string(line)); }
    bool TakeFactLine() override { return false; }

    bool Take(const char* what)
    {
        taken_.push_back(what + GedLine);
        NextLine();
        return true;
    }
    bool ReadName() { return Take("name: "); }
    bool ReadNote() { return Take("note: "); }
    // Only the first title is this handler's; a later one goes to the rows after it.
    bool ReadTitle()
    {
        if (titleSeen_)
            return false;
        titleSeen_ = true;
        return Take("title: ");
    }
    // A block of lines nothing reads is passed over whole.
    bool ReadUnknownBlock()
    {
        PassOverBlock();
        return true;
    }
    bool ReadAnyLevelOneLine() { return Starts("1 ") && Take("any: "); }

    std::vector<std::string> taken_;
    bool titleSeen_ = false;
};

const GedcomLineHandler<RecordingReader> RecordingReader::Handlers[] = {
    {"1 NAME", &RecordingReader::ReadName},
    {"1 NOTE", &RecordingReader::ReadNote, true},
    {"1 TITL", &RecordingReader::ReadTitle},
    {"1 _X", &RecordingReader::ReadUnknownBlock},
    {"", &RecordingReader::ReadAnyLevelOneLine},
};

std::vector<std::string> RecordingReader::Read()
{
    NextLine();
    while (!AtEnd()) {
        if (!HandleLine<RecordingReader>(Handlers)) {
            PassOver();
            NextLine();
        }
    }
    return taken_;
}

TEST(GedcomRecordReaderTest, LinesGoToTheFirstRowThatTakesThem)
{
    GedcomImportRun run("unused.ged", GedcomImportHandlers{});
    const std::vector<std::string> texts = {
        "0 @I1@ INDI", "1 NAME Ann", "1 note lower case", "1 Note Mixed", "1 TITL Dr", "1 TITL Sir",
        "1 _X block", "2 DATE 1900", "3 DEEP", "1 NAMES", "2 ORPHAN", "1 NAME Bo"};
    std::vector<GedcomLine> lines;
    for (const std::string& text : texts)
        lines.push_back(ParseGedcomLine(text, static_cast<int64_t>(lines.size()) + 1));

    EXPECT_EQ(RecordingReader(run, lines).Read(), (std::vector<std::string>{
                                                      "name: 1 NAME Ann",
                                                      "note: 1 note lower case",
                                                      "note: 1 Note Mixed",
                                                      "title: 1 TITL Dr",
                                                      "any: 1 TITL Sir",
                                                      "passed over: 1 _X block",
                                                      "passed over: 2 DATE 1900",
                                                      "passed over: 3 DEEP",
                                                      // A row's start is a prefix of the line, not its tag.
                                                      "name: 1 NAMES",
                                                      "passed over: 2 ORPHAN",
                                                      "name: 1 NAME Bo",
                                                  }));
}

} // namespace
} // namespace kw
