#include "record/person_records.h"

#include "common/error_trap.h"
#include "record/name_forms.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/access_state.h"
#include "record/btr_reports.h"
#include "record/file_specs.h"
#include "record/key_texts.h"
#include "record/marriage_records.h"
#include "record/record_call.h"

#include <exception>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";
// Person numbers have seven digits.
constexpr int32_t FirstInvalidPersonNumber = 10'000'000;
constexpr std::size_t ClearedMarriageEntries = 100;
const std::string NoKey;

constexpr RecordOperation ReadPersonOp{DbFile::Person, B_GET_EQUAL, 0, &KeyText, DataLength::Record,
                                       OnFailure::StatusOnly};
// The key buffer is blanked first: the update finds the record by position.
constexpr RecordOperation UpdatePersonOp{DbFile::Person, B_UPDATE, 0, &NoKey, DataLength::Record,
                                         OnFailure::Report};

void ReportPersonFailure()
{
    ErrorFile = DatabaseFileOf(DbFile::Person).errorCode;
    BtrErr(BtrStatus);
}

} // namespace

void ReadCode()
{
    ProcTrace trace("-ReadCode", ALLNEEDW);
    ncode = xcode;
    if (ncode >= FirstInvalidPersonNumber) {
        ui().msgBox("Invalid number.  Over 10 million", vbOKOnly);
        BtrStatus = B_KEY_NOT_FOUND;
    } else {
        PersonNumber = xcode;
        NumberToKey7();
        PerformOperation(MainSet.access(DbFile::Person), ReadPersonOp);
        if (BtrStatus == B_OK)
            return;
    }
    if (QuietNotFound == 0 || BtrStatus != B_KEY_NOT_FOUND)
        ReportPersonFailure();
    if (QuietNotFound == 0)
        ClearPersonRecord();
}

void UpdatePerson()
{
    ProcTrace trace("-UpdatePerson", ALLNEEDW);
    // The update acts on the current record whatever xcode says; the record
    // manager refuses a record image whose number differs from it.
    if (xcode < 1)
        ui().msgBox("invalid xcode&", vbOKOnly);
    MakeNameKeys();
    PersonRec.ShortNameKey() = NewShortNameKey;
    PersonRec.LongNameKey() = NewLongNameKey;
    PerformOperation(MainSet.access(DbFile::Person), UpdatePersonOp);
}

void bInsertPerson()
{
    ProcTrace trace("-bInsertPerson", ALLNEEDW);
    const auto reportError = [](const std::exception& error) {
        ui().msgBox("error in bInsertPerson " + std::to_string(ErrorNumberOf(error)), vbOKOnly);
    };
    try {
        xcode = RoundHalfEven(Val(PersonRec.RecordNumber().view()));
    } catch (const std::exception& error) {
        reportError(error);
    }
    try {
        CallRecordManager(B_INSERT, MainSet.access(DbFile::Person));
    } catch (const std::exception& error) {
        reportError(error);
    }
}

void ClearPersonRecord()
{
    ProcTrace trace("-ClearPersonRecord", ALLNEEDW);
    const std::string number = PersonRec.RecordNumber();
    const std::string shortKey = PersonRec.ShortNameKey();
    PersonRec.clear();
    PersonRec.RecordNumber() = number;
    PersonRec.ShortNameKey() = shortKey;
    PersonRec.TitlePlace() = "0";
    PersonRec.EitherRoleMark() = "0";
    PersonRec.Reserved774() = "0";
    PersonRec.DateAddedOrigin() = "1";
    PersonRec.DateChangedOrigin() = "1";
    PersonRec.Reserved806() = "0";
    PersonRec.Reserved807() = "0";
    PersonRec.EndMark() = "*";
    for (std::size_t i = 1; i <= ClearedMarriageEntries; ++i)
        MarriageList[i] = std::string(7, ' ');
}

} // namespace kw
