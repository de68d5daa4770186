#include "gedcom/gedcom_line.h"

#include "platform/runtime.h"

namespace kw {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips blanks from pos; returns the first position that is not a blank.
std::size_t SkipBlanks(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    return pos;
}

} // namespace

bool GedcomLine::startsWith(std::string_view prefix) const { return std::string_view(text).starts_with(prefix); }

bool StartsWithUpper(std::string_view text, std::string_view upperPrefix)
{
    if (text.size() < upperPrefix.size())
        return false;
    for (std::size_t i = 0; i < upperPrefix.size(); ++i) {
        if (UpperByte(static_cast<unsigned char>(text[i])) != static_cast<unsigned char>(upperPrefix[i]))
            return false;
    }
    return true;
}

bool GedcomLine::startsWithUpper(std::string_view upperPrefix) const { return StartsWithUpper(text, upperPrefix); }

std::string GedcomLine::pointer() const
{
    if (value.size() < 2 || value[0] != '@')
        return {};
    const std::size_t close = value.find('@', 1);
    if (close == std::string::npos)
        return {};
    return value.substr(1, close - 1);
}

GedcomLine ParseGedcomLine(std::string_view raw, int64_t number)
{
    GedcomLine line;
    line.number = number;
    const std::size_t start = SkipBlanks(raw, 0);
    line.text.assign(raw.substr(start));
    const std::string_view text(line.text);

    std::size_t pos = 0;
    if (pos < text.size() && IsDigit(text[pos])) {
        int level = 0;
        // Levels beyond 99 are not GEDCOM; the digits are still taken as the
        // level, capped so that a long run of digits cannot overflow.
        while (pos < text.size() && IsDigit(text[pos])) {
            if (level < 1000)
                level = level * 10 + (text[pos] - '0');
            ++pos;
        }
        line.level = level;
    }
    pos = SkipBlanks(text, pos);

    if (pos < text.size() && text[pos] == '@') {
        const std::size_t close = text.find('@', pos + 1);
        if (close != std::string_view::npos) {
            line.xref.assign(text.substr(pos + 1, close - pos - 1));
            pos = SkipBlanks(text, close + 1);
        }
    }

    const std::size_t tagEnd = std::min(text.find(' ', pos), text.size());
    line.tag.assign(text.substr(pos, tagEnd - pos));
    if (tagEnd < text.size())
        line.value.assign(text.substr(tagEnd + 1));
    return line;
}

} // namespace kw
