#include "gedcom/gedcom_export_charset.h"

#include "gedcom/gedcom_char_forms.h"

#include <algorithm>
#include <unordered_map>

namespace kw {

namespace {

// Pair rows of the shared ANSEL table that only a Central European database
// uses (c and C with caron or acute), and the rows the header leaves out.
constexpr int CentralRows[] = {33, 34, 39, 40};
constexpr int TildeARow = 31;
constexpr int HeaderMissingRows[] = {31, 32, 35, 36, 37, 38};
constexpr unsigned char TildeALetter = 227;

bool IsAny(int row, const int* first, const int* last) { return std::find(first, last, row) != last; }

constexpr const char* NoCharacter = "?";

// Fills every byte the table leaves open with form(character of the byte);
// a byte that names no character of the code page becomes "?".
template <typename Form>
void FillOpenBytes(std::array<std::string, 256>& table, DatabaseCodePageKind page, Form form)
{
    const auto& characters = CodePageCharacters(page);
    for (int byte = 128; byte < 256; ++byte) {
        if (table[byte].empty())
            table[byte] = characters[byte] != 0 ? form(characters[byte]) : NoCharacter;
    }
}

// Windows text keeps its bytes, but for those its code page leaves undefined.
std::array<std::string, 256> WindowsTable(DatabaseCodePageKind page)
{
    std::array<std::string, 256> table;
    FillOpenBytes(table, page, [](char32_t) { return std::string(); });
    return table;
}

std::array<std::string, 256> DosTable()
{
    std::array<std::string, 256> table;
    const auto& fromDos = IbmPcByteMap();
    // The lowest DOS byte of a letter wins: that is the code page 850 place,
    // and for a and A with tilde the places the import reads as well. Bytes
    // the import keeps as they are name no letter.
    std::unordered_map<char32_t, unsigned char> dosBytes;
    const auto& characters = CodePageCharacters(DatabaseCodePageKind::Western1252);
    for (int dos = 255; dos >= 128; --dos) {
        const unsigned char letter = fromDos[dos];
        if (letter >= 128 && letter != dos) {
            table[letter] = std::string(1, static_cast<char>(dos));
            dosBytes[characters[letter]] = static_cast<unsigned char>(dos);
        }
    }
    // The rest: the nearest letter DOS text has, else a plain spelling.
    const HeldCharacter inDos = [&](char32_t c) { return c < 128 || dosBytes.contains(c); };
    FillOpenBytes(table, DatabaseCodePageKind::Western1252, [&](char32_t c) {
        const char32_t nearest = NearestHeldCharacter(c, inDos);
        if (nearest != 0)
            return std::string(1, static_cast<char>(nearest < 128 ? nearest : dosBytes.at(nearest)));
        const std::string spelled = AsciiSpelling(c);
        return spelled.empty() ? std::string(NoCharacter) : spelled;
    });
    return table;
}

// Each byte as the UTF-8 bytes of the character it stands for in the code page.
std::array<std::string, 256> Utf8ExportTable(DatabaseCodePageKind page)
{
    std::array<std::string, 256> table;
    FillOpenBytes(table, page, EncodeUtf8);
    return table;
}

// The ANSEL letters written as one byte: the import's special letters read backwards.
void AddAnselSingles(std::array<std::string, 256>& table, DatabaseCodePageKind page)
{
    const std::array<unsigned char, 256> letters = AnselSpecialLetters(page);
    for (int ansel = 128; ansel < 256; ++ansel)
        if (letters[ansel] != ansel)
            table[letters[ansel]] = std::string(1, static_cast<char>(ansel));
}

void AddAnselPairs(std::array<std::string, 256>& table, bool central, bool header)
{
    const auto& pairs = LoadAnselTable();
    for (int row = 1; row < static_cast<int>(pairs.size()); ++row) {
        if (!central && IsAny(row, std::begin(CentralRows), std::end(CentralRows)))
            continue;
        if (header && IsAny(row, std::begin(HeaderMissingRows), std::end(HeaderMissingRows)))
            continue;
        const unsigned char letter = row == TildeARow ? TildeALetter : pairs[row].codePageByte;
        table[letter] = {static_cast<char>(pairs[row].mark), pairs[row].letter};
    }
}

std::array<std::string, 256> AnselTable(DatabaseCodePageKind page, bool header)
{
    std::array<std::string, 256> table;
    const bool central = !header && page == DatabaseCodePageKind::Central1250;
    AddAnselSingles(table, central ? page : DatabaseCodePageKind::Western1252);
    AddAnselPairs(table, central, header);
    FillOpenBytes(table, page, AnselForm);
    return table;
}

} // namespace

GedcomValueConverter::GedcomValueConverter(int16_t charSet, DatabaseCodePageKind page) : charSet_(charSet)
{
    switch (charSet) {
    case GedcomWindows:
        table_ = WindowsTable(page);
        headerTable_ = table_;
        break;
    case GedcomAnsel:
        table_ = AnselTable(page, false);
        headerTable_ = AnselTable(page, true);
        break;
    case GedcomIbmPc:
        table_ = DosTable();
        headerTable_ = table_;
        break;
    case GedcomUtf8:
        table_ = Utf8ExportTable(page);
        headerTable_ = table_;
        break;
    default:
        break;
    }
}

std::string GedcomValueConverter::apply(const std::array<std::string, 256>& table, std::string_view value)
{
    if (value.find_first_not_of(' ') == std::string_view::npos)
        return std::string(value);
    std::string out;
    out.reserve(value.size() + 8);
    for (char c : value) {
        const std::string& replacement = table[static_cast<unsigned char>(c)];
        if (replacement.empty())
            out.push_back(c);
        else
            out += replacement;
    }
    return out;
}

std::string GedcomValueConverter::ConvertGedValue(std::string_view value) const { return apply(table_, value); }

std::string GedcomValueConverter::convertHeader(std::string_view value) const { return apply(headerTable_, value); }

} // namespace kw
