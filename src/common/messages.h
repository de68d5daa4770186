#pragma once
// The text tables of the user interface: numbered messages, short words and
// the main window's captions. English texts are built in; a language file
// replaces them line by line.

#include <string>
#include <vector>

namespace kw {

constexpr int MessageCount = 9000;
constexpr int ShortWordCount = 400;

// The language's messages, short words and main-window captions, in one struct so that
// they go back to their start values in one assignment.
struct MessageTextState {
    std::vector<std::string> MSG = std::vector<std::string>(MessageCount + 1);           // 1..9000
    std::vector<std::string> ShortWords = std::vector<std::string>(ShortWordCount + 1);  // 1..400
    std::vector<std::string> MainCaptions = std::vector<std::string>(408);               // 180..407
};

inline MessageTextState MessageTexts;

// The historic names.
inline auto& MSG = MessageTexts.MSG;
inline auto& ShortWords = MessageTexts.ShortWords;
inline auto& MainCaptions = MessageTexts.MainCaptions;

} // namespace kw
