#include "common/collation_keys.h"

#include "common/globals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kw {
namespace {

// Names as a work file holds them: blank-filled to one width.
std::vector<std::string> Padded(std::vector<std::string> names)
{
    for (auto& n : names)
        n.resize(12, ' ');
    return names;
}

// The names in the order their keys give, ties in the given order.
std::vector<std::string> Collated(KeyRule rule, std::vector<std::string> names)
{
    std::stable_sort(names.begin(), names.end(), [rule](const std::string& a, const std::string& b) {
        return CollationKey(rule, a) < CollationKey(rule, b);
    });
    return names;
}

// Collated must compare unsigned bytes: std::string's < does on this platform
// only because char_traits<char> compares as unsigned char.
static_assert(std::char_traits<char>::lt('\x01', '\xC8'));

TEST(CollationKeys, CzechOrderOfLettersWithDiacritics)
{
    // Windows-1250: C8 Č, D8 Ř, E1 á, F8 ř, E8 č, 8A Š, ED í, 9E ž, 8E Ž, F9 ů, FD ý.
    const std::vector<std::vector<std::string>> orders = {
        {"Hudec", "CHALUPA", "Ivan"},
        {"Cvr\xE8" "ek", "\xC8" "apek", "Dvo\xF8\xE1k"},
        {"Ryb\xE1\xF8", "\xD8" "ez\xE1\xE8", "Svoboda", "\x8A" "m\xED" "d", "T\xF9" "ma"},
        {"Hruby", "Hrub\xFD", "Zeman", "\x8E\xE1k"},
    };
    for (const auto& expected : orders) {
        std::vector<std::string> reversed = Padded(expected);
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_EQ(Collated(KeyRule::Czech, reversed), Padded(expected)) << expected.front();
    }
}

TEST(CollationKeys, CzechKeysIgnoreCaseAndTreatChAsOneLetter)
{
    const std::string key = CollationKey(KeyRule::Czech, "CHALUPA");
    EXPECT_EQ(CollationKey(KeyRule::Czech, "chalupa"), key);
    EXPECT_EQ(CollationKey(KeyRule::Czech, "Chalupa"), key);
    EXPECT_EQ(CollationKey(KeyRule::Czech, "cHALUPA"), key);

    struct Case {
        std::string text;
        std::string key;
    };
    const std::vector<Case> cases = {
        {"CCH", "\x48\x57 "},
        {"CHCH", "\x57 \x57 "},
        {"ch", "\x57 "},
        {"C", "\x48"},
        {"CX", "\x48\x7D"},
        // Digits, blank and punctuation below A keep their codes; so do marks above the letters.
        {"A 1-", "\x41 1-"},
        {"\xDF\xD7\xF7", "\xDF\xD7\xF7"},
        // Unmoved punctuation ties with the letter that took its code.
        {"[", "\x5B"},
        {"J", "\x5B"},
        {"{", "\x7B"},
        {"v", "\x7B"},
        {"Y\xDD\x5A\x8F\x9E", "\x7E\x80\x81\x83\x84"},
        {"\xA5\xB9\xA3\xB3\xBC\xBE", "\x46\x46\x60\x60\x5F\x5F"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CollationKey(KeyRule::Czech, c.text), c.key) << c.text;
}

TEST(CollationKeys, NorwegianOrderPutsAeAndOSlashAfterZ)
{
    const std::vector<std::string> expected =
        Padded({"ZAKARIASSEN", "\xC6RE", "\xD8RN", "\xC5SEN"});
    EXPECT_EQ(Collated(KeyRule::Norwegian, Padded({"\xC5SEN", "\xD8RN", "\xC6RE", "ZAKARIASSEN"})), expected);
    // Small letters take their capitals first.
    EXPECT_EQ(CollationKey(KeyRule::Norwegian, "z\xE6\xF8\xE5"), "Z[]\xC5");
    // Only the first two of each letter move; a third keeps its code.
    EXPECT_EQ(CollationKey(KeyRule::Norwegian, "\xC6\xC6\xC6\xD8\xD8\xD8"), "[[\xC6]]\xD8");
}

TEST(CollationKeys, TheLanguageFileNameChoosesTheRule)
{
    const std::string saved = LanguageFile;
    struct Case {
        const char* file;
        KeyRule rule;
    };
    for (const Case& c : {Case{"zzzCZECH.KWW", KeyRule::Czech}, Case{"NORWAY.KWW", KeyRule::Norwegian},
                          Case{"CZECH.KWW", KeyRule::UpperCase}, Case{"norway.kww", KeyRule::UpperCase},
                          Case{"English.kww", KeyRule::UpperCase}}) {
        LanguageFile = c.file;
        EXPECT_EQ(LanguageKeyRule(), c.rule) << c.file;
    }
    LanguageFile = saved;

    // Under the plain rule a Czech capital with a caron sorts after every unaccented capital.
    EXPECT_EQ(Collated(KeyRule::UpperCase, Padded({"\xC8" "APEK", "ZEMAN", "dvorak"})),
              Padded({"dvorak", "ZEMAN", "\xC8" "APEK"}));
    EXPECT_EQ(CollationKey(KeyRule::AsStored, "aB\xE6"), "aB\xE6");
    EXPECT_EQ(CollationKey(KeyRule::UpperCase, "aB\xE6\xFF"), "AB\xC6\x9F");
}

} // namespace
} // namespace kw
