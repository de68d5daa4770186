#include "domain/sort_jobs.h"

#include <stdexcept>
#include <system_error>

#include "common/collation_keys.h"
#include "common/globals.h"
#include "common/messages.h"
#include "domain/relatives_list.h"
#include "platform/runtime.h"
#include "platform/ui.h"

namespace kw {

namespace {

namespace fs = std::filesystem;

struct JobFiles {
    const char* input;
    const char* output;
    std::size_t recordLength;
    std::vector<KeyColumns> keyColumns;
    bool languageRule; // else plain upper case, or as stored for job 11
    int64_t recordLimit;
};

constexpr int64_t JobLimit = 250000;
constexpr int64_t RelativesJobLimit = 400000;

const JobFiles& FilesOfJob(int16_t job)
{
    static const JobFiles jobs[] = {
        {"Alpha1.DTA", "Alpha2.DTA", 126, {{1, 126}}, true, JobLimit},
        {"KWINDEX1.DTA", "KWINDEX2.DTA", 74, {{1, 74}}, true, JobLimit},
        {"Birth1.DTA", "Birth2.DTA", 126, {{110, 17}, {1, 109}}, false, JobLimit},
        {"KWLAST1.DTA", "KWLAST2.DTA", 80, {{1, 80}}, true, JobLimit},
        {"KWLAST1.DTA", "KWLAST2.DTA", 80, {{51, 30}, {1, 50}}, true, JobLimit},
        {"KWLEVNT1.DTA", "KWLEVNT2.DTA", 40, {{1, 40}}, true, JobLimit},
        {"Witness1.DTA", "Witness2.DTA", 126, {{1, 126}}, true, JobLimit},
        {"Word1.DTA", "Word2.DTA", 14, {{1, 14}}, false, JobLimit},
        {"Time1.DTA", "Time2.DTA", 200, {{1, 200}}, false, JobLimit},
        {"relate1.DTA", "Relate2.DTA", 200, {{1, 200}}, false, RelativesJobLimit},
        {"relate4.DTA", "relate5.dta", 200, {{12, 189}, {1, 11}}, false, RelativesJobLimit},
    };
    if (!IsSortJob(job))
        throw std::out_of_range("no sort job" + Str(job));
    return jobs[job - 1];
}

// The name under which a job's failure is reported; jobs without one only beep.
const char* RoutineReportingErrors(int16_t job)
{
    switch (job) {
    case 1:
        return "ShellSortAlpha";
    case 2:
        return "ShellSortIndex";
    case 9:
        return "ShellSortTimeLine";
    case 10:
    case 11:
        return "ShellSortRelate";
    default:
        return nullptr;
    }
}

// The refusal of a too large file names the count for these jobs.
bool RefusalShowsCount(int16_t job)
{
    return job == 1 || job == 9 || job == 10 || job == 11;
}

void ShowEmptyInput(int16_t job, const WorkFileSort& spec)
{
    // An empty word list is an ordinary result of a database without witnesses.
    if (job == 8)
        return;
    ui().msgBox(spec.input.filename().string() + "\r" + MSG[18]);
}

void ShowRefusal(int16_t job, const SortResult& result)
{
    std::string text = MSG[206] + " " + MSG[207] + " " + MSG[208];
    if (RefusalShowsCount(job))
        text = Str(result.records) + "\r" + text;
    ui().msgBox(text);
}

void ShowFailure(int16_t job, const SortResult& result)
{
    const char* routine = RoutineReportingErrors(job);
    if (routine == nullptr) {
        ui().beep();
        return;
    }
    ui().msgBox(std::string("Error in ") + routine + ".  Error number " + Str(result.errorNumber) + " " +
                result.errorText);
}

void Report(int16_t job, const WorkFileSort& spec, const SortResult& result)
{
    switch (result.outcome) {
    case SortOutcome::Sorted:
        return;
    case SortOutcome::Empty:
        ShowEmptyInput(job, spec);
        return;
    case SortOutcome::TooLarge:
        ShowRefusal(job, result);
        return;
    case SortOutcome::Cancelled:
        ui().beep();
        return;
    case SortOutcome::Failed:
        ShowFailure(job, result);
        return;
    }
}

// A job asked for from an event handled while another job runs cannot wait
// for the window, which is busy with the first job until its caller goes on.
// The asked-for job's older output goes, unless the running job is about to
// write that very file.
SortResult RefusedWhileBusy(int16_t job)
{
    ui().beep();
    SortResult refused;
    refused.outcome = SortOutcome::Failed;
    refused.errorText = "another sort is running";
    const fs::path output = SortJobSpec(job).output;
    if (IsSortJob(XSorting) && SortJobSpec(XSorting).output == output)
        return refused;
    std::error_code ignored;
    fs::remove(output, ignored);
    if (job == 11)
        WriteRelativesList(output, refused);
    return refused;
}

} // namespace

SortResult RunNumberedSortJob(SortProgress* progress)
{
    const int16_t job = XSorting;
    StopFlag = 0;
    const WorkFileSort spec = SortJobSpec(job);
    SortResult result = SortWorkFile(spec, progress);
    TotalLines = static_cast<int32_t>(result.records);
    if (job == 11)
        result = WriteRelativesList(spec.output, result);
    Report(job, spec, result);
    SortJobResult = result;
    XSorting = 0;
    return result;
}

bool IsSortJob(int16_t job)
{
    return job >= 1 && job <= 11;
}

WorkFileSort SortJobSpec(int16_t job)
{
    const JobFiles& files = FilesOfJob(job);
    WorkFileSort spec;
    spec.input = fs::path(WorkPath) / files.input;
    spec.output = fs::path(WorkPath) / files.output;
    spec.recordLength = files.recordLength;
    spec.keyColumns = files.keyColumns;
    spec.rule = files.languageRule ? LanguageKeyRule() : job == 11 ? KeyRule::AsStored : KeyRule::UpperCase;
    spec.descending = job == 5;
    spec.recordLimit = files.recordLimit;
    return spec;
}

SortResult RunSortJob(int16_t job)
{
    // A code no job answers would never be cleared, and the wait below would not end.
    if (!IsSortJob(job))
        throw std::out_of_range("no sort job" + Str(job));
    if (XSorting != 0)
        return RefusedWhileBusy(job);
    XSorting = job;
    if (SortWindowOpener) {
        SortWindowOpener();
        while (XSorting == job)
            DoEvents();
        return SortJobResult;
    }
    return RunNumberedSortJob(nullptr);
}

} // namespace kw
