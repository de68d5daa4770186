// The reader of a family record: its lines, the spouses and children, and
// the marriage record.

#include "gedcom/gedcom_family.h"

#include "common/error_trap.h"
#include "common/messages.h"
#include "common/options.h"
#include "common/text_positions.h"
#include "gedcom/gedcom_individual.h"
#include "gedcom/gedcom_passed_over.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/access_state.h"
#include "record/marriage_records.h"
#include "record/other_records.h"
#include "record/person_records.h"
#include "record/record_call.h"
#include "record/record_clear.h"

#include <algorithm>

namespace kw {

namespace {

constexpr const char* GEDCOM = "GEDCOM";
constexpr int MarriageOfMessage = 188;
constexpr int UnknownHusbandWord = 215;
constexpr int UnknownWifeWord = 216;
constexpr int UnknownChildWord = 218;
constexpr int UnknownIdWord = 219;
constexpr int16_t MaxSpouseSequence = 999;
// What the log lines of a family say before its spouses are known.
constexpr const char* NoHusbandText = " ";
constexpr const char* NoWifeText = "(not entered) ";
// Lines under a child that say how it relates to one of its parents, in capitals.
constexpr const char* RelationLines[] = {"2 _MREL STEP",  "2 _FREL STEP",  "2 _MREL FOSTER",
                                         "2 _FREL FOSTER", "2 _MREL OTHER", "2 _FREL OTHER"};
constexpr int16_t AdoptedRelation = 1;
constexpr int16_t StepRelation = 2;
constexpr int16_t FosterRelation = 3;
constexpr int16_t OtherRelation = 4;

std::string KeyOf(int32_t number)
{
    return number > 0 ? RSet(std::to_string(number), 7) : Space(7);
}

// The person of a HUSB, WIFE or CHIL line, when the database holds it.
struct LinkedPerson {
    int32_t number = 0;
    std::string id;
    bool found = false;
};

LinkedPerson FindLinkedPerson(GedcomImportRun& run, const GedcomLine& line)
{
    LinkedPerson person;
    person.id = line.pointer();
    if (person.id.empty())
        return person;
    person.number = run.Ids().LookUpPersonId(person.id);
    xcode = person.number;
    const int16_t quiet = QuietNotFound;
    QuietNotFound = 1;
    ReadCode();
    QuietNotFound = quiet;
    person.found = person.number > 0 && BtrStatus == B_OK;
    return person;
}

// "<who> <id>  <words> <line>": a person the family names is not in the database.
void LogUnknownPerson(GedcomImportRun& run, int word, const LinkedPerson& person, std::string_view line)
{
    std::string id = person.id;
    if (!id.empty() && id.front() == 'I')
        id.front() = ' ';
    run.LogLine(ShortWords[word] + " " + id + "  " + ShortWords[UnknownIdWord] + " " + std::string(line));
}

} // namespace

void ImportFamily(GedcomImportRun& run, GedcomRecordLines record)
{
    ProcTrace trace("-ImportFamily", GEDCOM);
    FamilyReader(run, record).Read();
}

// ---- Lines -----------------------------------------------------------------------------

FamilyReader::FamilyReader(GedcomImportRun& run, GedcomRecordLines record)
    : GedcomRecordReader(run, record, OwnerFamily), FamilyNumber(run.CurrentNumber),
      RelationFamilyKey(KeyOf(run.CurrentNumber))
{
}

void FamilyReader::PassOverLine(std::string_view line)
{
    PassOverFamilyLine(run_, line, NotMarriedFlag == 1);
}

bool FamilyReader::EndsFamily() const
{
    return Starts("1 CHEC") || Starts("0");
}

void FamilyReader::Read()
{
    run_.HusbandText = NoHusbandText;
    run_.WifeText = NoWifeText;
    ReadLinks();
    if (StoreMarriage()) {
        LinkChildren();
        ReadDetails();
    } else {
        LogWholeFamily();
    }
    run_.HusbandText = NoHusbandText;
    run_.WifeText = NoWifeText;
}

// ---- Spouses and children -------------------------------------------------------------

bool FamilyReader::IsLinkLine() const
{
    if (Starts("1 HUSB") || Starts("1HUSB") || Starts("1 WIFE") || Starts("1WIFE") || Starts("1 CHIL") ||
        Starts("1CHIL"))
        return true;
    const std::string upper = UCase(GedLine);
    for (const char* line : RelationLines) {
        if (upper == line)
            return true;
    }
    return upper.starts_with("2 _MREL ADOPT") || upper.starts_with("2 _FREL ADOPT");
}

void FamilyReader::ReadLinks()
{
    ProcTrace trace("-ReadFamilyLinks", GEDCOM);
    GoToLine(1);
    // Relation lines under an event or fact are not the last child's.
    bool inItem = false;
    for (; !AtEnd() && !EndsFamily(); NextLine()) {
        if (Starts("1"))
            inItem = OpensItem();
        if (Starts("1 HUSB") || Starts("1HUSB"))
            ReadSpouse(true);
        else if (Starts("1 WIFE") || Starts("1WIFE"))
            ReadSpouse(false);
        else if (Starts("1 CHIL") || Starts("1CHIL"))
            ReadChild();
        else if (!inItem && IsLinkLine())
            ReadChildRelation();
    }
    NoteRelation();
}

// A second HUSB (WIFE) line replaces the first.
void FamilyReader::ReadSpouse(bool husband)
{
    const LinkedPerson person = FindLinkedPerson(run_, lines_[pos_]);
    (husband ? run_.HusbandText : run_.WifeText) = Fixed(std::to_string(person.number), 7);
    if (!person.found)
        LogUnknownPerson(run_, husband ? UnknownHusbandWord : UnknownWifeWord, person, GedLine);
    (husband ? husbandKey_ : wifeKey_) = KeyOf(person.found ? person.number : 0);
}

void FamilyReader::ReadChild()
{
    NoteRelation();
    if (children_.size() >= static_cast<std::size_t>(MaxFamilyChildren)) {
        if (ChildLimitFamily != FamilyNumber) {
            LogChildLimit();
            ChildLimitFamily = FamilyNumber;
        }
        return;
    }
    const LinkedPerson person = FindLinkedPerson(run_, lines_[pos_]);
    if (!person.found) {
        LogUnknownPerson(run_, UnknownChildWord, person, GedLine);
        return;
    }
    relationChild_ = person.number;
    // A file whose persons carry too few parent-family lines is trusted by
    // its children lines instead.
    if (ChilCount > 2 * static_cast<int64_t>(FamcCount))
        childSteps_.push_back({.child = person.number, .fillSlot = true});
    children_.push_back(KeyOf(person.number));
}

// The relation lines belong to the child read last.
void FamilyReader::ReadChildRelation()
{
    const std::string upper = UCase(GedLine);
    const int16_t relation = upper.starts_with("2 _MREL ADOPT") || upper.starts_with("2 _FREL ADOPT") ? AdoptedRelation
                             : upper.ends_with("STEP")                                                 ? StepRelation
                             : upper.ends_with("FOSTER") ? FosterRelation
                                                         : OtherRelation;
    (upper.starts_with("2 _MREL") ? motherRelation_ : fatherRelation_) = relation;
}

// A pending relation is kept for the child it belongs to, to be stored with the family.
void FamilyReader::NoteRelation()
{
    if (fatherRelation_ == 0 && motherRelation_ == 0)
        return;
    if (relationChild_ != 0)
        childSteps_.push_back({.child = relationChild_, .father = fatherRelation_, .mother = motherRelation_});
    fatherRelation_ = 0;
    motherRelation_ = 0;
}

void FamilyReader::LogChildLimit()
{
    std::string text = MSG[MarriageOfMessage] + " " + run_.HusbandText + "& " + run_.WifeText + " " + GedLine +
                       "  Family has over the KW limit of 75 children.";
    if (ChildLimitNoteShown == 0) {
        text += "\r\nIf you have a problem with a REAL database with 76 children, notify Olwen Tolland";
        ChildLimitNoteShown = 1;
    }
    run_.LogLine(text);
    PreviousLine = GedLine;
}

// ---- The marriage record ----------------------------------------------------------------

// The first free sequence of each spouse that the file did not place; false
// when a spouse has all 999 taken.
bool FamilyReader::ChooseSequences(int32_t husband, int32_t wife, int16_t& husbandSeq, int16_t& wifeSeq)
{
    if (husband > 0 && husbandSeq == 0) {
        xcode = husband;
        NextHusbSeq();
        husbandSeq = HusbSeq;
    }
    if (wife > 0 && wifeSeq == 0) {
        xcode = wife;
        NextWifeSeq();
        wifeSeq = WifeSeq;
    }
    return husbandSeq <= MaxSpouseSequence && wifeSeq <= MaxSpouseSequence;
}

bool FamilyReader::StoreMarriage()
{
    ProcTrace trace("-StoreMarriage", GEDCOM);
    const int32_t husband = FieldNumber(husbandKey_);
    const int32_t wife = FieldNumber(wifeKey_);
    const GedcomIdMap::MarriageOrders orders = run_.Ids().MarriageOrderOf(lines_.front().xref);
    int16_t husbandSeq = static_cast<int16_t>(std::max(orders.husband, 0));
    int16_t wifeSeq = static_cast<int16_t>(std::max(orders.wife, 0));
    for (bool retried = false;; retried = true) {
        if (!ChooseSequences(husband, wife, husbandSeq, wifeSeq)) {
            if (SpouseLimitShown == 0) {
                ui().msgBox("Problem: more than 999 spouses for one person.\rIf you have a real database with a "
                            "problem, notify Olwen Tolland.",
                            vbOKOnly);
                SpouseLimitShown = 1;
            }
            return false;
        }
        // Built only now: the sequence searches read other marriages into MarrRec.
        ClearMarr();
        MarrRec.RecordNumber() = KeyOf(FamilyNumber);
        MarrRec.Husband() = KeyOf(husband);
        MarrRec.Wife() = KeyOf(wife);
        if (husband > 0 && husbandSeq > 0)
            MarrRec.HusbandSequence().setRight(std::to_string(husbandSeq));
        if (wife > 0 && wifeSeq > 0)
            MarrRec.WifeSequence().setRight(std::to_string(wifeSeq));
        for (std::size_t slot = 1; slot <= children_.size(); ++slot)
            MarrRec.Child(slot) = children_[slot - 1];
        MarrRec.DateAdded() = TodayStamp;
        MarrRec.DateAddedOrigin() = "2";
        MarrRec.DateChanged() = TodayStamp;
        MarrRec.DateChangedOrigin() = "2";
        KeyNumber = 0;
        FileAccess access = MainSet.access(DbFile::Marriage);
        access.dataLength = access.recordLength;
        const int16_t status = CallRecordManager(B_INSERT, access);
        if (status == B_OK)
            return true;
        if (status == B_DUPLICATE_KEY && !retried) {
            // A sequence the file gave is taken: both spouses take their first free one.
            husbandSeq = 0;
            wifeSeq = 0;
            continue;
        }
        ui().msgBox("error KWMARR.DT6  Add STAT=" + Str(static_cast<int64_t>(status)) + "\rHusband: " +
                        MarrRec.Husband().str() + "\rWife: " + MarrRec.Wife().str(),
                    vbOKOnly);
        return false;
    }
}

// The children's parent links and relation codes, in the order the family's lines gave them.
void FamilyReader::LinkChildren()
{
    ProcTrace trace("-LinkChildren", GEDCOM);
    for (const ChildStep& step : childSteps_) {
        if (!step.fillSlot) {
            RelationChild = step.child;
            RelationFamilyText = RelationFamilyKey;
            FatherRelation = step.father;
            MotherRelation = step.mother;
            ApplyChildRelation();
            continue;
        }
        xcode = step.child;
        ReadCode();
        if (BtrStatus == B_OK && TakeFreeParentSlot(RelationFamilyKey))
            UpdatePerson();
    }
}

// A family that could not be stored: every line of it is logged, so the
// user sees all that was not imported.
void FamilyReader::LogWholeFamily()
{
    for (std::size_t i = 1; i < lines_.size(); ++i)
        run_.LogLine(MSG[MarriageOfMessage] + " " + run_.HusbandText + "& " + run_.WifeText + " " + lines_[i].text);
}

} // namespace kw
