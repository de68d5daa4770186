#include "gedcom/gedcom_import_charset.h"

#include "common/import_log.h"
#include "common/messages.h"
#include "gedcom/gedcom_char_forms.h"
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

std::array<char32_t, 256> BuildCodePageCharacters(DatabaseCodePageKind page)
{
    std::array<char32_t, 256> characters{};
    for (int byte = 128; byte < 256; ++byte) {
        const std::string utf8 = ConvertCodePage(std::string(1, static_cast<char>(byte)), IconvName(page), "UTF-8");
        characters[byte] = utf8 == "?" ? 0 : DecodeUtf8Sequence(utf8);
    }
    return characters;
}

// Every character the code page holds, with its byte: the entries of the
// UTF-8 table first (they decide where the table and the code page differ),
// then the code page's own characters.
std::unordered_map<char32_t, unsigned char> BuildCodePageBytes(DatabaseCodePageKind page)
{
    std::unordered_map<char32_t, unsigned char> bytes;
    const auto& table = SetCharTable(page);
    for (int byte = 128; byte < 256; ++byte)
        bytes.emplace(DecodeUtf8Sequence(table[byte]), static_cast<unsigned char>(byte));
    const auto& characters = CodePageCharacters(page);
    for (int byte = 128; byte < 256; ++byte) {
        if (characters[byte] != 0)
            bytes.emplace(characters[byte], static_cast<unsigned char>(byte));
    }
    return bytes;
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

constexpr unsigned char AnselCaron = 0xE9;

// The letters whose caron a Central European database holds and others do not.
bool IsCaronLetter(char letter) { return std::string_view("cCsSzZ").find(letter) != std::string_view::npos; }

// Length of the UTF-8 sequence a lead byte announces; 0 for a byte that
// cannot start one.
std::size_t Utf8SequenceLength(unsigned char lead)
{
    if (lead >= 192 && lead <= 223)
        return 2;
    if (lead >= 224 && lead <= 239)
        return 3;
    if (lead >= 240 && lead <= 247)
        return 4;
    return 0;
}

// UTF-8 combining marks (U+0300..U+036F) start with these bytes.
bool HasUtf8CombiningMark(std::string_view line)
{
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        const unsigned char next = static_cast<unsigned char>(line[i + 1]);
        if ((c == 0xCC && next >= 0x80) || (c == 0xCD && next >= 0x80 && next <= 0xAF))
            return true;
    }
    return false;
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

const std::array<char32_t, 256>& CodePageCharacters(DatabaseCodePageKind page)
{
    static std::array<std::array<char32_t, 256>, CodePageKinds> tables;
    static std::array<bool, CodePageKinds> built{};
    const int kind = static_cast<int>(page);
    if (!built[kind]) {
        tables[kind] = BuildCodePageCharacters(page);
        built[kind] = true;
    }
    return tables[kind];
}

unsigned char CodePageByte(DatabaseCodePageKind page, char32_t c)
{
    if (c > 0 && c < 128)
        return static_cast<unsigned char>(c);
    static std::array<std::unordered_map<char32_t, unsigned char>, CodePageKinds> maps;
    auto& map = maps[static_cast<int>(page)];
    if (map.empty())
        map = BuildCodePageBytes(page);
    const auto found = map.find(c);
    return found == map.end() ? 0 : found->second;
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
        for (int byte = 0; byte < 128; ++byte)
            m[byte] = static_cast<unsigned char>(byte);
        for (int byte = 128; byte < 256; ++byte) {
            const std::string utf8 = ConvertCodePage(std::string(1, static_cast<char>(byte)), "CP850", "UTF-8");
            const char32_t letter = NearestHeldCharacter(DecodeUtf8Sequence(utf8), [](char32_t c) {
                return CodePageByte(DatabaseCodePageKind::Western1252, c) != 0;
            });
            m[byte] = letter != 0 ? CodePageByte(DatabaseCodePageKind::Western1252, letter) : '?';
        }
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

std::string ChangedCharactersNote(int64_t changedLines)
{
    if (changedLines <= 0)
        return {};
    const bool one = changedLines == 1;
    return std::to_string(changedLines) + (one ? " line" : " lines") +
           " held characters the database cannot hold: they were stored as near as it allows, and GED.LST lists " +
           (one ? "that line." : "each line.");
}

GedcomLineConverter::GedcomLineConverter(int16_t charSet, DatabaseCodePageKind page)
    : GedCharSet(charSet), page_(page), anselSpecials_(AnselSpecialLetters(page))
{
}

std::string GedcomLineConverter::ConvertGedcomLine(std::string_view line, int64_t number)
{
    // Lines of plain ASCII are the same in every character set.
    if (GedCharSet == GedcomWindows || !HasHighByte(line))
        return std::string(line);
    Converted converted;
    switch (GedCharSet) {
    case GedcomAnsel: converted = convertAnsel(line); break;
    case GedcomIbmPc: converted = convertIbmPc(line); break;
    case GedcomUtf8: converted = convertUtf8(line); break;
    default: return std::string(line);
    }
    if (!converted.lostOriginal.empty())
        logChange(number, converted.lostOriginal);
    return converted.text;
}

// A record read twice (a note that two persons point to) is logged once.
void GedcomLineConverter::logChange(int64_t number, const std::string& original)
{
    if (!logged_.emplace(number, original).second)
        return;
    ImportLogLine("Characters the database cannot hold were changed, line " + std::to_string(number) + ": " +
                  original);
}

unsigned char GedcomLineConverter::nearestByte(char32_t c) const
{
    const char32_t nearest =
        NearestHeldCharacter(c, [this](char32_t letter) { return CodePageByte(page_, letter) != 0; });
    return nearest != 0 ? CodePageByte(page_, nearest) : 0;
}

GedcomLineConverter::Converted GedcomLineConverter::convertIbmPc(std::string_view line) const
{
    const auto& map = IbmPcByteMap();
    Converted converted{std::string(line), {}};
    bool lost = false;
    for (char& c : converted.text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        c = static_cast<char>(map[byte]);
        lost = lost || (byte >= 128 && c == '?');
    }
    if (lost)
        converted.lostOriginal = ConvertCodePage(line, "CP850", "UTF-8");
    return converted;
}

void GedcomLineConverter::warnUnknownPair(std::string_view line, std::size_t at) const
{
    if (Utf8WarnShown != 0)
        return;
    Utf8WarnShown = 1;
    const unsigned char lead = static_cast<unsigned char>(line[at]);
    const std::string next = at + 1 < line.size() ? Str(static_cast<unsigned char>(line[at + 1])) : " 0";
    const std::string text =
        page_ == DatabaseCodePageKind::Arabic1256
            ? "Please notify Olwen Tolland with this information: It did not find UFT8 characters. Looked for: " +
                  Trim(Str(lead)) + " and " + Trim(next)
            : MSG[7398] + " " + ConvertCodePage(std::string(line), "UTF-8", DatabaseCodePage().c_str());
    ui().msgBox(text, vbOKOnly);
}

GedcomLineConverter::Converted GedcomLineConverter::convertUtf8(std::string_view original)
{
    // A letter written with a separate combining mark is first joined with it,
    // so that e and a combining acute are stored as the one e acute.
    const std::string composed = HasUtf8CombiningMark(original) ? ComposeUtf8Marks(original) : std::string(original);
    const std::string_view line(composed);
    std::string out;
    out.reserve(line.size());
    bool changed = false, lost = false;
    std::size_t p = 0;
    while (p < line.size()) {
        const unsigned char c = static_cast<unsigned char>(line[p]);
        if (c < 128) {
            out.push_back(static_cast<char>(c));
            ++p;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(c);
        if (length == 0) {
            // A stray continuation byte: "X" when the line is UTF-8 after all.
            out.push_back('X');
            lost = true;
            ++p;
            continue;
        }
        changed = true;
        const char32_t code = DecodeUtf8Sequence(line.substr(p, length));
        const unsigned char byte = CodePageByte(page_, code);
        if (byte != 0) {
            out.push_back(static_cast<char>(byte));
        } else {
            lost = true;
            if (length == 2)
                warnUnknownPair(line, p);
            const unsigned char nearest = code != 0 ? nearestByte(code) : 0;
            if (nearest != 0)
                out.push_back(static_cast<char>(nearest));
            else if (code == 0 || !IsCombiningMark(code))
                out.push_back('X');
        }
        p += length;
    }
    // A line with nothing to decode but stray high bytes is left as it came.
    if (!changed)
        return {std::string(original), {}};
    return {out, lost ? std::string(original) : std::string()};
}

GedcomLineConverter::Converted GedcomLineConverter::convertAnsel(std::string_view line)
{
    Converted converted;
    std::string& out = converted.text;
    std::string original;
    bool lost = false;
    const auto store = [&](char32_t c) {
        const unsigned char byte = nearestByte(c);
        lost = lost || byte != CodePageByte(page_, c) || byte == 0;
        out.push_back(byte != 0 ? static_cast<char>(byte) : 'X');
        original += EncodeUtf8(c);
    };
    // Each mark is read with the letter after it, once: a letter made here is
    // never taken for the mark of another.
    for (std::size_t p = 0; p < line.size(); ++p) {
        const unsigned char c = static_cast<unsigned char>(line[p]);
        const char32_t mark = AnselMarkCharacter(c);
        const bool letterFollows = p + 1 < line.size() && static_cast<unsigned char>(line[p + 1]) < 128;
        if (mark != 0 && letterFollows) {
            const char letter = line[++p];
            if (c == AnselCaron && IsCaronLetter(letter))
                warnCaron();
            const char32_t composed = ComposedCharacter(static_cast<unsigned char>(letter), mark);
            if (composed != 0) {
                store(composed);
            } else {
                lost = true;
                out.push_back(letter);
                original += EncodeUtf8(static_cast<unsigned char>(letter)) + EncodeUtf8(mark);
            }
        } else if (mark != 0) {
            // A mark with no letter after it has nothing to mark.
            lost = true;
            original += EncodeUtf8(mark);
        } else if (anselSpecials_[c] != c) {
            out.push_back(static_cast<char>(anselSpecials_[c]));
            original += EncodeUtf8(AnselSingleCharacter(c));
        } else if (c >= 128 && AnselSingleCharacter(c) != 0) {
            store(AnselSingleCharacter(c));
        } else {
            // Bytes that mean nothing in ANSEL are kept as they came.
            out.push_back(static_cast<char>(c));
            original.push_back(static_cast<char>(c));
        }
    }
    if (lost)
        converted.lostOriginal = original;
    return converted;
}

void GedcomLineConverter::warnCaron()
{
    if (CaronWarnShown || page_ == DatabaseCodePageKind::Central1250)
        return;
    CaronWarnShown = true;
    ui().msgBox(MSG[277] + " " + MSG[278] + " " + MSG[279], vbOKOnly);
}

} // namespace kw
