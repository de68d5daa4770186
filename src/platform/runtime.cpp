#include "platform/runtime.h"

#include "platform/kw_error.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace kw {

namespace {

// A run-time error with its standard text, as the historic run time raised it.
[[noreturn]] void Raise(int16_t errorNumber) { throw KwError(errorNumber, ErrorDescription(errorNumber)); }

// Val ignores blanks, tabs and line feeds wherever they stand.
std::string WithoutBlanks(std::string_view text)
{
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            kept.push_back(c);
    return kept;
}

bool IsDigitIn(char c, int radix)
{
    if (radix == 8)
        return c >= '0' && c <= '7';
    if (radix == 16)
        return std::isxdigit(static_cast<unsigned char>(c)) != 0;
    return c >= '0' && c <= '9';
}

// "&H1F" and "&O17": the digits are read as a 16-bit value when they fit in
// one (so "&HFFFF" is -1, as the historic Integer literal), else as 32 bits.
double ValRadix(std::string_view digits, int radix)
{
    uint64_t value = 0;
    for (char c : digits) {
        if (!IsDigitIn(c, radix))
            break;
        const int digit = std::isdigit(static_cast<unsigned char>(c))
                              ? c - '0'
                              : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
        value = value * radix + digit;
        if (value > 0xFFFFFFFFull)
            Raise(6);
    }
    if (value <= 0xFFFF)
        return static_cast<int16_t>(static_cast<uint16_t>(value));
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// Length of the decimal number at the start of text: sign, digits, one point,
// and an exponent (E or D) only when digits follow it.
std::size_t DecimalLength(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool digits = false;
    while (i < text.size() && IsDigitIn(text[i], 10)) {
        ++i;
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigitIn(text[i], 10)) {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return 0;
    if (i < text.size() && std::string_view("EeDd").find(text[i]) != std::string_view::npos) {
        std::size_t e = i + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-'))
            ++e;
        if (e < text.size() && IsDigitIn(text[e], 10)) {
            while (e < text.size() && IsDigitIn(text[e], 10))
                ++e;
            i = e;
        }
    }
    return i;
}

// Windows-1252 letters whose cases are not 32 apart.
struct CasePair {
    unsigned char upper;
    unsigned char lower;
};
constexpr std::array<CasePair, 4> kOddCasePairs{{{138, 154}, {140, 156}, {142, 158}, {159, 255}}};

std::string MapBytes(std::string_view text, unsigned char (*map)(unsigned char))
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(map(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

// ---- Texts -------------------------------------------------------------------

double Val(std::string_view text)
{
    const std::string kept = WithoutBlanks(text);
    std::string_view rest = kept;
    if (rest.size() >= 2 && rest[0] == '&') {
        const char prefix = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[1])));
        if (prefix == 'H')
            return ValRadix(rest.substr(2), 16);
        if (prefix == 'O')
            return ValRadix(rest.substr(2), 8);
    }
    std::string number(rest.substr(0, DecimalLength(rest)));
    if (number.empty())
        return 0;
    for (char& c : number)
        if (c == 'D' || c == 'd')
            c = 'E';
    const double value = std::strtod(number.c_str(), nullptr);
    if (std::isinf(value))
        Raise(6);
    return value;
}

int32_t RoundHalfEven(double value)
{
    // nearbyint rounds halves to even in the default rounding mode.
    const double rounded = std::nearbyint(value);
    if (!(rounded >= std::numeric_limits<int32_t>::min() && rounded <= std::numeric_limits<int32_t>::max()))
        Raise(6);
    return static_cast<int32_t>(rounded);
}

std::string Str(double value)
{
    if (value == 0)
        return " 0";
    // Fifteen significant digits; exponent form beyond them or below 1E-4.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text = buffer;
    // The historic form has no zero before the point: ".5", "-.5".
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0)
        text.erase(1, 1);
    return value < 0 ? text : " " + text;
}

std::string Str(int64_t value)
{
    const std::string digits = std::to_string(value);
    return value < 0 ? digits : " " + digits;
}

std::string Mid(std::string_view text, int64_t start)
{
    return Mid(text, start, static_cast<int64_t>(text.size()));
}

std::string Mid(std::string_view text, int64_t start, int64_t length)
{
    if (start < 1)
        start = 1;
    if (length <= 0 || start > static_cast<int64_t>(text.size()))
        return {};
    return std::string(text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length)));
}

std::string Left(std::string_view text, int64_t length)
{
    return Mid(text, 1, length);
}

std::string Right(std::string_view text, int64_t length)
{
    if (length <= 0)
        return {};
    const auto size = static_cast<int64_t>(text.size());
    return length >= size ? std::string(text) : std::string(text.substr(static_cast<std::size_t>(size - length)));
}

int64_t InStr(std::string_view text, std::string_view find, int64_t start)
{
    if (start < 1)
        start = 1;
    const auto size = static_cast<int64_t>(text.size());
    if (text.empty() || start > size + 1)
        return 0;
    if (find.empty())
        return start;
    const auto at = text.find(find, static_cast<std::size_t>(start - 1));
    return at == std::string_view::npos ? 0 : static_cast<int64_t>(at) + 1;
}

int64_t InStrRev(std::string_view text, std::string_view find)
{
    if (text.empty())
        return 0;
    if (find.empty())
        return static_cast<int64_t>(text.size());
    const auto at = text.rfind(find);
    return at == std::string_view::npos ? 0 : static_cast<int64_t>(at) + 1;
}

std::string RTrim(std::string_view text)
{
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string LTrim(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string Trim(std::string_view text)
{
    return LTrim(RTrim(text));
}

unsigned char UpperByte(unsigned char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 224 && c <= 254 && c != 247))
        return static_cast<unsigned char>(c - 32);
    for (const auto& pair : kOddCasePairs)
        if (c == pair.lower)
            return pair.upper;
    return c;
}

unsigned char LowerByte(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 192 && c <= 222 && c != 215))
        return static_cast<unsigned char>(c + 32);
    for (const auto& pair : kOddCasePairs)
        if (c == pair.upper)
            return pair.lower;
    return c;
}

std::string UCase(std::string_view text)
{
    return MapBytes(text, UpperByte);
}

std::string LCase(std::string_view text)
{
    return MapBytes(text, LowerByte);
}

std::string Space(int64_t count)
{
    return StringOf(count, ' ');
}

std::string StringOf(int64_t count, char c)
{
    return count > 0 ? std::string(static_cast<std::size_t>(count), c) : std::string();
}

std::string Fixed(std::string_view text, std::size_t width)
{
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

std::string RSet(std::string_view text, std::size_t width)
{
    if (text.size() >= width)
        return std::string(text.substr(text.size() - width));
    return std::string(width - text.size(), ' ') + std::string(text);
}

std::string ZeroPad(int64_t value, int digits)
{
    std::string text = std::to_string(value < 0 ? -static_cast<uint64_t>(value) : static_cast<uint64_t>(value));
    if (static_cast<int>(text.size()) < digits)
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return value < 0 ? "-" + text : text;
}

// ---- Files -------------------------------------------------------------------

namespace {

// The historic error for a file that could not be opened: the folder missing,
// the file missing (when it was to be read), or any other refusal.
[[noreturn]] void ThrowOpenFailure(const std::filesystem::path& path, bool mustExist)
{
    std::error_code ec;
    const auto folder = path.parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
        Raise(76);
    if (mustExist && !std::filesystem::exists(path, ec))
        Raise(53);
    Raise(75);
}

std::ios::openmode StreamMode(FileMode mode)
{
    switch (mode) {
    case FileMode::Input:
        return std::ios::in | std::ios::binary;
    case FileMode::Output:
        return std::ios::out | std::ios::trunc | std::ios::binary;
    case FileMode::Append:
        return std::ios::out | std::ios::app | std::ios::binary;
    case FileMode::Random:
    case FileMode::Binary:
        break;
    }
    Raise(54);
}

} // namespace

SequentialFile::SequentialFile(const std::filesystem::path& path, FileMode mode) : path_(path), mode_(mode)
{
    const auto openMode = StreamMode(mode);
    std::error_code ec;
    if (mode == FileMode::Input && std::filesystem::is_directory(path, ec))
        ThrowOpenFailure(path, true);
    stream_.open(path, openMode);
    if (!stream_.is_open())
        ThrowOpenFailure(path, mode == FileMode::Input);
}

bool SequentialFile::eof()
{
    if (mode_ != FileMode::Input)
        Raise(54);
    return stream_.peek() == std::char_traits<char>::eof();
}

std::string SequentialFile::lineInput()
{
    if (mode_ != FileMode::Input)
        Raise(54);
    if (eof())
        Raise(62);
    std::string line;
    for (int c = stream_.get(); c != std::char_traits<char>::eof(); c = stream_.get()) {
        if (c == '\n')
            break;
        if (c == '\r') {
            if (stream_.peek() == '\n')
                stream_.get();
            break;
        }
        line.push_back(static_cast<char>(c));
    }
    return line;
}

void SequentialFile::printLine(std::string_view text)
{
    print(text);
    print("\r\n");
}

void SequentialFile::print(std::string_view text)
{
    if (mode_ == FileMode::Input)
        Raise(54);
    stream_.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!stream_)
        Raise(57);
}

void SequentialFile::close()
{
    if (stream_.is_open())
        stream_.close();
}

RandomFile::RandomFile(const std::filesystem::path& path, std::size_t recordLength)
    : path_(path), recordLength_(recordLength)
{
    if (recordLength_ == 0)
        Raise(5);
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        ThrowOpenFailure(path, false);
    if (!std::filesystem::exists(path, ec))
        std::ofstream(path, std::ios::binary);
    stream_.open(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!stream_.is_open())
        stream_.open(path, std::ios::in | std::ios::binary);
    if (!stream_.is_open())
        ThrowOpenFailure(path, false);
}

int64_t RandomFile::recordCount()
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(path_, ec);
    return ec ? 0 : static_cast<int64_t>(size / recordLength_);
}

std::string RandomFile::get(int64_t recordNumber)
{
    if (recordNumber < 1)
        Raise(63);
    std::string record(recordLength_, ' ');
    stream_.clear();
    stream_.seekg(static_cast<std::streamoff>((recordNumber - 1) * static_cast<int64_t>(recordLength_)));
    if (stream_) {
        stream_.read(record.data(), static_cast<std::streamsize>(recordLength_));
        // A record cut short by the end of the file reads as blanks after what is there.
        const auto got = static_cast<std::size_t>(stream_.gcount());
        std::fill(record.begin() + static_cast<std::ptrdiff_t>(got), record.end(), ' ');
    }
    stream_.clear();
    return record;
}

void RandomFile::put(int64_t recordNumber, std::string_view record)
{
    if (recordNumber < 1)
        Raise(63);
    stream_.clear();
    stream_.seekp(0, std::ios::end);
    const auto end = static_cast<int64_t>(stream_.tellp());
    const auto at = (recordNumber - 1) * static_cast<int64_t>(recordLength_);
    if (at > end) {
        const std::string gap(static_cast<std::size_t>(at - end), ' ');
        stream_.write(gap.data(), static_cast<std::streamsize>(gap.size()));
    }
    stream_.seekp(static_cast<std::streamoff>(at));
    const std::string image = Fixed(record, recordLength_);
    stream_.write(image.data(), static_cast<std::streamsize>(image.size()));
    stream_.flush();
    if (!stream_) {
        stream_.clear();
        Raise(75);
    }
}

void RandomFile::close()
{
    if (stream_.is_open())
        stream_.close();
}

// ---- Files opened by number --------------------------------------------------

namespace {

constexpr int kHighestFileNumber = 511;
// FreeFile hands out the numbers of the historic default range.
constexpr int kHighestFreeFile = 255;

std::array<std::unique_ptr<SequentialFile>, kHighestFileNumber + 1>& NumberedFiles()
{
    static std::array<std::unique_ptr<SequentialFile>, kHighestFileNumber + 1> files;
    return files;
}

bool IsFileNumber(int number) { return number >= 1 && number <= kHighestFileNumber; }

} // namespace

SequentialFile* OpenedFile(int number)
{
    return IsFileNumber(number) ? NumberedFiles()[static_cast<std::size_t>(number)].get() : nullptr;
}

SequentialFile& OpenNumbered(int number, const std::filesystem::path& path, FileMode mode)
{
    if (!IsFileNumber(number))
        Raise(52);
    auto& slot = NumberedFiles()[static_cast<std::size_t>(number)];
    if (slot)
        Raise(55);
    slot = std::make_unique<SequentialFile>(path, mode);
    return *slot;
}

void CloseNumbered(int number)
{
    if (IsFileNumber(number))
        NumberedFiles()[static_cast<std::size_t>(number)].reset();
}

int FreeFile()
{
    for (int number = 1; number <= kHighestFreeFile; ++number)
        if (!NumberedFiles()[static_cast<std::size_t>(number)])
            return number;
    Raise(67);
}

// ---- Events ------------------------------------------------------------------

void DoEvents(int times)
{
    if (!QCoreApplication::instance())
        return;
    for (int i = 0; i < times; ++i)
        QCoreApplication::processEvents();
}

} // namespace kw
