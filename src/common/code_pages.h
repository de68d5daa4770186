#pragma once
// Names and texts stored in a non-Western script: when the screen font is of
// such a script (option "Scrpt"), the lists that show names pass each text
// through the converter of its code page first. The letters of the script
// (a fixed set of bytes 128 to 255 per code page) become their Unicode
// characters; every other byte keeps its character of the database code page.
//
// Each converter takes ReturnText and leaves it without its trailing blanks
// and in UTF-8, one character for each byte of the input; the list turns it
// into its own text with QString::fromUtf8.

namespace kw {

void HebrewToUnicode();     // Windows-1255
void ArabicToUnicode();     // Windows-1256
void RussianToUnicode();    // Windows-1251
void EastEuropeToUnicode(); // Windows-1250
void BalticToUnicode();     // Windows-1257

} // namespace kw
