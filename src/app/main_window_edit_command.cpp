// The Edit command: chooses the person the edit screen starts on, shows the
// edit screen and cleans up after a start the edit screen abandoned.

#include "app/main_window.h"
#include "app/window_commands.h"
#include "platform/window_openers.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/messages.h"
#include "common/options.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "platform/window_registry.h"
#include "record/access_state.h"
#include "record/key_texts.h"
#include "record/next_numbers.h"
#include "record/person_records.h"
#include "record/record_call.h"

#include <algorithm>
#include <optional>

namespace kw {

namespace {

constexpr const char* KWMAIN = "KWMAIN";
constexpr const char* EditScreen = "EditForm";

// SignalCode while the Edit command chooses its person, and while the edit screen loads.
constexpr int32_t EditCommandStarting = 43434;
constexpr int32_t EditScreenLoading = 432;
// The codes the edit screen leaves when it did not come up or hid itself
// after its new-database dialog; the command then unloads it.
constexpr int32_t AbandonedStarts[] = {6, 3, 1, 4, 2, EditScreenLoading};
constexpr int LoadErrorMessage = 1231;
constexpr std::size_t PersonKeyWidth = 7;

// The start-person modes.
constexpr int16_t FirstPersonMode = 0;
constexpr int16_t LastPersonMode = 1;
constexpr int16_t LastShownMode = 2;
constexpr int16_t NumberedPersonMode = 4;
constexpr int16_t BlankPromptMode = 6;

constexpr RecordOperation FirstPerson{DbFile::Person, B_GET_FIRST, 0, nullptr, DataLength::Record,
                                      OnFailure::StatusOnly};
constexpr RecordOperation LastPerson{DbFile::Person, B_GET_LAST, 0, nullptr, DataLength::Record,
                                     OnFailure::StatusOnly};

// The number of the person the read finds in number order; `kept` when it finds none.
int32_t PersonNumberAt(const RecordOperation& read, int32_t kept)
{
    PerformOperation(MainSet.access(DbFile::Person), read);
    if (BtrStatus != B_OK)
        return kept;
    KeyText = KeyBufPerson.substr(0, PersonKeyWidth);
    return KeyToNumber();
}

bool Abandoned(int32_t signal)
{
    return std::find(std::begin(AbandonedStarts), std::end(AbandonedStarts), signal) != std::end(AbandonedStarts);
}

struct LoadError {
    int16_t number;
    std::string text;
};

} // namespace

void ChooseEditStartPerson()
{
    const int16_t mode = StartPersonOption;
    const bool anyPerson = NCODEMAX > 1;
    CurrentPerson = anyPerson ? 1 : 0;
    if ((mode == LastShownMode || mode == NumberedPersonMode) && StartPersonNumber > 0 &&
        StartPersonNumber < NCODEMAX)
        CurrentPerson = StartPersonNumber;
    if (mode == LastPersonMode && anyPerson)
        CurrentPerson = PersonNumberAt(LastPerson, CurrentPerson);
    const bool blankStart = mode == FirstPersonMode || mode == BlankPromptMode;
    if (!blankStart && CurrentPerson != 0) {
        xcode = CurrentPerson;
        QuietNotFound = 1;
        ReadCode();
        QuietNotFound = 0;
        if (BtrStatus == B_KEY_NOT_FOUND)
            CurrentPerson = PersonNumberAt(FirstPerson, 0);
    }
    if (blankStart && anyPerson)
        CurrentPerson = PersonNumberAt(FirstPerson, CurrentPerson);
}

// The events the command lets run can bring a second click; it only beeps.
// The busy mark belongs to the command that is running and is given back
// when it ends, so no click can clear it while the edit screen starts.
void KWMain::Editmnu_Click()
{
    ProcTrace trace("+Editmnu_Click", KWMAIN);
    if (!HasWindowOpener(EditScreen))
        return;
    if (MenuBusy == EditCommandBusy) {
        ui().beep();
        return;
    }
    MenuBusyMark busy(MenuBusy, EditCommandBusy);
    if (SignalCode == EditCommandStarting) {
        SignalCode = 0;
        ui().beep();
        return;
    }
    SignalCode = EditCommandStarting;
    ReportKind.clear();
    CommandPointer pointer(*this, Pointer::Screen);
    DoEvents();
    PassedPerson = 0;
    ProgramLocation = 0;
    ChooseEditStartPerson();
    AddRelativeMode = 0;
    AddParentSide = 0;
    SignalCode = EditScreenLoading;

    std::optional<LoadError> error;
    try {
        OpenWindow(EditScreen, {});
    } catch (const std::exception& e) {
        error = LoadError{ErrorNumberOf(e), e.what()};
        TraceProc(6, 0, "", KWMAIN, trace.procName());
    }
    if (EditScreenActive == 0 && Abandoned(SignalCode)) {
        const bool loading = SignalCode == EditScreenLoading;
        windows().unload(EditScreen);
        if (loading)
            DoEvents();
    } else if (error) {
        ui().msgBox(MSG[LoadErrorMessage] + "\rError=" + std::to_string(error->number) + "   " + error->text,
                    vbOKOnly);
    }
    SignalCode = 0;
    DoEvents();
}

} // namespace kw
