#include "common/error_trap.h"

#include "common/globals.h"
#include "common/messages.h"
#include "common/options.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "platform/window_openers.h"

#include <limits>
#include <new>

namespace kw {

namespace {

// The stack grows in steps so that most pushes only write one slot.
constexpr std::size_t SlotStep = 8;
constexpr std::size_t FreshSlots = SlotStep + 1; // slots 0..8

constexpr int16_t PushOp = 4;
constexpr int16_t PopOp = 5;
constexpr int16_t CutBackOp = 6;
constexpr int16_t ListOp = 8;

const std::string Dashes(50, '-');

// The window is the program's; the trap only names it and hands it the error.
void AskForErrorReport(int16_t errorNumber, const std::string& errorText, const std::string& fileName,
                       const std::string& procName)
{
    OpenWindow(ErrorReportWindow, {.modal = true,
                                   .inputs = {{ErrorNumberInput, std::to_string(errorNumber)},
                                              {ErrorTextInput, errorText},
                                              {FileNameInput, fileName},
                                              {ProcNameInput, procName}}});
}

std::string CompletedErrorText(int16_t errorNumber, const std::string& errorText)
{
    if (!errorText.empty())
        return errorText;
    std::string text = ErrorDescription(errorNumber);
    if (text.empty() || text.back() != '.')
        text += '.';
    return text;
}

// The highest slot at or below Depth holding `entry`, 0 when none does.
int16_t HighestSlotOf(const std::string& entry)
{
    for (int16_t i = TraceStack.Depth; i >= 1; --i) {
        TraceStack.SearchIndex = i;
        if (TraceStack.Entries[i] == entry)
            return i;
    }
    return 0;
}

void ShrinkTo(int16_t depth)
{
    TraceStack.Depth = depth;
    TraceStack.Entries.resize(static_cast<std::size_t>(depth) + 1);
}

void Push(const std::string& entry, std::string_view fileName, std::string_view procName)
{
    auto& stack = TraceStack;
    if (stack.Depth == 0)
        stack.Entries.assign(FreshSlots, std::string());
    if (stack.Depth == std::numeric_limits<int16_t>::max()) {
        // The count cannot go higher; the newest entry takes the top slot.
        ReportInternalError(6, ErrorDescription(6), "ProcStack", -1, {}, std::string(fileName), std::string(procName));
    } else {
        ++stack.Depth;
        if (static_cast<std::size_t>(stack.Depth) >= stack.Entries.size())
            stack.Entries.resize(stack.Entries.size() + SlotStep);
    }
    stack.Entries[stack.Depth] = entry;
}

std::string OutOfSyncMessage()
{
    auto& stack = TraceStack;
    const std::string& lf = stack.LineBreak;
    stack.StackMessage.clear();
    if (SortMethod != 9) {
        SortMethod = 9;
    } else {
        stack.StackMessage = MSG[1066] + " " + MSG[1067] + lf + MSG[1068] + lf +
                             (DataPathShow.empty() ? DataPath : DataPathShow);
    }
    stack.StackMessage += lf + lf + "Procedure stack is out of sync.  " + lf + "Last Push:" + lf +
                          stack.Entries[stack.Depth] + lf + lf + "This Pop:" + lf + stack.LastPopped + lf +
                          "A re-sync will be attempted.";
    return stack.StackMessage;
}

void Pop(const std::string& entry)
{
    auto& stack = TraceStack;
    stack.LastPopped = entry;
    if (stack.Depth < 1) {
        stack.Depth = 0;
        return;
    }
    if (stack.Entries[stack.Depth] == stack.LastPopped) {
        --stack.Depth;
        return;
    }
    const std::string message = OutOfSyncMessage();
    ui().beep();
    ui().msgBox(message, vbOKOnly | vbExclamation, "- Error report (internal) -");
    // Remove the popped procedure and whatever an error left above it. Handlers
    // that ran while the box was open may have changed LastPopped.
    if (const int16_t slot = HighestSlotOf(entry))
        ShrinkTo(slot - 1);
}

void CutBack(const std::string& entry)
{
    TraceStack.LastPopped = entry;
    const int16_t slot = HighestSlotOf(entry);
    if (slot > 0 && slot != TraceStack.Depth)
        ShrinkTo(slot);
}

void List(std::string& joined, std::vector<std::string>& list)
{
    auto& stack = TraceStack;
    list.assign(static_cast<std::size_t>(stack.Depth) + 1, std::string());
    stack.ListText.clear();
    for (int16_t i = 1; i <= stack.Depth; ++i) {
        if (i > 1)
            stack.ListText += ',';
        stack.ListText += stack.Entries[i];
        list[i] = stack.Entries[i];
    }
    joined = stack.ListText;
}

void StackOperation(int16_t operation, std::string& fileName, std::string& procName)
{
    std::vector<std::string> unused;
    ProcStack(operation, fileName, procName, unused);
}

// One push, pop or cut-back of a ready-made entry; a failure is reported as
// the stack's own internal error.
void StackStep(int16_t operation, const std::string& entry, const char* fileName, const char* procName)
{
    try {
        if (operation == PushOp)
            Push(entry, fileName, procName);
        else if (operation == PopOp)
            Pop(entry);
        else
            CutBack(entry);
    } catch (const std::exception& e) {
        ReportInternalError(ErrorNumberOf(e), e.what(), "ProcStack", -1, {}, fileName, procName);
    }
}

} // namespace

// A standard-library exception that is not a KwError: running out of memory
// is 7, an index outside a container 9, and anything else an internal error (51).
int16_t ErrorNumberOf(const std::exception& e)
{
    if (auto* kwError = dynamic_cast<const KwError*>(&e))
        return kwError->number();
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return 7;
    if (dynamic_cast<const std::out_of_range*>(&e))
        return 9;
    return 51;
}

std::string StackEntryText(std::string_view fileName, std::string_view procName)
{
    std::string text;
    text.reserve(fileName.size() + procName.size() + 2);
    text.append(procName.substr(0, 1)).append(fileName).append(1, '(');
    if (procName.size() > 1)
        text.append(procName.substr(1));
    text.append(1, ')');
    return text;
}

void ProcStack(int16_t operation, const std::string& fileName, std::string& procName,
               std::vector<std::string>& list)
{
    TraceStack.LineBreak = "\n";
    if (operation == PushOp || operation == PopOp || operation == CutBackOp) {
        StackStep(operation, StackEntryText(fileName, procName), fileName.c_str(), procName.c_str());
        return;
    }
    if (operation != ListOp)
        return;
    try {
        List(procName, list);
    } catch (const std::exception& e) {
        ReportInternalError(ErrorNumberOf(e), e.what(), "ProcStack", -1, {}, fileName, procName);
    }
}

void FindStackEntry(const std::string& fileName, const std::string& procName,
                    const std::vector<std::string>& list, int& top, int& found)
{
    top = list.empty() ? 0 : static_cast<int>(list.size()) - 1;
    found = 0;
    const std::string entry = StackEntryText(fileName, procName);
    for (int i = top; i >= 1; --i) {
        if (list[i] == entry) {
            found = i;
            return;
        }
    }
}

void LogError(int16_t, const std::string&, const std::string&, const std::string&)
{
    // The log hook: nothing is recorded.
}

void ReportInternalError(int16_t errorNumber, const std::string& errorText, const std::string& failingPart,
                         int16_t appErrorNumber, const std::string& appErrorText, const std::string& fileName,
                         const std::string& procName)
{
    const std::string lf = "\n";
    std::string text = "Error report" + lf + Dashes + lf + "Error:" + Str(errorNumber) + lf + lf +
                       "Explanation: " + errorText + lf + lf + "Procedure: " + failingPart + lf + lf + lf + lf +
                       "Application" + lf + Dashes + lf;
    if (appErrorNumber < 0)
        text += "Error: N/A" + lf + lf + "Explanation: N/A" + lf + lf;
    else
        text += "Error:" + Str(appErrorNumber) + lf + lf + "Explanation: " + appErrorText + lf + lf;
    text += "Procedure: " + StackEntryText(fileName, procName);
    ui().beep();
    ui().msgBox(text, vbOKOnly | vbExclamation, "- Error report Internal Error -");
}

void TraceProc(int16_t code, int16_t errorNumber, std::string& errorText, std::string& fileName,
               std::string& procName)
{
    switch (code) {
    case 1:
    case 2:
    case 3: {
        const std::string text = CompletedErrorText(errorNumber, errorText);
        if (code != 2)
            AskForErrorReport(errorNumber, text, fileName, procName);
        if (code != 1)
            LogError(errorNumber, text, fileName, procName);
        StackOperation(CutBackOp, fileName, procName);
        break;
    }
    case 4:
        StackOperation(PushOp, fileName, procName);
        break;
    case 5:
        StackOperation(PopOp, fileName, procName);
        break;
    case 6:
        StackOperation(CutBackOp, fileName, procName);
        break;
    case 7:
        StackOperation(CutBackOp, fileName, procName);
        StackOperation(PopOp, fileName, procName);
        break;
    case 8: {
        std::vector<std::string> list;
        std::string joined;
        ProcStack(ListOp, fileName, joined, list);
        int top = 0;
        int found = 0;
        FindStackEntry(fileName, procName, list, top, found);
        errorText = joined;
        fileName = list.empty() ? std::string() : list[top];
        procName = found > 0 ? list[found] : std::string();
        break;
    }
    default:
        break;
    }
}

void TraceProc(int16_t code, int16_t errorNumber, const std::string& errorText, const std::string& fileName,
               const std::string& procName)
{
    std::string text = errorText;
    std::string file = fileName;
    std::string proc = procName;
    TraceProc(code, errorNumber, text, file, proc);
}

ProcTrace::ProcTrace(const char* procName, const char* fileName, Kind kind)
    : procName_(procName), fileName_(fileName), kind_(kind), uncaught_(std::uncaught_exceptions()),
      entry_(StackEntryText(fileName, procName))
{
    StackStep(PushOp, entry_, fileName_, procName_);
}

ProcTrace::~ProcTrace()
{
    // Unwinding by an error: the entry stays so the report shows where the
    // error came from; the catching procedure's report cuts it away.
    if (std::uncaught_exceptions() > uncaught_)
        return;
    if (kind_ == NoHandler)
        StackStep(CutBackOp, entry_, fileName_, procName_);
    StackStep(PopOp, entry_, fileName_, procName_);
}

bool RunTrapped(const ProcTrace& trace, const std::function<void()>& body)
{
    int16_t number = 0;
    std::string text;
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        number = ErrorNumberOf(e);
        text = e.what();
    }
    TraceProc(1, number, text, trace.fileName(), trace.procName());
    return false;
}

void SkippingErrors(const ProcTrace& trace, const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception&) {
        TraceProc(6, 0, "", trace.fileName(), trace.procName());
    }
}

} // namespace kw
