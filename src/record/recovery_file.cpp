#include "record/recovery_file.h"

#include "common/error_trap.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/main_window_view.h"
#include "common/messages.h"
#include "platform/btrieve.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/access_state.h"
#include "record/marriage_records.h"
#include "record/key_texts.h"
#include "record/next_numbers.h"
#include "record/open_close.h"
#include "record/person_records.h"
#include "record/record_call.h"
#include "record/record_ops.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";
constexpr const char* RecoveryFileName = "KWFIXFLE.SAV";
constexpr const char* SwitchedOffMarker = "norecov.kw";
constexpr std::uintmax_t BuiltFileLength = 120;
constexpr int16_t PathAccessError = 75;
constexpr int16_t FileNotFoundError = 53;
// Above these numbers of persons the user decides whether the build may take its time.
constexpr int32_t EnglishQuestionAbove = 200'000;
constexpr int32_t QuestionAbove = 20'000;
constexpr int ProgressStep = 1000;

// File number 69: the recovery file of the open database.
std::unique_ptr<RandomFile>& File69()
{
    static std::unique_ptr<RandomFile> file;
    return file;
}

std::filesystem::path RecoveryFilePath() { return FindFile(DataPath, RecoveryFileName); }

bool SwitchedOff()
{
    std::error_code error;
    for (const std::filesystem::path& folder : {std::filesystem::current_path(error), std::filesystem::path(DataPath)}) {
        const auto marker = FindExistingFile(folder, SwitchedOffMarker);
        if (marker && FileExists(*marker))
            return true;
    }
    return false;
}

// Opens (creating when missing) file 69; the run-time error number, 0 when it opened.
int16_t OpenFile69()
{
    try {
        File69() = std::make_unique<RandomFile>(RecoveryFilePath(), RecoveryRecord::Size);
        return 0;
    } catch (const std::exception& error) {
        File69().reset();
        return ErrorNumberOf(error);
    }
}

// An existing file is kept as it is, but must be writable for the savers.
void ReopenWritable()
{
    File69().reset();
    std::error_code ignored;
    std::filesystem::permissions(RecoveryFilePath(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, ignored);
    if (OpenFile69() != 0)
        RecoveryFileOpen = 0;
}

bool UserWantsBuild()
{
    if (LanguageFile == "ENGLISH.KWW" && NCODEMAX > EnglishQuestionAbove)
        return ui().msgBox("Do you want to create a recovery file to help in case of future file problems? "
                           "(This may take 25 minutes.)",
                           vbYesNo) == vbYes;
    if (NCODEMAX > QuestionAbove)
        return ui().msgBox(MSG[699] + " " + MSG[700], vbYesNo) == vbYes;
    return true;
}

void ShowProgress(int32_t person)
{
    const auto setVisible = [](bool visible) {
        OnMainWindow([&](MainWindowView& view) { view.setRecoveryLabelVisible(visible); });
        DoEvents();
    };
    if (person == 500)
        DoEvents();
    // The label blinks now and then so that a long build is seen to be alive.
    if (person == 2500 || person == 4500)
        setVisible(false);
    if (person == 2700 || person == 4700)
        setVisible(true);
    if (person % ProgressStep == 0) {
        OnMainWindow([&](MainWindowView& view) { view.setRecoveryLabelCaption(MSG[711] + std::to_string(person)); });
        DoEvents();
    }
}

// Right-aligned in the field, without the blanks of the stored number.
void SetNumber(FieldRef field, const std::string& number) { field.setRight(Trim(number)); }

// Marriages listed in a person's recovery record.
constexpr std::size_t RecoveryMarriages = 5;

// The person's number, name and sex, and the number of the first parent
// family; parents and marriages are filled by the caller.
RecoveryRecord RecordOfPerson(const PersonRecord& person)
{
    RecoveryRecord record;
    SetNumber(record.PersonNumber(), person.RecordNumber());
    record.Name() = Left(person.FullName().view(), 50);
    record.Sex() = person.Sex();
    SetNumber(record.ParentFamily(), person.ParentFamily(1));
    record.LineEnd() = "\r\n";
    return record;
}

void SetParents(RecoveryRecord& record, const MarriageRecord& family)
{
    SetNumber(record.Father(), family.Husband());
    SetNumber(record.Mother(), family.Wife());
}

// Every family of the database read once: its husband and wife by its
// number, and its number under the husband's and the wife's key (the person
// number as 7 characters and the sequence as 3), as the keyed reads of
// ReadMarr, ReadMarrHusband and ReadMarrWife would find them.
struct FamilyRoles {
    struct Parents {
        std::string husband;
        std::string wife;
    };
    std::unordered_map<int32_t, Parents> byNumber;
    std::unordered_map<std::string, std::string> byHusbandKey;
    std::unordered_map<std::string, std::string> byWifeKey;

    // The person's marriage numbers from sequence 1 on, up to the first
    // sequence missing in the person's role (ListMarriages), at most five.
    std::vector<std::string> marriagesOf(const PersonRecord& person) const
    {
        const std::string_view sex = person.Sex().view();
        const bool either = person.EitherRoleMark() == "1";
        const bool husband = either || sex == "1" || sex == "M";
        const bool wife = either || sex == "2" || sex == "F";
        std::vector<std::string> marriages;
        const std::string number = person.RecordNumber().str();
        for (int sequence = 1; sequence <= static_cast<int>(RecoveryMarriages); ++sequence) {
            const std::string key = number + RSet(std::to_string(sequence), 3);
            const std::string* found = nullptr;
            if (husband)
                found = lookUp(byHusbandKey, key);
            if (found == nullptr && wife)
                found = lookUp(byWifeKey, key);
            if (found == nullptr)
                break;
            marriages.push_back(*found);
        }
        return marriages;
    }

private:
    static const std::string* lookUp(const std::unordered_map<std::string, std::string>& keys, const std::string& key)
    {
        const auto it = keys.find(key);
        return it == keys.end() ? nullptr : &it->second;
    }
};

// The husband and wife keys leave out families with a blank person in that role.
void AddRoleKey(std::unordered_map<std::string, std::string>& keys, FieldRef person, FieldRef sequence,
                const std::string& familyNumber)
{
    if (!person.isBlank())
        keys.try_emplace(person.str() + sequence.str(), familyNumber);
}

FamilyRoles ReadFamilyRoles()
{
    FamilyRoles roles;
    FileAccess file = MainSet.access(DbFile::Marriage);
    KeyNumber = 0;
    for (int16_t op = B_GET_FIRST;; op = B_GET_NEXT) {
        file.dataLength = file.recordLength;
        if (CallRecordManager(op, file) != B_OK)
            break;
        const std::string number = MarrRec.RecordNumber().str();
        roles.byNumber[RoundHalfEven(Val(number))] = {MarrRec.Husband().str(), MarrRec.Wife().str()};
        AddRoleKey(roles.byHusbandKey, MarrRec.Husband(), MarrRec.HusbandSequence(), number);
        AddRoleKey(roles.byWifeKey, MarrRec.Wife(), MarrRec.WifeSequence(), number);
    }
    return roles;
}

void BuildRecoveryFile()
{
    QuietNotFound = 1;
    OnMainWindow([](MainWindowView& view) {
        view.setRecoveryLabelsVisible(true);
        view.setBusyPointer(true);
    });
    DoEvents();
    for (int32_t person = 1; person < NCODEMAX; ++person) {
        xcode = person;
        ShowProgress(person);
        try {
            ReadCode();
            if (BtrStatus == B_FILE_NOT_OPEN) {
                ui().msgBox("leaving recovery routine", vbOKOnly);
                break;
            }
            if (BtrStatus != B_OK) {
                // A number without a readable person keeps its own slot number,
                // not the number left in the buffer by the person read before.
                ClearPersonRecord();
                SetNumber(PersonRec.RecordNumber(), std::to_string(person));
            }
            WriteRecoveryRecord(person);
        } catch (const std::exception&) {
            ui().beep();
            RecoveryFileOpen = 0;
            break;
        }
    }
    QuietNotFound = 0;
    OnMainWindow([](MainWindowView& view) { view.setRecoveryLabelsVisible(false); });
}

void FinishRecoveryFile()
{
    OnMainWindow([](MainWindowView& view) { view.setBusyPointer(false); });
    DoEvents();
    RecoveryBuilding = 0;
    OnMainWindow([](MainWindowView& view) { view.setRecoveryLabelsVisible(false); });
}

} // namespace

void CreateRecoveryFile()
{
    ProcTrace trace("-CreateRecoveryFile", ALLNEEDW);
    RecoveryFileOpen = 0;
    // Without a complete database there is nothing to recover from.
    if (!FilesOpen || ReadOnlyState == 1 || ReadOnlyState == 2 || SwitchedOff())
        return;
    File69().reset();

    const int16_t error = OpenFile69();
    if (error != 0) {
        if (error != PathAccessError && error != FileNotFoundError)
            ui().msgBox("Error" + std::to_string(error) + " opening " + DataPath + RecoveryFileName, vbOKOnly);
        FinishRecoveryFile();
        return;
    }
    RecoveryFileOpen = 1;
    RecoveryBuilding = 1;

    std::error_code sizeError;
    const auto length = std::filesystem::file_size(RecoveryFilePath(), sizeError);
    if ((!sizeError && length >= BuiltFileLength) || NCODEMAX <= 1)
        ReopenWritable();
    else if (UserWantsBuild())
        BuildRecoveryFile();
    else
        RecoveryFileOpen = 0;
    FinishRecoveryFile();
}

void WriteRecoveryRecord(int32_t personNumber)
{
    ProcTrace trace("-WriteRecoveryRecord", ALLNEEDW);
    if (RecoveryFileOpen != 1 || !File69())
        return;
    RecoveryRecord record = RecordOfPerson(PersonRec);
    if (!PersonRec.ParentFamily(1).isBlank()) {
        xcode = RoundHalfEven(Val(PersonRec.ParentFamily(1).view()));
        ReadMarr();
        if (BtrStatus == B_OK)
            SetParents(record, MarrRec);
    }
    xcode = personNumber;
    ListMarriages();
    for (std::size_t k = 1; k <= RecoveryMarriages; ++k)
        SetNumber(record.Marriage(k), MarriageList[k]);
    File69()->put(personNumber, record.image());
}

void WriteRecoveryRecords(const std::vector<int32_t>& persons)
{
    ProcTrace trace("-WriteRecoveryRecords", ALLNEEDW);
    if (RecoveryFileOpen != 1 || !File69() || persons.empty())
        return;
    // The key number is the caller's again however this ends.
    struct KeyNumberKept {
        int16_t saved = KeyNumber;
        ~KeyNumberKept() { KeyNumber = saved; }
    } keyNumberKept;
    const FamilyRoles roles = ReadFamilyRoles();
    FileAccess file = MainSet.access(DbFile::Person);
    KeyNumber = 0;
    ncode = persons.front();
    NumberToKey7();
    SetKeyBuffer(file.keyBuffer, KeyText);
    auto wanted = persons.begin();
    for (int16_t op = B_GET_GE; wanted != persons.end(); op = B_GET_NEXT) {
        file.dataLength = file.recordLength;
        if (CallRecordManager(op, file) != B_OK)
            break;
        const int32_t number = RoundHalfEven(Val(PersonRec.RecordNumber().view()));
        while (wanted != persons.end() && *wanted < number)
            ++wanted;
        if (wanted == persons.end() || *wanted != number)
            continue;
        RecoveryRecord record = RecordOfPerson(PersonRec);
        if (!PersonRec.ParentFamily(1).isBlank()) {
            const auto family = roles.byNumber.find(RoundHalfEven(Val(PersonRec.ParentFamily(1).view())));
            if (family != roles.byNumber.end()) {
                SetNumber(record.Father(), family->second.husband);
                SetNumber(record.Mother(), family->second.wife);
            }
        }
        const std::vector<std::string> marriages = roles.marriagesOf(PersonRec);
        for (std::size_t k = 1; k <= marriages.size(); ++k)
            SetNumber(record.Marriage(k), marriages[k - 1]);
        File69()->put(number, record.image());
    }
}

} // namespace kw
