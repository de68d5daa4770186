#pragma once
// The blocks of the language file that windows read for themselves.
//
// A language file has fixed line numbers. Besides the lines the message
// tables take at start-up, it holds one block of texts per window: a line
// "---" at a fixed place, then the window's lines. This table is the one place
// that knows where each block lies; windows ask it by their name, and the
// shipped English file is checked against it.

#include <span>
#include <string>
#include <string_view>

namespace kw {

// The line that opens a block.
inline const std::string BlockSeparator = "---";

struct LanguageBlock {
    std::string_view window; // the window that reads the block, by its registry name
    int separatorLine;       // the line that holds exactly "---"
    int lastLine;            // the last line of the block
    int firstLine() const { return separatorLine + 1; }
};

// Every block, by separator line; a block that several windows share has one
// row per window.
std::span<const LanguageBlock> LanguageBlocks();

// The block of a window; `ordinal` picks the second (1) block of a window
// that has two. Throws std::out_of_range for a window without such a block.
const LanguageBlock& LanguageBlockOf(std::string_view window, int ordinal = 0);

} // namespace kw
