#pragma once
// The line map of the language file: which line goes to which entry of the
// text tables, and before which lines the end of the file is tested. The load
// and the check of the shipped English file both read these tables.

#include <cstdint>
#include <span>

namespace kw {

// The highest line a load reads.
constexpr int LastMappedLine = 7662;

enum class LineTarget : uint8_t {
    Skip,                // read and dropped (a window's block, or unused)
    ShortWord,           // ShortWords entry + (line - first)
    MainCaption,         // MainCaptions entry + (line - first)
    Message,             // MSG entry + (line - first)
    IndividualSheet,     // MSG 720 to 723, all four from the one line
    PlaceWords,          // PlaceWord entry + (line - first)
    Caption,             // the caption of the main-window control `text`
    CaptionAndMessage,   // the caption of the control `text` and MSG entry
    AddSource,           // AddSourceCaption
    MessageAndLegalName, // MSG entry and the event name 502
    // Groups, read whole before any entry is set:
    PageFallbacks,       // MSG entry to entry + 6, all English fallbacks when the last line is empty
    JoinedPair,          // MSG entry := first line, a blank, second line; unless the first is empty
    LedGroup,            // MSG `entries` (0 = dropped); the whole group dropped when its first line is empty
    EventBlock,          // EventName, as EventBlockLines says
    AltNameBlock,        // AltNameType, as AltNameBlockTypes says
    Wording,             // FamilyEventWording, 16 forms for each of WordingBlockTypes
};

// What an empty line does, and other rules on the value of a line.
enum class LineRule : uint8_t {
    Stored,              // the line is stored as read, an empty line too
    KeepsEnglish,        // an empty line leaves the entry as it is
    KeepsEnglishIfBlank, // an empty or all-blank line leaves the entry as it is
    EmptyGivesText,      // an empty line gives `text`
    BlankGivesText,      // an empty or all-blank line gives `text`
    ShortGivesText,      // a line shorter than 8 characters gives `text`
    NotWithEnglishFile,  // dropped when the language file is ENGLISH.KWW
    EndsAtSeparator,     // a line "---" is not stored and ends the reading
};

struct LineMapRow {
    int first;
    int last;
    LineTarget target;
    int entry = 0;
    LineRule rule = LineRule::Stored;
    const char* text = nullptr;
    std::span<const int> entries = {};
};

// Rows in line order, lines 1 to 7,662 without gaps.
std::span<const LineMapRow> LanguageLineMap();

// Runs of lines before each of which the load tests for the end of the file.
// At the end of the file before such a line the reading stops; a run that
// reports shows "Language file is damaged or too short. Number of lines=" first.
// An end of the file before any other line is a read error.
struct EndTestRun {
    int first;
    int last;
    bool reports;
};
std::span<const EndTestRun> LanguageEndTests();

// The event block, line 2950 + i: the event number it names (0 for a line not
// used) and whether an empty line keeps the English name. Lines 3040 to 3042
// follow it; they name events 235 to 237 after the reading.
struct EventBlockLine {
    int event;
    bool onlyIfNotEmpty;
};
constexpr int EventBlockFirstLine = 2950;
constexpr int EventBlockTailLine = 3040;
std::span<const EventBlockLine> EventBlockLines();

// The alternate-name types of lines 3072 to 3090, in line order.
std::span<const int> AltNameBlockTypes();

// The family event types of the wording block, 16 lines each from line 6347.
std::span<const int> WordingBlockTypes();
constexpr int WordingFormsPerType = 16;

} // namespace kw
