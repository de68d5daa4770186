#include "tools/custom_event_builder.h"

#include "common/error_trap.h"
#include "common/event_names.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/main_window_view.h"
#include "common/messages.h"
#include "platform/btrieve.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/access_state.h"
#include "record/other_records.h"
#include "record/record_call.h"
#include "record/record_ops.h"

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace kw {

namespace {

// The event types whose typed name makes a custom event.
constexpr int GenericPersonEvent = 140;
constexpr int GenericFamilyEvent = 810;
// Names found beyond this many are not kept: the search stops.
constexpr std::size_t MaxCustomNames = 9999;
constexpr int32_t ProgressStep = 100;

// One kind of custom events: the events that name them, the event numbers
// they take, their file and the tables the start-up loads them into.
struct CustomEventKind {
    int eventType;
    int firstSlot;
    int lastSlot;
    const char* fileName;
    int listFullMessage;
    std::vector<int16_t>& loadedList;
    int16_t& loadedCount;

    std::size_t slotCount() const { return static_cast<std::size_t>(lastSlot - firstSlot + 1); }
};

CustomEventKind PersonKind()
{
    return {GenericPersonEvent, FirstCustomEvent, LastCustomEvent, "CustomEvents.kw", 228,
            CustomEventList,    CustomEventCount};
}

CustomEventKind FamilyKind()
{
    return {GenericFamilyEvent,    FirstFamilyCustomEvent, LastFamilyCustomEvent, "CustomEventsFamily.kw", 236,
            FamilyCustomEventList, FamilyCustomEventCount};
}

// Event numbers order, from the lowest record number.
constexpr RecordOperation FirstEventOp{DbFile::Event, B_GET_FIRST, 0, nullptr, DataLength::Record,
                                       OnFailure::StatusOnly};
constexpr RecordOperation NextEventOp{DbFile::Event, B_GET_NEXT, 0, nullptr, DataLength::Record,
                                      OnFailure::StatusOnly};

// The names of a kind as the start-up loaded them, in slot order.
std::vector<std::string> LoadedNames(const CustomEventKind& kind)
{
    std::vector<std::string> names;
    for (int slot = kind.firstSlot; slot <= kind.lastSlot; ++slot)
        if (!EventName[static_cast<std::size_t>(slot)].empty())
            names.push_back(EventName[static_cast<std::size_t>(slot)]);
    return names;
}

bool Known(const std::vector<std::string>& names, const std::string& name)
{
    const std::string upper = UCase(name);
    for (const std::string& known : names)
        if (UCase(known) == upper)
            return true;
    return false;
}

// Adds a name not found before; false when the list is full (the search stops).
bool AddName(const CustomEventKind& kind, std::vector<std::string>& names, const std::string& name)
{
    if (Known(names, name))
        return true;
    if (names.size() >= MaxCustomNames) {
        ui().msgBox(MSG[static_cast<std::size_t>(kind.listFullMessage)], vbOKOnly);
        ui().msgBox("Will stop searching and save the current list of custom events", vbOKOnly);
        return false;
    }
    names.push_back(name);
    return true;
}

void ShowEventsRead(int32_t count)
{
    OnMainWindow([count](MainWindowView& view) { view.setControlCaption("RecoveryLBL2", -1, std::to_string(count)); });
    DoEvents();
}

// Reads on from the first event, which is in EventRec; the number of events read.
int32_t CollectCustomEventNames(const std::vector<CustomEventKind>& kinds, std::vector<std::vector<std::string>>& found)
{
    int32_t read = 1;
    for (;;) {
        const int type = FieldNumber(EventRec.EventType().view());
        const std::string name = Trim(EventRec.CustomEventName().view());
        for (std::size_t k = 0; k < kinds.size(); ++k)
            if (type == kinds[k].eventType && !name.empty() && !AddName(kinds[k], found[k], name))
                return read;
        PerformOperation(MainSet.access(DbFile::Event), NextEventOp);
        if (BtrStatus != B_OK)
            return read;
        if (++read % ProgressStep == 0)
            ShowEventsRead(read);
    }
}

// The names as the start-up would load them from the new file.
void PutNamesInSlots(const CustomEventKind& kind, const std::vector<std::string>& names)
{
    kind.loadedCount = 0;
    for (std::size_t i = 0; i < kind.slotCount(); ++i) {
        const auto slot = static_cast<std::size_t>(kind.firstSlot) + i;
        EventName[slot] = i < names.size() ? names[i] : std::string();
        if (i < names.size())
            kind.loadedList[static_cast<std::size_t>(++kind.loadedCount)] = static_cast<int16_t>(slot);
    }
}

// Replaces the kind's file by the names; a kind without names leaves its file
// as it was. False (after a message) when the file could not be written.
bool WriteCustomEventFile(const CustomEventKind& kind, const std::vector<std::string>& names)
{
    if (names.empty())
        return true;
    std::string contents;
    for (const std::string& name : names)
        contents += name + "\r\n";
    const std::filesystem::path file = FindFile(ProgramPath, kind.fileName);
    try {
        ReplaceFileContents(file, contents);
        return true;
    } catch (const std::exception& error) {
        ui().msgBox(MSG[235] + " " + file.string() + "  Error=" + std::to_string(ErrorNumberOf(error)), vbOKOnly);
        return false;
    }
}

bool ConfirmBuild()
{
    ui().msgBox(MSG[6304] + " " + MSG[6305] + " " + MSG[6306], vbOKOnly);
    ui().msgBox(MSG[6307] + " " + MSG[6308] + " " + MSG[6309], vbOKOnly);
    return ui().msgBox(MSG[6310], vbYesNo) == vbYes;
}

void ShowOverFortyNote()
{
    ui().msgBox("Note: You have over 40 custom events, so you may want to change the events for some people to a "
                "different event.\r"
                "See Lists, Word Search, Search Event to find those people and File, Utilities, Global search and "
                "replace to change the Event Name to a different event name.\r"
                "Then after no one has that event, you can Edit the customevents.kw file to remove that event. (Use "
                "Notepad or Wordpad)\r"
                "Only the top 40 lines in CustomEvents.KW are available to select when printing reports or adding on "
                "Edit or when doing a Word Search.",
                vbOKOnly);
}

std::string InvalidEventReport()
{
    const int32_t type = FieldNumber(EventRec.EventType().view());
    const std::string owner = Trim(EventRec.OwnerNumber().view());
    const std::string kind = EventRec.OwnerKind();
    if (kind == std::string(1, OwnerPerson))
        return MSG[6117] + Str(type) + "   " + MSG[6118] + " " + owner;
    if (kind == std::string(1, OwnerFamily))
        return MSG[6117] + Str(type) + "   " + MSG[6119] + " " + owner;
    return "where = " + kind;
}

bool EventTypeHasName()
{
    const int32_t type = FieldNumber(EventRec.EventType().view());
    if (type < 0 || static_cast<std::size_t>(type) >= EventName.size())
        return false;
    const std::string& name = EventName[static_cast<std::size_t>(type)];
    return !name.empty() && name != EventDivider;
}

} // namespace

void CreateCustomEventsMNU_Click()
{
    if (!ConfirmBuild())
        return;
    OnMainWindow([](MainWindowView& view) { view.setControlVisible("RecoveryLBL2", -1, true); });
    const std::vector<CustomEventKind> kinds = {PersonKind(), FamilyKind()};
    std::vector<std::vector<std::string>> found = {LoadedNames(kinds[0]), LoadedNames(kinds[1])};
    int32_t read = 0;
    PerformOperation(MainSet.access(DbFile::Event), FirstEventOp);
    if (BtrStatus != B_OK) {
        // The names loaded at start are written back as they are.
        ui().msgBox("Problem reading events", vbOKOnly);
    } else {
        found = {{}, {}};
        read = CollectCustomEventNames(kinds, found);
    }
    ShowEventsRead(read);
    bool written = true;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        PutNamesInSlots(kinds[k], found[k]);
        written = WriteCustomEventFile(kinds[k], found[k]) && written;
    }
    if (written) {
        if (found[0].size() > kinds[0].slotCount())
            ShowOverFortyNote();
        ui().msgBox("Done.  Click OK and then stop the program and then restart the program.", vbOKOnly);
    }
    OnMainWindow([](MainWindowView& view) { view.setControlVisible("RecoveryLBL2", -1, false); });
}

void EventSearchMNU_Click()
{
    EventKey = std::string(1, OwnerPerson) + Space(10);
    for (ReadEventPlus(); BtrStatus == B_OK; ReadEventNext())
        if (!EventTypeHasName())
            ui().msgBox(InvalidEventReport(), vbOKOnly);
    ui().msgBox("done", vbOKOnly);
}

} // namespace kw
