#include "platform/codepage.h"

#include <iconv.h>
#include <strings.h>

#include <array>
#include <cerrno>

namespace kw {

namespace {

// Windows-1252 to Unicode. The five bytes the code page leaves unassigned
// (81, 8D, 8F, 90, 9D) map to the control characters of the same number, so
// every byte survives a trip through the window and back.
constexpr std::array<char16_t, 32> kCp1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t Cp1252ToUnicode(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : static_cast<char16_t>(byte);
}

// The byte of a Unicode character in Windows-1252, '?' when it has none.
char UnicodeToCp1252(char32_t code)
{
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (std::size_t i = 0; i < kCp1252High.size(); ++i)
        if (kCp1252High[i] == code)
            return static_cast<char>(0x80 + i);
    return '?';
}

bool IsCp1252(const std::string& name)
{
    return strcasecmp(name.c_str(), "WINDOWS-1252") == 0 || strcasecmp(name.c_str(), "CP1252") == 0;
}

// The database code page, with whether it is the one converted by table.
struct CodePage {
    std::string name = "WINDOWS-1252";
    bool tableDriven = true;
};

CodePage& Current()
{
    static CodePage codePage;
    return codePage;
}

bool IsUtf8Name(const char* name)
{
    return strcasecmp(name, "UTF-8") == 0 || strcasecmp(name, "UTF8") == 0;
}

// How many input bytes to give up on when a character cannot be converted:
// one byte, and in UTF-8 the continuation bytes of its character with it.
std::size_t SkipLength(std::string_view rest, bool utf8Source)
{
    std::size_t length = 1;
    while (utf8Source && length < rest.size() && (static_cast<unsigned char>(rest[length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

QString FromCp1252(std::string_view bytes)
{
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        text[static_cast<qsizetype>(i)] = QChar(Cp1252ToUnicode(static_cast<unsigned char>(bytes[i])));
    return text;
}

std::string ToCp1252(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character beyond the basic plane (a surrogate pair) has no byte either.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        bytes.push_back(UnicodeToCp1252(text[i].unicode()));
    }
    return bytes;
}

class Converter {
public:
    Converter(const char* from, const char* to) : handle_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (valid())
            iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }
    // Converts as much as it can; returns false on a character it cannot take,
    // with `in` pointing at it.
    bool run(std::string_view& in, std::string& out)
    {
        char* source = const_cast<char*>(in.data());
        std::size_t sourceLeft = in.size();
        bool clean = true;
        while (sourceLeft > 0) {
            char buffer[1024];
            char* target = buffer;
            std::size_t targetLeft = sizeof buffer;
            const std::size_t result = iconv(handle_, &source, &sourceLeft, &target, &targetLeft);
            out.append(buffer, static_cast<std::size_t>(target - buffer));
            if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
                clean = false;
                break;
            }
        }
        in = std::string_view(source, sourceLeft);
        return clean;
    }

    // Writes out what the converter still holds back (a letter waiting for a
    // point that may combine with it) and returns it to its initial state.
    void flush(std::string& out)
    {
        char buffer[64];
        char* target = buffer;
        std::size_t targetLeft = sizeof buffer;
        iconv(handle_, nullptr, nullptr, &target, &targetLeft);
        out.append(buffer, static_cast<std::size_t>(target - buffer));
    }

private:
    iconv_t handle_;
};

} // namespace

const std::string& DatabaseCodePage()
{
    return Current().name;
}

void SetDatabaseCodePage(const std::string& iconvName)
{
    Current() = {iconvName, IsCp1252(iconvName)};
}

QString toQt(std::string_view bytes)
{
    if (Current().tableDriven)
        return FromCp1252(bytes);
    return QString::fromStdString(ConvertCodePage(bytes, DatabaseCodePage().c_str(), "UTF-8"));
}

QString toQtLines(std::string_view bytes)
{
    QString lines = toQt(bytes);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    return lines;
}

std::string fromQt(const QString& text)
{
    if (Current().tableDriven)
        return ToCp1252(text);
    return ConvertCodePage(text.toStdString(), "UTF-8", DatabaseCodePage().c_str());
}

std::string ConvertCodePage(std::string_view bytes, const char* from, const char* to)
{
    Converter converter(from, to);
    if (!converter.valid())
        return std::string(bytes);
    // The replacement mark in the target's own encoding.
    std::string mark;
    std::string_view question = "?";
    Converter("ASCII", to).run(question, mark);

    const bool utf8Source = IsUtf8Name(from);
    std::string out;
    out.reserve(bytes.size());
    std::string_view rest = bytes;
    while (!converter.run(rest, out)) {
        // What the converter holds back stands before the character it cannot take.
        converter.flush(out);
        out += mark;
        rest.remove_prefix(SkipLength(rest, utf8Source));
    }
    converter.flush(out);
    return out;
}

std::string Cp1252ToUtf8(std::string_view bytes)
{
    return FromCp1252(bytes).toStdString();
}

std::string Utf8ToCp1252(std::string_view utf8)
{
    // Malformed UTF-8 arrives as U+FFFD, which has no byte and becomes '?'.
    return ToCp1252(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

} // namespace kw
