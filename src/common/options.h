#pragma once
// The option globals: settings read from the options file and kept in memory while the program runs.

#include <array>
#include <cstdint>
#include <string>

namespace kw {

// The option values in one struct, so that the whole set goes back to its start values in one
// assignment.
struct OptionsState {
    // "Sort ": work-file sort method; 9 = the program's own sort window.
    int16_t SortMethod = 0;
    // Date format "Date ": 0 no date handling, 1 to 12 the stored layouts.
    int16_t DateFormat = 0;
    // The twelve three-letter month names, January first (36 characters).
    std::string MonthNames;
    // Month-name style "Month": 0 upper case with a leading zero ("04 MAY 1954"), 1 mixed case with a
    // blank (" 4 May 1954"), 2 mixed case with a zero, 3 upper case with a blank.
    int16_t MonthStyle = 0;
    // The character that replaces the leading zero of a day in formats with month names.
    std::string DayLead = "0";
    // Century "Centu" put in front of a two-digit year typed as a date (14 to 22).
    int16_t DefaultCentury = 19;
    // "Valid": 0 = every date counts as valid; otherwise typed dates are checked.
    int16_t CheckDates = 0;

    // "Path ": the data folder remembered in the options file, without its blank fill; set to
    // DataPath after every completed opening.
    std::string StoredDataPath;
    // "Audit": 1 = the audit log KWAUDIT.TXT is kept in the work folder.
    int16_t AuditOption = 0;
    // Where attached text files ("TxtIs"), pictures ("PicIs") and media ("MedIS") live: 0 = the data
    // folder; 1 = its sub-folder "Text", "Picture" or "Media"; 2 = the sub-folder of the data folder
    // named by the matching name option ("Text ", "Pict ", "Media", kept as stored); 3 = that folder.
    int16_t TextFolderMode = 0;
    int16_t PictureFolderMode = 0;
    int16_t MediaFolderMode = 0;
    std::string TextFolderName;
    std::string PictureFolderName;
    std::string MediaFolderName;
    // Today's date as "yyyymmdd" and three blanks, copied into the date-added and date-changed fields.
    std::string TodayStamp;
    // 12345 when the options file was created anew at this start, before any database was opened.
    int16_t OptionsJustCreated = 0;
    // FirstStartCode once a new options file was made in this run (a first start); 0 again when the
    // main window opens a database after it.
    int16_t FirstStartMark = 0;
    // "Langb": 1 = the language buttons are shown at the bottom of the main window.
    int16_t LanguageButtonsOn = 1;
    // The start-person mode "Edit ": 2, 3 and 4 take the start person from the data folder's KWOPTION.D6.
    int16_t StartPersonOption = 0;
    // The start person "EPers".
    int32_t StartPersonNumber = 0;
    // "Last1", "Last2": the opening (entry 1) and closing (entry 2) marks around the surname inside a
    // full name.
    std::array<std::string, 3> SurnameMarks = {"", "[", "]"};

    // ---- The rest of the options file KWOPTION.P6 ------------------------------------------------
    // Each value is named in the option table (option_table.cpp) with its key, record and form.
    // Colours are colour values 0x00BBGGRR; a value with the top bit set names a system colour.

    // Reserved values of earlier versions, kept so that every save writes them back as read.
    int16_t ReservedFormF = 0;  // "FormF"
    int16_t ReservedFormB = 0;  // "FormB"
    int16_t CollapsedFormB = 0; // the copy of "FormB" that the collapsed ancestor charts read
    int16_t ReservedDataF = 0;  // "DataF"
    int16_t ReservedBoff1 = 0;  // "Boff1"
    int16_t ReservedCBack = 0;  // "CBack"
    int16_t ReservedGrfsp = 0;  // "Grfsp"
    int16_t ReservedPause = 0;  // "Pause" (record 35 of the short records)
    int16_t ReservedCaplk = 0;  // "Caplk"
    int16_t ReservedBoCm = 0;   // "Bo/cm"
    int16_t ReservedBcksp = 0;  // "Bcksp"
    int16_t ReservedCRwo = 0;   // "CRw/o"
    int16_t ReservedCRLF = 0;   // "CR&LF"
    int16_t ReservedCorner = 0; // "Cor. "
    int16_t ReservedDown = 0;   // "Down "
    int16_t ReservedLPT = 0;    // "LPT"
    int16_t ReservedHEAD = 0;   // "HEAD "
    int16_t ReservedCHECK = 0;  // "CHECK"
    int16_t ReservedEfcts = 0;  // "Efcts"
    int16_t ReservedOutpt = 0;  // "Outpt"
    std::array<int16_t, 8> ReservedSupr{}; // "Supr1" to "Supr7": a printer command sequence, entries 1-7
    int16_t ReservedEsc = 0;    // "Esc"
    int16_t ReservedNRed2 = 0;  // "NRed2"
    int16_t ReservedNBstr = 0;  // "NBstr"
    int16_t ReservedNAstr = 0;  // "NAstr"
    int16_t ReservedX800 = 0;   // "x800 "
    int32_t ReservedColr5 = 0;  // "Colr5"
    int32_t ReservedColr6 = 0;  // "Colr6"
    // "Menu ": on when the stored value is 6; saved as 6 or 0.
    int16_t MenuSwitch = 0;
    // "Backg": 0x808080 when the stored flag is "1", else 0xFFFF00; saved as "1" for grey.
    int32_t BackgColor = 0;

    // Event types inserted for a new person ("DEvn1" to "DEvn7", entries 0-6) and for a new couple
    // ("DEvm1" to "DEvm3", entries 7-9; 0 none).
    std::array<int16_t, 10> DefaultEvents{};
    // "Size1" to "Size7": base widths of the edit screen's event grid columns, entries 0-6.
    std::array<int16_t, 7> EventColumnWidths{};
    // "Even1" to "Even6": event or fact types shown as columns of the person selection window (0 empty).
    std::array<int16_t, 6> SelectPanelEvents{};
    // "Scrpt": character set of fonts when a non-Western script is used (0 Western).
    int16_t ScriptCharset = 0;
    // "InCM ": units of report margins, 1 inches, 2 centimetres.
    int16_t MeasureUnit = 0;
    // "Tabs ": bold tabs of the edit screen, 1 none, 2 all but the selected, 3 the selected, 4 all.
    int16_t TabBoldMode = 0;
    // "WitNT": 0 no note on a new witness; 1 or 2 a note naming whom the witness points to (1 never printed).
    int16_t WitnessNoteMode = 0;
    // "Buttn": 1 shows the shortcut buttons of seven common reports.
    int16_t ShortcutButtonsOption = 0;
    // "ParSb": the edit screen's top shortcut button, 1 add parents, 2 add sibling.
    int16_t ParentsOrSibling = 0;
    // Character codes of chart lines: "Horz " and "Right" of the time-line chart, "Vert " of the tree chart.
    int16_t TimeLineHorizontalChar = 0;
    int16_t TreeVerticalChar = 0;
    int16_t TimeLineBranchChar = 0;
    // "ShoGN": layout of the descendant and all-relatives reports (1 gives 54, 0 gives 57).
    int16_t DescendantLayoutChoice = 0;
    // "Enter": 1 = double-clicking a sibling switches the edit screen to its Events tab.
    int16_t SiblingTabReturn = 0;
    // "NUMBR": character code printed before record numbers in reports (35 "#").
    int16_t NumberMark = 0;

    // "Othr1" to "Othr5" (entries 1-5) and "OthrM": report label texts, 11 characters as stored.
    std::array<std::string, 6> ReportLabels;
    std::string ReportLabelM;
    // "Color": background of the source editing window.
    int32_t SourceEditColor = 0;

    // Screen font "Init1": ScreenFontName is used instead of the default while UseScreenFont is 1.
    int16_t UseScreenFont = 0;
    std::string ScreenFontName;
    // "Init1" as read when it held no screen font, written back unchanged.
    std::string ScreenFontRecordText;
    // Printing font: "Init2" name, "Fonts" size (four decimal places), "FontB" bold, "FontI" italic.
    std::string PFontName;
    double PFontSize = 0;
    int16_t PFontBold = 0;
    int16_t PFontItalic = 0;

    // "Label": mailing label size in lines; "Labl1" to "Labl0": the address lines printed on a label
    // (entries 1-10, 0 none).
    int16_t LabelSize = 0;
    std::array<int16_t, 11> LabelLines{};
    // "Vbar ": character code of the vertical bar of the collapsed ancestor charts.
    int16_t CollapsedBarChar = 0;
    // "NoMes": note lines beginning with this text are left out of printed reports.
    std::string NoPrintMark;
    // "DateM": 1 shows the date of last change.
    int16_t ShowDateChanged = 0;
    // "Srch ": 1 = the edit screen confirms changes to existing names.
    int16_t ConfirmNameChanges = 0;
    // "F1": 1 = the person selection list is not limited to 1000 names at a time.
    int16_t LargeSelectList = 0;
    // "Rjust": 1 right-justifies the reference field.
    int16_t RightJustifyRef = 0;
    // "Wlast": 1 = a wife keeps her maiden name.
    int16_t WifeKeepsMaidenName = 0;
    // "SrchA": 1 = the person selection list also searches alternate names.
    int16_t AltNameSearch = 0;
    // "Redy1": 1 = the name check when adding a person also looks at alternate names.
    int16_t AltNamesWhenAdding = 0;
    // "NRed1": 777 = tabbing to a location does not set the cursor blinking, 999 = it does.
    int16_t LocationBlinkOption = 0;
    // "Edito": external editor, 0 none, 1 Notepad, 2 Word, 3 WordPerfect, 4 Ami Pro, 5 the program in "WP".
    int16_t EditorChoice = 0;
    // "FullS": the frame's size at start, 1 maximized, 2 640x480, 3 800x600,
    // 4 1024x768, 5 FrameWidth x FrameHeight; any other value keeps the screen's size.
    int16_t StartSize = 0;
    // "AllKi": 1 shows all children on the edit screen by default.
    int16_t ShowAllKidsOption = 0;
    // "Start": 1 = go to the edit screen at start.
    int16_t StartInEditScreen = 0;
    // "Zoom ": zoom percentage of the preview window.
    int16_t ZoomPercent = 0;
    // "Endoc": 1 = every page of a report is its own print job.
    int16_t EndDocEachPage = 0;
    // "Clear": 1 = a cancelled printout does not clear the print job.
    int16_t KeepPrintJob = 0;
    // "PLsav": 1 = portrait/landscape kept per report and the printer restored afterwards.
    int16_t SaveOrientationPerReport = 0;
    // "Order": 1 = the person selection list in birth-year order.
    int16_t BirthOrder = 0;
    // "Space": spacing percent when printing a single page from the preview.
    int16_t SpacePercent = 0;
    // "Ital ", "Paren", "Page ": source titles in italics, publishers in parentheses, page numbers with
    // the footnote (1 yes).
    int16_t OptionItalic = 0;
    int16_t OptionParen = 0;
    int16_t OptionPage = 0;
    // "LandP": 1 = the work-around for portrait/landscape choices that do not take.
    int16_t LandscapeOption = 0;
    // "Backu": 1 = ask about a backup when the program stops.
    int16_t BackupReminder = 0;
    // "Pause" (record 168): pause the printer after this many pages (0 never).
    int16_t PausePages = 0;

    // "Colr2": background of the edit screen's children and siblings grids.
    int32_t GridColor = 0;
    // "Colr3": colour of the text editing areas.
    int32_t NoteBackColor = 0;
    // "Colr4": background of the source picture window.
    int32_t SourcePictureColor = 0;
    // "ColrA": colour of the ancestor chart window.
    int32_t AncestorChartColor = 0;
    // "AgeM ": a computed age above this many years is not shown.
    int16_t MaxAge = 0;
    // "AutoP": 0 = large pictures are resized automatically, 1 = not.
    int16_t AutoResizeOff = 0;
    // "SourP": 1 shows the picture button of the source editing window.
    int16_t ShowMasterPictureButton = 0;
    // "Width", "Heigh": size of the frame window in twips for start size 5 (0 until stored).
    int32_t FrameWidth = 0;
    int32_t FrameHeight = 0;
    // "Symb ": 1 = reports may use BDMSymbols for born, died and married.
    int16_t SymbolsOption = 0;

    // "WP": path and program of the external editor.
    std::string EditorPath;
    // "LFT", "CMP": the main and the second database's folder at the last database compare.
    std::string LastCompareMainPath;
    std::string LastComparePath;
    // "Nam1 " to "Nam3 ": the duplicate finder's three texts, entries 1-3.
    std::array<std::string, 4> NameNotTexts;

    // "Colrf": chart colours of flags 1-5; "ColMF": of male (1) and female (2) boxes.
    std::array<int32_t, 6> FlagColors{};
    std::array<int32_t, 3> SexColors{};
    // "Colbg": background of box charts and the relationship chart.
    int32_t BoxBackColor = 0;
    // "BDM": the marks for born (1), died (2) and married (3), one character each.
    std::array<std::string, 4> BDMSymbols;
    // "Child": 1 = double-clicking a child switches the edit screen to its Events tab.
    int16_t ChildTabReturn = 0;
    // "FNT12": 1 = the edit screen uses font size 12 instead of 14 on large screens.
    int16_t SmallerFont = 0;
    // "ColE1", "ColE2": the edit screen's button colours, entries 1-2.
    std::array<int32_t, 3> ButtonColors{};
    // "Mothr": 1 = the person selection window shows the mother at the right.
    int16_t MotherOnOwnLine = 0;
    // "ComBx": 1 = the picture window shows no comment boxes.
    int16_t HideCommentBoxes = 0;

    // Settings of the database compare window and the duplicate finder, stored digit by digit in
    // "comp1" to "comp8".
    std::array<int16_t, 51> CompareChecks{};
    std::array<int16_t, 91> CompareFlags{};
    int16_t CompareDateChoice = 0;
    int16_t CompareNameChoice = 0;
    int16_t CompareNoFlagMove = 0;
    int16_t CompareTabToDifference = 0;
    int16_t CompareEventType = 0;

    // The shared line end CR LF.
    std::string LineEnd = "\r\n";
};

inline OptionsState Options;

// The historic names.
inline auto& SortMethod = Options.SortMethod;
inline auto& DateFormat = Options.DateFormat;
inline auto& MonthNames = Options.MonthNames;
inline auto& MonthStyle = Options.MonthStyle;
inline auto& DayLead = Options.DayLead;
inline auto& DefaultCentury = Options.DefaultCentury;
inline auto& CheckDates = Options.CheckDates;
inline auto& StoredDataPath = Options.StoredDataPath;
inline auto& AuditOption = Options.AuditOption;
inline auto& TextFolderMode = Options.TextFolderMode;
inline auto& PictureFolderMode = Options.PictureFolderMode;
inline auto& MediaFolderMode = Options.MediaFolderMode;
inline auto& TextFolderName = Options.TextFolderName;
inline auto& PictureFolderName = Options.PictureFolderName;
inline auto& MediaFolderName = Options.MediaFolderName;
inline auto& TodayStamp = Options.TodayStamp;
inline auto& OptionsJustCreated = Options.OptionsJustCreated;
inline auto& FirstStartMark = Options.FirstStartMark;
inline auto& LanguageButtonsOn = Options.LanguageButtonsOn;
inline auto& StartPersonOption = Options.StartPersonOption;
inline auto& StartPersonNumber = Options.StartPersonNumber;
inline auto& SurnameMarks = Options.SurnameMarks;
inline auto& ReservedFormF = Options.ReservedFormF;
inline auto& ReservedFormB = Options.ReservedFormB;
inline auto& CollapsedFormB = Options.CollapsedFormB;
inline auto& ReservedDataF = Options.ReservedDataF;
inline auto& ReservedBoff1 = Options.ReservedBoff1;
inline auto& ReservedCBack = Options.ReservedCBack;
inline auto& ReservedGrfsp = Options.ReservedGrfsp;
inline auto& ReservedPause = Options.ReservedPause;
inline auto& ReservedCaplk = Options.ReservedCaplk;
inline auto& ReservedBoCm = Options.ReservedBoCm;
inline auto& ReservedBcksp = Options.ReservedBcksp;
inline auto& ReservedCRwo = Options.ReservedCRwo;
inline auto& ReservedCRLF = Options.ReservedCRLF;
inline auto& ReservedCorner = Options.ReservedCorner;
inline auto& ReservedDown = Options.ReservedDown;
inline auto& ReservedLPT = Options.ReservedLPT;
inline auto& ReservedHEAD = Options.ReservedHEAD;
inline auto& ReservedCHECK = Options.ReservedCHECK;
inline auto& ReservedEfcts = Options.ReservedEfcts;
inline auto& ReservedOutpt = Options.ReservedOutpt;
inline auto& ReservedSupr = Options.ReservedSupr;
inline auto& ReservedEsc = Options.ReservedEsc;
inline auto& ReservedNRed2 = Options.ReservedNRed2;
inline auto& ReservedNBstr = Options.ReservedNBstr;
inline auto& ReservedNAstr = Options.ReservedNAstr;
inline auto& ReservedX800 = Options.ReservedX800;
inline auto& ReservedColr5 = Options.ReservedColr5;
inline auto& ReservedColr6 = Options.ReservedColr6;
inline auto& MenuSwitch = Options.MenuSwitch;
inline auto& BackgColor = Options.BackgColor;
inline auto& DefaultEvents = Options.DefaultEvents;
inline auto& EventColumnWidths = Options.EventColumnWidths;
inline auto& SelectPanelEvents = Options.SelectPanelEvents;
inline auto& ScriptCharset = Options.ScriptCharset;
inline auto& MeasureUnit = Options.MeasureUnit;
inline auto& TabBoldMode = Options.TabBoldMode;
inline auto& WitnessNoteMode = Options.WitnessNoteMode;
inline auto& ShortcutButtonsOption = Options.ShortcutButtonsOption;
inline auto& ParentsOrSibling = Options.ParentsOrSibling;
inline auto& TimeLineHorizontalChar = Options.TimeLineHorizontalChar;
inline auto& TreeVerticalChar = Options.TreeVerticalChar;
inline auto& TimeLineBranchChar = Options.TimeLineBranchChar;
inline auto& DescendantLayoutChoice = Options.DescendantLayoutChoice;
inline auto& SiblingTabReturn = Options.SiblingTabReturn;
inline auto& NumberMark = Options.NumberMark;
inline auto& ReportLabels = Options.ReportLabels;
inline auto& ReportLabelM = Options.ReportLabelM;
inline auto& SourceEditColor = Options.SourceEditColor;
inline auto& UseScreenFont = Options.UseScreenFont;
inline auto& ScreenFontName = Options.ScreenFontName;
inline auto& ScreenFontRecordText = Options.ScreenFontRecordText;
inline auto& PFontName = Options.PFontName;
inline auto& PFontSize = Options.PFontSize;
inline auto& PFontBold = Options.PFontBold;
inline auto& PFontItalic = Options.PFontItalic;
inline auto& LabelSize = Options.LabelSize;
inline auto& LabelLines = Options.LabelLines;
inline auto& CollapsedBarChar = Options.CollapsedBarChar;
inline auto& NoPrintMark = Options.NoPrintMark;
inline auto& ShowDateChanged = Options.ShowDateChanged;
inline auto& ConfirmNameChanges = Options.ConfirmNameChanges;
inline auto& LargeSelectList = Options.LargeSelectList;
inline auto& RightJustifyRef = Options.RightJustifyRef;
inline auto& WifeKeepsMaidenName = Options.WifeKeepsMaidenName;
inline auto& AltNameSearch = Options.AltNameSearch;
inline auto& AltNamesWhenAdding = Options.AltNamesWhenAdding;
inline auto& LocationBlinkOption = Options.LocationBlinkOption;
inline auto& EditorChoice = Options.EditorChoice;
inline auto& StartSize = Options.StartSize;
inline auto& ShowAllKidsOption = Options.ShowAllKidsOption;
inline auto& StartInEditScreen = Options.StartInEditScreen;
inline auto& ZoomPercent = Options.ZoomPercent;
inline auto& EndDocEachPage = Options.EndDocEachPage;
inline auto& KeepPrintJob = Options.KeepPrintJob;
inline auto& SaveOrientationPerReport = Options.SaveOrientationPerReport;
inline auto& BirthOrder = Options.BirthOrder;
inline auto& SpacePercent = Options.SpacePercent;
inline auto& OptionItalic = Options.OptionItalic;
inline auto& OptionParen = Options.OptionParen;
inline auto& OptionPage = Options.OptionPage;
inline auto& LandscapeOption = Options.LandscapeOption;
inline auto& BackupReminder = Options.BackupReminder;
inline auto& PausePages = Options.PausePages;
inline auto& GridColor = Options.GridColor;
inline auto& NoteBackColor = Options.NoteBackColor;
inline auto& SourcePictureColor = Options.SourcePictureColor;
inline auto& AncestorChartColor = Options.AncestorChartColor;
inline auto& MaxAge = Options.MaxAge;
inline auto& AutoResizeOff = Options.AutoResizeOff;
inline auto& ShowMasterPictureButton = Options.ShowMasterPictureButton;
inline auto& FrameWidth = Options.FrameWidth;
inline auto& FrameHeight = Options.FrameHeight;
inline auto& SymbolsOption = Options.SymbolsOption;
inline auto& EditorPath = Options.EditorPath;
inline auto& LastCompareMainPath = Options.LastCompareMainPath;
inline auto& LastComparePath = Options.LastComparePath;
inline auto& NameNotTexts = Options.NameNotTexts;
inline auto& FlagColors = Options.FlagColors;
inline auto& SexColors = Options.SexColors;
inline auto& BoxBackColor = Options.BoxBackColor;
inline auto& BDMSymbols = Options.BDMSymbols;
inline auto& ChildTabReturn = Options.ChildTabReturn;
inline auto& SmallerFont = Options.SmallerFont;
inline auto& ButtonColors = Options.ButtonColors;
inline auto& MotherOnOwnLine = Options.MotherOnOwnLine;
inline auto& HideCommentBoxes = Options.HideCommentBoxes;
inline auto& CompareChecks = Options.CompareChecks;
inline auto& CompareFlags = Options.CompareFlags;
inline auto& CompareDateChoice = Options.CompareDateChoice;
inline auto& CompareNameChoice = Options.CompareNameChoice;
inline auto& CompareNoFlagMove = Options.CompareNoFlagMove;
inline auto& CompareTabToDifference = Options.CompareTabToDifference;
inline auto& CompareEventType = Options.CompareEventType;
inline auto& LineEnd = Options.LineEnd;

// OptionsJustCreated while a new options file has not yet been followed by an opening or closing
// of the database; FirstStartMark once a new options file was made in this run.
inline constexpr int16_t OptionsJustCreatedCode = 12345;
inline constexpr int16_t FirstStartCode = 888;

// ---- Procedures ----------------------------------------------------------------------------

// Reads KWOPTION.P6 of the program folder into the option values, upgrading a file of an earlier
// size, replacing values the program no longer accepts, and making a file of defaults when there is
// none. Derives MonthNames, DayLead, DataPath and TodayStamp.
void ReadOptions();
// Writes every option held in memory to KWOPTION.P6 in one piece; DataPath := StoredDataPath.
void SaveOptions();
// Gives every option its default, replaces KWOPTION.P6 by a file of them and reads it back. A second
// creation in one run asks first; declined, it runs OptionsFileDeclined.
void CreateOptionsFile();
// What a declined second options file does: the program opens the database again with the options in
// memory (KeepOptionsAndReopen, installed at start). The options engine opens no database itself.
inline void (*OptionsFileDeclined)() = nullptr;

} // namespace kw
