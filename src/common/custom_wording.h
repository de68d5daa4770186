#pragma once
// The user's adaptations of the event lists and of the sentences of family
// events: the drop-down file DropDown.KW, which limits the event types the
// edit screen offers, and the custom wording file, which holds the sentence
// forms narrative reports use for family events.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kw {

// 1 once the main window found a drop-down file at start-up.
inline int16_t DropDownLimited = 0;

// The header line of a drop-down file.
inline const std::string DropDownHeader = "These events will show on the Edit screen";
// The drop-down file is read through this file number.
constexpr int DropDownFileNumber = 7;

// The sentence forms chosen for each family event type (1-999) by the tags
// "_1_", "_2_" and "_3_" of the custom wording file.
inline std::vector<int16_t> WordingChoice1(1000);
inline std::vector<int16_t> WordingChoice2(1000);
inline std::vector<int16_t> WordingChoice3(1000);

// Wording texts by event type (1-999), line (1-16) and part (1 the texts
// before, 2 the texts after): WordingText[event][line][part].
using WordingLines = std::array<std::array<std::string, 3>, 17>;
inline std::vector<WordingLines> WordingText(1000);

// Offers every event type 1 to 1,000.
void ShowAllEvents();

// Reads the rest of the drop-down file open as file number 7, whose header
// line the caller has read and checked: only the listed event types stay
// offered, the custom event ranges keep their marks.
void ReadDropDownEvents();

// Loads the custom wording file (WordingFile, in the program folder) into
// WordingChoice1-3 and WordingText. A missing file is reported with its path;
// entries the file does not mention keep their values.
void ReadCustomWording();

} // namespace kw
