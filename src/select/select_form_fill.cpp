// The selection window's list filling: reading on from where a search left
// the person file, one batch of at most ListLimit persons, the birth-year
// lines, the next page, and the alternate names that match the pattern.

#include "select/select_form.h"

#include "common/error_trap.h"
#include "record/name_forms.h"
#include "domain/name_split.h"
#include "common/options.h"
#include "platform/btrieve.h"
#include "platform/control_kit.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/access_state.h"
#include "record/event_readers.h"
#include "record/key_texts.h"
#include "record/other_records.h"
#include "record/person_records.h"
#include "record/record_call.h"
#include "record/record_ops.h"
#include "select/select_form_lines.h"
#include "select/select_person_file.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>

#include <string>
#include <string_view>

namespace kw {

namespace {

constexpr const char* SELECTF = "SELECTF";

// The fact type whose text is a name the person was once known by.
constexpr int LegalNameChange = 502;

std::string& ShortPattern() { return NewShortNameKey; }
std::string& LongPattern() { return NewLongNameKey; }

char& At(std::string& key, int position) { return key[static_cast<std::size_t>(position - 1)]; }

bool BeginsWith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

bool ContainsSurname(const std::string& text, const std::string& surnamePart)
{
    return text.find(" " + Trim(surnamePart)) != std::string::npos;
}

// Equal texts, letter case aside.
bool SameUpper(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && UpperByte(static_cast<unsigned char>(a[i])) != UpperByte(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The first `length` characters of a text (all of it when shorter).
std::string_view Head(std::string_view text, std::size_t length) { return text.substr(0, length); }

// True when some position of first..last is a wildcard and a later one is fixed.
int16_t InnerWildcard(const std::array<int16_t, 21>& flags, int first, int last)
{
    bool wildcardSeen = false;
    for (int i = first; i <= last; ++i) {
        if (flags[static_cast<std::size_t>(i)] == 0)
            wildcardSeen = true;
        else if (wildcardSeen)
            return 1;
    }
    return 0;
}

// Every wildcard position of first..last becomes a blank.
void BlankWildcards(std::string& key, const std::array<int16_t, 21>& flags, int first, int last)
{
    for (int i = first; i <= last; ++i)
        if (flags[static_cast<std::size_t>(i)] == 0)
            At(key, i) = ' ';
}

// Blanks the wildcard positions of each part of the 20-position pattern that
// has no inner wildcard; a part with one keeps them for the mask test.
void BlankOuterWildcards(std::string& key, const std::array<int16_t, 21>& flags, int16_t surnameInner,
                         int16_t givenInner)
{
    if (surnameInner == 0)
        BlankWildcards(key, flags, 1, 10);
    if (givenInner == 0)
        BlankWildcards(key, flags, 11, 20);
}

} // namespace

// ---- Lines ---------------------------------------------------------------------------

void SelectF::recordLine(int32_t person)
{
    LineNumbers[static_cast<std::size_t>(LineCount)] = person;
    ++LineCount;
}

void SelectF::addPersonLine()
{
    if (BirthOrder == 1)
        AddBirthOrderLine();
    else
        pendingLines_.add(PersonLineText(PersonRec.FullName().view(), ncode));
}

void SelectF::addAltLine()
{
    if (BirthOrder == 1)
        AddBirthOrderAltLine();
    else
        pendingLines_.add(AltNameLineText(OtherRec.Text().view(), ncode));
}

std::string SelectF::yearText()
{
    PersonNumber = ncode;
    ReadBirthDates();
    BtrStatus = 0;
    return BirthYearText(PersonRec.PrincipalDate(1), PersonRec.PrincipalDate(2), PersonRec.PrincipalDate(3),
                         DateFormat);
}

void SelectF::AddBirthOrderLine()
{
    const int32_t person = ncode;
    const std::string year = yearText();
    AddPersonLine(*List2, BirthOrderLineText(year, PersonRec.FullName().view(), person), person);
}

void SelectF::AddBirthOrderAltLine()
{
    const int32_t person = ncode;
    const std::string year = yearText();
    AddPersonLine(*List2, BirthOrderAltLineText(year, OtherRec.Text().view(), person), person);
}

void SelectF::flushLines() { pendingLines_.flushInto(*List1); }

// ---- Plain fills -----------------------------------------------------------------------

bool SelectF::shortKeyEquals() const { return PersonRec.ShortNameKey() == NewShortNameKey; }
bool SelectF::longKeyEquals() const { return PersonRec.LongNameKey() == NewLongNameKey; }

bool SelectF::givenStartsShort() const
{
    const auto length = static_cast<std::size_t>(GivenLength);
    return SameUpper(Head(PersonRec.FullName().view(), length), std::string_view(NewShortNameKey).substr(5, length));
}

bool SelectF::givenStartsLong() const
{
    const auto length = static_cast<std::size_t>(GivenLength);
    return SameUpper(Head(PersonRec.FullName().view(), length), std::string_view(NewLongNameKey).substr(10, length));
}

bool SelectF::surnameStartsShort() const
{
    return Head(PersonRec.ShortNameKey().view(), 5) == Head(NewShortNameKey, 5);
}

bool SelectF::surnameStartsLong() const
{
    return Head(PersonRec.LongNameKey().view(), 10) == Head(NewLongNameKey, 10);
}

bool SelectF::always() const { return true; }

bool SelectF::refEquals() const { return SameUpper(PersonRec.RefNumber().view(), Head(SearchText, 30)); }

void SelectF::plainFill(int16_t key, Condition listed, void (SelectF::*altScan)(), bool altsAfterFullBatch)
{
    KeyNumber = key;
    const BusyCursor busy;
    while (BtrStatus == B_OK && LineCount < ListLimit && AbortFlag == 0) {
        CallPersonFile(B_GET_NEXT);
        if (BtrStatus != B_OK || !(this->*listed)())
            break;
        const int32_t person = ListedPerson();
        addPersonLine();
        KeyNumber = key;
        recordLine(person);
        if ((BirthOrder != 1 && LineCount == 20) || (BirthOrder == 1 && (LineCount == 40 || LineCount == 60))) {
            flushLines();
            DoEvents(3);
        }
    }
    batchFull_ = BtrStatus == B_OK && LineCount >= ListLimit;
    if (LineCount > 0)
        continueFrom_ = LineNumbers[static_cast<std::size_t>(LineCount - 1)];
    if (altScan != nullptr && AlsoAltNamesCHK->isChecked() && (altsAfterFullBatch || LineCount != ListLimit))
        (this->*altScan)();
    EndListFill();
}

void SelectF::FillREF()
{
    ProcTrace trace("-FillREF", SELECTF);
    plainFill(3, &SelectF::refEquals, nullptr, false);
}

void SelectF::FillQQ()
{
    ProcTrace trace("-FillQQ", SELECTF);
    plainFill(1, &SelectF::always, nullptr, false);
}

void SelectF::FillFirstLast()
{
    ProcTrace trace("-FillFirstLast", SELECTF);
    plainFill(1, &SelectF::shortKeyEquals, &SelectF::AltNamesFirstLast, false);
}

void SelectF::FillFirstLastLong() { plainFill(4, &SelectF::longKeyEquals, &SelectF::AltNamesFirstLastLong, true); }

void SelectF::FillOlwen()
{
    ProcTrace trace("-FillOlwen", SELECTF);
    plainFill(2, &SelectF::givenStartsShort, &SelectF::AltNamesOlwen, false);
}

void SelectF::FillOlwenLong() { plainFill(2, &SelectF::givenStartsLong, &SelectF::AltNamesOlwenLong, false); }

void SelectF::FillTolland()
{
    ProcTrace trace("-FillTolland", SELECTF);
    plainFill(1, &SelectF::surnameStartsShort, &SelectF::AltNamesTolland, false);
}

void SelectF::FillTollandLong() { plainFill(4, &SelectF::surnameStartsLong, &SelectF::AltNamesTollandLong, false); }

// ---- Mask fills ------------------------------------------------------------------------

// MaskState 1 when the field matches the pattern at every fixed position of
// first..last; otherwise 0, or 99 when it differs within the leading fixed
// positions of stopFirst..stopLast, past which no later record can match.
void SelectF::maskTest(std::string_view field, const std::string& pattern, int first, int last, int stopFirst,
                       int stopLast)
{
    MaskState = 1;
    for (int i = first; i <= last; ++i) {
        if (MaskFlags[static_cast<std::size_t>(i)] == 1 && field[static_cast<std::size_t>(i - 1)] !=
                                                               pattern[static_cast<std::size_t>(i - 1)])
            MaskState = 0;
    }
    if (MaskState == 1)
        return;
    for (int i = stopFirst; i <= stopLast && MaskFlags[static_cast<std::size_t>(i)] == 1; ++i) {
        if (field[static_cast<std::size_t>(i - 1)] != pattern[static_cast<std::size_t>(i - 1)])
            MaskState = 99;
    }
}

void SelectF::maskFill(int16_t key, char field, int first, int last, int stopFirst, int stopLast,
                       void (SelectF::*prepare)())
{
    KeyNumber = key;
    const BusyCursor busy;
    const bool longField = field == 'L';
    auto test = [&] {
        const std::string_view value = longField ? PersonRec.LongNameKey().view() : PersonRec.ShortNameKey().view();
        maskTest(value, longField ? NewLongNameKey : NewShortNameKey, first, last, stopFirst, stopLast);
    };
    auto addIfMatching = [&] {
        if (MaskState != 1)
            return;
        const int32_t person = ListedPerson();
        addPersonLine();
        KeyNumber = key;
        recordLine(person);
    };
    if (MaskState == 5 && BtrStatus == B_OK) {
        test();
        addIfMatching();
    }
    while (MaskState != 99 && BtrStatus == B_OK && LineCount < ListLimit && AbortFlag == 0) {
        CallPersonFile(B_GET_NEXT);
        if (BtrStatus != B_OK)
            break;
        test();
        addIfMatching();
    }
    batchFull_ = BtrStatus == B_OK && LineCount >= ListLimit;
    if (LineCount > 0)
        continueFrom_ = LineNumbers[static_cast<std::size_t>(LineCount - 1)];
    if (AlsoAltNamesCHK->isChecked()) {
        // The alternate-name scan works on a pattern of its own: the next page
        // goes on with the pattern this batch was read with.
        const std::string shortKey = NewShortNameKey;
        const std::string longKey = NewLongNameKey;
        const std::array<int16_t, 21> flags = MaskFlags;
        (this->*prepare)();
        NewShortNameKey = shortKey;
        NewLongNameKey = longKey;
        MaskFlags = flags;
    }
    EndMaskListFill();
}

void SelectF::prepareOlwenMask()
{
    BlankWildcards(ShortPattern(), MaskFlags, 6, 10);
    GivenLength = static_cast<int>(RTrim(Mid(NewShortNameKey, 6, 5)).size());
    if (GivenLength > 0)
        AltNamesOlwen();
}

void SelectF::prepareOlwenMaskLong()
{
    BlankWildcards(LongPattern(), MaskFlags, 11, 20);
    GivenLength = static_cast<int>(RTrim(Mid(NewLongNameKey, 11, 10)).size());
    if (GivenLength > 0)
        AltNamesOlwenLong();
}

void SelectF::prepareTollandMask()
{
    BlankWildcards(ShortPattern(), MaskFlags, 1, 5);
    GivenLength = static_cast<int>(RTrim(Left(NewShortNameKey, 5)).size());
    if (GivenLength > 0)
        AltNamesTolland();
}

void SelectF::prepareTollandMaskLong()
{
    BlankWildcards(LongPattern(), MaskFlags, 1, 10);
    GivenLength = static_cast<int>(RTrim(Left(NewLongNameKey, 10)).size());
    if (GivenLength > 0)
        AltNamesTollandLong();
}

void SelectF::prepareLastMaskOnly()
{
    SurnameInnerWildcard = InnerWildcard(MaskFlags, 1, 5);
    GivenInnerWildcard = InnerWildcard(MaskFlags, 6, 10);
    if (SurnameInnerWildcard == 1 || GivenInnerWildcard == 1) {
        LongPattern().replace(5, 5, "?????");
        LongPattern().replace(15, 5, "?????");
        for (int i = 6; i <= 10; ++i) {
            MaskFlags[static_cast<std::size_t>(i + 5)] = MaskFlags[static_cast<std::size_t>(i)];
            MaskFlags[static_cast<std::size_t>(i)] = 0;
        }
        for (int i = 16; i <= 20; ++i)
            MaskFlags[static_cast<std::size_t>(i)] = 0;
        BlankOuterWildcards(LongPattern(), MaskFlags, SurnameInnerWildcard, GivenInnerWildcard);
        AltNamesMask();
        return;
    }
    BlankWildcards(ShortPattern(), MaskFlags, 1, 10);
    AltNamesFirstLast();
}

void SelectF::prepareLastMaskOnlyLong()
{
    SurnameInnerWildcard = InnerWildcard(MaskFlags, 1, 10);
    GivenInnerWildcard = InnerWildcard(MaskFlags, 11, 20);
    if (SurnameInnerWildcard == 1 || GivenInnerWildcard == 1) {
        BlankOuterWildcards(LongPattern(), MaskFlags, SurnameInnerWildcard, GivenInnerWildcard);
        AltNamesMask();
        return;
    }
    BlankWildcards(LongPattern(), MaskFlags, 1, 20);
    AltNamesFirstLastLong();
}

void SelectF::FillOlwenMask()
{
    ProcTrace trace("-FillOlwenMask", SELECTF);
    maskFill(2, 'S', 6, 10, 6, 8, &SelectF::prepareOlwenMask);
}

void SelectF::FillOlwenMaskLong() { maskFill(2, 'L', 11, 20, 11, 17, &SelectF::prepareOlwenMaskLong); }

void SelectF::FillTollandMask()
{
    ProcTrace trace("-FillTollandMask", SELECTF);
    maskFill(1, 'S', 1, 5, 1, 4, &SelectF::prepareTollandMask);
}

void SelectF::FillTollandMaskLong() { maskFill(4, 'L', 1, 10, 1, 4, &SelectF::prepareTollandMaskLong); }

void SelectF::FillLastMaskOnly()
{
    ProcTrace trace("-FillLastMaskOnly", SELECTF);
    maskFill(1, 'S', 1, 10, 1, 4, &SelectF::prepareLastMaskOnly);
}

void SelectF::FillLastMaskOnlyLong() { maskFill(4, 'L', 1, 20, 1, 4, &SelectF::prepareLastMaskOnlyLong); }

// ---- The next page ---------------------------------------------------------------------

namespace {

struct FillOfKind {
    int16_t kind;
    int16_t key;
    void (SelectF::*fill)();
};

constexpr FillOfKind FillsByKind[] = {
    {1, 3, &SelectF::FillREF},           {2, 1, &SelectF::FillFirstLast},     {3, 2, &SelectF::FillOlwen},
    {4, 1, &SelectF::FillTolland},       {5, 1, &SelectF::FillQQ},            {6, 1, &SelectF::FillTollandMask},
    {7, 2, &SelectF::FillOlwenMask},     {8, 1, &SelectF::FillLastMaskOnly},  {12, 4, &SelectF::FillFirstLastLong},
    {13, 2, &SelectF::FillOlwenLong},    {14, 4, &SelectF::FillTollandLong},  {16, 4, &SelectF::FillTollandMaskLong},
    {17, 2, &SelectF::FillOlwenMaskLong}, {18, 4, &SelectF::FillLastMaskOnlyLong},
};

} // namespace

void SelectF::ContinueFill()
{
    for (const FillOfKind& entry : FillsByKind) {
        if (entry.kind != SearchKind)
            continue;
        KeyNumber = entry.key;
        CallPersonFile(B_GET_DIRECT);
        if (BtrStatus != B_OK)
            ui().msgBox("get direct stat= " + std::to_string(BtrStatus));
        (this->*entry.fill)();
        return;
    }
}

// ---- Alternate names -------------------------------------------------------------------

// Walks every other record owned by a person and lists the alternate names
// and legal name changes whose upper-cased text matches.
void SelectF::altScan(bool (SelectF::*matches)(const std::string&))
{
    if (!AlsoAltNamesCHK->isChecked())
        return;
    flushLines();
    DoEvents();
    Label2->show();
    DoEvents();
    OtherKey = std::string(1, OwnerPerson) + Space(8) + OtherAltName + Space(3);
    ReadOtherPlus();
    while (BtrStatus == B_OK && OtherRec.OwnerKind() == std::string_view(&OwnerPerson, 1)) {
        const char type = OtherRec.RecordType().view()[0];
        const bool candidate =
            type == OtherAltName || (type == OtherFactOrLink && FieldNumber(OtherRec.TypeCode().view()) == LegalNameChange);
        if (candidate && (this->*matches)(UCase(OtherRec.Text().view()))) {
            // The list has room for so many lines; further names are not listed.
            if (LineCount >= MaxListLines)
                break;
            const std::string owner = Right(OtherRec.OwnerNumber().view(), 7);
            const int32_t person = ncode = FieldNumber(owner);
            KeyNumber = 0;
            SetKeyBuffer(KeyBufPerson, owner);
            if (CallPersonFile(B_GET_EQUAL) == B_OK) {
                addAltLine();
                KeyNumber = 1;
                recordLine(person);
                if (ListLimit < LineCount)
                    ListLimit = LineCount;
            }
        }
        ReadOtherNext();
    }
    Label2->hide();
}

bool SelectF::altOlwen(const std::string& text) { return BeginsWith(text, Mid(NewShortNameKey, 6, GivenLength)); }

bool SelectF::altOlwenLong(const std::string& text) { return BeginsWith(text, Mid(NewLongNameKey, 11, GivenLength)); }

bool SelectF::altTolland(const std::string& text) { return ContainsSurname(text, Left(NewShortNameKey, 5)); }

bool SelectF::altTollandLong(const std::string& text) { return ContainsSurname(text, Left(NewLongNameKey, 10)); }

bool SelectF::altFirstLast(const std::string& text)
{
    return ContainsSurname(text, Left(NewShortNameKey, 5)) && BeginsWith(text, Trim(Mid(NewShortNameKey, 6, 5)));
}

bool SelectF::altFirstLastLong(const std::string& text)
{
    return ContainsSurname(text, Left(NewLongNameKey, 10)) && BeginsWith(text, Trim(Mid(NewLongNameKey, 11, 10)));
}

bool SelectF::altMask(const std::string& text)
{
    if (SurnameInnerWildcard == 0 && !ContainsSurname(text, Left(NewLongNameKey, 10)))
        return false;
    if (GivenInnerWildcard == 0 && !BeginsWith(text, Trim(Mid(NewLongNameKey, 11, 10))))
        return false;
    NameIn = text;
    SplitNameLastWord();
    auto fits = [&](const std::string& part, int first) {
        const std::string padded = part + Space(10);
        MaskState = 1;
        for (int i = first; i < first + 10; ++i) {
            if (MaskFlags[static_cast<std::size_t>(i)] == 1 &&
                NewLongNameKey[static_cast<std::size_t>(i - 1)] != padded[static_cast<std::size_t>(i - first)])
                MaskState = 0;
        }
        return MaskState == 1;
    };
    if (GivenInnerWildcard == 1 && !fits(NameParts[1], 11))
        return false;
    if (SurnameInnerWildcard == 1 && !fits(NameParts[2], 1))
        return false;
    return true;
}

void SelectF::AltNamesOlwen() { altScan(&SelectF::altOlwen); }
void SelectF::AltNamesOlwenLong() { altScan(&SelectF::altOlwenLong); }
void SelectF::AltNamesTolland() { altScan(&SelectF::altTolland); }

void SelectF::AltNamesTollandLong()
{
    if (Trim(Left(NewLongNameKey, 10)).empty())
        return;
    altScan(&SelectF::altTollandLong);
}

void SelectF::AltNamesFirstLast() { altScan(&SelectF::altFirstLast); }
void SelectF::AltNamesFirstLastLong() { altScan(&SelectF::altFirstLastLong); }
void SelectF::AltNamesMask() { altScan(&SelectF::altMask); }

} // namespace kw
