#pragma once
// Globals shared by every subsystem: folders, the report kind and output
// destination, and the signal codes by which handlers and timers talk.

#include <array>
#include <cstdint>
#include <string>

namespace kw {

// The program's shared globals, in one struct so that they go back to their start
// values in one assignment.
struct ProgramState {
    // Folders, each kept as text with a trailing separator.
    std::string ProgramPath; // program folder: language, option and side files
    std::string DataPath;    // data folder used to open the database files
    std::string DataPathShow; // data folder as shown to the user, when it differs from DataPath
    std::string WorkPath;    // folder of work files: the data folder or the private work folder

    // 0 normal; 1 the database was opened read-only (or a write met a read-only
    // file); 2 the work folder could not be written. Side files then go to the
    // work folder.
    int16_t ReadOnlyState = 0;

    // Language file and the companion files named after it.
    std::string LanguageFile = "English.kww";
    int16_t LanguageLoaded = 0;
    std::string HelpFile;
    std::string ReportTextFile;
    std::string WordingFile;

    // 2323 during start-up, 22222 while a GEDCOM import runs, 31233 program ending, 97531 exit requested.
    int32_t SignalCode = 0;
    // 999 when the user pressed Cancel.
    int32_t StopFlag = 0;
    // The report or utility a window serves ("A", "G", "T", "R", ...).
    std::string ReportKind;
    // The event types a report dialog chose, in the order chosen: entries 1 on,
    // the rest 0; entry 0 is 1 once a choice has been made.
    std::array<int16_t, 301> EventsToPrint{};
    // 1 printer, 2 preview, 3 text file, 4 RTF file, 5 calendar export, 7 HTML.
    int16_t OutputDestination = 0;
    int16_t RtfKind = 0;
    std::string OutputMode;

    // The highest person number when the backup window last opened; 0 after another database is opened.
    int32_t BackupPersonCount = 0;
    // The last citation entered, offered again for the next one; emptied when another database is opened.
    std::string LastCitationAbbrev;
    std::string LastCitationSource;
    std::string LastCitationPage;
    std::string LastCitationQuality;

    // Mode in and result out of the person selection window.
    int32_t SelectResult = 0;
    std::string ReturnText;

    // The person the edit screen shows; 0 for none.
    int32_t CurrentPerson = 0;
    // A person handed from one window to another; 0 for none.
    int32_t PassedPerson = 0;
    // 1 once the edit screen has come up; 0 after it hid itself or unloaded.
    int16_t EditScreenActive = 0;
    // The edit screen's pending add-relative step and the parent it fills; 0 for none.
    int16_t AddRelativeMode = 0;
    int16_t AddParentSide = 0;

    // The list the person list window Numberl builds when it loads: 1 by surname,
    // 2 by number, 3 by reference number, 4 unconnected people, 5 by given name,
    // 6 people with secondary parents.
    int16_t ListKind = 0;
    // The caption of the menu item that opened the person list, "&" included.
    std::string ListTitle;

    // The mode of the event order window; 1 reorders events.
    int16_t xrerange = 0;
};

inline ProgramState Program;

// The historic names.
inline auto& ProgramPath = Program.ProgramPath;
inline auto& DataPath = Program.DataPath;
inline auto& DataPathShow = Program.DataPathShow;
inline auto& WorkPath = Program.WorkPath;
inline auto& ReadOnlyState = Program.ReadOnlyState;
inline auto& LanguageFile = Program.LanguageFile;
inline auto& LanguageLoaded = Program.LanguageLoaded;
inline auto& HelpFile = Program.HelpFile;
inline auto& ReportTextFile = Program.ReportTextFile;
inline auto& WordingFile = Program.WordingFile;
inline auto& SignalCode = Program.SignalCode;
inline auto& StopFlag = Program.StopFlag;
inline auto& ReportKind = Program.ReportKind;
inline auto& EventsToPrint = Program.EventsToPrint;
inline auto& OutputDestination = Program.OutputDestination;
inline auto& RtfKind = Program.RtfKind;
inline auto& OutputMode = Program.OutputMode;
inline auto& BackupPersonCount = Program.BackupPersonCount;
inline auto& LastCitationAbbrev = Program.LastCitationAbbrev;
inline auto& LastCitationSource = Program.LastCitationSource;
inline auto& LastCitationPage = Program.LastCitationPage;
inline auto& LastCitationQuality = Program.LastCitationQuality;
inline auto& SelectResult = Program.SelectResult;
inline auto& ReturnText = Program.ReturnText;
inline auto& CurrentPerson = Program.CurrentPerson;
inline auto& PassedPerson = Program.PassedPerson;
inline auto& EditScreenActive = Program.EditScreenActive;
inline auto& AddRelativeMode = Program.AddRelativeMode;
inline auto& AddParentSide = Program.AddParentSide;
inline auto& ListKind = Program.ListKind;
inline auto& ListTitle = Program.ListTitle;
inline auto& xrerange = Program.xrerange;

} // namespace kw
