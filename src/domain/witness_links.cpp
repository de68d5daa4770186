#include "domain/witness_links.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "domain/sort_jobs.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/access_state.h"
#include "record/key_texts.h"
#include "record/next_numbers.h"
#include "record/record_ops.h"

#include <QCursor>
#include <QGuiApplication>

#include <filesystem>
#include <string>

namespace kw {

namespace {

namespace fs = std::filesystem;

constexpr const char* ALLNEEDW = "ALLNEEDW";
constexpr int16_t WitnessLinkSortJob = 8;
constexpr int32_t HighestPersonNumber = 9'999'999;
// The gauge counts in hundreds above this many records.
constexpr int32_t GaugeLimit = 32'000;
constexpr const char* PersonListKind = "U";

// The hourglass while the links are gathered and sorted.
class BusyPointer {
public:
    BusyPointer()
    {
        if (qGuiApp != nullptr)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyPointer()
    {
        if (qGuiApp != nullptr)
            QGuiApplication::restoreOverrideCursor();
    }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// The person list's gauge: its value every `step` records, in hundreds for
// a large file.
class Gauge {
public:
    explicit Gauge(int32_t records) : shown_(ReportKind == PersonListKind)
    {
        if (!shown_)
            return;
        hundreds_ = records > GaugeLimit;
        int32_t count = hundreds_ ? RoundHalfEven(records / 100.0) : records;
        if (count < 1)
            count = 1;
        step_ = hundreds_ ? 100 : 10;
        maximum_ = count + 1;
        if (WitnessLinkGauge.start)
            WitnessLinkGauge.start(maximum_);
        // While it is 7 the person list's button cancels the gathering instead of closing the window.
        SignalCode = 7;
    }

    void passed(int32_t record)
    {
        if (!shown_ || ++sinceUpdate_ <= step_)
            return;
        if (WitnessLinkGauge.advance)
            WitnessLinkGauge.advance(hundreds_ ? record / 100 : record);
        DoEvents();
        sinceUpdate_ = 0;
    }

    void finish()
    {
        if (!shown_)
            return;
        if (WitnessLinkGauge.advance)
            WitnessLinkGauge.advance(maximum_);
        DoEvents();
        if (WitnessLinkGauge.finish)
            WitnessLinkGauge.finish();
        DoEvents(2);
    }

private:
    bool shown_;
    bool hundreds_ = false;
    int32_t step_ = 10;
    int32_t maximum_ = 0;
    int32_t sinceUpdate_ = 0;
};

// The person a witness record names, 0 when it is not a witness record or
// names no person.
int32_t WitnessOf(const OtherRecord& record)
{
    if (record.OwnerKind() != "3" && record.OwnerKind() != "4")
        return 0;
    const double person = Val(record.Text().view());
    return person >= 1 && person <= HighestPersonNumber ? RoundHalfEven(person) : 0;
}

// The link of other record n, or nothing when it is not a witness record.
std::string LinkOfRecord(int32_t n)
{
    ncode = n;
    NumberToKey8();
    OtherKey = KeyText;
    ReadOther();
    if (BtrStatus != 0)
        return {};
    ProgramLocation = 26411;
    xcode = WitnessOf(OtherRec);
    if (xcode == 0)
        return {};
    return RSet(Trim(Str(static_cast<int64_t>(xcode))), 7) + RSet(Trim(OtherRec.RecordNumber().view()), 7);
}

// A fresh start: neither the links nor the sorted links of an earlier run stay.
void RemoveEarlierLinks(const fs::path& links, const fs::path& sorted)
{
    std::error_code ec;
    fs::remove(sorted, ec);
    fs::remove(links, ec);
    if (ec)
        ui().msgBox("Error 75.  The following file is 'Read only' " + WorkPath + "Word1.DTA", vbOKOnly);
}

} // namespace

bool SortWitnessLinks()
{
    ProcTrace trace("-SortWitnessLinks", ALLNEEDW);
    BusyPointer busy;
    ProgramLocation = 26405;
    const fs::path links = fs::path(WorkPath) / "Word1.DTA";
    const fs::path sorted = fs::path(WorkPath) / "Word2.DTA";
    RemoveEarlierLinks(links, sorted);
    QuietNotFound = 1;
    ProgramLocation = 26406;

    Gauge gauge(nOTHERmax);
    ProgramLocation = 26408;
    std::string records;
    for (int32_t n = 1; n <= nOTHERmax; ++n) {
        ProgramLocation = 26409;
        if (StopFlag == 999)
            return false;
        gauge.passed(n);
        ProgramLocation = 26410;
        records += LinkOfRecord(n);
    }
    ProgramLocation = 26412;
    gauge.finish();
    ReplaceWorkFile(links, records);
    ProgramLocation = 26413;
    if (StopFlag == 999)
        return false;

    const bool done = RunSortJob(WitnessLinkSortJob).succeeded();
    DoEvents(2);
    ProgramLocation = 26416;
    return done;
}

} // namespace kw
