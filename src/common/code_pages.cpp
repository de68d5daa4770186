#include "common/code_pages.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "platform/codepage.h"
#include "platform/runtime.h"

#include <QString>

#include <array>
#include <initializer_list>
#include <string>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";

struct ByteRange {
    unsigned char first;
    unsigned char last;
};

// The Unicode characters (in UTF-8) of the converted bytes of one code page;
// empty for a byte that is not converted.
using ScriptTable = std::array<std::string, 256>;

// The character of one byte in a code page, in UTF-8.
std::string CharacterOf(unsigned char byte, const char* codePage)
{
    return ConvertCodePage(std::string(1, static_cast<char>(byte)), codePage, "UTF-8");
}

ScriptTable BuildTable(const char* codePage, std::initializer_list<ByteRange> converted)
{
    ScriptTable table;
    for (const ByteRange& range : converted)
        for (int byte = range.first; byte <= range.last; ++byte)
            table[static_cast<std::size_t>(byte)] = CharacterOf(static_cast<unsigned char>(byte), codePage);
    return table;
}

ScriptTable HebrewTable()
{
    ScriptTable table = BuildTable("WINDOWS-1255", {{0xC0, 0xD8}, {0xE0, 0xFA}});
    // The point qamats qatan, which the system's table of Windows-1255 does not know.
    table[0xCA] = "\u05BA";
    return table;
}

// Each byte of the right-trimmed ReturnText: its character of the script where
// the table has one, its character of the database code page otherwise.
void ConvertReturnText(const ScriptTable& table)
{
    const std::string text = RTrim(ReturnText);
    std::string converted;
    for (char c : text) {
        const std::string& script = table[static_cast<unsigned char>(c)];
        converted += script.empty() ? toQt(std::string_view(&c, 1)).toStdString() : script;
    }
    ReturnText = converted;
}

} // namespace

void HebrewToUnicode()
{
    ProcTrace trace("-HebrewToUnicode", ALLNEEDW);
    static const ScriptTable table = HebrewTable();
    ConvertReturnText(table);
}

void ArabicToUnicode()
{
    ProcTrace trace("-ArabicToUnicode", ALLNEEDW);
    static const ScriptTable table =
        BuildTable("WINDOWS-1256", {{0x81, 0x81}, {0x8A, 0x8A}, {0x8D, 0x90}, {0x98, 0x98}, {0x9A, 0x9A},
                                    {0x9F, 0x9F}, {0xAA, 0xAA}, {0xC1, 0xD6}, {0xD8, 0xDF}, {0xE1, 0xE1},
                                    {0xE3, 0xE6}, {0xEC, 0xED}, {0xF0, 0xF3}, {0xF5, 0xF6}, {0xF8, 0xF8},
                                    {0xFA, 0xFA}, {0xFF, 0xFF}});
    ConvertReturnText(table);
}

void RussianToUnicode()
{
    ProcTrace trace("-RussianToUnicode", ALLNEEDW);
    static const ScriptTable table =
        BuildTable("WINDOWS-1251", {{0x80, 0x81}, {0x83, 0x83}, {0x88, 0x88}, {0x8A, 0x8A}, {0x8C, 0x90},
                                    {0x9A, 0x9A}, {0x9C, 0x9F}, {0xA1, 0xA3}, {0xA5, 0xA5}, {0xA8, 0xA8},
                                    {0xAA, 0xAA}, {0xAF, 0xAF}, {0xB2, 0xB5}, {0xB8, 0xB8}, {0xBA, 0xBA},
                                    {0xBC, 0xFF}});
    ConvertReturnText(table);
}

void EastEuropeToUnicode()
{
    ProcTrace trace("-EastEuropeToUnicode", ALLNEEDW);
    static const ScriptTable table =
        BuildTable("WINDOWS-1250", {{0x80, 0x80}, {0x8A, 0x8A}, {0x8C, 0x8F}, {0x9A, 0x9A}, {0x9C, 0x9F},
                                    {0xA3, 0xA3}, {0xA5, 0xA5}, {0xAA, 0xAA}, {0xAF, 0xAF}, {0xB3, 0xB3},
                                    {0xB9, 0xBA}, {0xBC, 0xBC}, {0xBE, 0xC0}, {0xC3, 0xC3}, {0xC5, 0xC6},
                                    {0xC8, 0xC8}, {0xCA, 0xCA}, {0xCC, 0xCC}, {0xCF, 0xCF}, {0xD1, 0xD2},
                                    {0xD5, 0xD5}, {0xD8, 0xD9}, {0xDB, 0xDB}, {0xDE, 0xDE}, {0xE0, 0xE0},
                                    {0xE3, 0xE3}, {0xE5, 0xE6}, {0xE8, 0xE8}, {0xEA, 0xEA}, {0xEC, 0xEC},
                                    {0xEF, 0xF2}, {0xF5, 0xF5}, {0xF8, 0xF9}, {0xFB, 0xFB}, {0xFE, 0xFE}});
    ConvertReturnText(table);
}

void BalticToUnicode()
{
    ProcTrace trace("-BalticToUnicode", ALLNEEDW);
    static const ScriptTable table = BuildTable(
        "WINDOWS-1257", {{0xA8, 0xA8}, {0xAA, 0xAA}, {0xAF, 0xAF}, {0xB5, 0xB5}, {0xB8, 0xB8}, {0xBA, 0xBA}, {0xBF, 0xFF}});
    ConvertReturnText(table);
}

} // namespace kw
