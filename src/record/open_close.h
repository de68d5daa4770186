#pragma once
// Opening and closing the nine database files of the data folder, with what
// goes with an opening: the folder remembered in the options file, the next
// free record numbers, the work folder, the audit log, the attachment
// folders, the names of the flag groups and the welcome picture.

#include <array>
#include <cstdint>
#include <string>

#include "common/globals.h" // ReadOnlyState

namespace kw {

// What an opening sets, in one struct so that it goes back to its start values in one
// assignment.
struct OpeningState {

    // True from an opening of all nine files until CloseFiles. An opening in
    // which any file failed leaves no file open and this false; callers test it
    // before they work on the database.
    bool FilesOpen = false;

    // Names of the five flag groups, entries 1 to 5, from FlagName.KW of the work folder.
    std::array<std::string, 6> FlagNames;
    // 1 while the main window shows the welcome picture, 0 while it shows its message panel.
    int16_t ScreenPictureShown = 0;
    // The start person of a chart or report, the person the edit screen shows
    // when next activated, and the last person worked on; an opening clears them.
    int32_t StartPerson = 0;
    int32_t PendingEditPerson = 0;
    int32_t LastShownPerson = 0;
};

inline OpeningState Opening;

// The historic names.
inline auto& FilesOpen = Opening.FilesOpen;
inline auto& FlagNames = Opening.FlagNames;
inline auto& ScreenPictureShown = Opening.ScreenPictureShown;
inline auto& StartPerson = Opening.StartPerson;
inline auto& PendingEditPerson = Opening.PendingEditPerson;
inline auto& LastShownPerson = Opening.LastShownPerson;

// Opens the nine files of DataPath (KeyNumber -1 before the call asks for the
// accelerated mode). A missing person file brings the question whether to
// create a database there (quietly passed while one is being created); a
// database on a read-only medium opens read-only. When a file fails to open,
// the files that did open are closed again and the database stays unopened.
void OpenFiles();
// Closes the nine files and the audit log; only the first failure is reported.
void CloseFiles();

// Opens the audit log KWAUDIT.TXT of the work folder for appending as its
// numbered file, moving to the temporary folder when the work folder cannot be
// written and setting a log over the size limit aside under the day's date.
void OpenAuditLog();

} // namespace kw
