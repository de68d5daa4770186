#pragma once
// Small conversions between the binary fields of record-manager buffers and
// numbers, and the test whether a file is a picture.

#include <cstdint>
#include <string>

namespace kw {

// The number in the first three bytes of the text, low byte first
// (c1 + 256 c2 + 65,536 c3). The text holds at least three bytes.
int32_t ThreeBytesToNumber(const std::string& text);

// True when the file name ends in the extension of a picture format (".JPG",
// ".TIF", ... in any letter case); trailing blanks are ignored.
bool IsPictureFile(std::string fileName);

// Tells the user that this output has no file writer.
void FileOpenNotWritten();

} // namespace kw
