#include "record/marriage_records.h"

#include "common/error_trap.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/btr_reports.h"
#include "record/file_specs.h"
#include "record/key_texts.h"
#include "record/next_numbers.h"
#include "record/other_records.h"
#include "record/record_call.h"
#include "record/record_clear.h"
#include "record/record_ops.h"

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";
constexpr int MaxSequence = 999;
constexpr int ListedByClear = 100;
constexpr int ChildSlots = 75;
// ListMarriagesWithGaps passes over missing sequences up to this one.
constexpr int LastGapSequence = 8;

const std::string NoKey;

constexpr RecordOperation UpdateMarrOp{DbFile::Marriage, B_UPDATE, 0, &NoKey, DataLength::Record,
                                       OnFailure::StatusOnly};

std::string SequenceText(int sequence) { return RSet(std::to_string(sequence), 3); }

// The lowest sequence from 1 under which the person xcode has no marriage in
// one role, read through that role's key.
int16_t FirstFreeSequence(void (*readByRole)())
{
    if (xcode == 0)
        return 0;
    ncode = xcode;
    NumberToKey7();
    int16_t sequence = 0;
    do {
        ++sequence;
        if (sequence > MaxSequence)
            break;
        SetKeyBuffer(KeyBufMarr, KeyText + SequenceText(sequence));
        readByRole();
    } while (BtrStatus == B_OK);
    return sequence;
}

// The database a marriage list is built from: the person, the marriage
// buffer, its key buffer and the reads of both roles.
struct MarriageSide {
    const PersonRecord& person;
    MarriageRecord& marriage;
    std::string& keyBuffer;
    void (*clear)();
    void (*readHusband)();
    void (*readWife)();
};

MarriageSide MainSide() { return {PersonRec, MarrRec, KeyBufMarr, ClearMarr, ReadMarrHusband, ReadMarrWife}; }
MarriageSide SecondSide()
{
    return {ZPersonRec, ZMarrRec, ZKeyBufMarr, ZClearMarr, ZReadMarrHusband, ZReadMarrWife};
}

enum class ReadResult { Found, Missing, NoRole };

// Reads the person's marriage with this sequence in the role(s) the person
// can have: by sex, or both keys when the either-role mark is "1".
ReadResult ReadMarriageInRole(const MarriageSide& side)
{
    if (side.person.EitherRoleMark() == "1") {
        side.readHusband();
        if (BtrStatus != B_OK)
            side.readWife();
        return BtrStatus == B_OK ? ReadResult::Found : ReadResult::Missing;
    }
    const std::string_view sex = side.person.Sex().view();
    if (sex == "1" || sex == "M")
        side.readHusband();
    else if (sex == "2" || sex == "F")
        side.readWife();
    else
        return ReadResult::NoRole;
    return BtrStatus == B_OK ? ReadResult::Found : ReadResult::Missing;
}

// MarriageList from sequence 1 on, until the first missing sequence above
// lastGap (or a sex that gives the person no role).
void BuildMarriageList(const MarriageSide& side, int32_t person, int lastGap)
{
    for (int i = 1; i <= ListedByClear; ++i)
        MarriageList[static_cast<std::size_t>(i)] = Space(7);
    for (int sequence = 1;; ++sequence) {
        side.clear();
        if (sequence > MaxSequence)
            return;
        ncode = person;
        NumberToKey7();
        SetKeyBuffer(side.keyBuffer, KeyText + SequenceText(sequence));
        const ReadResult result = ReadMarriageInRole(side);
        if (result == ReadResult::NoRole || (result == ReadResult::Missing && sequence > lastGap))
            return;
        if (result == ReadResult::Missing)
            continue;
        KeyText = side.marriage.RecordNumber().str();
        KeyToNumber();
        MarriageList[static_cast<std::size_t>(sequence)] = KeyText;
    }
}

} // namespace

void UpdateMarr()
{
    ProcTrace trace("-UpdateMarr", ALLNEEDW);
    PerformOperation(MainSet.access(DbFile::Marriage), UpdateMarrOp);
    if (BtrStatus != B_OK && QuietNotFound == 0) {
        ErrorFile = DatabaseFileOf(DbFile::Marriage).errorCode;
        BtrErr(BtrStatus);
    }
}

bool InsertMarr()
{
    ProcTrace trace("-InsertMarr", ALLNEEDW);
    return InsertNumberedRecord(DbFile::Marriage, nmarrmax, MarrRec.RecordNumber());
}

void NextHusbSeq()
{
    ProcTrace trace("-NextHusbSeq", ALLNEEDW);
    HusbSeq = FirstFreeSequence(ReadMarrHusband);
}

void NextWifeSeq()
{
    ProcTrace trace("-NextWifeSeq", ALLNEEDW);
    WifeSeq = FirstFreeSequence(ReadMarrWife);
}

void ListMarriages()
{
    ProcTrace trace("-ListMarriages", ALLNEEDW);
    BuildMarriageList(MainSide(), xcode, 0);
}

void ListMarriagesWithGaps()
{
    ProcTrace trace("-ListMarriagesWithGaps", ALLNEEDW);
    BuildMarriageList(MainSide(), xcode, LastGapSequence);
}

void ZListMarriages()
{
    ProcTrace trace("-ZListMarriages", ALLNEEDW);
    BuildMarriageList(SecondSide(), ZSelectedPerson, 0);
}

void CopyChildList()
{
    ProcTrace trace("-CopyChildList", ALLNEEDW);
    for (std::size_t i = 1; i <= ChildSlots; ++i)
        ChildList[i] = MarrRec.Child(i).str();
}

void ClearChildList()
{
    ProcTrace trace("-ClearChildList", ALLNEEDW);
    for (std::size_t i = 1; i <= ChildSlots; ++i)
        ChildList[i] = Space(7);
}

} // namespace kw
