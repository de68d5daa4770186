#pragma once
// The text tables of the user interface: numbered messages, short words and
// the main window's captions. English texts are built in; a language file
// replaces them line by line.

#include <string>
#include <vector>

namespace kw {

constexpr int MessageCount = 9000;
constexpr int ShortWordCount = 400;

inline std::vector<std::string> MSG(MessageCount + 1);           // 1..9000
inline std::vector<std::string> ShortWords(ShortWordCount + 1);  // 1..400
inline std::vector<std::string> MainCaptions(408);               // 180..407

} // namespace kw
