#include "gedcom/gedcom_import_charset.h"

#include "common/messages.h"
#include "platform/codepage.h"
#include "platform/runtime.h"
#include "platform/ui.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kw {

namespace {

// Bytes of a code page that the import reads as the ISO 8859-1 character of
// the same number instead of the code page's own character (bytes the code
// page leaves undefined, and a few the import has always read that way).
struct IsoByteRange {
    int first;
    int last;
};

std::vector<IsoByteRange> IsoBytes(DatabaseCodePageKind page)
{
    switch (page) {
    case DatabaseCodePageKind::Central1250:
        return {{129, 137}, {139, 139}, {144, 153}, {155, 155}, {161, 162},
                {178, 178}, {189, 189}, {208, 208}, {255, 255}};
    case DatabaseCodePageKind::Hebrew1255:
        return {{128, 159}, {164, 164}, {170, 170}, {186, 186}, {217, 223}, {251, 255}};
    case DatabaseCodePageKind::Arabic1256:
        return {{128, 128}, {130, 137}, {139, 140}, {145, 151}, {153, 153},
                {155, 158}, {161, 161}, {186, 186}, {191, 191}, {253, 254}};
    case DatabaseCodePageKind::Baltic1257:
        return {{128, 159}, {161, 161}, {165, 165}};
    case DatabaseCodePageKind::Western1252:
        break;
    }
    return {};
}

const char* IconvName(DatabaseCodePageKind page)
{
    switch (page) {
    case DatabaseCodePageKind::Central1250: return "WINDOWS-1250";
    case DatabaseCodePageKind::Hebrew1255: return "WINDOWS-1255";
    case DatabaseCodePageKind::Arabic1256: return "WINDOWS-1256";
    case DatabaseCodePageKind::Baltic1257: return "WINDOWS-1257";
    case DatabaseCodePageKind::Western1252: break;
    }
    return "WINDOWS-1252";
}

// The UTF-8 form of the ISO 8859-1 character of that number (U+0080..U+00FF).
std::string IsoCharacter(int byte)
{
    return {static_cast<char>(0xC0 | (byte >> 6)), static_cast<char>(0x80 | (byte & 0x3F))};
}

// The UTF-8 form of one byte of the code page; the ISO 8859-1 character when
// the code page has none there.
std::string CodePageCharacter(DatabaseCodePageKind page, int byte)
{
    const std::string single(1, static_cast<char>(byte));
    const std::string utf8 = page == DatabaseCodePageKind::Western1252
                                 ? Cp1252ToUtf8(single)
                                 : ConvertCodePage(single, IconvName(page), "UTF-8");
    if (utf8.empty() || utf8 == "?" || static_cast<unsigned char>(utf8[0]) < 0x80)
        return IsoCharacter(byte);
    return utf8;
}

std::array<std::string, 256> BuildUtf8Table(DatabaseCodePageKind page)
{
    std::array<std::string, 256> table;
    for (int byte = 128; byte < 256; ++byte)
        table[byte] = CodePageCharacter(page, byte);
    for (const IsoByteRange& range : IsoBytes(page)) {
        for (int byte = range.first; byte <= range.last; ++byte)
            table[byte] = IsoCharacter(byte);
    }
    return table;
}

constexpr int CodePageKinds = 5;

// A UTF-8 sequence of two or three bytes as one number, for the reverse lookup.
uint32_t SequenceKey(std::string_view sequence)
{
    uint32_t key = static_cast<uint32_t>(sequence.size()) << 24;
    for (unsigned char c : sequence)
        key = (key & 0xFF000000u) | ((key << 8) & 0x00FFFFFFu) | c;
    return key;
}

const std::unordered_map<uint32_t, unsigned char>& Utf8Reverse(DatabaseCodePageKind page)
{
    static std::array<std::unordered_map<uint32_t, unsigned char>, CodePageKinds> maps;
    auto& map = maps[static_cast<int>(page)];
    if (map.empty()) {
        const auto& table = SetCharTable(page);
        for (int byte = 128; byte < 256; ++byte)
            map.emplace(SequenceKey(table[byte]), static_cast<unsigned char>(byte));
    }
    return map;
}

// Combining marks of ANSEL.
constexpr unsigned char Grave = 0xE1, Acute = 0xE2, Circumflex = 0xE3, Tilde = 0xE4, Umlaut = 0xE8,
                        Caron = 0xE9, Ring = 0xEA, Cedilla = 0xF0;

constexpr std::array<AnselPairEntry, 41> AnselTable = {{
    {0, 0, 0},
    {Umlaut, 'a', 228},     {Umlaut, 'A', 196},     {Umlaut, 'e', 235},     {Umlaut, 'u', 252},
    {Umlaut, 'i', 239},     {Umlaut, 'o', 246},     {Umlaut, 'O', 214},     {Umlaut, 'U', 220},
    {Ring, 'a', 229},       {Ring, 'A', 197},       {Acute, 'e', 233},      {Acute, 'E', 201},
    {Acute, 'a', 225},      {Acute, 'i', 237},      {Acute, 'o', 243},      {Acute, 'u', 250},
    {Grave, 'a', 224},      {Grave, 'e', 232},      {Grave, 'i', 236},      {Grave, 'o', 242},
    {Grave, 'u', 249},      {Circumflex, 'a', 226}, {Circumflex, 'e', 234}, {Circumflex, 'i', 238},
    {Circumflex, 'o', 244}, {Circumflex, 'u', 251}, {Tilde, 'n', 241},      {Tilde, 'N', 209},
    {Cedilla, 'C', 199},    {Cedilla, 'c', 231},    {Tilde, 'a', 222},      {Tilde, 'o', 245},
    {Caron, 'c', 232},      {Caron, 'C', 200},      {Caron, 's', 154},      {Caron, 'S', 138},
    {Caron, 'z', 158},      {Caron, 'Z', 142},      {Acute, 'c', 230},      {Acute, 'C', 198},
}};

constexpr int TildeA = 31;
constexpr std::array<int, 4> TildePairs = {27, 28, 31, 32};
constexpr int FirstCaronPair = 33, LastCaronPair = 38;
constexpr unsigned char TildeAByte = 227;

bool IsTildePair(int k) { return std::find(TildePairs.begin(), TildePairs.end(), k) != TildePairs.end(); }
bool IsCaronPair(int k) { return k >= FirstCaronPair && k <= LastCaronPair; }

std::string PairText(int k)
{
    return {static_cast<char>(AnselTable[k].mark), AnselTable[k].letter};
}

bool HasHighByte(std::string_view line)
{
    return std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 128; });
}

} // namespace

DatabaseCodePageKind CurrentCodePageKind()
{
    const std::string name = UCase(DatabaseCodePage());
    if (name.find("1250") != std::string::npos)
        return DatabaseCodePageKind::Central1250;
    if (name.find("1255") != std::string::npos)
        return DatabaseCodePageKind::Hebrew1255;
    if (name.find("1256") != std::string::npos)
        return DatabaseCodePageKind::Arabic1256;
    if (name.find("1257") != std::string::npos)
        return DatabaseCodePageKind::Baltic1257;
    return DatabaseCodePageKind::Western1252;
}

const std::array<std::string, 256>& SetCharTable(DatabaseCodePageKind page)
{
    static std::array<std::array<std::string, 256>, CodePageKinds> tables;
    auto& table = tables[static_cast<int>(page)];
    if (table[128].empty())
        table = BuildUtf8Table(page);
    return table;
}

const std::array<AnselPairEntry, 41>& LoadAnselTable() { return AnselTable; }

std::array<unsigned char, 256> AnselSpecialLetters(DatabaseCodePageKind page)
{
    std::array<unsigned char, 256> map{};
    for (int byte = 0; byte < 256; ++byte)
        map[byte] = static_cast<unsigned char>(byte);
    const std::initializer_list<std::pair<int, int>> specials = {
        {198, 161}, {165, 198}, {181, 230}, {162, 216}, {178, 248}, {207, 223},
        {163, 208}, {185, 163}, {164, 254}, {180, 222}, {197, 191}};
    for (const auto& [from, to] : specials)
        map[from] = static_cast<unsigned char>(to);
    // The small eth: ANSEL BA; in a Central European database the d with
    // stroke (ANSEL B3) takes that byte instead.
    if (page == DatabaseCodePageKind::Central1250)
        map[179] = 240;
    else
        map[186] = 240;
    return map;
}

const std::array<unsigned char, 256>& IbmPcByteMap()
{
    static const std::array<unsigned char, 256> map = [] {
        std::array<unsigned char, 256> m{};
        for (int byte = 0; byte < 256; ++byte)
            m[byte] = static_cast<unsigned char>(byte);
        for (std::size_t p = 0; p < WinCharTable.size(); ++p)
            m[128 + p] = WinCharTable[p];
        const std::initializer_list<std::pair<int, int>> singles = {
            {181, 193}, {182, 194}, {183, 192}, {198, 227}, {199, 195}, {208, 240}, {209, 208}, {210, 202},
            {211, 203}, {212, 200}, {214, 205}, {215, 206}, {216, 207}, {222, 204}, {224, 211}, {225, 223},
            {230, 181}, {236, 253}, {237, 248}, {241, 177}, {246, 247}, {248, 176}};
        for (const auto& [from, to] : singles)
            m[from] = static_cast<unsigned char>(to);
        return m;
    }();
    return map;
}

GedcomLineConverter::GedcomLineConverter(int16_t charSet, DatabaseCodePageKind page)
    : GedCharSet(charSet), page_(page), anselSpecials_(AnselSpecialLetters(page))
{
}

std::string GedcomLineConverter::ConvertGedcomLine(std::string_view line)
{
    // Lines of plain ASCII are the same in every character set.
    if (GedCharSet == GedcomWindows || !HasHighByte(line))
        return std::string(line);
    switch (GedCharSet) {
    case GedcomAnsel: return convertAnsel(line);
    case GedcomIbmPc: return convertIbmPc(line);
    case GedcomUtf8: return convertUtf8(line);
    default: return std::string(line);
    }
}

std::string GedcomLineConverter::convertIbmPc(std::string_view line) const
{
    const auto& map = IbmPcByteMap();
    std::string out(line);
    for (char& c : out)
        c = static_cast<char>(map[static_cast<unsigned char>(c)]);
    return out;
}

std::string GedcomLineConverter::convertUtf8(std::string_view line)
{
    const auto& reverse = Utf8Reverse(page_);
    std::string out;
    out.reserve(line.size());
    bool changed = false;
    std::size_t p = 0;
    while (p < line.size()) {
        const unsigned char c = static_cast<unsigned char>(line[p]);
        std::size_t length = 0;
        if (c < 128) {
            out.push_back(static_cast<char>(c));
            ++p;
            continue;
        }
        if (c >= 192 && c <= 223)
            length = 2;
        else if (c >= 224 && c <= 239)
            length = 3;
        if (length == 0) {
            // A stray continuation byte or a lead of a four-byte sequence.
            out.push_back('X');
            ++p;
            continue;
        }
        changed = true;
        const std::string_view sequence = line.substr(p, length);
        const auto found = sequence.size() == length ? reverse.find(SequenceKey(sequence)) : reverse.end();
        if (found != reverse.end()) {
            out.push_back(static_cast<char>(found->second));
        } else {
            out.push_back('X');
            if (length == 2 && Utf8WarnShown == 0) {
                Utf8WarnShown = 1;
                const std::string next = p + 1 < line.size() ? Str(static_cast<unsigned char>(line[p + 1])) : " 0";
                const std::string text =
                    page_ == DatabaseCodePageKind::Arabic1256
                        ? "Please notify Olwen Tolland with this information: It did not find UFT8 characters. Looked for: " +
                              Trim(Str(c)) + " and " + Trim(next)
                        : MSG[7398] + " " + ConvertCodePage(line, "UTF-8", DatabaseCodePage().c_str());
                ui().msgBox(text, vbOKOnly);
            }
        }
        p += length;
    }
    // A line with nothing to decode but stray high bytes is left as it came.
    return changed ? out : std::string(line);
}

std::string GedcomLineConverter::convertAnsel(std::string_view line)
{
    std::string text(line);
    for (char& c : text)
        c = static_cast<char>(anselSpecials_[static_cast<unsigned char>(c)]);

    bool tildeIn = false, caronIn = false;
    for (int k = 1; k < static_cast<int>(AnselTable.size()); ++k) {
        if (text.find(PairText(k)) == std::string::npos)
            continue;
        tildeIn = tildeIn || IsTildePair(k);
        caronIn = caronIn || IsCaronPair(k);
    }
    if (caronIn && page_ != DatabaseCodePageKind::Central1250 && !CaronWarnShown) {
        CaronWarnShown = true;
        ui().msgBox(MSG[277] + " " + MSG[278] + " " + MSG[279], vbOKOnly);
    }

    // A pair made by one combination can hold the mark of the next (228 is
    // both ä and the tilde), so the passes run until one changes nothing.
    bool replaced = true;
    while (replaced) {
        if (text.size() < 2)
            return text;
        replaced = false;
        for (int k = 1; k < static_cast<int>(AnselTable.size()); ++k) {
            if (k == TildeA || (IsTildePair(k) && !tildeIn) || (IsCaronPair(k) && !caronIn))
                continue;
            const std::size_t at = text.find(PairText(k));
            if (at == std::string::npos)
                continue;
            text.replace(at, 2, 1, static_cast<char>(AnselTable[k].codePageByte));
            replaced = true;
        }
    }
    if (tildeIn) {
        const std::string tildeA = PairText(TildeA);
        for (std::size_t at = text.find(tildeA); at != std::string::npos; at = text.find(tildeA, at))
            text.replace(at, 2, 1, static_cast<char>(TildeAByte));
    }
    return text;
}

} // namespace kw
