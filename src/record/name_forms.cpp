#include "record/name_forms.h"

#include "common/error_trap.h"
#include "common/messages.h"
#include "common/options.h"
#include "common/text_positions.h"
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

// A word of the language file's list; blank lines of the list match nothing.
// With a width, the list's words are compared filled or cut to it.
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
        if (IsSuffixWord(Mid(text + "  ", p + 1, 3)))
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

// NameIn loses its trailing blanks; an empty name gives an empty NameOut.
// False when there is nothing more to do.
bool TrimNameIn()
{
    NameIn = RTrim(NameIn);
    if (!NameIn.empty())
        return true;
    NameOut = NameIn;
    return false;
}

// The first pair of surname marks in a text: the opening mark and the first
// closing mark after it, 0 when there is no such pair.
struct MarkPair {
    int64_t open;
    int64_t close;
};

MarkPair FindMarks(const std::string& text)
{
    return {InStr(text, SurnameMarks[1]), InStr(text, SurnameMarks[2])};
}

// NameOut := NameIn (trimmed, not empty) surname first, the surname taken
// from the marks or found by the surname search.
void LastFirstOfNameIn()
{
    const auto length = static_cast<int64_t>(NameIn.size());
    const MarkPair marks = FindMarks(NameIn);
    if (marks.open >= 1 && marks.open <= length - 2 && marks.close > marks.open) {
        const std::string marked = Mid(NameIn, marks.open + 1, marks.close - marks.open - 1);
        if (marks.open == 1 && marks.close == length)
            NameOut = marked + " ";
        else if (marks.open == 1)
            NameOut = marked + "," + Mid(NameIn, marks.close + 1);
        else if (marks.close == length)
            NameOut = marked + ", " + Left(NameIn, marks.open - 1);
        else
            NameOut = marked + ", " + Left(NameIn, marks.open - 1) + Mid(NameIn, marks.close + 2);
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

// NameOut := NameIn surname first, where the surname is a field of the person
// buffer. A sort name that is not in the name is not used; a surname field
// that is not in the name is put in front of the given-names field.
void LastFirstWithKnownSurname(const std::string& known, bool onlyWhenInName)
{
    if (Trim(known).empty()) {
        LastFirstOfNameIn();
        return;
    }
    const int64_t at = InStr(UCase(NameIn), UCase(Trim(known)));
    const std::string surname = RTrim(known);
    if (onlyWhenInName && at == 0) {
        LastFirstOfNameIn();
        return;
    }
    if (at <= 2) {
        const std::string given = RTrim(PersonRec.GivenNames().view());
        NameOut = Trim(given).empty() ? surname : surname + ", " + given;
        return;
    }
    const auto after = at + static_cast<int64_t>(surname.size());
    NameOut = surname + ", " + Left(NameIn, at - 2);
    if (after < static_cast<int64_t>(NameIn.size()))
        NameOut += Mid(NameIn, after);
}

// ---- FormatName ----------------------------------------------------------------

bool Fits(const std::string& text)
{
    return static_cast<int64_t>(RTrim(text).size()) <= NameWidth;
}

// Given names give way to the surname: those that fit stay, the next one
// becomes an initial, and a surname that is too long is cut.
std::string ShortenedGivenNames(SurnameSpan surname)
{
    if (CharAt(NameIn, surname.end) == ',' && surname.end > 1)
        --surname.end;
    const int p = surname.blankBefore;
    if (p <= 1)
        return Left(NameIn, NameWidth);
    const std::string last = Mid(NameIn + "    ", p + 1, surname.end - p);
    const int room = std::min(p, NameWidth - static_cast<int>(RTrim(last).size()));
    if (room < 1)
        return Left(last, NameWidth);
    if (room < 3)
        return last;
    int b = room;
    while (CharAt(NameIn, b) != ' ' && b > 1)
        --b;
    if (b < 2)
        return Left(NameIn, 1) + ". " + last;
    // No initial when it would leave no spare character, nor of a nickname in parentheses.
    if (b >= room - 3 || CharAt(NameIn, b + 1) == '(')
        return Left(NameIn, b) + last;
    return Left(NameIn, b + 1) + ". " + last;
}

// The surname by the person buffer's surname field when it stands after the
// first two characters of the name, else by the surname search. The end
// stays at the end of the name either way, so suffix words stay with it.
std::string FittedBySurname(int searchStart, int nameEnd)
{
    const std::string surname = Trim(PersonRec.Surname().view());
    const int64_t at = surname.empty() ? 0 : InStr(UCase(NameIn), UCase(surname));
    if (at >= 3)
        return ShortenedGivenNames({static_cast<int>(at - 1), nameEnd});
    return ShortenedGivenNames(FindSurname(NameIn, searchStart, FormThreshold));
}

// NameIn with its marks taken out, in the forms of a name whose surname the
// marks enclose; the surname field or search decides where they do not help.
std::string FittedWithMarks(int nameEnd)
{
    const auto length = static_cast<int64_t>(NameIn.size());
    const MarkPair marks = FindMarks(NameIn);
    if (marks.open == 0)
        return FittedBySurname(nameEnd, nameEnd);
    if (marks.open > length - 2 || marks.close <= marks.open)
        return ShortenedGivenNames(FindSurname(NameIn, nameEnd, FormThreshold));

    const std::string marked = Mid(NameIn, marks.open + 1, marks.close - marks.open - 1);
    const auto padded = [&](const std::string& text) { return Fixed(text, std::max<std::size_t>(text.size() + 2, NameIn.size())); };
    if (marks.open == 1) {
        // What follows the closing mark is dropped.
        NameIn = padded(marked);
    } else if (marks.close == length) {
        const std::string typed = NameIn;
        NameIn = padded(marked);
        const int64_t firstBlank = InStr(typed, " ");
        if (Fits(NameIn) && firstBlank >= 1 && firstBlank <= marks.open - 1) {
            // Only the first given name is put in front of the surname.
            NameIn = Left(Left(typed, firstBlank) + NameIn, 40);
            return ShortenedGivenNames({static_cast<int>(firstBlank), nameEnd});
        }
    } else {
        NameIn = padded(Left(NameIn, marks.open - 1) + marked);
        return ShortenedGivenNames({static_cast<int>(marks.open - 1), nameEnd});
    }
    if (Fits(NameIn))
        return Left(NameIn, NameWidth);
    return FittedBySurname(nameEnd, nameEnd);
}

std::string FittedName()
{
    if (Fits(NameIn)) {
        ProgramLocation = 778;
        return Left(NameIn, NameWidth);
    }
    if (!Trim(NameShort).empty()) {
        NameIn = NameShort;
        if (Fits(NameIn)) {
            ProgramLocation = 1778;
            return Left(NameIn, NameWidth);
        }
    }
    ProgramLocation = 779;
    return FittedWithMarks(static_cast<int>(RTrim(NameIn).size()));
}

// The first pair of marks left in NameOut is taken out, keeping its length.
void RemoveSurnameMarks()
{
    ProgramLocation = 780;
    const MarkPair marks = FindMarks(NameOut);
    if (marks.open >= 1) {
        ProgramLocation = 781;
        if (marks.open <= static_cast<int64_t>(NameOut.size()) - 2 && marks.close > marks.open) {
            ProgramLocation = 782;
            const std::size_t openWidth = SurnameMarks[1].size();
            const std::size_t closeWidth = SurnameMarks[2].size();
            NameOut.erase(static_cast<std::size_t>(marks.close - 1), closeWidth);
            NameOut.erase(static_cast<std::size_t>(marks.open - 1), openWidth);
            NameOut += std::string(openWidth + closeWidth, ' ');
        }
    }
    ProgramLocation = 783;
}

// The name keys of one person buffer into NewShortNameKey and NewLongNameKey.
void MakeKeysOf(const PersonRecord& person)
{
    const std::string name = person.FullName();
    std::string shortKey(10, ' ');
    std::string longKey(20, ' ');

    // The given-name part is the first word.
    int64_t firstBlank = InStr(name, " ");
    if (firstBlank < 2 || firstBlank > 10)
        firstBlank = 10;
    Overwrite(shortKey, 6, Left(name, firstBlank));
    Overwrite(longKey, 11, Left(name, firstBlank));

    SetSurnamePart(shortKey, longKey, name, person.SortName());
    NewShortNameKey = UCase(shortKey);
    NewLongNameKey = UCase(longKey);
}

} // namespace

bool IsSuffixWord(const std::string& word)
{
    return IsShortWord(Fixed(UCase(Left(word, 3)), 3), FirstSuffixWord, LastSuffixWord, 3);
}

bool IsParticleWord(const std::string& word)
{
    return IsShortWord(UCase(word), FirstParticleWord, LastParticleWord, 0);
}

void MakeNameKeys()
{
    ProcTrace trace("-MakeNameKeys", ALLNEEDW);
    MakeKeysOf(PersonRec);
}

void ZMakeNameKeys()
{
    ProcTrace trace("-ZMakeNameKeys", ALLNEEDW);
    MakeKeysOf(ZPersonRec);
}

void NameLastFirst()
{
    ProcTrace trace("-NameLastFirst", ALLNEEDW);
    if (TrimNameIn())
        LastFirstOfNameIn();
}

void NameLastFirstSort()
{
    ProcTrace trace("-NameLastFirstSort", ALLNEEDW);
    if (TrimNameIn())
        LastFirstWithKnownSurname(PersonRec.SortName(), true);
}

void NameLastFirstLast()
{
    ProcTrace trace("-NameLastFirstLast", ALLNEEDW);
    if (TrimNameIn())
        LastFirstWithKnownSurname(PersonRec.Surname(), false);
}

void FormatName()
{
    ProcTrace trace("-FormatName", ALLNEEDW);
    ProgramLocation = 777;
    NameOut = FittedName();
    RemoveSurnameMarks();
    NameShort = std::string(40, ' ');
}

} // namespace kw
