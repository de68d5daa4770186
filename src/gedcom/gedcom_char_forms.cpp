#include "gedcom/gedcom_char_forms.h"

#include <QChar>
#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <utility>

namespace kw {

namespace {

// Letters drawn with a stroke, a bar or without their dot: Unicode gives
// them no decomposition, yet each reads as its plain letter.
constexpr std::array<std::pair<char32_t, char32_t>, 14> PlainLetters = {{
    {U'\u0141', U'L'}, {U'\u0142', U'l'}, {U'\u0110', U'D'}, {U'\u0111', U'd'}, {U'\u0126', U'H'},
    {U'\u0127', U'h'}, {U'\u0131', U'i'}, {U'\u0166', U'T'}, {U'\u0167', U't'}, {U'\u00D8', U'O'},
    {U'\u00F8', U'o'}, {U'\u0197', U'I'}, {U'\u0268', U'i'}, {U'\u0180', U'b'},
}};

// ANSEL combining marks and the Unicode marks they stand for.
constexpr std::array<std::pair<unsigned char, char32_t>, 26> AnselMarks = {{
    {0xE0, U'\u0309'}, {0xE1, U'\u0300'}, {0xE2, U'\u0301'}, {0xE3, U'\u0302'}, {0xE4, U'\u0303'},
    {0xE5, U'\u0304'}, {0xE6, U'\u0306'}, {0xE7, U'\u0307'}, {0xE8, U'\u0308'}, {0xE9, U'\u030C'},
    {0xEA, U'\u030A'}, {0xED, U'\u0315'}, {0xEE, U'\u030B'}, {0xEF, U'\u0310'}, {0xF0, U'\u0327'},
    {0xF1, U'\u0328'}, {0xF2, U'\u0323'}, {0xF3, U'\u0324'}, {0xF4, U'\u0325'}, {0xF5, U'\u0333'},
    {0xF6, U'\u0332'}, {0xF7, U'\u0326'}, {0xF8, U'\u031C'}, {0xF9, U'\u032E'}, {0xFC, U'\u0338'},
    {0xFE, U'\u0313'},
}};

// One-byte ANSEL characters. The sharp s has two codes; the export writes
// CF, the first one listed.
constexpr std::array<std::pair<unsigned char, char32_t>, 39> AnselSingles = {{
    {0xA1, U'\u0141'}, {0xA2, U'\u00D8'}, {0xA3, U'\u0110'}, {0xA4, U'\u00DE'}, {0xA5, U'\u00C6'},
    {0xA6, U'\u0152'}, {0xA7, U'\u02B9'}, {0xA8, U'\u00B7'}, {0xA9, U'\u266D'}, {0xAA, U'\u00AE'},
    {0xAB, U'\u00B1'}, {0xAC, U'\u01A0'}, {0xAD, U'\u01AF'}, {0xAE, U'\u02BC'}, {0xB0, U'\u02BB'},
    {0xB1, U'\u0142'}, {0xB2, U'\u00F8'}, {0xB3, U'\u0111'}, {0xB4, U'\u00FE'}, {0xB5, U'\u00E6'},
    {0xB6, U'\u0153'}, {0xB7, U'\u02BA'}, {0xB8, U'\u0131'}, {0xB9, U'\u00A3'}, {0xBA, U'\u00F0'},
    {0xBC, U'\u01A1'}, {0xBD, U'\u01B0'}, {0xC0, U'\u00B0'}, {0xC1, U'\u2113'}, {0xC2, U'\u2117'},
    {0xC3, U'\u00A9'}, {0xC4, U'\u266F'}, {0xC5, U'\u00BF'}, {0xC6, U'\u00A1'}, {0xCF, U'\u00DF'},
    {0xC7, U'\u00DF'}, {0xC8, U'\u20AC'}, {0xBE, U'\u25A1'}, {0xBF, U'\u25A0'},
}};

// Plain ASCII for punctuation that has no compatibility form.
constexpr std::array<std::pair<char32_t, const char*>, 22> AsciiPunctuation = {{
    {U'\u2018', "'"}, {U'\u2019', "'"}, {U'\u201A', ","}, {U'\u201B', "'"}, {U'\u201C', "\""},
    {U'\u201D', "\""}, {U'\u201E', "\""}, {U'\u2039', "<"}, {U'\u203A', ">"}, {U'\u2013', "-"},
    {U'\u2014', "-"}, {U'\u2022', "*"}, {U'\u2020', "+"}, {U'\u2021', "+"}, {U'\u2030', "%"},
    {U'\u02C6', "^"}, {U'\u02DC', "~"}, {U'\u00A6', "|"}, {U'\u00AC', "-"}, {U'\u00AD', "-"},
    {U'\u00D7', "x"}, {U'\u00F7', "/"},
}};

template <typename Table, typename Key> auto FindRow(const Table& table, Key key)
{
    return std::find_if(table.begin(), table.end(), [key](const auto& row) { return row.first == key; });
}

QString FromCodePoint(char32_t c) { return QString::fromUcs4(&c, 1); }

// The code points of a string, or nothing when it holds none.
std::u32string CodePoints(const QString& text)
{
    const QList<uint> points = text.toUcs4();
    return std::u32string(points.begin(), points.end());
}

bool IsPrintableAscii(char32_t c) { return c >= 0x20 && c < 0x7F; }

char32_t CanonicalBase(char32_t c)
{
    if (QChar::decompositionTag(c) != QChar::Canonical)
        return 0;
    const std::u32string parts = CodePoints(QChar::decomposition(c));
    return parts.size() >= 2 && IsCombiningMark(parts.back()) ? parts.front() : 0;
}

// A printable ASCII letter and the first mark ANSEL can write after it, from
// the compatibility decomposition (so a spacing accent becomes its mark over a blank).
std::string AnselMarkedLetter(const std::u32string& parts)
{
    if (parts.size() < 2 || !IsPrintableAscii(parts.front()))
        return {};
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const auto mark = std::find_if(AnselMarks.begin(), AnselMarks.end(),
                                       [&](const auto& row) { return row.second == parts[i]; });
        if (mark != AnselMarks.end())
            return {static_cast<char>(mark->first), static_cast<char>(parts.front())};
    }
    return {};
}

} // namespace

bool IsCombiningMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

char32_t NearestHeldCharacter(char32_t c, const HeldCharacter& held)
{
    for (char32_t letter = c; letter != 0; letter = CanonicalBase(letter)) {
        if (held(letter))
            return letter;
    }
    const auto plain = FindRow(PlainLetters, c);
    if (plain != PlainLetters.end() && held(plain->second))
        return plain->second;
    return 0;
}

char32_t ComposedCharacter(char32_t base, char32_t mark)
{
    const std::u32string parts = CodePoints((FromCodePoint(base) + FromCodePoint(mark)).normalized(QString::NormalizationForm_C));
    return parts.size() == 1 ? parts.front() : 0;
}

char32_t DecodeUtf8Sequence(std::string_view sequence)
{
    if (sequence.empty())
        return 0;
    const unsigned char lead = static_cast<unsigned char>(sequence[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                                 : lead >= 0xF0 && lead <= 0xF4                     ? 4
                                                                                                    : 0;
    if (length == 0 || sequence.size() != length)
        return 0;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = static_cast<unsigned char>(sequence[i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (next & 0x3F);
    }
    constexpr std::array<char32_t, 5> shortest = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    return c < shortest[length] || surrogate || c > 0x10FFFF ? 0 : c;
}

std::string EncodeUtf8(char32_t c) { return FromCodePoint(c).toStdString(); }

std::string ComposeUtf8Marks(std::string_view line)
{
    const QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    const QByteArray back = text.toUtf8();
    if (std::string_view(back.constData(), static_cast<std::size_t>(back.size())) != line)
        return std::string(line);
    return text.normalized(QString::NormalizationForm_C).toStdString();
}

std::string AsciiSpelling(char32_t c)
{
    const auto punctuation = FindRow(AsciiPunctuation, c);
    if (punctuation != AsciiPunctuation.end())
        return punctuation->second;
    std::string spelled;
    for (char32_t part : CodePoints(FromCodePoint(c).normalized(QString::NormalizationForm_KD))) {
        if (part == U'\u2044')
            part = U'/';
        if (IsCombiningMark(part))
            continue;
        if (!IsPrintableAscii(part))
            return {};
        spelled.push_back(static_cast<char>(part));
    }
    return spelled;
}

char32_t AnselMarkCharacter(unsigned char byte)
{
    const auto row = FindRow(AnselMarks, byte);
    return row == AnselMarks.end() ? 0 : row->second;
}

char32_t AnselSingleCharacter(unsigned char byte)
{
    const auto row = FindRow(AnselSingles, byte);
    return row == AnselSingles.end() ? 0 : row->second;
}

std::string AnselForm(char32_t c)
{
    const auto single = std::find_if(AnselSingles.begin(), AnselSingles.end(),
                                     [c](const auto& row) { return row.second == c; });
    if (single != AnselSingles.end())
        return std::string(1, static_cast<char>(single->first));
    const QString character = FromCodePoint(c);
    for (const auto form : {QString::NormalizationForm_D, QString::NormalizationForm_KD}) {
        const std::string marked = AnselMarkedLetter(CodePoints(character.normalized(form)));
        if (!marked.empty())
            return marked;
    }
    const std::string spelled = AsciiSpelling(c);
    if (!spelled.empty())
        return spelled;
    const char32_t plain = NearestHeldCharacter(c, IsPrintableAscii);
    return plain != 0 ? std::string(1, static_cast<char>(plain)) : "?";
}

} // namespace kw
