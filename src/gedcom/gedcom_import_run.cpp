#include "gedcom/gedcom_import_run.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/messages.h"
#include "record/name_forms.h"
#include "common/options.h"
#include "gedcom/gedcom_import_charset.h"
#include "gedcom/gedcom_import_tags.h"
#include "gedcom/gedcom_notes.h"
#include "common/import_log.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/access_state.h"
#include "record/btr_reports.h"
#include "record/key_texts.h"
#include "record/next_numbers.h"
#include "record/other_records.h"
#include "record/person_records.h"
#include "record/recovery_file.h"

#include <algorithm>

namespace kw {

namespace {

constexpr const char* GEDCOM = "GEDCOM";
// The highest person number a record can hold.
constexpr int32_t LastPersonNumber = 9999999;
// Gauge steps between two progress reports.
constexpr int GaugeInterval = 4;
// Families that count as one step of the gauge.
constexpr int64_t FamiliesPerGaugeStep = 4;
// Below this many families at the end the gauge is shown full.
constexpr int32_t SmallFamilyCount = 200;
// Lines logged by the run's header of GED.LST.
constexpr int64_t LogHeaderLines = 3;

bool IsLevelZero(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(' ');
    return first != std::string_view::npos && line[first] == '0';
}

// A record head names its kind after its id: "0 @I1@ INDI", also written
// without the blank ("0 @I1@INDI").
bool IsHeadOf(std::string_view line, std::string_view kind)
{
    const std::string joined = "@" + std::string(kind);
    const std::string spaced = "@ " + std::string(kind);
    const std::size_t at = line.find(joined);
    return (at != std::string_view::npos && at > 0) || line.find(spaced) != std::string_view::npos;
}

// The id between the first "@" of the line and the next one (or the line's end).
std::string HeadId(std::string_view line)
{
    const std::size_t at = line.find('@');
    if (at == std::string_view::npos)
        return {};
    const std::size_t close = line.find('@', at + 1);
    return std::string(line.substr(at + 1, close == std::string_view::npos ? std::string_view::npos : close - at - 1));
}

// Today's date for the log's first line: mm-dd-yyyy.
std::string LogDate()
{
    const std::string stamp = Left(TodayStamp, 8);
    return Mid(stamp, 5, 2) + "-" + Mid(stamp, 7, 2) + "-" + Left(stamp, 4);
}

// Reads the file record by record: a level-0 line and the lines below it.
class RecordCursor {
public:
    explicit RecordCursor(const std::filesystem::path& file,
                          std::size_t bufferSize = GedcomFileReader::SequentialBufferSize)
        : reader_(file, bufferSize)
    {
    }

    bool isOpen() const { return reader_.isOpen(); }
    // Moves to the next level-0 line; false at the end of the file.
    bool nextHead()
    {
        if (!have_)
            read();
        while (have_ && !IsLevelZero(line_))
            read();
        return have_;
    }
    const std::string& head() const { return line_; }
    int64_t headNumber() const { return number_; }
    // The head and every line below it (leading blanks removed); the cursor
    // stops at the next level-0 line.
    void collect(std::vector<std::pair<std::string, int64_t>>& lines)
    {
        lines.clear();
        lines.emplace_back(LTrim(line_), number_);
        while (read() && !IsLevelZero(line_))
            lines.emplace_back(LTrim(line_), number_);
    }
    // Passes the lines below the head over; calls watch on each.
    template <typename Watch> void skip(Watch watch)
    {
        while (read() && !IsLevelZero(line_))
            watch(line_);
    }
    void rewind()
    {
        reader_.seek(0);
        have_ = false;
    }
    // Continues at a record's head, counting lines from there.
    void seek(uint64_t offset)
    {
        reader_.seek(offset);
        have_ = false;
        number_ = 0;
    }

private:
    bool read()
    {
        have_ = reader_.readLine(line_);
        if (have_)
            ++number_;
        return have_;
    }

    GedcomFileReader reader_;
    std::string line_;
    int64_t number_ = 0;
    bool have_ = false;
};

} // namespace

struct GedcomImportRun::State {
    std::filesystem::path file;
    GedcomImportHandlers handlers;
    GedcomImportProgress* progress = nullptr;
    GedcomIdMap ids;
    GedcomLineConverter converter{GedcomWindows, DatabaseCodePageKind::Western1252};
    GedcomRecordIndex index;
    // Reads the indexed records, opened at the first one a run needs.
    std::unique_ptr<RecordCursor> indexedRecords;
    bool stop = false;
    bool writeFailed = false;
    int64_t GaugeCount = 0;
    int GaugeStep = 0;
    int64_t familiesRead = 0;
    int64_t loggedLines = 0;
    std::map<std::string, int64_t> passedOver;
    std::vector<int32_t> storedPersons;
    std::vector<std::pair<std::string, int64_t>> rawLines;
    std::vector<GedcomLine> lines;
};

namespace {

// How one pass over the records ended.
enum class PassEnd { Trailer, EndOfFile, Stopped };

} // namespace

void SetDefaultImportOptions()
{
    GedOptions.fill(0);
    GedOptions[1] = 22;
    GedOptions[7] = 18;
    GedOptions[8] = 20;
    GedOptions[10] = 21;
    GedOptions[12] = 24;
    GedOptions[13] = 22;
    GedOptions[15] = 18;
}

GedcomImportRun::GedcomImportRun(std::filesystem::path gedcomFile, GedcomImportHandlers handlers,
                                 GedcomImportProgress* progress)
    : state_(std::make_unique<State>())
{
    state_->file = std::move(gedcomFile);
    state_->handlers = std::move(handlers);
    state_->progress = progress;
}

GedcomImportRun::~GedcomImportRun() = default;

void GedcomImportRun::SetRecordIndex(GedcomRecordIndex index) { state_->index = std::move(index); }
GedcomIdMap& GedcomImportRun::Ids() { return state_->ids; }
void GedcomImportRun::LogLine(std::string_view text) { ImportLogLine(text); }
void GedcomImportRun::RequestStop() { state_->stop = true; }
bool GedcomImportRun::StopRequested() const { return state_->stop; }
int16_t GedcomImportRun::CharSet() const { return state_->converter.charSet(); }
int64_t GedcomImportRun::ChangedCharacterValues() const { return state_->converter.ChangedValues(); }

int64_t GedcomImportRun::LoggedLineCount() const { return state_->loggedLines; }
const std::map<std::string, int64_t>& GedcomImportRun::PassedOverRecords() const { return state_->passedOver; }
const std::vector<int32_t>& GedcomImportRun::StoredPersons() const { return state_->storedPersons; }

namespace {

// Lines of a record in the database's code page, split into their parts.
void ConvertRecordLines(GedcomLineConverter& converter, const std::vector<std::pair<std::string, int64_t>>& raw,
                        std::vector<GedcomLine>& lines)
{
    lines.clear();
    lines.reserve(raw.size());
    for (const auto& [text, number] : raw)
        lines.push_back(ParseGedcomLine(converter.ConvertGedcomLine(text, number), number));
}

void ShowNoTrailer()
{
    ui().beep();
    ui().msgBox("The gedcom file does not end with the line 0 TRLR", vbOKOnly);
    ui().msgBox("Please be sure the gedcom file is in one file, not two parts - see gedcom in manual.", vbOKOnly);
}

void WriteLogHeader(const std::filesystem::path& file)
{
    OpenImportLog();
    ImportLogLine(LogDate() + "   " + ShortWords[205] + " " + file.string());
    ImportLogLine(ShortWords[206] + "  " + DataPath);
    ImportLogLine(" ");
}

// Families that persons' lines pointed to but the file does not hold: those
// links lead nowhere, so the user is told which ones. (A family's lines that
// point to a missing person are logged by the family reader.)
void LogMissingFamilies(const std::vector<GedcomIdMap::MissingFamily>& missingFamilies)
{
    for (const GedcomIdMap::MissingFamily& missing : missingFamilies)
        ImportLogLine("Family not in file: @" + missing.id + "@ (number " + std::to_string(missing.number) + ")");
}

// Takes the family out of the person's parent families; a later one moves up
// into its slot. False when the person did not hold it.
bool DropParentFamily(PersonRecord& person, int32_t family)
{
    constexpr std::size_t slots = 2;
    for (std::size_t slot = 1; slot <= slots; ++slot) {
        if (person.ParentFamily(slot).isBlank() || FieldNumber(person.ParentFamily(slot).view()) != family)
            continue;
        for (std::size_t later = slot; later < slots; ++later) {
            person.ParentFamily(later) = person.ParentFamily(later + 1).str();
            person.ParentRelation(later) = person.ParentRelation(later + 1).str();
        }
        person.ParentFamily(slots) = "";
        person.ParentRelation(slots) = "";
        return true;
    }
    return false;
}

// A parent family that never came would leave its number on the persons that
// named it, and a family stored later under that number would gain them as
// children: the persons of this run lose those links.
void UnlinkMissingFamilies(const std::vector<GedcomIdMap::MissingFamily>& missing,
                           const std::vector<int32_t>& storedPersons)
{
    ProcTrace trace("-UnlinkMissingFamilies", GEDCOM);
    std::vector<int32_t> stored = storedPersons;
    std::sort(stored.begin(), stored.end());
    for (const GedcomIdMap::MissingFamily& family : missing) {
        for (const int32_t child : family.children) {
            if (!std::binary_search(stored.begin(), stored.end(), child))
                continue;
            xcode = child;
            ReadCode();
            if (BtrStatus == B_OK && DropParentFamily(PersonRec, family.number))
                UpdatePerson();
        }
    }
}

} // namespace

std::optional<std::vector<GedcomLine>> GedcomImportRun::ReadIndexedRecord(std::string_view id)
{
    const auto found = state_->index.find(std::string(id));
    if (found == state_->index.end())
        return std::nullopt;
    if (!state_->indexedRecords)
        state_->indexedRecords = std::make_unique<RecordCursor>(state_->file, GedcomFileReader::RecordBufferSize);
    RecordCursor& cursor = *state_->indexedRecords;
    cursor.seek(found->second);
    if (!cursor.nextHead())
        return std::nullopt;
    std::vector<std::pair<std::string, int64_t>> raw;
    cursor.collect(raw);
    std::vector<GedcomLine> lines;
    ConvertRecordLines(state_->converter, raw, lines);
    return lines;
}

// A GedcomImportRun's passes work through this helper, which sees the run's
// state and the public members the handlers share.
class GedcomImportPasses {
public:
    explicit GedcomImportPasses(GedcomImportRun& run) : run_(run), s_(*run.state_) {}

    PassEnd persons(RecordCursor& cursor)
    {
        while (cursor.nextHead()) {
            const std::string& head = cursor.head();
            if (LTrim(head).starts_with("0 TRLR"))
                return PassEnd::Trailer;
            if (LTrim(head).starts_with("0 EOF")) {
                ui().beep();
                ui().msgBox("error - this gedcom file was the old PAF 2.0 format", vbOKOnly);
                return PassEnd::Trailer;
            }
            if (IsHeadOf(head, "INDI")) {
                person(cursor);
            } else if (!passOver(cursor, true)) {
                return PassEnd::Trailer;
            }
            if (s_.stop)
                return PassEnd::Stopped;
        }
        return PassEnd::EndOfFile;
    }

    PassEnd families(RecordCursor& cursor)
    {
        run_.HusbandText = " ";
        run_.WifeText = "(not entered) ";
        while (cursor.nextHead()) {
            const std::string& head = cursor.head();
            if (LTrim(head).starts_with("0 TRLR"))
                return PassEnd::Trailer;
            if (s_.handlers.family && IsHeadOf(head, "FAM"))
                family(cursor);
            else
                cursor.skip([](const std::string&) {});
            if (s_.stop)
                return PassEnd::Stopped;
        }
        return PassEnd::EndOfFile;
    }

    PassEnd ReadGeneralToDos(RecordCursor& cursor)
    {
        while (cursor.nextHead()) {
            const std::string& head = cursor.head();
            if (LTrim(head).starts_with("0 TRLR"))
                return PassEnd::Trailer;
            if (head.starts_with("0 _TODO")) {
                cursor.collect(s_.rawLines);
                ConvertRecordLines(s_.converter, s_.rawLines, s_.lines);
                s_.handlers.generalToDo(run_, s_.lines);
            } else {
                cursor.skip([](const std::string&) {});
            }
            if (s_.stop)
                return PassEnd::Stopped;
        }
        return PassEnd::EndOfFile;
    }

private:
    // A record no handler of pass 1 takes; in pass 1 the kinds that pass 2
    // or nothing takes are counted. False when the header says the file was
    // written in a form the import cannot read.
    bool passOver(RecordCursor& cursor, bool firstPass)
    {
        const GedcomLine head = ParseGedcomLine(cursor.head(), cursor.headNumber());
        const bool laterPass = (head.tag == "FAM" && s_.handlers.family) ||
                               (head.tag == "_TODO" && s_.handlers.generalToDo);
        if (firstPass && head.tag != "HEAD" && !laterPass)
            ++s_.passedOver[head.tag];
        bool ftw = false;
        cursor.skip([&](const std::string& line) { ftw = ftw || LTrim(line).starts_with("1 SOURCE FTW"); });
        if (ftw) {
            ui().beep();
            ui().msgBox("When you create a gedcom file with FTW specify abbreviated tags and no indents ", vbOKOnly);
            return false;
        }
        return true;
    }

    void person(RecordCursor& cursor)
    {
        const std::string id = HeadId(cursor.head());
        const bool firstHead = s_.ids.ClaimPersonHead(id);
        run_.CurrentNumber = s_.ids.LookUpPersonId(id);
        run_.CurrentNumberText = Fixed(std::to_string(run_.CurrentNumber), 7);
        cursor.collect(s_.rawLines);
        // Lines after a "1 CHEC" line belong to no one.
        for (std::size_t i = 1; i < s_.rawLines.size(); ++i) {
            if (s_.rawLines[i].first.starts_with("1 CHEC")) {
                s_.rawLines.resize(i);
                break;
            }
        }
        ConvertRecordLines(s_.converter, s_.rawLines, s_.lines);
        if (!firstHead || !personNumberFree(run_.CurrentNumber)) {
            refuse(firstHead);
            return;
        }
        ClearPersonRecord();
        PersonRec.Sex() = "0";
        run_.FamsOrder = 1;
        if (s_.handlers.individual)
            s_.handlers.individual(run_, s_.lines);
        storePerson();
    }

    // The person's number can take a new record. New numbers are always free;
    // numbers kept from the file's ids may be taken or out of range.
    static bool personNumberFree(int32_t number)
    {
        if (number < 1 || number > LastPersonNumber)
            return false;
        if (KeepGedcomNumbers != 1)
            return true;
        const int16_t quiet = QuietNotFound;
        QuietNotFound = 1;
        xcode = number;
        ReadCode();
        QuietNotFound = quiet;
        return BtrStatus == B_KEY_NOT_FOUND;
    }

    // A person that cannot be stored: its lines go to the log, so that the
    // user sees what was not imported, and none of its lines is written.
    void refuse(bool firstHead)
    {
        if (firstHead) {
            ErrorFile = 1;
            BtrErr(B_DUPLICATE_KEY);
        }
        for (const GedcomLine& line : s_.lines)
            ImportLogLine("KW num: " + run_.CurrentNumberText + " " + line.text);
    }

    void storePerson()
    {
        xcode = ncode = run_.CurrentNumber;
        NumberToKey7();
        PersonRec.RecordNumber() = KeyText;
        MakeNameKeys();
        PersonRec.ShortNameKey() = NewShortNameKey;
        PersonRec.LongNameKey() = NewLongNameKey;
        PersonRec.DateAdded() = TodayStamp;
        PersonRec.DateAddedOrigin() = "2";
        PersonRec.DateChanged() = TodayStamp;
        PersonRec.DateChangedOrigin() = "2";
        LenPerson = static_cast<int16_t>(PersonRecord::Size);
        KeyNumber = 0;
        bInsertPerson();
        if (BtrStatus != B_OK) {
            // What the handlers wrote for this person must not stay behind.
            ErrorFile = 1;
            BtrErr(BtrStatus);
            s_.stop = true;
            s_.writeFailed = true;
            return;
        }
        s_.storedPersons.push_back(run_.CurrentNumber);
        advanceGauge(1);
    }

    void family(RecordCursor& cursor)
    {
        const std::string id = HeadId(cursor.head());
        s_.ids.ClaimFamilyHead(id);
        run_.CurrentNumber = s_.ids.LookUpFamilyId(id);
        run_.CurrentNumberText = Fixed(std::to_string(run_.CurrentNumber), 7);
        cursor.collect(s_.rawLines);
        if (run_.CurrentNumber < 1) {
            ui().beep();
            ui().msgBox(ShortWords[213], vbOKOnly);
            ui().msgBox(ShortWords[214] + " " + s_.rawLines.front().first, vbOKOnly);
            return;
        }
        ConvertRecordLines(s_.converter, s_.rawLines, s_.lines);
        s_.handlers.family(run_, s_.lines);
        // Families move the gauge by a quarter each.
        if (++s_.familiesRead % FamiliesPerGaugeStep == 0)
            advanceGauge(1);
    }

    void advanceGauge(int amount)
    {
        s_.GaugeCount += amount;
        if (++s_.GaugeStep <= GaugeInterval)
            return;
        s_.GaugeStep = 1;
        if (s_.progress)
            s_.progress->ShowProgress(GaugeScaled == 1 ? s_.GaugeCount / 100 : s_.GaugeCount);
    }

    GedcomImportRun& run_;
    GedcomImportRun::State& s_;
};

// Everything the previous run left is reset, whatever that run did.
void GedcomImportRun::InitImportRun()
{
    State& s = *state_;
    s.ids = GedcomIdMap();
    s.indexedRecords.reset();
    s.stop = false;
    s.writeFailed = false;
    s.GaugeCount = 0;
    s.GaugeStep = 0;
    s.familiesRead = 0;
    s.passedOver.clear();
    s.storedPersons.clear();
    WitnessLines.clear();
    WitnessPassNeeded = 0;
    MissingSourceQuiet = 0;
    LoadGedcomTags();
    s.converter = GedcomLineConverter(GedCharSetChoice, CurrentCodePageKind());
    FirstNewPerson = NCODEMAX;
    FirstNewSource = NextSourceNumber;
}

GedcomImportResult GedcomImportRun::Run()
{
    ProcTrace trace("-Gedcom Import", GEDCOM);
    State& s = *state_;
    InitImportRun();
    if (!PrepareNoteTextFolder())
        return GedcomImportResult::NoTextFolder;
    RecordCursor cursor(s.file);
    if (!cursor.isOpen()) {
        ui().msgBox("Error trying to open file: " + s.file.string(), vbOKOnly);
        return GedcomImportResult::CannotOpenFile;
    }
    WriteLogHeader(s.file);
    // GED.LST is closed however the run ends, and what it holds is counted first.
    struct LogCloser {
        int64_t& logged;
        ~LogCloser()
        {
            logged = ImportLogLineCount() - LogHeaderLines;
            CloseImportLog();
        }
    } logCloser{s.loggedLines};
    if (s.handlers.runStart)
        s.handlers.runStart(*this);

    GedcomImportResult result = GedcomImportResult::Completed;
    {
        RecordTransaction transaction;
        GedcomImportPasses passes(*this);
        PassEnd end = passes.persons(cursor);
        if (end == PassEnd::Trailer) {
            cursor.rewind();
            end = passes.families(cursor);
        }
        if (end == PassEnd::Trailer && s.handlers.afterFamilies)
            s.handlers.afterFamilies(*this);
        if (end == PassEnd::Trailer && s.handlers.generalToDo && !s.stop) {
            cursor.rewind();
            end = passes.ReadGeneralToDos(cursor);
        }
        if (end == PassEnd::Trailer) {
            if (WitnessPassNeeded == 1 && s.handlers.witnessPass && !s.stop)
                s.handlers.witnessPass(*this);
            const std::vector<GedcomIdMap::MissingFamily> missing = s.ids.MissingFamilies();
            LogMissingFamilies(missing);
            // Only a run that reads the families knows which ones never came.
            if (s.handlers.family)
                UnlinkMissingFamilies(missing, s.storedPersons);
        }
        if (end == PassEnd::EndOfFile) {
            ShowNoTrailer();
            result = GedcomImportResult::NoTrailer;
        } else if (s.writeFailed) {
            result = GedcomImportResult::WriteFailed;
        } else if (s.stop || end == PassEnd::Stopped) {
            result = GedcomImportResult::Stopped;
        } else if (!transaction.commit()) {
            result = GedcomImportResult::WriteFailed;
        }
    }
    if (result == GedcomImportResult::WriteFailed)
        ui().msgBox("The gedcom import stopped: the database could not be written.  Nothing of the file was kept.",
                    vbOKOnly);
    if (nmarrmax < SmallFamilyCount && s.progress)
        s.progress->ShowProgressComplete();
    if (result == GedcomImportResult::Completed)
        UpdateRecoveryFile();
    return result;
}

// The recovery file learns every person this run stored.
void GedcomImportRun::UpdateRecoveryFile()
{
    ProcTrace trace("-UpdateRecoveryFile", GEDCOM);
    if (RecoveryFileOpen != 1)
        return;
    // Persons kept under the numbers of their GEDCOM ids come in the file's order.
    std::vector<int32_t> persons = state_->storedPersons;
    std::sort(persons.begin(), persons.end());
    // A failed write ends the update and nothing more.
    SkippingErrors(trace, [&] { WriteRecoveryRecords(persons); });
}

} // namespace kw
