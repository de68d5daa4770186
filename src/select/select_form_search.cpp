// The selection window's Find: what the typed text is (a blank-form request,
// a person number, a reference number or a name with wildcards), and the
// searches that position the person file on the first candidate.

#include "select/select_form.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/messages.h"
#include "record/name_forms.h"
#include "common/options.h"
#include "platform/btrieve.h"
#include "platform/control_kit.h"
#include "platform/codepage.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/access_state.h"
#include "record/key_texts.h"
#include "record/person_records.h"
#include "record/record_call.h"
#include "select/select_person_file.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <string>

namespace kw {

namespace {

constexpr const char* SELECTF = "SELECTF";
constexpr int NotFoundLine = 881;
constexpr int NoSuchNumberTitleLine = 879;
constexpr int NoSuchNumberLine = 880;
constexpr int32_t FirstInvalidNumber = 10000000;

const std::string CR = "\r";

enum class PartKind { Pure, Mask, Plain };

PartKind KindOf(const std::string& part)
{
    if (part[0] == '?' && part.find_first_not_of(' ', 1) == std::string::npos)
        return PartKind::Pure;
    return part.find('?') != std::string::npos ? PartKind::Mask : PartKind::Plain;
}

bool HasNoBlank(const std::string& text) { return Trim(text).find(' ') == std::string::npos; }

// The fixed start of a mask: the characters before the first "?", at most cap - 1 of them.
std::string MaskPrefix(const std::string& key, std::size_t cap)
{
    const std::size_t question = key.find('?');
    const std::size_t length = std::min(question == std::string::npos ? cap : question + 1, cap) - 1;
    return key.substr(0, length);
}

// The characters of a given part before its first "?".
std::string GivenPrefix(const std::string& givenPart)
{
    return givenPart.substr(0, std::min(givenPart.find('?'), givenPart.size()));
}

// Length of the given part of a right-trimmed key, at least 1.
int GivenLengthOf(const std::string& key, int width)
{
    return std::max(1, static_cast<int>(RTrim(key).size()) - width);
}

} // namespace

// ---- The dispatcher ------------------------------------------------------------------

void SelectF::SearchCMD_Click()
{
    ProcTrace trace("+SearchCMD_Click", SELECTF, ProcTrace::WithHandler);
    const bool finished = RunTrapped(trace, [&] {
        ListLimit = LargeSelectList == 1 ? 4000 : 1000;
        ShownPerson = 0;
        const std::string typed = fromQt(NameTXT->text());
        const std::string upper = UCase(typed);
        if ((upper == "BLANK" || upper == "-BLANK-") && ReportKind == "G") {
            SelectResult = -22;
            hideAnswered();
            clearListsAndPanel();
            return;
        }
        DisplayForm();
        DoEvents();
        SearchText = typed + Space(30);
        if (Trim(SearchText).empty()) {
            ui().msgBox(windowText(NotFoundLine) + CR + MSG[157]);
            NameTXT->setFocus();
            return;
        }
        if (Val(Left(SearchText, 9)) > 0) {
            searchByNumber();
            return;
        }
        if (SearchText[0] == '/' || SearchText[0] == '\\') {
            SearchREF();
            return;
        }
        clearLists();
        ShownPerson = 0;
        PersonRec.FullName() = SearchText;
        PersonRec.SortName() = "";
        MakeNameKeys();
        if ((NewShortNameKey[0] == '?' || NewShortNameKey[0] == '*') && HasNoBlank(SearchText)) {
            if (ui().msgBox(MSG[155] + " " + MSG[156], vbOKCancel) == vbCancel)
                return;
        }
        dispatchNameSearch();
    });
    if (finished)
        CancelCMD->setEnabled(true);
}

void SelectF::searchByNumber()
{
    xcode = RoundHalfEven(Val(Left(SearchText, 9)));
    if (xcode >= FirstInvalidNumber) {
        ui().msgBox("Invalid number - over 10 million");
        NameTXT->setFocus();
        return;
    }
    QuietNotFound = 1;
    ReadCode();
    QuietNotFound = 0;
    if (BtrStatus == B_OK) {
        SelectResult = xcode;
        hideAnswered();
        clearListsAndPanel();
        return;
    }
    if (BtrStatus == B_KEY_NOT_FOUND)
        ui().msgBox(windowText(NoSuchNumberLine), vbOKOnly, windowText(NoSuchNumberTitleLine));
    NameTXT->setFocus();
}

// A closing "*" of a key part becomes "?" to the end of the part; a part that
// is only "*" becomes the pure wildcard part.
void SelectF::normaliseStars(std::string& key, int width)
{
    const std::string lone = "*  ";
    for (int start : {0, width}) {
        if (key.compare(static_cast<std::size_t>(start), 3, lone) == 0)
            key[static_cast<std::size_t>(start)] = '?';
    }
    for (int start : {0, width}) {
        for (int p = start + 1; p < start + width; ++p) {
            const auto length = static_cast<std::size_t>(start + width - p);
            if (key.compare(static_cast<std::size_t>(p), length, "*" + Space(static_cast<int64_t>(length) - 1)) == 0)
                key.replace(static_cast<std::size_t>(p), length, length, '?');
        }
    }
}

void SelectF::dispatchNameSearch()
{
    const bool longKeys = Left(NewShortNameKey, 5) + Space(5) != Left(NewLongNameKey, 10) ||
                          Right(NewShortNameKey, 5) + Space(5) != Right(NewLongNameKey, 10);
    const int width = longKeys ? 10 : 5;
    std::string& key = longKeys ? NewLongNameKey : NewShortNameKey;
    normaliseStars(key, width);
    const PartKind surname = KindOf(key.substr(0, static_cast<std::size_t>(width)));
    const PartKind given = KindOf(key.substr(static_cast<std::size_t>(width)));

    if (surname == PartKind::Pure && given == PartKind::Pure) {
        if (longKeys)
            NewShortNameKey = "?    ?    ";
        SearchQQ();
    } else if (surname == PartKind::Pure) {
        if (given == PartKind::Mask)
            longKeys ? SearchOlwenMaskLong() : SearchOlwenMask();
        else
            longKeys ? SearchOlwenLong() : SearchOlwen();
    } else if (given == PartKind::Pure) {
        if (surname == PartKind::Mask)
            longKeys ? SearchTollandMaskLong() : SearchTollandMask();
        else
            longKeys ? SearchTollandLong() : SearchTolland();
    } else if (surname == PartKind::Plain && given == PartKind::Plain) {
        longKeys ? SearchFirstLastLong() : SearchFirstLast();
    } else if (!longKeys) {
        SearchLastMaskOnly();
    } else {
        if (surname == PartKind::Plain && given == PartKind::Mask) {
            // Five given letters and a slash match exactly those five letters;
            // five letters alone also match longer given names.
            if (key.compare(15, 2, "/ ") == 0)
                key[15] = ' ';
            else if (key.compare(15, 5, "     ") == 0)
                key.replace(15, 5, "?????");
        }
        SearchLastMaskOnlyLong();
    }
}

// ---- The searches --------------------------------------------------------------------

int16_t SelectF::positionPersonFile(int16_t key, const std::string& keyValue, int16_t op)
{
    KeyNumber = key;
    SetKeyBuffer(KeyBufPerson, keyValue);
    return CallPersonFile(op);
}

void SelectF::searchFrame(int16_t kind, int16_t key, const std::string& keyValue, int16_t op,
                          const std::function<void()>& onFound, const std::function<void()>& onNobody)
{
    SearchKind = kind;
    const BusyCursor busy;
    DoEvents();
    positionPersonFile(key, keyValue, op);
    if (BtrStatus == B_OK) {
        onFound();
    } else if (BtrStatus == B_KEY_NOT_FOUND || BtrStatus == B_END_OF_FILE) {
        onNobody();
    } else {
        ui().beep();
        ui().msgBox("stat=" + std::to_string(BtrStatus));
    }
}

void SelectF::firstLine(void (SelectF::*fill)())
{
    LineCount = 0;
    clearLists();
    const int32_t person = ListedPerson();
    const int16_t key = KeyNumber;
    addPersonLine();
    KeyNumber = key;
    recordLine(person);
    (this->*fill)();
}

void SelectF::maskStart(int first, int last, const std::string& key, void (SelectF::*fill)())
{
    for (int p = first; p <= last; ++p)
        MaskFlags[static_cast<std::size_t>(p)] = key[static_cast<std::size_t>(p - 1)] == '?' ? 0 : 1;
    LineCount = 0;
    clearListsAndPanel();
    MaskState = 5;
    (this->*fill)();
}

void SelectF::nobodyFound()
{
    clearLists();
    ui().msgBox(windowText(NotFoundLine));
}

void SelectF::maskNobody()
{
    clearListsAndPanel();
    ui().msgBox(windowText(NotFoundLine));
}

// Nobody by name: the alternate names when asked for, else the not-found box.
void SelectF::listSearchNobody(void (SelectF::*altScan)(), bool mentionBothNames)
{
    clearListsAndPanel();
    if (AlsoAltNamesCHK->isChecked()) {
        LineCount = 0;
        (this->*altScan)();
        if (LineCount > 0) {
            batchFull_ = false;
            EndListFill();
            return;
        }
    }
    if (mentionBothNames && HasNoBlank(SearchText))
        ui().msgBox(windowText(NotFoundLine) + CR + MSG[157]);
    else
        ui().msgBox(windowText(NotFoundLine));
}

void SelectF::longSearchNobody(bool firstLast, bool surnameCheckFailed)
{
    const bool alternates = AlsoAltNamesCHK->isChecked();
    if (firstLast && !alternates && SelectResult == -3)
        return;
    if (!surnameCheckFailed)
        clearListsAndPanel();
    else if (SelectResult == -3)
        return;
    if (alternates) {
        LineCount = 0;
        firstLast ? AltNamesFirstLastLong() : AltNamesTollandLong();
        if (LineCount > 0) {
            batchFull_ = false;
            EndListFill();
            return;
        }
    }
    if (SelectResult == -3)
        return;
    showSuggestion(firstLast);
}

// Proposes a pattern with question marks for the part that was typed short.
void SelectF::showSuggestion(bool firstLast)
{
    std::string c = NewLongNameKey;
    const std::string notFound = windowText(NotFoundLine);
    const bool oneWord = HasNoBlank(SearchText);
    if (c[9] == ' ') {
        if (firstLast && oneWord) {
            ui().msgBox(notFound + CR + MSG[157]);
            return;
        }
        for (int p = 9; p >= 0 && c[static_cast<std::size_t>(p)] == ' '; --p)
            c[static_cast<std::size_t>(p)] = '?';
        ui().msgBox(notFound + CR + MSG[93] + " " + RTrim(c.substr(10, 10)) + "  " + c.substr(0, 10));
        return;
    }
    if (firstLast && c[19] == ' ') {
        for (int p = 19; p >= 10 && c[static_cast<std::size_t>(p)] == ' '; --p)
            c[static_cast<std::size_t>(p)] = '?';
        ui().msgBox(notFound + CR + MSG[93] + "  " + c.substr(10, 10) + "  " + c.substr(0, 10));
        return;
    }
    ui().msgBox(firstLast && oneWord ? notFound + CR + MSG[157] : notFound);
}

void SelectF::SearchREF()
{
    ProcTrace trace("-SearchREF", SELECTF);
    std::string value = Fixed(Mid(SearchText, 2), 30);
    if (RightJustifyRef == 1)
        value = RSet(RTrim(value), 30);
    SearchText = value;
    searchFrame(1, 3, value, B_GET_EQUAL, [this] { firstLine(&SelectF::FillREF); }, [this] { nobodyFound(); });
}

void SelectF::SearchQQ()
{
    ProcTrace trace("-SearchQQ", SELECTF);
    PersonRec.RecordNumber() = "";
    PersonRec.FullName() = "";
    searchFrame(5, 1, "", B_GET_GE, [this] { firstLine(&SelectF::FillQQ); }, [this] { nobodyFound(); });
}

void SelectF::SearchFirstLast()
{
    ProcTrace trace("-SearchFirstLast", SELECTF);
    searchFrame(2, 1, NewShortNameKey, B_GET_EQUAL, [this] { firstLine(&SelectF::FillFirstLast); },
                [this] { listSearchNobody(&SelectF::AltNamesFirstLast, true); });
}

void SelectF::SearchFirstLastLong()
{
    searchFrame(12, 4, NewLongNameKey, B_GET_EQUAL, [this] { firstLine(&SelectF::FillFirstLastLong); },
                [this] { longSearchNobody(true, false); });
}

void SelectF::SearchOlwen()
{
    ProcTrace trace("-SearchOlwen", SELECTF);
    searchFrame(3, 2, NewShortNameKey.substr(5, 5), B_GET_GE,
                [this] {
                    GivenLength = GivenLengthOf(NewShortNameKey, 5);
                    if (givenStartsShort())
                        firstLine(&SelectF::FillOlwen);
                    else
                        listSearchNobody(&SelectF::AltNamesOlwen, false);
                },
                [this] { listSearchNobody(&SelectF::AltNamesOlwen, false); });
}

void SelectF::SearchOlwenLong()
{
    searchFrame(13, 2, NewLongNameKey.substr(10, 10), B_GET_GE,
                [this] {
                    GivenLength = GivenLengthOf(NewLongNameKey, 10);
                    if (givenStartsLong())
                        firstLine(&SelectF::FillOlwenLong);
                    else
                        listSearchNobody(&SelectF::AltNamesOlwenLong, false);
                },
                [this] { listSearchNobody(&SelectF::AltNamesOlwenLong, false); });
}

void SelectF::SearchOlwenMask()
{
    ProcTrace trace("-SearchOlwenMask", SELECTF);
    searchFrame(7, 2, GivenPrefix(NewShortNameKey.substr(5, 5)), B_GET_GE,
                [this] {
                    GivenLength = GivenLengthOf(NewShortNameKey, 5);
                    maskStart(6, 10, NewShortNameKey, &SelectF::FillOlwenMask);
                },
                [this] { maskNobody(); });
}

void SelectF::SearchOlwenMaskLong()
{
    searchFrame(17, 2, GivenPrefix(NewLongNameKey.substr(10, 10)), B_GET_GE,
                [this] {
                    GivenLength = GivenLengthOf(NewLongNameKey, 10);
                    maskStart(11, 20, NewLongNameKey, &SelectF::FillOlwenMaskLong);
                },
                [this] { maskNobody(); });
}

void SelectF::SearchTolland()
{
    ProcTrace trace("-SearchTolland", SELECTF);
    searchFrame(4, 1, NewShortNameKey.substr(0, 5), B_GET_GE,
                [this] {
                    if (surnameStartsShort())
                        firstLine(&SelectF::FillTolland);
                    else
                        listSearchNobody(&SelectF::AltNamesTolland, false);
                },
                [this] { listSearchNobody(&SelectF::AltNamesTolland, false); });
}

void SelectF::SearchTollandLong()
{
    searchFrame(14, 4, NewLongNameKey.substr(0, 10), B_GET_GE,
                [this] {
                    if (surnameStartsLong())
                        firstLine(&SelectF::FillTollandLong);
                    else
                        longSearchNobody(false, true);
                },
                [this] { listSearchNobody(&SelectF::AltNamesTollandLong, false); });
}

void SelectF::SearchTollandMask()
{
    ProcTrace trace("-SearchTollandMask", SELECTF);
    searchFrame(6, 1, MaskPrefix(NewShortNameKey, 5), B_GET_GE,
                [this] { maskStart(1, 5, NewShortNameKey, &SelectF::FillTollandMask); }, [this] { maskNobody(); });
}

void SelectF::SearchTollandMaskLong()
{
    searchFrame(16, 4, MaskPrefix(NewLongNameKey, 10), B_GET_GE,
                [this] { maskStart(1, 10, NewLongNameKey, &SelectF::FillTollandMaskLong); },
                [this] { maskNobody(); });
}

void SelectF::SearchLastMaskOnly()
{
    ProcTrace trace("-SearchLastMaskOnly", SELECTF);
    searchFrame(8, 1, MaskPrefix(NewShortNameKey, 5), B_GET_GE,
                [this] { maskStart(1, 10, NewShortNameKey, &SelectF::FillLastMaskOnly); }, [this] { maskNobody(); });
}

void SelectF::SearchLastMaskOnlyLong()
{
    searchFrame(18, 4, MaskPrefix(NewLongNameKey, 10), B_GET_GE,
                [this] { maskStart(1, 20, NewLongNameKey, &SelectF::FillLastMaskOnlyLong); },
                [this] { maskNobody(); });
}

} // namespace kw
