#include "gedcom/gedcom_export_lines.h"

#include "gedcom/gedcom_import_charset.h"
#include "platform/runtime.h"

namespace kw {

namespace {

constexpr std::size_t MostOnOneLine = 247;
constexpr std::size_t LowestSplit = 51;
constexpr std::size_t FallbackSplit = 50;
constexpr std::size_t FlushAt = 1 << 20;

bool Printable(char c)
{
    const auto code = static_cast<unsigned char>(c);
    return code >= 33 && code <= 126;
}

bool IsBreak(char c) { return c == '\r' || c == '\n'; }

// Length of the line break at the start of text: CR CR LF, CR LF, LF CR, or one CR or LF.
std::size_t BreakLength(std::string_view text)
{
    if (text.substr(0, 3) == "\r\r\n")
        return 3;
    if (text.size() >= 2 && IsBreak(text[1]) && text[1] != text[0])
        return 2;
    return 1;
}

} // namespace

std::string FlattenLineBreaks(std::string_view value)
{
    std::string out(value);
    for (char& c : out)
        if (IsBreak(c))
            c = ' ';
    return out;
}

GedcomOutput::GedcomOutput(int16_t charSet) : charSet_(charSet) {}

GedcomOutput::~GedcomOutput()
{
    if (file_)
        close();
}

bool GedcomOutput::open(const std::filesystem::path& file)
{
    file_ = std::fopen(file.c_str(), "wb");
    failed_ = file_ == nullptr;
    return file_ != nullptr;
}

bool GedcomOutput::close()
{
    if (!file_)
        return !failed_;
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size())
        failed_ = true;
    buffer_.clear();
    if (std::fclose(file_) != 0)
        failed_ = true;
    file_ = nullptr;
    return !failed_;
}

void GedcomOutput::flushIfLarge()
{
    if (!file_ || buffer_.size() < FlushAt)
        return;
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size())
        failed_ = true;
    buffer_.clear();
}

void GedcomOutput::line(std::string_view text)
{
    buffer_.append(text);
    buffer_.append("\r\n");
    flushIfLarge();
}

// True when a cut before position `at` would part a UTF-8 sequence or an
// ANSEL mark from its letter.
bool GedcomOutput::cutsSequence(std::string_view text, std::size_t at) const
{
    if (at == 0 || at >= text.size())
        return false;
    const auto next = static_cast<unsigned char>(text[at]);
    const auto previous = static_cast<unsigned char>(text[at - 1]);
    if (charSet_ == GedcomUtf8)
        return next >= 0x80 && next < 0xC0;
    if (charSet_ == GedcomAnsel)
        return previous >= 0xE0;
    return false;
}

// Where a value without a line break in its first 248 bytes is cut: the
// highest point up to 247 whose two neighbours and itself are printable;
// failing that 50, moved down while it would part a multi-byte letter.
std::size_t GedcomOutput::splitPoint(std::string_view text) const
{
    for (std::size_t d = MostOnOneLine; d >= LowestSplit; --d)
        if (Printable(text[d - 2]) && Printable(text[d - 1]) && Printable(text[d]))
            return d;
    std::size_t d = FallbackSplit;
    while (d > 1 && cutsSequence(text, d))
        --d;
    return d;
}

void GedcomOutput::WriteLongValue(std::string_view head, std::string text, int contLevel)
{
    text = RTrim(text);
    for (int pass = 0; pass < 2; ++pass) {
        if (text.size() > 2 && text[0] == '\r')
            text.erase(0, 2);
        if (text.size() > 2 && static_cast<unsigned char>(text[0]) < 30)
            text[0] = ' ';
    }
    const std::string level = std::to_string(contLevel);
    std::string prefix = " CONC ";
    bool first = true;
    auto write = [&](std::string_view segment) {
        if (first)
            line(std::string(head) + std::string(segment));
        else
            line(level + prefix + std::string(segment));
        first = false;
    };
    while (true) {
        const std::size_t lineBreak = text.find_first_of("\r\n");
        if (lineBreak == std::string::npos || lineBreak > MostOnOneLine) {
            if (text.size() <= MostOnOneLine) {
                write(text);
                return;
            }
            const std::size_t d = splitPoint(text);
            write(std::string_view(text).substr(0, d));
            text.erase(0, d);
            prefix = " CONC ";
            continue;
        }
        const std::size_t breakLength = BreakLength(std::string_view(text).substr(lineBreak));
        if (lineBreak == 0) {
            if (text.size() <= breakLength) {
                if (first)
                    write("");
                return;
            }
            write("");
            text.erase(0, breakLength);
            prefix = " CONT ";
            continue;
        }
        write(RTrim(std::string_view(text).substr(0, lineBreak)));
        if (lineBreak + breakLength >= text.size())
            return;
        text.erase(0, lineBreak + breakLength);
        prefix = " CONT ";
    }
}

} // namespace kw
