#pragma once
// The numbered jobs of the sort window as they run: the engine's sort of the
// job's work file, with the messages the user sees when the file is empty or
// too large or the sort fails, and for job 11 the printable list of names
// KWRelate.txt beside the sorted file.

#include <string>

#include "common/sort_workfile.h"

namespace kw {

// The all-relatives report's choices for the lines of KWRelate.txt, each "Y"
// or "N"; the report sets them before it starts job 11.
struct RelativesListSettings {
    std::string MarriedNames = "N";   // "Include married names for women"
    std::string AlternateName = "N";  // "Use alternate name, such as Current Name or AKA, if there is one"
    std::string LastNameFirst = "N";  // "Print last name first"
    std::string CodeNumber = "N";     // "Include KW code number"
};
inline RelativesListSettings RelativesSettings;

// Length of a line of KWRelate.txt: the 60-character name, then columns 23 to
// 200 of the sorted record.
constexpr std::size_t RelativesLineLength = 238;

// Runs the job in XSorting: StopFlag 0 at the start; a message for an empty
// or too large file and for a failure, a beep for a Cancel; for job 11 also
// KWRelate.txt. At the end SortJobResult holds the result and XSorting is 0.
SortResult RunNumberedSortJob(SortProgress* progress);

// The callers' side of a numbered job: sets XSorting to the job, shows the
// sort window and lets window events run while XSorting still holds the job.
// Without an installed window the job runs at once with its messages but no
// progress window. Returns the job's result; StopFlag is 999 after a Cancel.
// A job asked for while another runs is refused with a beep (Failed).
SortResult RunSortJob(int16_t job);

} // namespace kw
