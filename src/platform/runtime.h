#pragma once
// Small helpers with the exact semantics of the historic run-time library,
// used everywhere texts are cut, numbers read or written, or files opened by
// number. Texts are bytes in the database code page; positions count bytes
// and start at 1, as the system's procedures count them.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kw {

// ---- Texts -------------------------------------------------------------------

// Leading number of a text: blanks, tabs and line feeds anywhere are ignored,
// reading stops at the first character that cannot continue the number.
// Accepts a sign, a decimal point, an exponent and &H / &O prefixes; "" gives 0.
double Val(std::string_view text);

// Rounding to the nearest whole number, halves to the even neighbour (CInt/CLng).
int32_t RoundHalfEven(double value);

// Number as text with a leading blank when it is not negative ("-3", " 12").
std::string Str(double value);
std::string Str(int64_t value);
inline std::string Str(int value) { return Str(static_cast<int64_t>(value)); }

// Substrings that clamp instead of failing. start counts from 1.
std::string Mid(std::string_view text, int64_t start);
std::string Mid(std::string_view text, int64_t start, int64_t length);
std::string Left(std::string_view text, int64_t length);
std::string Right(std::string_view text, int64_t length);

// Position of find in text at or after start (1-based), 0 when absent; InStr("", x) = 0,
// InStr(x, "") = start when start <= Len(text) + 1.
int64_t InStr(std::string_view text, std::string_view find, int64_t start = 1);
int64_t InStrRev(std::string_view text, std::string_view find);

std::string RTrim(std::string_view text); // blanks only
std::string LTrim(std::string_view text);
std::string Trim(std::string_view text);

// Upper and lower case in the database code page (Windows-1252 letters included).
std::string UCase(std::string_view text);
std::string LCase(std::string_view text);
unsigned char UpperByte(unsigned char c);
unsigned char LowerByte(unsigned char c);

std::string Space(int64_t count);
std::string StringOf(int64_t count, char c);
// Text padded with blanks or cut to exactly width bytes (a fixed-length string).
std::string Fixed(std::string_view text, std::size_t width);
// Right-aligned in width bytes, blanks in front; longer texts keep their last width bytes.
std::string RSet(std::string_view text, std::size_t width);
// Format of a whole number with at least `digits` digits ("007").
std::string ZeroPad(int64_t value, int digits);

// ---- Files opened by number ----------------------------------------------------

enum class FileMode { Input, Output, Append, Random, Binary };

// A sequential text file. Lines end in CR LF when written; on reading CR LF,
// LF alone and CR alone all end a line.
class SequentialFile {
public:
    // Throws KwError 53 (file not found), 76 (path not found) or 75 (access error).
    SequentialFile(const std::filesystem::path& path, FileMode mode);
    bool eof();
    // Reads the next line without its line end; at the end of the file throws KwError 62.
    std::string lineInput();
    // Writes text followed by CR LF.
    void printLine(std::string_view text);
    // Writes text with no line end.
    void print(std::string_view text);
    void close();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    FileMode mode_;
    std::fstream stream_;
};

// A file of fixed-length records addressed from 1. Reading a record past the
// end gives blanks; writing past the end extends the file with blanks.
class RandomFile {
public:
    // Opens or creates the file for reading and writing (read only when it cannot be written).
    RandomFile(const std::filesystem::path& path, std::size_t recordLength);
    std::size_t recordLength() const { return recordLength_; }
    // Number of whole records in the file.
    int64_t recordCount();
    std::string get(int64_t recordNumber);
    void put(int64_t recordNumber, std::string_view record);
    void close();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::size_t recordLength_;
    std::fstream stream_;
};

// The table of files open by number (#1 to #511), for the files that stay
// open across procedures (the language file is #2 from start-up on).
SequentialFile* OpenedFile(int number);
SequentialFile& OpenNumbered(int number, const std::filesystem::path& path, FileMode mode);
void CloseNumbered(int number);
int FreeFile();

// ---- Events ----------------------------------------------------------------------

// Lets pending window events run (the historic DoEvents), `times` times in a row.
void DoEvents(int times = 1);

} // namespace kw
