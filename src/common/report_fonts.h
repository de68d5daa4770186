#pragma once
// Report fonts: the font each report, chart and editing window prints or
// displays with, kept in a numbered slot of KWPARAM.DTA. A window sets
// FontSlot before GetFont (when it opens) and before SaveFont.
//
// Slots 1-19 are 42-byte records slot + 28 of the file (bytes 1177-1974),
// slots 20-24 records slot + 115 (bytes 5629-5838). A record is the name in
// 35 characters, the size right-aligned in 5, then "1"/"0" for bold and for
// italic. Slots 4 (editing windows) and 5 (ancestor chart window) are screen
// fonts, all others printing fonts.

#include <cstdint>
#include <string>

namespace kw {

// The slot and screen font of GetFont and SaveFont, in one struct so that they go back
// to their start values in one assignment.
struct ReportFontChoiceState {
    int16_t FontSlot = 0;
    // The screen font that slots 4 and 5 hold; bold and italic are on when not 0.
    std::string SFontName;
    int16_t SFontSize = 0;
    int16_t SFontBold = 0;
    int16_t SFontItalic = 0;
};

inline ReportFontChoiceState ReportFontChoice;

// The historic names.
inline auto& FontSlot = ReportFontChoice.FontSlot;
inline auto& SFontName = ReportFontChoice.SFontName;
inline auto& SFontSize = ReportFontChoice.SFontSize;
inline auto& SFontBold = ReportFontChoice.SFontBold;
inline auto& SFontItalic = ReportFontChoice.SFontItalic;

// True when the font family can be used on this system.
bool FontIsInstalled(const std::string& name);

// Loads slot FontSlot: a screen slot into the screen-font values, a printing
// slot into the printing-font values (when it holds a font), which then go
// to the printer. An unsaved slot changes nothing.
void GetFont();
// Stores the screen-font or printing-font values into slot FontSlot.
void SaveFont();

} // namespace kw
