#pragma once
// The in-program sort of fixed-length work files.
//
// Reports and lists write their lines as fixed-length records into a work
// file and need them in key order. Every sort method ends here: the file is
// read into memory once, a key is built for each record from its key columns
// (upper-cased or collated by the language where the job asks for it), the
// records are ordered by key with ties kept in file order, and the output is
// written once, to a temporary file that replaces the output only when the
// whole sort succeeded. A sort that is refused, cancelled or fails leaves no
// output file at all, so a caller never reads an older file as its result.
//
// Callers that sort one of the numbered jobs of the sort window use
// RunSortJob; SortWorkFile is the engine underneath, usable on its own.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kw {

// The pending job of the sort window (1 to 11), 0 when none. A caller sets it,
// shows the window and waits while it still holds that code.
inline int16_t XSorting = 0;
// The number of records of the work file being sorted.
inline int32_t TotalLines = 0;

// One run of key columns, counted from 1 as the record layouts count them.
struct KeyColumns {
    int first = 1;
    int count = 0;
};

// How the key text is made from the key columns.
enum class KeyRule {
    AsStored,   // the bytes as they stand, case kept
    UpperCase,  // every letter upper-cased, accented letters included
    Norwegian,  // upper case, with the first two of Æ and Ø placed after Z
    Czech,      // one key code per letter, case ignored, CH as a letter of its own
};

struct WorkFileSort {
    std::filesystem::path input;
    std::filesystem::path output;
    std::size_t recordLength = 0;
    // The key is these columns in this order; empty means the whole record.
    std::vector<KeyColumns> keyColumns;
    KeyRule rule = KeyRule::AsStored;
    // Written from the last key to the first (equal keys then in reverse file order).
    bool descending = false;
    // A file with more records is refused; 0 sorts any file that fits in memory.
    int64_t recordLimit = 0;
};

enum class SortOutcome {
    Sorted,     // the output holds the input records in key order
    Empty,      // the input has no whole record; the output is an empty file
    TooLarge,   // more records than the job's limit; no output file
    Cancelled,  // the progress sink asked to stop; no output file
    Failed,     // a file could not be read or written; no output file
};

struct SortResult {
    SortOutcome outcome = SortOutcome::Failed;
    // Records of the input: its length divided by the record length, rounded down.
    int64_t records = 0;
    // For Failed: the run-time error number and its text.
    int16_t errorNumber = 0;
    std::string errorText;

    bool succeeded() const { return outcome == SortOutcome::Sorted || outcome == SortOutcome::Empty; }
};

// Where a sort reports its progress and learns of a Cancel.
class SortProgress {
public:
    virtual ~SortProgress() = default;
    // The input has been counted; called once before any work is done.
    virtual void counted(int64_t records) = 0;
    // done out of maximum steps are finished. Returning false cancels the sort;
    // it is asked before the output is written, so a Cancel writes nothing.
    virtual bool advanced(int64_t done, int64_t maximum) = 0;
};

// Sorts job.input into job.output. Never throws for a file problem: the
// result says what happened.
SortResult SortWorkFile(const WorkFileSort& job, SortProgress* progress = nullptr);

// Writes bytes as the whole new content of file; the file is replaced only
// once the new content is complete. Throws KwError when it cannot be written.
void ReplaceWorkFile(const std::filesystem::path& file, const std::string& bytes);

// The record count of a work file of this record length (whole records only).
int64_t WorkFileRecordCount(const std::filesystem::path& file, std::size_t recordLength);

// ---- The numbered jobs of the sort window -----------------------------------

// The files, record length, key and rule of job 1 to 11 in the work folder,
// with the language rule chosen by LanguageFile. Throws std::out_of_range for
// any other code.
WorkFileSort SortJobSpec(int16_t job);
bool IsSortJob(int16_t job);

// How the sort window is shown for the job in XSorting; installed by the
// window's module when the program starts. The window runs the job and clears
// XSorting when it ends.
inline std::function<void()> SortWindowOpener;

// The result of the last numbered job that ended (XSorting back to 0).
inline SortResult SortJobResult;

} // namespace kw
