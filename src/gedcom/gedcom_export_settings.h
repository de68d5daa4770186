#pragma once
// What one GEDCOM export writes: the choices the export dialog hands over,
// and where the run writes to. The run reads nothing else of the dialog.

#include "gedcom/gedcom_import_charset.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace kw {

// The people and families chosen for an export of selected people.
class ChosenPeople {
public:
    virtual ~ChosenPeople() = default;
    virtual bool personChosen(int32_t person) const = 0;
    virtual bool familyChosen(int32_t family) const = 0;
};

// Yes and no of the option codes.
inline constexpr int16_t GedYes = 22;
inline constexpr int16_t GedNo = 18;
// Codes of the notes option (position 10) and the source-field mode (12).
inline constexpr int16_t GedNotes = 21;
inline constexpr int16_t GedInternalNotesOnly = 24;
inline constexpr int16_t GedNoteKindsChosen = 44;
inline constexpr int16_t GedAllSourceFields = 24;
inline constexpr int16_t GedFootnoteFields = 40;
inline constexpr int16_t GedChosenSourceFields = 50;
inline constexpr int16_t GedSourcesWithoutAbbreviation = 30;

struct GedcomExportSettings {
    // The option codes by position (GedOptions).
    std::array<int16_t, 61> options{};
    int16_t charSet = GedcomAnsel;
    bool datesToEnglish = false;
    int32_t ageLimit = 100;
    // Entries 1..300: the event types chosen when options[7] is 1.
    std::array<int16_t, 301> eventsToPrint{};
    // Entries 1..7: the note kinds chosen when options[11] is 44.
    std::array<bool, 8> noteKinds{};
    // Null: every person and family is a candidate.
    const ChosenPeople* chosen = nullptr;

    std::filesystem::path outputFile;
    // The FILE value of the header: the output file's name as the user chose it.
    std::string fileName;
    // The submitter file (Submittr.KW); no submitter record when it does not exist.
    std::filesystem::path submitterFile;
    // The list of picture and media files (KWGedcomPicMedia.TXT).
    std::filesystem::path pictureList;
    // Its presence stops the partner lines after a not-married fact (NO_MSTAT.KW).
    std::filesystem::path noPartnerLinesMarker;
    // Today as day, month and year; zero: the system date.
    int todayDay = 0, todayMonth = 0, todayYear = 0;
    // The database's code page.
    DatabaseCodePageKind page = DatabaseCodePageKind::Western1252;

    int16_t option(int position) const { return options[static_cast<std::size_t>(position)]; }
    bool eventChosen(int type) const;
};

} // namespace kw
