#pragma once
// Loading the text tables from the chosen language file.
//
// Every load starts from the built-in English texts and event names, then
// lays the language file over them line by line as the line map says, derives
// a few values and puts the new captions on the main window. The language
// file is open as file number 2; the load reads from there and leaves it open.

#include <array>
#include <string>
#include <vector>

namespace kw {

// The number by which the language file stays open from start-up on.
constexpr int LanguageFileNumber = 2;

// The words and wording pieces a language load sets, in one struct so that they go back
// to their start values in one assignment.
struct LanguageWordState {
    // Written in place of the withheld details of living persons (MSG 44, at most 20 characters).
    std::string PrivacyText;
    // The words for portrait and landscape page orientation (short words 111 and 112).
    std::string PortraitText;
    std::string LandscapeText;
    // The symbols for born (67), died (68) and married (69), from short words 67-69.
    std::vector<std::string> EventSymbols = std::vector<std::string>(70);
    // The caption of the main window's AddSourMNU; it keeps its text from one load
    // to the next when the new file leaves it empty.
    std::string AddSourceCaption;
    // Wording pieces of family-event sentences: FamilyEventWording[type][form],
    // event type 1-999, form 1-16.
    std::vector<std::array<std::string, 17>> FamilyEventWording = std::vector<std::array<std::string, 17>>(1000);
};

inline LanguageWordState LanguageWords;

// The historic names.
inline auto& PrivacyText = LanguageWords.PrivacyText;
inline auto& PortraitText = LanguageWords.PortraitText;
inline auto& LandscapeText = LanguageWords.LandscapeText;
inline auto& EventSymbols = LanguageWords.EventSymbols;
inline auto& AddSourceCaption = LanguageWords.AddSourceCaption;
inline auto& FamilyEventWording = LanguageWords.FamilyEventWording;

// Fills every text table: built-in English texts and event names first, then
// the lines of the language file open as file number 2, then the derived
// values and the main window's captions. A file that ends at a line the load
// does not test for leaves with the run-time error "Input past end of file"
// (62) before the derived values are set.
void LoadMessages();

// Takes the words for page orientation and the month names from the short
// words, the month names in the case and the day lead of the month style.
void SetDateWords();

// Sets the built-in English texts of MSG 212-6346.
void LoadEnglishMessages();

} // namespace kw
