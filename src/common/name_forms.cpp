#include "common/name_forms.h"

#include "common/error_trap.h"
#include "common/messages.h"
#include "common/options.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/person_records.h"

#include <algorithm>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";
constexpr int FirstParticleWord = 91;
constexpr int LastParticleWord = 101;
constexpr int FirstSuffixWord = 102;
constexpr int LastSuffixWord = 110;
// The blank in front of the surname must stand at least this far in for the
// word to be checked as a suffix: the name keys look harder at short names.
constexpr int KeyThreshold = 5;
constexpr int FormThreshold = 3;

// The character at a 1-based position; a blank past the end.
char CharAt(const std::string& text, int position)
{
    return position >= 1 && static_cast<std::size_t>(position) <= text.size() ? text[position - 1] : ' ';
}

bool IsShortWord(const std::string& word, int first, int last, std::size_t width)
{
    for (int i = first; i <= last; ++i) {
        const std::string& entry = ShortWords[i];
        if (Trim(entry).empty())
            continue;
        if (word == (width == 0 ? RTrim(entry) : Fixed(entry, width)))
            return true;
    }
    return false;
}

bool IsSuffixWord(const std::string& text, int blankBefore)
{
    return IsShortWord(UCase(Mid(text + "  ", blankBefore + 1, 3)), FirstSuffixWord, LastSuffixWord, 3);
}

bool IsParticleWord(const std::string& word)
{
    return IsShortWord(UCase(word), FirstParticleWord, LastParticleWord, 0);
}

// Where the surname stands in a name: the blank in front of it (1 when it is
// the first word) and its last character.
struct SurnameSpan {
    int blankBefore;
    int end;
};

// Walks back from `start` over suffix words; a particle word right in front
// of the surname belongs to it.
SurnameSpan FindSurname(const std::string& text, int start, int threshold)
{
    int p = start;
    int end = p;
    for (;;) {
        while (CharAt(text, p) == ' ' && p > 2)
            --p;
        end = p;
        while (CharAt(text, p) != ' ' && p > 1)
            --p;
        if (p < threshold)
            return {p, end};
        const bool patronymic = end > 4 && UCase(Mid(text, end - 3, 4)) == "DTR.";
        if (!patronymic && CharAt(text, end) == '.')
            continue;
        if (IsSuffixWord(text, p))
            continue;
        break;
    }
    int q = p;
    while (CharAt(text, q) == ' ' && q > 2)
        --q;
    if (q < 3)
        return {p, end};
    int r = q;
    while (CharAt(text, r) != ' ' && r > 1)
        --r;
    if (r < 2)
        return {p, end};
    if (IsParticleWord(Mid(text, r + 1, q - r)))
        p = r;
    return {p, end};
}

// Writes text into key from a 1-based position, stopping at the key's end.
void Overwrite(std::string& key, int position, const std::string& text)
{
    const std::size_t at = static_cast<std::size_t>(position - 1);
    const std::size_t room = key.size() - at;
    key.replace(at, std::min(room, text.size()), text.substr(0, std::min(room, text.size())));
}

void BlankCommas(std::string& key, int from, int to)
{
    for (int i = from; i <= to; ++i)
        if (key[i - 1] == ',')
            key[i - 1] = ' ';
}

// The surname part (5 and 10 characters) of the name keys.
void SetSurnamePart(std::string& shortKey, std::string& longKey, const std::string& name,
                    const std::string& sortName)
{
    if (!Trim(sortName).empty()) {
        Overwrite(shortKey, 1, Left(sortName, 5));
        Overwrite(longKey, 1, Left(sortName, 10));
        return;
    }
    const int64_t open = InStr(name, SurnameMarks[1]);
    const int64_t close = InStr(name, SurnameMarks[2]);
    if (open >= 1 && open <= 99 && close > open) {
        const std::string marked = Mid(name, open + 1, close - open - 1);
        Overwrite(shortKey, 1, Fixed(marked, 5));
        Overwrite(longKey, 1, Fixed(marked, 10));
        return;
    }
    const int start = std::min(static_cast<int>(RTrim(name).size()) + 3, 100);
    const SurnameSpan surname = FindSurname(name, start, KeyThreshold);
    if (surname.blankBefore <= 1) {
        Overwrite(shortKey, 1, Left(name, 5));
        Overwrite(longKey, 1, Left(name, 10));
        return;
    }
    const int length = surname.end - surname.blankBefore;
    const int short5 = length < 1 ? 5 : std::min(5, length);
    const int long10 = length < 1 ? 10 : std::min(10, length);
    Overwrite(shortKey, 1, Mid(name + "    ", surname.blankBefore + 1, short5));
    Overwrite(longKey, 1, Mid(name + "    ", surname.blankBefore + 1, long10));
    BlankCommas(shortKey, 3, 5);
    BlankCommas(longKey, 3, 10);
}

} // namespace

void MakeNameKeys()
{
    ProcTrace trace("-MakeNameKeys", ALLNEEDW);
    const std::string name = PersonRec.FullName();
    std::string shortKey(10, ' ');
    std::string longKey(20, ' ');

    // The given-name part is the first word.
    int64_t firstBlank = InStr(name, " ");
    if (firstBlank < 2 || firstBlank > 10)
        firstBlank = 10;
    Overwrite(shortKey, 6, Left(name, firstBlank));
    Overwrite(longKey, 11, Left(name, firstBlank));

    SetSurnamePart(shortKey, longKey, name, PersonRec.SortName());
    NewShortNameKey = UCase(shortKey);
    NewLongNameKey = UCase(longKey);
}

void NameLastFirst()
{
    ProcTrace trace("-NameLastFirst", ALLNEEDW);
    NameIn = RTrim(NameIn);
    const auto length = static_cast<int64_t>(NameIn.size());
    if (length == 0) {
        NameOut = NameIn;
        return;
    }

    const int64_t open = InStr(NameIn, SurnameMarks[1]);
    const int64_t close = InStr(NameIn, SurnameMarks[2]);
    if (open >= 1 && open <= length - 2 && close > open) {
        const std::string marked = Mid(NameIn, open + 1, close - open - 1);
        if (open == 1 && close == length)
            NameOut = marked + " ";
        else if (open == 1)
            NameOut = marked + "," + Mid(NameIn, close + 1);
        else if (close == length)
            NameOut = marked + ", " + Left(NameIn, open - 1);
        else
            NameOut = marked + ", " + Left(NameIn, open - 1) + Mid(NameIn, close + 2);
        return;
    }

    SurnameSpan surname = FindSurname(NameIn, static_cast<int>(length), FormThreshold);
    if (CharAt(NameIn, surname.end) == ',' && surname.end > 1)
        --surname.end;
    if (surname.blankBefore <= 1) {
        NameOut = NameIn;
        return;
    }
    NameOut = Mid(NameIn, surname.blankBefore + 1, surname.end - surname.blankBefore) + ", " +
              Left(NameIn, surname.blankBefore - 1);
    if (surname.end < length)
        NameOut += Mid(NameIn, surname.end + 1);
}

} // namespace kw
