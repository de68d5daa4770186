#include "tools/date_scramble.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/messages.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/access_state.h"
#include "record/event_records.h"
#include "record/next_numbers.h"
#include "record/other_records.h"
#include "record/person_records.h"
#include "record/record_ops.h"
#include "tools/maintenance.h"

#include <QScopedValueRollback>

#include <cstdint>
#include <functional>

namespace kw {

namespace {

constexpr const char* KWMAIN = "KWMAIN";

// The internal form: month (2), day (2) and year, blank-filled to this width.
constexpr std::size_t InternalWidth = 15;
// The gauge counts in hundreds above this many numbers; window events run once a step.
constexpr int32_t LargeWalk = 32000;

// Character n (counted from 1) of a text; a blank past its end.
char At(std::string_view text, std::size_t n) { return n <= text.size() ? text[n - 1] : ' '; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string TwoDigits(int32_t value) { return ZeroPad(value, 2); }

struct ReadDate {
    std::string month;
    std::string day;
    std::string year;
};

// Takes the qualifier word off the front of the text.
std::string TakeQualifier(std::string& text, const DateScrambleWords& words)
{
    const std::string front = UCase(Left(text, 3));
    bool found = false;
    for (const std::string& word : words.qualifiers)
        found = found || (!word.empty() && front == UCase(word));
    if (!found)
        return {};
    std::string qualifier = Left(text, 3);
    text = Mid(text, 4);
    if (At(text, 1) == ' ' && At(text, 3) != ' ' && At(text, 3) != '-') {
        qualifier += ' ';
        text = Mid(text, 2);
    }
    return qualifier;
}

// Month/day/year with "/" separators; nothing when the text is not in that form.
std::optional<ReadDate> ReadSlashForm(std::string& text)
{
    if (At(text, 3) != '/')
        return std::nullopt;
    if (At(text, 2) == '/')
        text = " " + text;
    if (At(text, 5) == '/')
        text = Left(text, 3) + " " + Mid(text, 4);
    if (At(text, 3) != '/' || At(text, 6) != '/')
        return std::nullopt;
    return ReadDate{Mid(text, 1, 2), Mid(text, 4, 2), Mid(text, 7, 4)};
}

// Day, month name and year; nothing when the text is not in that form.
std::optional<ReadDate> ReadNamedMonthForm(std::string text, const DateScrambleWords& words)
{
    if (RTrim(text).size() == 10 && At(text, 1) >= '1' && At(text, 1) <= '9' && At(text, 2) == ' ')
        text = " " + text;
    if (At(text, 3) != ' ' || At(text, 7) != ' ')
        return std::nullopt;
    const std::string name = UCase(Mid(text, 4, 3));
    std::string month;
    for (std::size_t n = 0; n < words.upperMonths.size() && month.empty(); ++n)
        if (name == words.upperMonths[n])
            month = TwoDigits(static_cast<int32_t>(n + 1));
    if (month.empty()) {
        if (name != "___" && name != "???" && name != "---")
            return std::nullopt;
        month = name.substr(0, 2);
    }
    return ReadDate{month, Mid(text, 1, 2), Mid(text, 8, 4)};
}

std::string ShiftedInternalForm(const ReadDate& date)
{
    const auto month = static_cast<int32_t>(Val(date.month));
    const auto day = static_cast<int32_t>(Val(date.day));
    const auto year = static_cast<int32_t>(Val(date.year));
    const int32_t newMonth = month >= 10 ? month - 2 : month + 1;
    const int32_t newDay = day >= 20 ? day - 2 : day + 1;
    const std::string newYear = year > 1800 ? std::to_string(year - 1) : date.year;
    return Fixed(TwoDigits(newMonth) + TwoDigits(newDay) + newYear, InternalWidth);
}

bool InternalFormIsSound(const std::string& internal)
{
    if (RTrim(internal).size() < 6 || Mid(internal, 9) != Space(7))
        return false;
    for (std::size_t n = 1; n <= 8; ++n) {
        const char c = At(internal, n);
        if (!IsDigit(c) && c != '-' && c != '_' && c != '?' && c != ' ')
            return false;
    }
    return At(internal, 8) != ' ' || (At(internal, 7) == ' ' && At(internal, 6) != ' ');
}

std::string WrittenDate(const std::string& internal, const DateScrambleWords& words)
{
    auto month = static_cast<int32_t>(Val(Left(internal, 2)));
    if (month < 0 || month > 12)
        month = 0;
    std::string out = Mid(internal, 3, 2) + " " + Fixed(Mid("___" + words.monthTable, month * 3 + 1, 3), 3) + " " +
                      Mid(internal, 5, 4);
    out = Fixed(out, InternalWidth);
    if (out[1] != ' ' && (out[0] == ' ' || out[0] == '0'))
        out[0] = ' ';
    return out;
}

std::string WrittenQualifier(const std::string& qualifier)
{
    for (const char* upper : {"CIR ", "ABT ", "BEF ", "AFT "})
        if (qualifier == upper)
            return std::string(1, upper[0]) + LCase(qualifier.substr(1));
    return qualifier;
}

// ---- The walk over the database ---------------------------------------------------

// Why a scrambling run stopped before its end.
enum class WalkEnd { Finished, Cancelled, WriteFailed };

struct OwnerWalk {
    char ownerKind;
    int32_t next; // one above the highest number in use
    void (*read)();
    // Record types of the owner's other records whose dates are rewritten.
    std::string otherTypes;
};

// Rewrites one date field of the current record and writes the record; false
// when the write failed.
bool RewriteDate(FieldRef field, const DateScrambleWords& words, void (*update)())
{
    const std::string stored = field;
    if (Trim(stored).empty())
        return true;
    const std::string scrambled = ScrambleDateText(stored, words);
    if (Trim(scrambled) == Trim(stored))
        return true;
    field = scrambled;
    update();
    return BtrStatus == B_OK;
}

bool ReportFailedWrite(DbFile file)
{
    ReportFileFailure(file);
    return false;
}

// An event written back stands in the record-number key, where the walk over
// the owner's events cannot go on; seeking its owner key (owner and sequence,
// which no two events share) puts the walk back on it, so the owner's later
// events are rewritten too.
void ResumeOwnerWalkAt(const std::string& ownerKey)
{
    EventKey = ownerKey;
    ReadEventPlus();
}

bool RewriteEventDates(char ownerKind, int32_t owner, const DateScrambleWords& words)
{
    EventKey = std::string(1, ownerKind) + RSet(std::to_string(owner), 7) + Space(3);
    for (ReadEventPlus(); BtrStatus == B_OK; ReadEventNext()) {
        if (At(EventRec.OwnerKind().view(), 1) != ownerKind || FieldNumber(EventRec.OwnerNumber().view()) != owner)
            break;
        const std::string stored(EventRec.image());
        if (!RewriteDate(EventRec.Date(), words, UpdateEvent) ||
            !RewriteDate(EventRec.SecondDate(), words, UpdateEvent))
            return ReportFailedWrite(DbFile::Event);
        if (EventRec.image() != stored)
            ResumeOwnerWalkAt(std::string(EventRec.OwnerKind().view()) + std::string(EventRec.OwnerNumber().view()) +
                              std::string(EventRec.Sequence().view()));
    }
    return true;
}

bool RewriteOtherDates(char ownerKind, int32_t owner, const std::string& types, const DateScrambleWords& words)
{
    bool written = true;
    for (const char type : types) {
        WalkOtherItems(ownerKind, owner, type, [&] {
            written = RewriteDate(OtherRec.Date(), words, UpdateOther) &&
                      RewriteDate(OtherRec.SecondDate(), words, UpdateOther);
            return written;
        });
        if (!written)
            return ReportFailedWrite(DbFile::Other);
    }
    return true;
}

WalkEnd ScrambleOwners(const OwnerWalk& walk, const DateScrambleWords& words)
{
    const int32_t step = walk.next > LargeWalk ? 100 : 10;
    int32_t counter = 0;
    DoEvents(2);
    for (int32_t number = 1; number < walk.next; ++number) {
        if (StopFlag == 999)
            return WalkEnd::Cancelled;
        if (++counter > step) {
            DoEvents();
            counter = 0;
        }
        xcode = number;
        walk.read();
        if (BtrStatus == B_KEY_NOT_FOUND)
            continue;
        if (!RewriteEventDates(walk.ownerKind, number, words) ||
            !RewriteOtherDates(walk.ownerKind, number, walk.otherTypes, words))
            return WalkEnd::WriteFailed;
    }
    return WalkEnd::Finished;
}

bool ConfirmScrambling()
{
    ShowBackupReminder();
    const std::string question = std::string("This will change every date of every event, fact, alternate name "
                                             "and to-do item in this database to a different date.  It cannot be "
                                             "undone.") +
                                 "\r" + MSG[450];
    return ui().msgBox(question, vbYesNo + vbQuestion + vbDefaultButton2) == vbYes;
}

} // namespace

DateScrambleWords PrepareDateScrambleWords()
{
    ProcTrace trace("-PrepareDateScrambleWords", KWMAIN);
    DateScrambleWords words;
    words.monthTable = ShortWords[120];
    const std::string upper = UCase(words.monthTable);
    for (std::size_t n = 0; n < words.upperMonths.size(); ++n)
        words.upperMonths[n] = Mid(upper, static_cast<int64_t>(n * 3 + 1), 3);
    for (std::size_t n = 0; n < words.qualifiers.size(); ++n)
        words.qualifiers[n] = ShortWords[26 + n];
    return words;
}

std::string ScrambleDateText(std::string_view stored, const DateScrambleWords& words)
{
    ProcTrace trace("-ScrambleDateText", KWMAIN);
    std::string text(stored);
    const std::string qualifier = TakeQualifier(text, words);
    std::optional<ReadDate> date = ReadSlashForm(text);
    if (!date)
        date = ReadNamedMonthForm(text, words);
    if (!date)
        return std::string(stored);
    const std::string internal = ShiftedInternalForm(*date);
    if (!InternalFormIsSound(internal))
        return std::string(stored);
    const std::string written = WrittenDate(internal, words);
    if (qualifier.empty())
        return written;
    const std::string shown = WrittenQualifier(qualifier);
    return shown + Left(written, static_cast<int64_t>(InternalWidth - shown.size()));
}

void scrambledatesmnu_Click()
{
    if (!ConfirmScrambling())
        return;
    const DateScrambleWords words = PrepareDateScrambleWords();
    const QScopedValueRollback quiet(QuietNotFound, int16_t{1});
    RecordTransaction transaction;
    WalkEnd end = ScrambleOwners({OwnerPerson, NCODEMAX, ReadCode, {OtherFactOrLink, OtherAltName, OtherToDo}}, words);
    if (end == WalkEnd::Finished)
        end = ScrambleOwners({OwnerFamily, nmarrmax, ReadMarr, {OtherFactOrLink}}, words);
    StopFlag = 0;
    DoEvents(2);
    if (end == WalkEnd::WriteFailed) {
        ui().msgBox("scramble dates stopped: a record could not be written.  No date was changed.", vbOKOnly);
        return;
    }
    if (!transaction.commit())
        ui().msgBox("scramble dates could not save its changes.  No date was changed.", vbOKOnly);
}

} // namespace kw
