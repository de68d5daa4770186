#include "record/record_ops.h"

#include "common/conversions.h"
#include "common/error_trap.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/access_state.h"
#include "record/file_specs.h"
#include "record/key_texts.h"
#include "record/record_call.h"
#include "record/record_clear.h"

#include <array>
#include <optional>
#include <vector>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";
constexpr std::optional<int16_t> KeyAsItStands = std::nullopt;

// name, file, operation, key number, key text, data length, on failure
#define KW_RECORD_OPERATIONS(X)                                                                          \
    X(ReadMarr, Marriage, B_GET_EQUAL, 0, &KeyText, Record, ReportUnlessQuiet)                           \
    X(ReadMarrHusband, Marriage, B_GET_EQUAL, 1, nullptr, Record, StatusOnly)                            \
    X(ReadMarrWife, Marriage, B_GET_EQUAL, 2, nullptr, Record, StatusOnly)                               \
    X(DeleteMarr, Marriage, B_DELETE, 0, nullptr, Record, Report)                                        \
    X(ReadLoc, Location, B_GET_EQUAL, 0, &KeyText, Record, ReportUnlessQuiet)                            \
    X(ReadSourceByKey, Source, B_GET_EQUAL, 0, &KeyText, Record, ReportUnlessQuiet)                      \
    X(ReadSourceByTitle, Source, B_GET_EQUAL, 1, &OtherKey, Record, StatusOnly)                          \
    X(ReadSourcePlus, Source, B_GET_GE, 1, nullptr, Record, StatusOnly)                                  \
    X(ReadSourceNext, Source, B_GET_NEXT, 1, nullptr, AsLeft, StatusOnly)                                \
    X(ReadSourceNextNumber, Source, B_GET_NEXT, 0, nullptr, AsLeft, StatusOnly)                          \
    X(ReadMail, Mail, B_GET_EQUAL, 1, nullptr, Record, StatusOnly)                                       \
    X(ReadMailRecord, Mail, B_GET_EQUAL, 0, nullptr, Record, StatusOnly)                                 \
    X(DeleteMail, Mail, B_DELETE, 0, nullptr, Record, StatusOnly)                                        \
    X(ReadOther, Other, B_GET_EQUAL, 0, &OtherKey, Record, StatusOnly)                                   \
    X(ReadOtherByOwner, Other, B_GET_EQUAL, 1, &OtherKey, Record, StatusOnly)                            \
    X(ReadOtherPlus, Other, B_GET_GE, 1, &OtherKey, Record, StatusOnly)                                  \
    X(ReadOtherNext, Other, B_GET_NEXT, 1, nullptr, Record, StatusOnly)                                  \
    X(DeleteOther, Other, B_DELETE, 1, &OtherKey, Record, StatusOnly)                                    \
    X(ReadEvent, Event, B_GET_EQUAL, 0, &EventKey, Record, StatusOnly)                                   \
    X(ReadEventByOwner, Event, B_GET_EQUAL, 1, &EventKey, Record, StatusOnly)                            \
    X(ReadEventPlus, Event, B_GET_GE, 1, &EventKey, Record, StatusOnly)                                  \
    X(ReadEventNext, Event, B_GET_NEXT, 1, nullptr, Record, StatusOnly)                                  \
    X(DeleteEvent, Event, B_DELETE, 1, &EventKey, Record, StatusOnly)                                    \
    X(ReadSourcePointNumber, Citation, B_GET_EQUAL, 0, &CitationKey, Record, StatusOnly)                 \
    X(ReadSourcePointByOwner, Citation, B_GET_EQUAL, 1, &CitationKey, Record, StatusOnly)                \
    X(ReadSourcePointPlus, Citation, B_GET_GE, 1, &CitationKey, Record, StatusOnly)                      \
    X(ReadSourcePointNext, Citation, B_GET_NEXT, 1, nullptr, Record, StatusOnly)                         \
    X(ReadSourcePointNextNumber, Citation, B_GET_NEXT, 0, nullptr, Record, StatusOnly)                   \
    X(ReadSourcePointFirst, Citation, B_GET_FIRST, 0, nullptr, Record, StatusOnly)                       \
    X(DeleteSourcePoint, Citation, B_DELETE, KeyAsItStands, nullptr, AsLeft, StatusOnly)

#define KW_DEFINE_OPERATION(name, file, op, key, text, length, failure)                                  \
    constexpr RecordOperation name##Op{DbFile::file, op, key, text, DataLength::length, OnFailure::failure};
KW_RECORD_OPERATIONS(KW_DEFINE_OPERATION)
#undef KW_DEFINE_OPERATION

template <typename Set>
void Perform(Set& set, const RecordOperation& operation)
{
    PerformOperation(set.access(operation.file), operation);
}

// A read whose failure the operation reports; unless QuietNotFound is set the
// buffer is then blanked (a quiet caller may still want what the call left there).
void ReadReportingFailure(const RecordOperation& operation, void (*clear)())
{
    Perform(MainSet, operation);
    if (BtrStatus != B_OK && QuietNotFound == 0)
        clear();
}

// A record count: the stat operation into a statistics buffer of the count's own.
struct RecordCount {
    DbFile file;
    int16_t statisticsSize; // file part, 16 bytes a key, and the collating sequence when the file has one
    bool keyNumberZero;     // the count sets KeyNumber to 0; the others leave it
    const char* failureText;
};

std::vector<char>& StatisticsBuffer(const RecordCount& count)
{
    static std::array<std::vector<char>, DbFileCount> buffers;
    std::vector<char>& buffer = buffers[static_cast<std::size_t>(count.file)];
    buffer.resize(static_cast<std::size_t>(count.statisticsSize), '\0');
    return buffer;
}

void CountRecords(const RecordCount& count)
{
    FileAccess file = MainSet.access(count.file);
    file.keyBuffer.assign(KeyBufferSize, ' ');
    file.dataLength = count.statisticsSize;
    if (count.keyNumberZero)
        KeyNumber = 0;
    std::vector<char>& statistics = StatisticsBuffer(count);
    if (CallRecordManager(B_STAT, file, statistics.data(), file.dataLength) != B_OK)
        ui().msgBox(count.failureText + Str(BtrStatus), vbOKOnly);
    xcode = ThreeBytesToNumber(std::string(statistics.data() + StatRecordCountOffset, 3));
    file.dataLength = DatabaseFileOf(count.file).recordLength;
}

} // namespace

// ---- Procedures with steps of their own ------------------------------------------------

void ReadMarr()
{
    ProcTrace trace("-ReadMarr", ALLNEEDW);
    ncode = xcode;
    MarriageNumber = xcode;
    NumberToKey7();
    ReadReportingFailure(ReadMarrOp, ClearMarr);
}

void ReadLoc()
{
    ProcTrace trace("-ReadLoc", ALLNEEDW);
    Perform(MainSet, ReadLocOp);
    if (BtrStatus != B_OK)
        ClearLoc();
}

void ReadSourceByKey()
{
    ProcTrace trace("-ReadSourceByKey", ALLNEEDW);
    ReadReportingFailure(ReadSourceByKeyOp, ClearSource);
}

void ReadSource()
{
    ProcTrace trace("-ReadSource", ALLNEEDW);
    ncode = xcode;
    NumberToKey7();
    ReadReportingFailure(ReadSourceByKeyOp, ClearSource);
}

// ---- Procedures that are their operation --------------------------------------------

#define KW_PLAIN_PROCEDURES(X)                                                                           \
    X(ReadMarrHusband) X(ReadMarrWife) X(DeleteMarr) X(ReadSourceByTitle) X(ReadSourcePlus)              \
    X(ReadSourceNext) X(ReadSourceNextNumber) X(ReadMail) X(ReadMailRecord) X(DeleteMail) X(ReadOther)   \
    X(ReadOtherByOwner) X(ReadOtherPlus) X(ReadOtherNext) X(DeleteOther) X(ReadEvent) X(ReadEventByOwner) \
    X(ReadEventPlus) X(ReadEventNext) X(DeleteEvent) X(ReadSourcePointNumber) X(ReadSourcePointByOwner)  \
    X(ReadSourcePointPlus) X(ReadSourcePointNext) X(ReadSourcePointNextNumber) X(ReadSourcePointFirst)  \
    X(DeleteSourcePoint)

#define KW_DEFINE_PROCEDURE(name, set, operation)                                                        \
    void name()                                                                                          \
    {                                                                                                    \
        ProcTrace trace("-" #name, ALLNEEDW);                                                            \
        Perform(set, operation);                                                                         \
    }
#define KW_DEFINE_PLAIN_PROCEDURE(name) KW_DEFINE_PROCEDURE(name, MainSet, name##Op)
KW_PLAIN_PROCEDURES(KW_DEFINE_PLAIN_PROCEDURE)
#undef KW_DEFINE_PLAIN_PROCEDURE

// ---- The same operations on the second set ------------------------------------------

#define KW_SECOND_SET_TWINS(X)                                                                           \
    X(ZReadMarrHusband, ReadMarrHusband) X(ZReadMarrWife, ReadMarrWife) X(ZReadOther, ReadOther)         \
    X(ZReadOtherPlus, ReadOtherPlus) X(ZReadOtherNext, ReadOtherNext) X(ZReadEventPlus, ReadEventPlus)   \
    X(ZReadEventNext, ReadEventNext)

#define KW_DEFINE_TWIN(twin, name) KW_DEFINE_PROCEDURE(twin, SecondSet, name##Op)
KW_SECOND_SET_TWINS(KW_DEFINE_TWIN)
#undef KW_DEFINE_TWIN
#undef KW_DEFINE_PROCEDURE

// ---- Record counts -------------------------------------------------------------------

// name, file, statistics size, KeyNumber set to 0, message of a failed count
#define KW_RECORD_COUNTS(X)                                                                              \
    X(CountPersons, Person, 361, false, "Person GET STAT ERROR=")                                        \
    X(CountMarriages, Marriage, 64, false, "Marriage GET STAT ERROR=")                                   \
    X(CountLocations, Location, 313, false, "location GET STAT ERROR=")                                  \
    X(CountSources, Source, 313, false, "source GET STAT ERROR=")                                        \
    X(CountMail, Mail, 48, true, "mail GET citation ERROR=")                                             \
    X(CountOthers, Other, 48, false, "actual other GET STAT ERROR=")                                     \
    X(CountEvents, Event, 48, false, "actual events GET STAT ERROR=")                                    \
    X(CountSourcePoints, Citation, 48, true, "source GET citation ERROR=")                               \
    X(CountMessages, Note, 48, true, "message GET citation ERROR=")

#define KW_DEFINE_COUNT(name, file, size, keyZero, message)                                              \
    void name()                                                                                          \
    {                                                                                                    \
        ProcTrace trace("-" #name, ALLNEEDW);                                                            \
        CountRecords({DbFile::file, size, keyZero, message});                                            \
    }
KW_RECORD_COUNTS(KW_DEFINE_COUNT)
#undef KW_DEFINE_COUNT

} // namespace kw
