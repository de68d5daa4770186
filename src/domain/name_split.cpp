#include "domain/name_split.h"

#include "common/error_trap.h"
#include "common/messages.h"
#include "record/name_forms.h"
#include "common/options.h"
#include "common/text_positions.h"
#include "platform/runtime.h"
#include "record/access_state.h"

#include <cstdint>
#include <string_view>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";

// The width of the name field, to which the last-word rule cuts the suffix.
constexpr int64_t NameFieldWidth = 100;

void ClearNameParts()
{
    NameParts = {};
}

void SetNameParts(std::string given, std::string surname, std::string suffix)
{
    NameParts[1] = std::move(given);
    NameParts[2] = std::move(surname);
    NameParts[3] = std::move(suffix);
}

int64_t LengthWithoutTrailingBlanks(const std::string& text)
{
    return static_cast<int64_t>(RTrim(text).size());
}

// The surname between the marks; false when the marks do not enclose one.
bool SplitByMarks(const std::string& name)
{
    const int64_t p1 = InStr(name, SurnameMarks[1]);
    const int64_t p2 = InStr(name, SurnameMarks[2]);
    const int64_t length = static_cast<int64_t>(name.size());
    if (p1 > length - 2 || p2 == 0 || p2 < p1)
        return false;
    const std::string surname = Mid(name, p1 + 1, p2 - p1 - 1);
    if (p1 == 1 && p2 == length)
        SetNameParts("", surname + " ", "");
    else if (p1 == 1)
        SetNameParts("", surname, Mid(name, p2 + 1));
    else if (p2 == length)
        SetNameParts(Left(name, p1 - 1), surname, "");
    else
        SetNameParts(Left(name, p1 - 2), surname, Trim(Mid(name, p2 + 2)));
    return true;
}

// The surname field of the person in the buffer found in the name; near the
// end of the name when it occurs twice, unless a birth name ("geb.") follows it.
bool SplitBySurnameField(const std::string& name)
{
    const std::string surname = Trim(PersonRec.Surname().str());
    if (surname.empty())
        return false;
    const std::string upperName = UCase(name);
    const std::string upperSurname = UCase(surname);
    const int64_t used = LengthWithoutTrailingBlanks(name);
    const int64_t length = static_cast<int64_t>(surname.size());
    int64_t pos = 0;
    if (InStr(upperName, " GEB.") == 0) {
        const int64_t nearEnd = used - length - 5;
        if (nearEnd >= 2)
            pos = InStr(upperName, upperSurname, nearEnd);
    }
    if (pos == 0)
        pos = InStr(upperName, upperSurname);
    if (pos == 0)
        return false;
    const int64_t end = pos + length;
    SetNameParts(pos < 2 ? "" : Left(name, pos - 2), surname, end < used ? Mid(name, end + 1, used - end) : "");
    return true;
}

// Steps n back over blanks, not below 2, and over a word, not below 1.
int64_t BackOverBlanks(const std::string& name, int64_t n)
{
    while (CharAt(name, n) == ' ' && n > 2)
        --n;
    return n;
}

int64_t BackOverWord(const std::string& name, int64_t n)
{
    while (CharAt(name, n) != ' ' && n > 1)
        --n;
    return n;
}

// True when the last word, from n + 1 to end, is a suffix. A patronymic
// ending in "dtr." is a surname, whatever its final full stop suggests.
bool LastWordIsSuffix(const std::string& name, int64_t n, int64_t end)
{
    const bool patronymic = end > 4 && UCase(Mid(name, end - 3, 4)) == "DTR.";
    if (!patronymic && CharAt(name, end) == '.')
        return true;
    return IsSuffixWord(Mid(name, n + 1, end - n));
}

// The position of the blank before a particle directly before the word after
// n, or n when there is none.
int64_t StartWithParticle(const std::string& name, int64_t n)
{
    const int64_t m = BackOverBlanks(name, n);
    if (m < 3)
        return n;
    const int64_t q = BackOverWord(name, m);
    if (q < 2)
        return n;
    return IsParticleWord(Mid(name, q + 1, m - q)) ? q : n;
}

// The surname is the last word that is not a suffix; the given part is what
// comes before it. keepFirstGivenName cuts the given part at its first blank.
void SplitByLastWord(const std::string& name, bool keepFirstGivenName)
{
    const int64_t used = LengthWithoutTrailingBlanks(name);
    if (used == 0)
        return;
    int64_t n = used;
    int64_t end = 0;
    for (;;) {
        n = BackOverBlanks(name, n);
        end = n;
        n = BackOverWord(name, n);
        if (n < 3)
            break;
        if (LastWordIsSuffix(name, n, end))
            continue;
        n = StartWithParticle(name, n);
        break;
    }
    // A comma after the surname belongs to the suffix.
    if (CharAt(name, end) == ',' && end > 1)
        --end;
    if (n <= 1) {
        SetNameParts(name, "", "");
        return;
    }
    std::string given = Left(name, n - 1);
    if (keepFirstGivenName) {
        const int64_t blank = InStr(given, " ");
        if (blank > 1)
            given = Left(given, blank - 1);
    }
    const std::string suffix = end < used && end < NameFieldWidth ? Trim(Right(name, NameFieldWidth - end)) : "";
    SetNameParts(given, Mid(name, n + 1, end - n), suffix);
}

// American Soundex groups; every other character codes as 0 and separates
// like a vowel.
int SoundexDigit(char c)
{
    switch (c) {
    case 'B': case 'F': case 'P': case 'V':
        return 1;
    case 'C': case 'G': case 'J': case 'K': case 'Q': case 'S': case 'X': case 'Z':
        return 2;
    case 'D': case 'T':
        return 3;
    case 'L':
        return 4;
    case 'M': case 'N':
        return 5;
    case 'R':
        return 6;
    default:
        return 0;
    }
}

// The code of a surname of two characters or more: its first character, then
// the digits of the letters that do not repeat the group before them.
std::string SoundexOf(const std::string& surname)
{
    std::string code(1, surname[0]);
    int previous = SoundexDigit(surname[0]);
    int lastCoded = previous;
    for (std::size_t i = 1; i < surname.size() && code.size() < 4; ++i) {
        int digit = SoundexDigit(surname[i]);
        // A letter after H or W repeats the last coded group even across a vowel.
        if (digit > 0 && digit == lastCoded && (surname[i - 1] == 'H' || surname[i - 1] == 'W'))
            digit = 0;
        if (digit > 0)
            lastCoded = digit;
        if (digit > 0 && digit != previous)
            code += static_cast<char>('0' + digit);
        previous = digit;
    }
    code.resize(4, '0');
    return code;
}

} // namespace

void SplitName()
{
    ProcTrace trace("-SplitName", ALLNEEDW);
    ClearNameParts();
    const std::string name = NameIn;
    const bool marked = !SurnameMarks[1].empty() && InStr(name, SurnameMarks[1]) > 0;
    if (marked) {
        if (SplitByMarks(name))
            return;
    } else if (SplitBySurnameField(name)) {
        return;
    }
    SplitByLastWord(name, false);
}

void SplitNameLastWord()
{
    ProcTrace trace("-SplitNameLastWord", ALLNEEDW);
    ClearNameParts();
    SplitByLastWord(NameIn, true);
}

void SoundexCode()
{
    ProcTrace trace("-SoundexCode", ALLNEEDW);
    SoundexOut = "    ";
    SoundexSurname.clear();
    NameIn = PersonRec.FullName().str();
    NameLastFirst();
    const int64_t comma = InStr(NameOut, ",");
    if (comma <= 2)
        return;
    SoundexSurname = UCase(Left(NameOut, comma - 1));
    SoundexOut = SoundexOf(SoundexSurname);
}

} // namespace kw
