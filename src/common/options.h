#pragma once
// The option globals: settings read from the options file and kept in memory while the program runs.

#include <array>
#include <cstdint>
#include <string>

namespace kw {

// Work-file sort method; 9 = the program's own sort window.
inline int16_t SortMethod = 0;
// Date format "Date ": 0 no date handling, 1 to 12 the stored layouts.
inline int16_t DateFormat = 0;
// The twelve three-letter month names, January first (36 characters).
inline std::string MonthNames;
// Month-name style "Month": 0 upper case with a leading zero ("04 MAY 1954"), 1 mixed case with a
// blank (" 4 May 1954"), 2 mixed case with a zero, 3 upper case with a blank.
inline int16_t MonthStyle = 0;
// The character that replaces the leading zero of a day in formats with month names.
inline std::string DayLead = "0";
// Century "Centu" put in front of a two-digit year typed as a date (14 to 22).
inline int16_t DefaultCentury = 19;
// "Valid": 0 = every date counts as valid; otherwise typed dates are checked.
inline int16_t CheckDates = 0;

// The data folder remembered in the options file; set to DataPath after every completed opening.
inline std::string LastDataPath;
// 1 = the audit log KWAUDIT.TXT is kept in the work folder.
inline int16_t AuditOption = 0;
// Where attached text files, pictures and media live: 1 = the sub-folder "Text", "Picture" or
// "Media" of the data folder; 2 = the sub-folder named by the matching name option.
inline int16_t TextFolderMode = 0;
inline int16_t PictureFolderMode = 0;
inline int16_t MediaFolderMode = 0;
inline std::string TextFolderName;
inline std::string PictureFolderName;
inline std::string MediaFolderName;
// Today's date as "yyyymmdd" and three blanks, copied into the date-added and date-changed fields.
inline std::string TodayStamp;
// 12345 when the options file was created anew at this start, before any database was opened.
inline int16_t OptionsJustCreated = 0;
// 888 at a first start (a new options file was created at start-up).
inline int16_t FirstStart = 0;
// 1 = the language buttons are shown at the bottom of the main window.
inline int16_t LanguageButtonsOn = 1;
// The start-person mode "Edit ": 2, 3 and 4 take the start person from the data folder's KWOPTION.D6.
inline int16_t StartPersonOption = 0;
// The start person "EPers".
inline int32_t StartPersonNumber = 0;
// The opening (entry 1) and closing (entry 2) marks around the surname inside a full name.
inline std::array<std::string, 3> SurnameMarks = {"", "[", "]"};

} // namespace kw
