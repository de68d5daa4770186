#pragma once
// The error trap: the procedure trace that every procedure reports its entry
// and exit to, and the path by which an error reaches the error report.
//
// Procedures use the RAII guard rather than calling TraceProc themselves:
//
//   void CloseFiles() {
//       ProcTrace trace("-CloseFiles", ALLNEEDW);
//       ...
//   }
//
// and a procedure with its own error handler runs its body through
// RunTrapped, which reports any error with code 1 and then leaves:
//
//   void openfile_Click() {
//       ProcTrace trace("+openfile_Click", KWMAIN, ProcTrace::WithHandler);
//       RunTrapped(trace, [&] { ... });
//   }
//
// An error that escapes a procedure without a handler leaves its entry on the
// stack (as it never reached its exit), so the report shows where the error
// came from; the catching procedure's report then cuts the stack back.

#include <cstdint>
#include "platform/kw_error.h"

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

// The run-time error number an exception stands for (a KwError its own number).
int16_t ErrorNumberOf(const std::exception& e);

struct TraceStackState {
    std::vector<std::string> Entries{std::string()}; // slot 0 never used
    std::string ListText;
    std::string LastPopped;
    std::string StackMessage;
    int16_t Depth = 0;
    int16_t SearchIndex = 0;
    std::string LineBreak = "\n";
};

inline TraceStackState TraceStack;

// Set before risky steps; quoted by the error report. 3000 = starting a word
// processor, -444 = creating a report's output file.
inline int16_t ProgramLocation = 0;
inline std::string FileBeingOpened;
inline std::string CreatedFileName;

// The error report window, which the trap asks for by name with the error
// and the procedure that caught it as inputs.
constexpr const char* ErrorReportWindow = "ErrorReportForm";
constexpr const char* ErrorNumberInput = "ErrorNumber";
constexpr const char* ErrorTextInput = "ErrorText";
constexpr const char* FileNameInput = "FileName";
constexpr const char* ProcNameInput = "ProcName";

// The one entry of the error trap. Codes: 1 report and cut back, 2 log and cut
// back, 3 both, 4 push, 5 pop, 6 cut back, 7 cut back and pop, 8 list.
void TraceProc(int16_t code, int16_t errorNumber, std::string& errorText, std::string& fileName,
               std::string& procName);
// Convenience form for codes that write nothing back.
void TraceProc(int16_t code, int16_t errorNumber, const std::string& errorText, const std::string& fileName,
               const std::string& procName);

void ProcStack(int16_t operation, const std::string& fileName, std::string& procName,
               std::vector<std::string>& list);
void FindStackEntry(const std::string& fileName, const std::string& procName,
                    const std::vector<std::string>& list, int& top, int& found);
std::string StackEntryText(std::string_view fileName, std::string_view procName);
void LogError(int16_t errorNumber, const std::string& errorText, const std::string& fileName,
              const std::string& procName);
void ReportInternalError(int16_t errorNumber, const std::string& errorText, const std::string& failingPart,
                         int16_t appErrorNumber, const std::string& appErrorText, const std::string& fileName,
                         const std::string& procName);

// RAII trace guard: pushes on construction; on a normal exit pops with code 5
// (WithHandler) or 7 (NoHandler). During unwinding by an error it leaves the
// entry in place for the report.
class ProcTrace {
public:
    enum Kind { NoHandler, WithHandler };
    ProcTrace(const char* procName, const char* fileName, Kind kind = NoHandler);
    ~ProcTrace();
    ProcTrace(const ProcTrace&) = delete;
    ProcTrace& operator=(const ProcTrace&) = delete;

    const char* procName() const { return procName_; }
    const char* fileName() const { return fileName_; }

private:
    const char* procName_;
    const char* fileName_;
    Kind kind_;
    int uncaught_;
    // The stack entry, made once: procedures that run for every record trace
    // in and out many thousand times a second.
    std::string entry_;
};

// Runs a procedure body; an error escaping it (a KwError with its number, any
// other standard exception with the number ErrorNumberOf gives) is reported
// with code 1 (the error report window), after which the procedure leaves
// normally. Returns true when the body finished without an error.
bool RunTrapped(const ProcTrace& trace, const std::function<void()>& body);

// Runs one step of a procedure whose failure does not stop the procedure (the
// historic "on error resume next"): an error is dropped and the trace is cut
// back to the procedure, as the failed step never reported its exit.
void SkippingErrors(const ProcTrace& trace, const std::function<void()>& step);

} // namespace kw
