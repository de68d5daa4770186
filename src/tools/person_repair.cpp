#include "tools/person_repair.h"

#include "common/error_trap.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/language_file.h"
#include "common/main_window_view.h"
#include "common/messages.h"
#include "record/name_forms.h"
#include "common/options.h"
#include "platform/btrieve.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/access_state.h"
#include "record/key_texts.h"
#include "record/next_numbers.h"
#include "record/person_records.h"
#include "record/recovery_file.h"
#include "tools/maintenance.h"

#include <QScopedValueRollback>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace kw {

namespace {

constexpr const char* KWMAIN = "KWMAIN";

// ---- The texts of the add-back command ---------------------------------------------

// Lines 3918 to 3928 of the language file.
class AddBackTexts {
public:
    explicit AddBackTexts(std::vector<std::string> lines) : lines_(std::move(lines)) { lines_.resize(11); }
    const std::string& line(int number) const { return lines_[static_cast<std::size_t>(number - FirstLine)]; }
    std::string prompt() const { return line(3918) + " " + line(3919); }
    std::string explanation() const { return line(3920) + " " + line(3921); }
    std::string everyNumberWord() const { return line(3922).empty() ? "ALL" : line(3922); }
    std::string recreatedName() const { return line(3926).empty() ? "available" : line(3926); }
    std::string closing() const { return line(3925) + "\r" + line(3927) + " " + line(3928); }

private:
    static constexpr int FirstLine = 3918;
    std::vector<std::string> lines_;
};

AddBackTexts ReadAddBackTexts()
{
    BlockRules rules;
    rules.missing = BlockRules::Missing::Beep;
    rules.damaged = BlockRules::Damaged::English;
    rules.shortFile = BlockRules::Short::English;
    const std::optional<WindowBlock> block = ReadWindowBlock(LanguageBlockOf("KWMain"), rules);
    return AddBackTexts(block ? block->lines : std::vector<std::string>{});
}

// ---- Re-creating one number --------------------------------------------------------

void PrepareInsertOfPerson()
{
    LenPerson = static_cast<int16_t>(PersonRecord::Size);
    KeyNumber = 0;
    KeyLenPerson = KeyBufferSize;
}

// Stores an empty person under the number in xcode; false (after the
// record manager's report) when it could not be stored.
bool RecreatePersonNumber(const AddBackTexts& texts)
{
    ClearPersonRecord();
    ncode = xcode;
    NumberToKey7();
    PersonRec.FullName() = texts.recreatedName();
    PrepareInsertOfPerson();
    PersonRec.RecordNumber() = KeyText;
    MakeNameKeys();
    PersonRec.ShortNameKey() = NewShortNameKey;
    PersonRec.LongNameKey() = NewLongNameKey;
    PersonRec.DateAdded() = TodayStamp;
    PersonRec.DateChanged() = TodayStamp;
    PersonRec.DateAddedOrigin() = "1";
    PersonRec.DateChangedOrigin() = "1";
    bInsertPerson();
    if (BtrStatus == B_OK)
        return true;
    ReportFileFailure(DbFile::Person);
    return false;
}

void ShowNumberBeingRecreated(int32_t number)
{
    OnMainWindow([number](MainWindowView& view) {
        view.setControlCaption("Label17", -1, std::to_string(number));
        view.setControlVisible("Label17", -1, true);
    });
    DoEvents();
}

void AddBackEveryDeletedNumber(const AddBackTexts& texts)
{
    QuietNotFound = 1;
    for (int32_t number = 1; number < NCODEMAX; ++number) {
        xcode = number;
        ReadCode();
        if (BtrStatus != B_KEY_NOT_FOUND)
            continue;
        ShowNumberBeingRecreated(number);
        xcode = number;
        if (!RecreatePersonNumber(texts))
            return;
    }
    ui().msgBox(texts.closing(), vbOKOnly);
}

// Re-creates the one number asked for; false when the command ends.
bool AddBackOneNumber(const AddBackTexts& texts, const std::string& answer)
{
    const double value = Val(answer);
    const int32_t number = value > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                                        : RoundHalfEven(value);
    if (number < 1)
        return false;
    if (number > NCODEMAX - 1) {
        ui().msgBox(texts.line(3923), vbOKOnly);
        return false;
    }
    QuietNotFound = 1;
    xcode = number;
    ReadCode();
    if (BtrStatus == B_OK) {
        ui().msgBox(texts.line(3924) + " " + PersonRec.FullName().str(), vbOKOnly);
        return false;
    }
    if (BtrStatus != B_KEY_NOT_FOUND) {
        ui().msgBox("Error  STAT=" + Str(static_cast<int>(BtrStatus)), vbOKOnly);
        return false;
    }
    return RecreatePersonNumber(texts);
}

void AskForNumbersToAddBack(const AddBackTexts& texts)
{
    for (;;) {
        ReturnText = Trim(ui().inputBox(texts.prompt()).value_or(""));
        if (ReturnText.empty())
            return;
        if (UCase(ReturnText) == UCase(texts.everyNumberWord())) {
            AddBackEveryDeletedNumber(texts);
            return;
        }
        if (!AddBackOneNumber(texts, ReturnText))
            return;
    }
}

// ---- Blanking the surnames and sort names ---------------------------------------

bool ConfirmBlanking()
{
    ShowBackupReminder();
    if (ui().msgBox(MSG[447] + " " + MSG[448] + "\r" + MSG[449] + "\r" + MSG[450], vbYesNo) != vbYes)
        return false;
    return ui().msgBox(MSG[452] + " " + MSG[453] + "\r" + MSG[454] + " " + MSG[455], vbYesNo) == vbYes;
}

// ---- The recovery file ---------------------------------------------------------------

// Stores the person of one recovery record when the person file lacks it.
void RecoverPerson(const RecoveryRecord& recovered, int32_t number)
{
    xcode = number;
    ReadCode();
    if (BtrStatus == B_OK)
        return;
    ClearPersonRecord();
    // The buffer still holds the last person read; a rebuilt person gets its
    // name keys only when it is next saved.
    PersonRec.ShortNameKey() = "";
    FillRecoveredPersonDefaults();
    ncode = number;
    NumberToKey7();
    PersonRec.RecordNumber() = KeyText;
    if (!Trim(recovered.Name().view()).empty()) {
        PersonRec.FullName() = recovered.Name().view();
        PersonRec.Sex() = recovered.Sex().view();
    }
    PersonRec.ParentFamily(1).setRight(Trim(recovered.ParentFamily().view()));
    bInsertPerson();
    if (BtrStatus != B_OK && BtrStatus != B_DUPLICATE_KEY)
        ui().msgBox("fix sav nstat = " + Str(static_cast<int>(BtrStatus)), vbOKOnly);
}

} // namespace

void AddBackMNU_Click()
{
    const AddBackTexts texts = ReadAddBackTexts();
    ReportKind = "addback";
    ui().msgBox(texts.explanation(), vbOKOnly);
    {
        const QScopedValueRollback quiet(QuietNotFound);
        AskForNumbersToAddBack(texts);
    }
    OnMainWindow([](MainWindowView& view) { view.setControlVisible("Label17", -1, false); });
    FindNextNumbers();
}

void blankmnu_Click()
{
    if (!ConfirmBlanking())
        return;
    const QScopedValueRollback quiet(QuietNotFound, int16_t{1});
    for (int32_t number = 1; number < NCODEMAX; ++number) {
        xcode = number;
        ReadCode();
        if (BtrStatus != B_OK)
            continue;
        if (Trim(PersonRec.SortName().view()).empty() && Trim(PersonRec.Surname().view()).empty())
            continue;
        PersonRec.SortName() = "";
        PersonRec.Surname() = "";
        UpdatePerson();
    }
    ui().msgBox("Done.  You need to pick File, Quality check next.", vbOKOnly);
}

void rebuildkwperson_Click()
{
    const std::optional<std::filesystem::path> path = FindExistingFile(DataPath, "kwfixfle.sav");
    if (!path) {
        ui().msgBox("kwfixfle.sav does not exist", vbOKOnly);
        ui().msgBox("done", vbOKOnly);
        return;
    }
    ui().msgBox("start this with an empty kwperson.dt6 file", vbOKOnly);
    const QScopedValueRollback quiet(QuietNotFound, int16_t{1});
    // Read whole: the open database keeps writing the file while persons are stored.
    const FileImage recoveryFile(*path);
    const int32_t count =
        RoundHalfEven(static_cast<double>(recoveryFile.size()) / static_cast<double>(RecoveryRecord::Size));
    RecoveryRecord recovered;
    for (int32_t number = 1; number <= count; ++number) {
        recovered.setImage(recoveryFile.record(RecoveryRecord::Size, number));
        if (Val(recovered.PersonNumber().view()) == number)
            RecoverPerson(recovered, number);
    }
    // Persons may now stand above the next free number, which new persons would collide with.
    FindNextNumbers();
    ui().msgBox("done", vbOKOnly);
}

void FillRecoveredPersonDefaults()
{
    ProcTrace trace("-FillRecoveredPersonDefaults", KWMAIN);
    PersonRec.FullName() = "name missing";
    PersonRec.Sex() = "0";
    PrepareInsertOfPerson();
    PersonRec.DateAdded() = TodayStamp;
    PersonRec.DateChanged() = TodayStamp;
    PersonRec.DateAddedOrigin() = "1";
    PersonRec.DateChangedOrigin() = "1";
    for (std::size_t set = 1; set <= 2; ++set) {
        PersonRec.ParentFamily(set) = "";
        PersonRec.ParentRelation(set) = "";
    }
    PersonRec.EndMark() = "*";
}

} // namespace kw
