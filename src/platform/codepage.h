#pragma once
// Code-page conversion. Data, files and procedures hold texts as bytes in an
// 8-bit code page (Windows-1252 unless the language's character set says
// otherwise); texts turn into QString only at the window boundary, through
// toQt and fromQt.

#include <QString>
#include <string>
#include <string_view>

namespace kw {

// The code page of the database texts ("WINDOWS-1252" by default).
const std::string& DatabaseCodePage();
void SetDatabaseCodePage(const std::string& iconvName);

// Bytes in the database code page <-> QString.
QString toQt(std::string_view bytes);
std::string fromQt(const QString& text);
// As toQt, for texts shown on labels and in boxes: their lines end in CR LF or
// CR alone, which a label shows only as "\n".
QString toQtLines(std::string_view bytes);

// Converts between any two iconv code pages; characters with no place in the
// target become '?'. Returns the input unchanged when a code page is unknown.
std::string ConvertCodePage(std::string_view bytes, const char* from, const char* to);

// Windows-1252 <-> UTF-8, used by the GEDCOM and HTML writers.
std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view utf8);

} // namespace kw
