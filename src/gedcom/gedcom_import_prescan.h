#pragma once
// The pre-scan of a GEDCOM file before an import: it makes sure the lines end
// in carriage returns (a file with bare line feeds gets a work copy), reads
// the whole file once without touching the database, recognises the producing
// program and the character set, notes which record kinds and tags occur,
// finds where each note, object, source and repository record starts, and
// refuses files the import cannot take.
//
// It talks to the user only through the Ui service; what it prints for the
// import window goes to a callback.

#include "gedcom/gedcom_import_reader.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kw {

struct GedcomLine;

// What a file that does not open with a GEDCOM header is told with.
inline constexpr const char* NotGedcomMessage =
    "This file is not a GEDCOM file, or it is empty: a GEDCOM file is a text file whose first line is "
    "\"0 HEAD\". Nothing was imported.";

class GedcomPreScan {
public:
    enum class Outcome {
        Accepted,   // the file can be imported; the shared globals are set
        Refused,    // not GEDCOM, an old format, or no "0 TRLR": the user was told
        CannotOpen, // the file or a work copy could not be opened: the user was told
    };

    // languageLine(n) gives line n of the import window's block of the
    // language file ("" when there is none); print(text) shows a line in the
    // import window.
    GedcomPreScan(std::function<std::string(int)> languageLine, std::function<void(std::string_view)> print);

    // Scans the chosen file. Sets GedCharSetChoice, ConvertEnglishDates,
    // HasSourceRecords, HasRepoRecords, NoteRecordMode, ObjectFileMode,
    // HasChildRelationTags, FamcCount and ChilCount, and SignalCode as the
    // import window expects.
    Outcome Scan(const std::filesystem::path& chosenFile);

    // The file the import reads: the chosen one, or its work copy
    // WorkPath + "kwtempxx.ged" when its lines ended in line feeds only.
    std::filesystem::path OutputFile;
    // The line being examined when the scan stopped, and the lines read.
    std::string CurrentScanLine;
    int64_t LineCount = 0;
    int64_t BlankLineCount = 0;
    // Level-0 individual and family records.
    int64_t IndiCount = 0;
    int64_t FamCount = 0;
    int16_t ConcSeen = 0;
    int16_t OwnProgramFile = 0;
    int16_t ObjeSeen = 0;
    int16_t FlgsSeen = 0;
    // The character-set vote over accented letters of name and place lines.
    int64_t DosCount = 0;
    int64_t WinCount = 0;
    int VotedLines = 0;
    GedcomRecordIndex RecordIndex;

private:
    enum class LineEnds { CarriageReturns, LineFeedsOnly, Undecided };
    LineEnds examineLineEnds(const std::filesystem::path& file) const;
    bool convertLineFeeds(const std::filesystem::path& from);
    Outcome readLines();
    bool headerTests(GedcomFileReader& reader, std::string& line);
    std::string noteHeadTest(const std::string& pointerLine, std::string next);
    void lowerLevelLine(const std::string& line);
    void levelZeroLine(const std::string& line, const GedcomLine& head, uint64_t offset);
    void vote(const std::string& line);
    Outcome decide(const GedcomFileReader& reader);
    Outcome refuse(int firstLine, int secondLine);
    Outcome notGedcom();
    Outcome noTrailer();
    void openFailure(const std::filesystem::path& file) const;

    std::function<std::string(int)> languageLine_;
    std::function<void(std::string_view)> print_;
};

} // namespace kw
