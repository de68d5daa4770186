#include "record/record_clear.h"

#include "common/error_trap.h"
#include "record/access_state.h"
#include "record/event_readers.h"

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";

template <typename Record>
void BlankWithEndMark(Record& record)
{
    record.clear();
    record.EndMark() = "*";
}

void BlankMarriage(MarriageRecord& record)
{
    BlankWithEndMark(record);
    CommonLawFlag = 0;
}

} // namespace

void ClearMarr()
{
    ProcTrace trace("-ClearMarr", ALLNEEDW);
    BlankMarriage(MarrRec);
}

void ZClearMarr()
{
    ProcTrace trace("-ZClearMarr", ALLNEEDW);
    BlankMarriage(ZMarrRec);
}

// The clears that only blank their buffer.
#define KW_BUFFER_CLEARS(X)                                                                              \
    X(ClearLoc, LocRec) X(ClearSource, SourceRec) X(ClearSourcePoint, SourPtRec) X(ClearEvent, EventRec) \
    X(ClearOther, OtherRec) X(ZClearOther, ZOtherRec)

#define KW_DEFINE_CLEAR(name, buffer)                                                                    \
    void name()                                                                                          \
    {                                                                                                    \
        ProcTrace trace("-" #name, ALLNEEDW);                                                            \
        BlankWithEndMark(buffer);                                                                        \
    }
KW_BUFFER_CLEARS(KW_DEFINE_CLEAR)
#undef KW_DEFINE_CLEAR

void ClearAddress()
{
    ProcTrace trace("-ClearAddress", ALLNEEDW);
    BlankWithEndMark(MailRec);
    for (std::size_t i = 1; i <= 10; ++i)
        MailRec.ListFlag(i) = "0";
}

} // namespace kw
