// The commands of the main window's File menu, its submenus and utilities,
// the Edit item and the duplicate-search button: each sets the codes its
// window reads and shows the window. Backup, restore and the two database
// searches close the database around their modal window and open it again.

#include "app/window_commands.h"

#include "platform/file_lookup.h"
#include "platform/runtime.h"

#include <algorithm>
#include <iterator>

namespace kw {

namespace {

using K = CommandKind;
using E = OnError;
using P = Pointer;
using R = ReturnTextFrom;

// Only a few rows of this menu show an hourglass or let events run.
constexpr WindowCommand Rows[] = {
    {.item = "Qualmenu", .handler = "+Qualmenu_Click", .window = "QualFRM", .programLocation0 = true,
     .pointer = P::MainWindow, .eventsAfter = false},
    {.item = "backupdata", .handler = "+backupdata_Click", .window = "backup", .kind = K::Backup,
     .pointer = P::Unchanged, .eventsAfter = false, .modal = true, .onError = E::Trap},
    {.item = "RestoreMNU", .handler = "+restore_Click", .window = "RestoreF", .kind = K::Restore,
     .pointer = P::Unchanged, .eventsAfter = false, .modal = true, .onError = E::Trap},
    {.item = "locationchange", .handler = "+locationchange_Click", .window = "LocChange",
     .pointer = P::Unchanged, .eventsAfter = false},
    {.item = "Delloc", .handler = "+Delloc_Click", .window = "DeleteFRM", .reportKind = "7",
     .pointer = P::Unchanged, .eventsAfter = false},
    {.item = "sourcechange", .handler = "+sourcechange_Click", .window = "SourcePrint", .pointer = P::Unchanged,
     .eventsAfter = false},
    {.item = "CombineSourceMNU", .handler = "+CombineSourceMNU_Click", .window = "DeleteFRM", .reportKind = "9",
     .pointer = P::Unchanged, .eventsAfter = false},
    {.item = "delesour", .handler = "+delesour_Click", .window = "DeleteFRM", .reportKind = "8",
     .pointer = P::Unchanged, .eventsAfter = false},
    {.item = "RepChangeMNU", .handler = "+RepChangeMNU_Click", .window = "RepoFRM", .pointer = P::Unchanged,
     .eventsAfter = false},
    // DeleteFRM shows ReturnText as the frame's caption.
    {.item = "RepoDupMNU", .handler = "+RepoDupMNU_Click", .window = "DeleteFRM", .reportKind = "&",
     .returnText = R::OwnCaption, .pointer = P::Unchanged, .eventsAfter = false},
    {.item = "RepoDelMNU", .handler = "+RepoDelMNU_Click", .window = "DeleteFRM", .reportKind = "%",
     .returnText = R::OwnCaption, .pointer = P::Unchanged, .eventsAfter = false},
    {.item = "DeleteREPOX", .handler = "+DeleteREPOX_Click", .window = "DeleteFRM",
     .reportKind = "deleterepolinks", .returnText = R::OwnCaption, .pointer = P::Unchanged,
     .eventsAfter = false},
    // The to-do window ends the heading of its printout with ReturnText.
    {.item = "GeneralTodoMNU", .handler = "+GeneralTodoMNU_Click", .window = "GeneralFRM",
     .reportKind = "GENtodo", .programLocation0 = true, .returnText = R::WitnessListCaption,
     .eventsBefore = true},
    {.item = "convertdate", .handler = "+convertdate_Click", .window = "ConvertDateFRM", .pointer = P::Unchanged,
     .eventsAfter = false},
    {.item = "convert45", .handler = "+convert45_Click", .window = "", .kind = K::NoWindow, .signalCode = 0,
     .pointer = P::Unchanged, .eventsAfter = false, .onError = E::Trap},
    {.item = "convert", .handler = "+convert_Click", .window = "ConvertForm", .reportKind = "convert",
     .pointer = P::Unchanged, .eventsAfter = false},
    {.item = "gimport", .handler = "+gimport_Click", .window = "GEDCOMIN", .reportKind = "Gg",
     .eventsAfter = false, .onError = E::Trap},
    {.item = "gedexport", .handler = "+gedexport_Click", .window = "GEDCOMOUT", .reportKind = "GG",
     .signalCode = 44, .eventsAfter = false, .onError = E::Trap},
    {.item = "split", .handler = "+split_Click", .window = "SplitFRM", .reportKind = "split",
     .pointer = P::Unchanged, .unloadWindowFirst = true, .eventsAfter = false, .newInstance = true},
    {.item = "merge", .handler = "+merge_Click", .window = "mergeFRM", .pointer = P::Unchanged,
     .eventsAfter = false},
    {.item = "optionm", .handler = "+optionm_Click", .window = "OptionsFRM", .pointer = P::MainWindow,
     .eventsAfter = false},
    // Utilities submenu
    {.item = "GlobalSRMNU", .handler = "+GlobalSRMNU_Click", .window = "GlobalForm", .reportKind = "global",
     .quietAfterShow0 = true, .pointer = P::Unchanged, .eventsAfter = false},
    {.item = "GlobalREFMNU", .handler = "+GlobalREFMNU_Click", .window = "GlobRefForm", .reportKind = " ",
     .quietAfterShow0 = true, .pointer = P::Unchanged, .eventsAfter = false},
    {.item = "GlobalEventmnu", .handler = "+GlobalEventmnu_Click", .window = "GlobEvenForm", .xrerange1 = true,
     .pointer = P::Unchanged, .eventsAfter = false},
    {.item = "GlobalNoteMNU", .handler = "+GlobalNoteMNU_Click", .window = "NoteUtilityFRM",
     .reportKind = "globalchangenotes", .pointer = P::Unchanged, .eventsAfter = false},
    {.item = "GlobalDesc2Name", .handler = "+GlobalDesc2Name_Click", .window = "GlobalOtherName",
     .reportKind = " ", .quietAfterShow0 = true, .pointer = P::Unchanged, .eventsAfter = false},
    {.item = "GlobalMarriageMNU", .handler = "+GlobalMarriageMNU_Click", .window = "GlobalMarriageSort",
     .reportKind = "globalmarriagesort", .pointer = P::Unchanged, .eventsAfter = false},
    {.item = "RemoveCRcmd", .handler = "+RemoveCRcmd_Click", .window = "NoteUtilityFRM",
     .reportKind = "removecrlf", .pointer = P::Unchanged, .eventsAfter = false},
    {.item = "RemoveCRENDcmd", .handler = "+RemoveCRENDcmd_Click", .window = "NoteUtilityFRM",
     .reportKind = "removecrlfEND", .pointer = P::Unchanged, .eventsAfter = false},
    {.item = "AddSourMNU", .handler = "+AddSourMNU_Click", .window = "AddSour", .reportKind = "<",
     .quietAfterShow0 = true, .pointer = P::Unchanged, .eventsAfter = false},
    {.item = "importcommaMNU", .handler = "+importcommaMNU_Click", .window = "CommaDel", .reportKind = "comma",
     .pointer = P::Unchanged, .eventsAfter = false, .onError = E::Skip},
    {.item = "convertlastmnu", .handler = "+convertlastmnu_Click", .window = "LastFirstForm",
     .quietAfterShow0 = true, .pointer = P::Unchanged, .eventsAfter = false},
    {.item = "Finddt6", .handler = "+Finddt6_Click", .window = "WhereIs", .kind = K::FindDatabase,
     .reportKind = "whereis6", .pointer = P::Unchanged, .eventsAfter = false, .modal = true},
    {.item = "Finddt6one", .handler = "+Finddt6one_Click", .window = "whereisOne", .kind = K::FindDatabase,
     .reportKind = "whereisOne6", .pointer = P::Unchanged, .eventsAfter = false, .modal = true},
    // Each flag run gets a window of its own; an earlier one stays as it is.
    {.item = "FlagMNU", .handler = "+FlagMNU_Click", .window = "FlagFRM", .reportKind = "flag",
     .pointer = P::Unchanged, .eventsBefore = true, .eventsAfter = false, .newInstance = true},
    {.item = "LimitEventsmnu", .handler = "+LimitEventsmnu_Click", .window = "Approved", .pointer = P::Unchanged,
     .eventsAfter = false, .modal = true},
    {.item = "infiniteloopmnu", .handler = "+infiniteloopmnu_Click", .window = "InfiniteLoopFRM",
     .pointer = P::Unchanged, .eventsAfter = false, .modal = true},
    // The export window stays quiet about missing records for as long as it runs.
    {.item = "PalmMNU", .handler = "+PalmMNU_Click", .window = "SplitFRM", .reportKind = "palm",
     .quietBeforeShow = 1, .pointer = P::Unchanged, .eventsAfter = false},
    {.item = "CompareMNU", .handler = "+CompareMNU_Click", .window = "msgboxj11FRM", .reportKind = "Compare",
     .quietAfterShow0 = true, .pointer = P::Unchanged, .eventsAfter = false},
    {.item = "FindDupMNU", .handler = "+FindDupMNU_Click", .window = "msgboxj11SameFRM",
     .reportKind = "CompareSame", .programLocation0 = true, .quietAfterShow0 = true, .eventsAfter = false},
    {.item = "Command5", .handler = "+Command5_Click", .window = "msgboxj11SameFRM", .reportKind = "CompareSame",
     .programLocation0 = true, .quietAfterShow0 = true, .eventsAfter = false},
    // Edit item
    {.item = "Editmnu", .handler = "+Editmnu_Click", .window = "EditForm", .kind = K::Edit, .reportKind = "",
     .pointer = P::Unchanged, .eventsAfter = false},
};

// ReturnText keeps at most this many characters after an accelerator mark.
constexpr int CaptionTailLength = 50;
// A found folder of this length is a bare drive ("C:") and gets no separator.
constexpr std::size_t BareDriveLength = 2;

} // namespace

std::span<const WindowCommand> FileCommands()
{
    return {std::begin(Rows), std::end(Rows)};
}

const WindowCommand* FindWindowCommand(const std::string& item)
{
    for (const std::span<const WindowCommand> table : {ReportCommands(), FileCommands()}) {
        const auto found = std::find_if(table.begin(), table.end(),
                                        [&item](const WindowCommand& row) { return item == row.item; });
        if (found != table.end())
            return &*found;
    }
    return nullptr;
}

std::string ReturnTextFromCaption(const std::string& caption)
{
    const int64_t mark = InStr(caption, "&");
    if (mark == 0)
        return caption;
    if (mark == 1)
        return " " + caption.substr(1);
    return Left(caption, mark - 1) + Mid(caption, mark + 1, CaptionTailLength);
}

std::string FoundDataPath(const std::string& returnText, const std::string& dataPath)
{
    if (returnText.empty())
        return dataPath;
    return returnText.size() > BareDriveLength ? FolderText(returnText) : returnText;
}

} // namespace kw
