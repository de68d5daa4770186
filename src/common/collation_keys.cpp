#include "common/collation_keys.h"

#include <array>
#include <cstdint>

#include "common/globals.h"
#include "platform/runtime.h"

namespace kw {

namespace {

// A letter of the Czech alphabet as read in Windows-1250: its key code and
// the codes of its capital and small form, which share the key code.
struct CzechLetter {
    uint8_t key;
    uint8_t capital;
    uint8_t small;
};

// Alphabetical order of the Czech rule, with the letters of the neighbouring
// Central European alphabets placed beside their base letters. Key code 0x57
// is CH, which is recognised as a pair; 0x7F is left unused.
constexpr CzechLetter kCzechLetters[] = {
    {0x41, 0x41, 0x61}, {0x42, 0xC1, 0xE1}, {0x43, 0xC2, 0xE2}, {0x44, 0xC3, 0xE3}, {0x45, 0xC4, 0xE4},
    {0x46, 0xA5, 0xB9}, {0x47, 0x42, 0x62}, {0x48, 0x43, 0x63}, {0x49, 0xC6, 0xE6}, {0x4A, 0xC7, 0xE7},
    {0x4B, 0xC8, 0xE8}, {0x4C, 0x44, 0x64}, {0x4D, 0xCF, 0xEF}, {0x4E, 0xD0, 0xF0}, {0x4F, 0x45, 0x65},
    {0x50, 0xC9, 0xE9}, {0x51, 0xCC, 0xEC}, {0x52, 0xCB, 0xEB}, {0x53, 0xCA, 0xEA}, {0x54, 0x46, 0x66},
    {0x55, 0x47, 0x67}, {0x56, 0x48, 0x68}, {0x58, 0x49, 0x69}, {0x59, 0xCD, 0xED}, {0x5A, 0xCE, 0xEE},
    {0x5B, 0x4A, 0x6A}, {0x5C, 0x4B, 0x6B}, {0x5D, 0x4C, 0x6C}, {0x5E, 0xC5, 0xE5}, {0x5F, 0xBC, 0xBE},
    {0x60, 0xA3, 0xB3}, {0x61, 0x4D, 0x6D}, {0x62, 0x4E, 0x6E}, {0x63, 0xD1, 0xF1}, {0x64, 0xD2, 0xF2},
    {0x65, 0x4F, 0x6F}, {0x66, 0xD3, 0xF3}, {0x67, 0xD4, 0xF4}, {0x68, 0xD6, 0xF6}, {0x69, 0xD5, 0xF5},
    {0x6A, 0x50, 0x70}, {0x6B, 0x51, 0x71}, {0x6C, 0x52, 0x72}, {0x6D, 0xC0, 0xE0}, {0x6E, 0xD8, 0xF8},
    {0x6F, 0x53, 0x73}, {0x70, 0x8C, 0x9C}, {0x71, 0xAA, 0xBA}, {0x72, 0x8A, 0x9A}, {0x73, 0x54, 0x74},
    {0x74, 0x8D, 0x9D}, {0x75, 0xDE, 0xFE}, {0x76, 0x55, 0x75}, {0x77, 0xDA, 0xFA}, {0x78, 0xD9, 0xF9},
    {0x79, 0xDC, 0xFC}, {0x7A, 0xDB, 0xFB}, {0x7B, 0x56, 0x76}, {0x7C, 0x57, 0x77}, {0x7D, 0x58, 0x78},
    {0x7E, 0x59, 0x79}, {0x80, 0xDD, 0xFD}, {0x81, 0x5A, 0x7A}, {0x82, 0xAF, 0xBF}, {0x83, 0x8F, 0x9F},
    {0x84, 0x8E, 0x9E},
};
constexpr uint8_t kCzechCh = 0x57;

// Codes not in the alphabet (digits, blank, punctuation, symbols) keep their code.
constexpr std::array<uint8_t, 256> MakeCzechTable()
{
    std::array<uint8_t, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = static_cast<uint8_t>(c);
    for (const CzechLetter& letter : kCzechLetters) {
        table[letter.capital] = letter.key;
        table[letter.small] = letter.key;
    }
    return table;
}
constexpr std::array<uint8_t, 256> kCzechTable = MakeCzechTable();

const std::array<uint8_t, 256>& UpperTable()
{
    static const std::array<uint8_t, 256> table = [] {
        std::array<uint8_t, 256> t{};
        for (int c = 0; c < 256; ++c)
            t[c] = UpperByte(static_cast<unsigned char>(c));
        return t;
    }();
    return table;
}

bool IsLetterC(char c) { return c == 'C' || c == 'c'; }
bool IsLetterH(char c) { return c == 'H' || c == 'h'; }

void CzechKey(char* key, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i) {
        if (IsLetterC(key[i]) && i + 1 < length && IsLetterH(key[i + 1])) {
            // CH is one letter between H and I; the blank keeps the key's length.
            key[i] = static_cast<char>(kCzechCh);
            key[++i] = ' ';
            continue;
        }
        key[i] = static_cast<char>(kCzechTable[static_cast<uint8_t>(key[i])]);
    }
}

void UpperCaseKey(char* key, std::size_t length)
{
    const auto& upper = UpperTable();
    for (std::size_t i = 0; i < length; ++i)
        key[i] = static_cast<char>(upper[static_cast<uint8_t>(key[i])]);
}

// Replaces the first `times` occurrences of one byte by another.
void ReplaceFirst(char* key, std::size_t length, char from, char to, int times)
{
    for (std::size_t i = 0; i < length && times > 0; ++i) {
        if (key[i] == from) {
            key[i] = to;
            --times;
        }
    }
}

// Z, Æ, Ø, Å: "[" and "]" follow Z and come before Å. Only the first two of
// each letter move, which is enough for a name.
void NorwegianKey(char* key, std::size_t length)
{
    UpperCaseKey(key, length);
    ReplaceFirst(key, length, '\xC6', '[', 2);
    ReplaceFirst(key, length, '\xD8', ']', 2);
}

} // namespace

KeyRule LanguageKeyRule()
{
    if (LanguageFile == "zzzCZECH.KWW")
        return KeyRule::Czech;
    if (LanguageFile == "NORWAY.KWW")
        return KeyRule::Norwegian;
    return KeyRule::UpperCase;
}

void ApplyKeyRule(KeyRule rule, char* key, std::size_t length)
{
    switch (rule) {
    case KeyRule::AsStored:
        return;
    case KeyRule::UpperCase:
        UpperCaseKey(key, length);
        return;
    case KeyRule::Norwegian:
        NorwegianKey(key, length);
        return;
    case KeyRule::Czech:
        CzechKey(key, length);
        return;
    }
}

std::string CollationKey(KeyRule rule, std::string_view text)
{
    std::string key(text);
    ApplyKeyRule(rule, key.data(), key.size());
    return key;
}

} // namespace kw
