#pragma once
// The GEDCOM import run: reads a GEDCOM file that the pre-scan accepted and
// adds everything it holds to the open database as new records.
//
// The run reads the file record by record (a record is a level-0 line and
// every line up to the next level-0 line) in passes: persons first, then
// families, so that a family finds its persons by number. Each record goes to
// the handler of its kind; the run itself owns the reading, the character
// conversion of each line, the id map, the import log GED.LST, the storing of
// each person at the end of its record, and the progress count.
//
// Every write of the run happens inside one RecordTransaction: a run that
// fails or stops leaves the database as it was before it started.
//
// The run talks to the user only through the Ui service and a progress sink,
// so it runs without windows.

#include "gedcom/gedcom_import_id_map.h"
#include "gedcom/gedcom_import_reader.h"
#include "gedcom/gedcom_line.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

// ---- What the import window and its pre-scan hand to the run ----------------

// In one struct, so that they go back to their start values in one assignment.
struct GedcomRunInputState {
    // Character set of the file: 0 Windows, 1 ANSEL, 2 IBM PC (DOS), 3 UTF-8.
    int16_t GedCharSetChoice = 0;
    // 1 when dates in the file carry English month names that the language does not use.
    int16_t ConvertEnglishDates = 0;
    // 1: persons take the numbers written in their GEDCOM ids (empty database only).
    int16_t KeepGedcomNumbers = 0;
    // 1 when the file has "2 _MREL" or "2 _FREL" lines.
    int16_t HasChildRelationTags = 0;
    // Lines below level 0 with the tag FAMC, and with the tag CHIL.
    int32_t FamcCount = 0;
    int32_t ChilCount = 0;
    // 1 when the file has level-0 source records, and repository records before any source.
    int16_t HasSourceRecords = 0;
    int16_t HasRepoRecords = 0;
    // 0 undecided, 1 note records follow the line that points to them, 2 they stand elsewhere.
    int16_t NoteRecordMode = 0;
    // 0 no level-0 object records, 1 the header names a program that writes them
    // before use, 2 the file has them.
    int16_t ObjectFileMode = 0;
    // Option codes shared by the GEDCOM import and export windows (entries 1..60).
    // The run reads 1 and 3 (22: pictures and media), 10 (21: notes as internal
    // texts), 12 (18 skips the source records), 23 (1: a blank before a CONC
    // continuation) and 25 (1: person flag lines are imported).
    std::array<int16_t, 61> GedOptions{};
};

inline GedcomRunInputState GedcomRunInputs;

// The historic names.
inline auto& GedCharSetChoice = GedcomRunInputs.GedCharSetChoice;
inline auto& ConvertEnglishDates = GedcomRunInputs.ConvertEnglishDates;
inline auto& KeepGedcomNumbers = GedcomRunInputs.KeepGedcomNumbers;
inline auto& HasChildRelationTags = GedcomRunInputs.HasChildRelationTags;
inline auto& FamcCount = GedcomRunInputs.FamcCount;
inline auto& ChilCount = GedcomRunInputs.ChilCount;
inline auto& HasSourceRecords = GedcomRunInputs.HasSourceRecords;
inline auto& HasRepoRecords = GedcomRunInputs.HasRepoRecords;
inline auto& NoteRecordMode = GedcomRunInputs.NoteRecordMode;
inline auto& ObjectFileMode = GedcomRunInputs.ObjectFileMode;
inline auto& GedOptions = GedcomRunInputs.GedOptions;

// GedOptions as the import window sets them when no options were saved.
void SetDefaultImportOptions();
// 1 when the progress value is counted in hundreds.
inline int16_t GaugeScaled = 0;
// 1 while the import window is open.
inline int16_t GedcomInOpen = 0;
// Names of the five flag groups found in the file (entries 1..5).
inline std::array<std::string, 6> GedFlagNames;
// 1: no more notices about missing sources in this import (the missing-source
// box sets it; every run starts with 0).
inline int16_t MissingSourceQuiet = 0;

// ---- Progress -----------------------------------------------------------------

// Where the run reports its progress: the count of persons stored, then a
// quarter of the families (in hundreds when GaugeScaled is 1). The import
// window shows it in its gauge and lets window events run.
class GedcomImportProgress {
public:
    virtual ~GedcomImportProgress() = default;
    virtual void ShowProgress(int64_t value) = 0;
    // The run is over: the gauge shows full.
    virtual void ShowProgressComplete() = 0;
};

// ---- Record handlers ----------------------------------------------------------

class GedcomImportRun;

// The lines of one record: the level-0 head line first, then every line up to
// (not including) the next level-0 line. The lines are already in the
// database's code page.
using GedcomRecordLines = std::span<const GedcomLine>;

// Handles one record. The run has set its state for the record (for a person:
// CurrentNumber, CurrentNumberText, FamsOrder 1, and PersonRec cleared with
// the sex "0") and, for a person, stores PersonRec when the handler returns.
// The run hands a person record over only when that person can be stored, so
// the handler may write the person's events, facts, names and links at once.
using GedcomRecordHandler = std::function<void(GedcomImportRun& run, GedcomRecordLines record)>;
// A step of the run that is not tied to one record.
using GedcomRunStep = std::function<void(GedcomImportRun& run)>;

// The handlers of a run, by record kind and by stage. Records of a kind
// without a handler are passed over and counted (PassedOverRecords), not
// logged line by line.
struct GedcomImportHandlers {
    // Resets the handlers' own per-run state; called before the first pass.
    GedcomRunStep runStart;
    // Pass 1: level-0 INDI records.
    GedcomRecordHandler individual;
    // Pass 2: level-0 FAM records.
    GedcomRecordHandler family;
    // After pass 2: the relation codes of the last child, the to-do items.
    GedcomRunStep afterFamilies;
    // Pass 3: level-0 "_TODO" records, the to-do items of no person.
    GedcomRecordHandler generalToDo;
    // After everything else, when WitnessPassNeeded is 1.
    GedcomRunStep witnessPass;
};

// How a run ended.
enum class GedcomImportResult {
    Completed,      // every pass ran; the writes are committed
    NoTrailer,      // the file ended without "0 TRLR"; nothing was kept
    Stopped,        // a handler asked to stop, or the user said to; nothing was kept
    WriteFailed,    // a write or the commit failed; nothing was kept
    CannotOpenFile, // the GEDCOM file could not be read
    NoTextFolder,   // the folder for notes kept as text files is missing and was not made
};

class GedcomImportRun {
public:
    // progress may be null (no progress shown).
    GedcomImportRun(std::filesystem::path gedcomFile, GedcomImportHandlers handlers,
                    GedcomImportProgress* progress = nullptr);
    ~GedcomImportRun();
    GedcomImportRun(const GedcomImportRun&) = delete;
    GedcomImportRun& operator=(const GedcomImportRun&) = delete;

    // Where the note, object, source and repository records start (from the pre-scan).
    void SetRecordIndex(GedcomRecordIndex index);

    // Runs the import into the open database. GED.LST is written in DataPath
    // and closed before this returns.
    GedcomImportResult Run();

    // ---- After the run ----

    // Lines logged in GED.LST after its header.
    int64_t LoggedLineCount() const;
    // Lines whose characters the database's code page could not all hold;
    // each is one of the logged lines.
    int64_t ChangedCharacterValues() const;
    // Level-0 records that no handler took, by tag (HEAD and TRLR not counted).
    const std::map<std::string, int64_t>& PassedOverRecords() const;
    // Numbers of the persons stored, in the order they were stored.
    const std::vector<int32_t>& StoredPersons() const;

    // ---- For the handlers ----

    GedcomIdMap& Ids();
    // Appends one line to GED.LST.
    void LogLine(std::string_view text);
    // Ends the run after the current record; nothing of the run is kept.
    void RequestStop();
    bool StopRequested() const;
    // The character set of this run (0 Windows, 1 ANSEL, 2 IBM PC, 3 UTF-8).
    int16_t CharSet() const;
    // The lines of the level-0 record with this id (a note, object, source or
    // repository), converted as record lines are; nullopt when the file has none.
    std::optional<std::vector<GedcomLine>> ReadIndexedRecord(std::string_view id);

    // Number of the person (pass 1) or family (pass 2) being built, and the
    // number as digits left-aligned in 7 characters, for log lines.
    int32_t CurrentNumber = 0;
    std::string CurrentNumberText;
    // Position of the next "1 FAMS" line within the current person.
    int16_t FamsOrder = 1;
    // Husband and wife numbers of the family being read, for pass-2 log lines.
    std::string HusbandText;
    std::string WifeText;
    // NCODEMAX and NextSourceNumber when the run started.
    int32_t FirstNewPerson = 0;
    int32_t FirstNewSource = 0;
    // Witness lines collected for the witness pass; WitnessPassNeeded is 1 once there is one.
    std::vector<std::string> WitnessLines;
    int16_t WitnessPassNeeded = 0;

private:
    friend class GedcomImportPasses;
    void InitImportRun();
    void UpdateRecoveryFile();

    struct State;
    std::unique_ptr<State> state_;
};

} // namespace kw
