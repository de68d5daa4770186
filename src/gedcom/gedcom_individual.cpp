// The reader of an individual record: its dispatch, and the lines that link
// the person to families and other persons, the sex and the flag groups.

#include "gedcom/gedcom_individual.h"

#include "common/error_trap.h"
#include "common/text_positions.h"
#include "gedcom/gedcom_notes.h"
#include "gedcom/gedcom_objects.h"
#include "gedcom/gedcom_passed_over.h"
#include "gedcom/gedcom_sources.h"
#include "gedcom/gedcom_todo.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/access_state.h"
#include "record/addresses.h"
#include "record/other_records.h"
#include "record/citations_sources.h"
#include "record/person_records.h"

#include <array>

namespace kw {

namespace {

constexpr const char* GEDCOM = "GEDCOM";
constexpr std::size_t FlagGroups = 5;
constexpr int64_t FlagNameWidth = 120;
// The option entry that says whether person flag lines are imported.
constexpr std::size_t FlagsOption = 25;

// Relation codes of a child by its father's (row) and mother's (column)
// relation: natural, adopted, step, foster, other.
constexpr std::array<std::array<int, 5>, 5> RelationCodes = {{
    {0, 3, 5, 9, 10},
    {2, 1, 13, 14, 15},
    {4, 16, 6, 19, 20},
    {11, 17, 21, 7, 23},
    {12, 18, 22, 24, 8},
}};

bool IsSubLine(std::string_view line)
{
    const char level = CharAt(line, 1);
    return level == '2' || level == '3' || level == '4';
}

std::string KeyOf(int32_t number)
{
    return RSet(std::to_string(number), 7);
}

} // namespace

std::optional<std::string> PointerIdOf(std::string_view line, std::string_view errorHead)
{
    ProcTrace trace("-PointerIdOf", GEDCOM);
    const int64_t at = InStr(line, "@");
    if (at < 1) {
        ui().msgBox(std::string(errorHead) + "\r\n" + std::string(line), vbOKOnly);
        return std::nullopt;
    }
    const int64_t closing = InStr(line, "@", at + 1);
    if (closing == 0) {
        ui().msgBox("Error with gedcom line: " + std::string(line), vbOKOnly);
        return std::nullopt;
    }
    return Mid(line, at + 1, closing - at - 1);
}

// ---- Run ------------------------------------------------------------------------------

void StartIndividualImport(GedcomImportRun&)
{
    ProcTrace trace("-StartIndividualImport", GEDCOM);
    GedcomTagSeen = 0;
    PreviousLine.clear();
    GedFlagNames.fill(std::string());
    FatherRelation = 0;
    MotherRelation = 0;
    RelationChild = 0;
    RelationFamilyText.clear();
    StartSourceImport();
    StartCitationImport();
    StartNoteImport();
    StartObjectImport();
}

void ImportIndividual(GedcomImportRun& run, GedcomRecordLines record)
{
    ProcTrace trace("-ImportIndividual", GEDCOM);
    IndividualReader(run, record).Read();
}

// ---- Relation of a child ---------------------------------------------------------------

char ChildRelationCode(int father, int mother)
{
    if (father < 0 || father > 4 || mother < 0 || mother > 4)
        return '0';
    return static_cast<char>('0' + RelationCodes[static_cast<std::size_t>(father)][static_cast<std::size_t>(mother)]);
}

bool TakeFreeParentSlot(const std::string& family)
{
    for (std::size_t slot = 1; slot <= 2; ++slot) {
        if (PersonRec.ParentFamily(slot).isBlank()) {
            PersonRec.ParentFamily(slot) = family;
            return true;
        }
    }
    return false;
}

void ApplyChildRelation()
{
    ProcTrace trace("-ApplyChildRelation", GEDCOM);
    if (RelationChild != 0) {
        xcode = RelationChild;
        QuietNotFound = 1;
        ReadCode();
        QuietNotFound = 0;
        if (BtrStatus == B_OK) {
            const std::string code(1, ChildRelationCode(FatherRelation, MotherRelation));
            for (std::size_t slot = 1; slot <= 2; ++slot) {
                if (PersonRec.ParentFamily(slot) == RelationFamilyText) {
                    PersonRec.ParentRelation(slot) = code;
                    UpdatePerson();
                    break;
                }
            }
        }
    }
    FatherRelation = 0;
    MotherRelation = 0;
}

// ---- Lines -----------------------------------------------------------------------------

IndividualReader::IndividualReader(GedcomImportRun& run, GedcomRecordLines record)
    : GedcomRecordReader(run, record, OwnerPerson)
{
}

void IndividualReader::PassOverLine(std::string_view line)
{
    PassOverPersonLine(run_, line, PlaceNoteIgnored);
}

const IndividualReader::Handler IndividualReader::LinkHandlers[] = {
    {"1 FAMS", &IndividualReader::ReadSpouseFamily},
    {"1FAMS", &IndividualReader::ReadSpouseFamily},
    {"1 FAMC", &IndividualReader::ReadParentFamily},
    {"2 PEDI ADOPTED", &IndividualReader::ReadPedigree, true},
    {"2 PEDI FOSTER", &IndividualReader::ReadPedigree, true},
    {"1 SEX", &IndividualReader::ReadSex},
    {"1 ASSO", &IndividualReader::ReadAssociation},
};

const IndividualReader::Handler IndividualReader::LineHandlers[] = {
    {"1 NAME", &IndividualReader::ReadName},
    {"1 NOTE", &IndividualReader::ReadPersonNote},
    {"1 OBJE", &IndividualReader::ReadPersonObject},
    {"1 ADDR", &IndividualReader::ReadPersonAddress},
    {"", &IndividualReader::ReadPersonCitation},
    {"2 ALIA", &IndividualReader::ReadAliasLine},
    {"1 ALIA", &IndividualReader::ReadAliasLine},
    {"1 _TODO", &IndividualReader::ReadPersonToDos},
    {"1 TITL", &IndividualReader::ReadTitle},
    {"1 ", &IndividualReader::ReadEventOrFact},
    {"1 _FLGS", &IndividualReader::ReadFlags},
};

void IndividualReader::Read()
{
    NextLine();
    while (!AtEnd())
        Dispatch(DispatchFrom::Start);
}

// Judges the current line and leaves the next line to judge as the current one.
void IndividualReader::Dispatch(DispatchFrom from)
{
    if ((from == DispatchFrom::Start && HandleLine<IndividualReader>(LinkHandlers)) ||
        HandleLine<IndividualReader>(LineHandlers))
        return;
    PassOver();
    NextLine();
}

bool IndividualReader::ReadPersonNote()
{
    ImportNoteLevel1(NoteOfPerson);
    return true;
}

AddressOwner IndividualReader::PersonAddressOwner() const
{
    return AddressOwner{MailOwnerPerson, ownerNumber_, RTrim(PersonRec.FullName().view())};
}

bool IndividualReader::ReadPersonAddress()
{
    if (AddressStored)
        return false;
    ReadRecordAddress(AddressForm::RecordAddress, PersonAddressOwner());
    return true;
}

bool IndividualReader::ReadPersonObject()
{
    if (!ObjectsWanted())
        return false;
    ReadRecordObject();
    return true;
}

bool IndividualReader::ReadPersonCitation()
{
    if (!IsCitationLine(GedLine, 1))
        return false;
    // The run stores every person it hands over, so the person's number is final.
    MakeGedCitation(ReadCitationHere(), CitedPerson, ownerNumber_);
    return true;
}

bool IndividualReader::ReadPersonToDos()
{
    GoToLine(ImportPersonToDo(run_, lines_, pos_));
    return true;
}

// ---- Family links ------------------------------------------------------------------------

// The family is linked from its own record in the family pass; here only
// its place among the person's marriages is noted.
bool IndividualReader::ReadSpouseFamily()
{
    ProcTrace trace("-ReadSpouseFamily", GEDCOM);
    if (const auto id = PointerIdOf(GedLine, "ERROR IN   1 FAMS    LINE")) {
        run_.Ids().LookUpFamilyId(*id);
        run_.Ids().SetMarriageOrder(*id, CharAt(PersonRec.Sex().view(), 1), run_.FamsOrder);
    }
    ++run_.FamsOrder;
    NextLine();
    return true;
}

// The first two parent families; a third is not kept.
bool IndividualReader::ReadParentFamily()
{
    ProcTrace trace("-ReadParentFamily", GEDCOM);
    const auto id = PointerIdOf(GedLine, "ERROR IN   1 FAMC   LINE");
    if (id && TakeFreeParentSlot(KeyOf(run_.Ids().LookUpFamilyId(*id))))
        run_.Ids().NoteChildLink(*id, ownerNumber_);
    NextLine();
    return true;
}

// An adoption or fostering applies to the parent family read last.
bool IndividualReader::ReadPedigree()
{
    const std::string code = StartsUpper("2 PEDI ADOPTED") ? "1" : "7";
    for (std::size_t slot = 2; slot >= 1; --slot) {
        if (!PersonRec.ParentFamily(slot).isBlank()) {
            PersonRec.ParentRelation(slot) = code;
            break;
        }
    }
    NextLine();
    return true;
}

bool IndividualReader::ReadSex()
{
    char sex = CharAt(GedLine, 7);
    if (sex == 'M')
        sex = '1';
    else if (sex == 'F')
        sex = '2';
    else if (sex == 'U')
        sex = '0';
    PersonRec.Sex() = std::string(1, sex);
    NextLine();
    return true;
}

// ---- Associations --------------------------------------------------------------------------

// An association whose relation is a witness is kept as a witness line for
// the witness pass, which attaches it to the event or fact named by its
// "_EVN" id once every event is stored; the association's own sub-lines
// (its citations) follow it there.
bool IndividualReader::ReadAssociation()
{
    ProcTrace trace("-ReadAssociation", GEDCOM);
    const std::string assoLine = GedLine;
    NextLine();
    const int assoKind = Starts("2 TYPE INDI") ? 1 : Starts("2 TYPE FAM") ? 2 : 0;
    if (assoKind == 0) {
        if (!AtEnd())
            Dispatch(DispatchFrom::NameTest);
        return true;
    }
    const auto id = PointerIdOf(assoLine, "ERROR IN   1 ASSO    LINE");
    int32_t target = 0;
    if (id)
        target = assoKind == 1 ? run_.Ids().LookUpPersonId(*id) : run_.Ids().LookUpFamilyId(*id);
    NextLine();
    const bool witness = id && StartsUpper("2 RELA WITNESS");
    if (witness) {
        run_.WitnessLines.push_back("X" + Fixed(std::to_string(ownerNumber_), 8) + Str(assoKind) + "  " +
                                    Fixed(Str(static_cast<int64_t>(target)), 9) + RTrim(Mid(GedLine, 25)));
        run_.WitnessPassNeeded = 1;
    }
    // The relation line is taken whatever it says; a line of the person's
    // own level is not the association's.
    if (!IsSubLine(GedLine))
        return true;
    NextLine();
    while (IsSubLine(GedLine)) {
        if (witness)
            run_.WitnessLines.push_back(GedLine);
        NextLine();
    }
    return true;
}

// ---- Flags ------------------------------------------------------------------------------------

bool IndividualReader::ReadFlags()
{
    if (GedOptions[FlagsOption] != 1)
        return false;
    ProcTrace trace("-ReadFlags", GEDCOM);
    NextLine();
    while (!AtEnd() && TakeFlagLine())
        NextLine();
    return true;
}

// One line of a flag block; false when the line does not belong to it.
// A named group is matched by name against the groups this run already
// knows and otherwise takes the first free one of the five.
bool IndividualReader::TakeFlagLine()
{
    if (Starts("2 __FLAG_")) {
        const int group = static_cast<int>(Val(Mid(GedLine, 10, 1)));
        if (group >= 1 && group <= static_cast<int>(FlagGroups)) {
            const auto slot = static_cast<std::size_t>(group);
            PersonRec.Flag(slot) = "1";
            GedFlagNames[slot] = Trim(Mid(GedLine, 12, FlagNameWidth));
        }
        return true;
    }
    if (!Starts("2 __"))
        return false;
    const std::string name = Trim(Mid(GedLine, 5, FlagNameWidth));
    for (std::size_t slot = 1; slot <= FlagGroups; ++slot) {
        if (Trim(GedFlagNames[slot]).empty())
            GedFlagNames[slot] = name;
        if (GedFlagNames[slot] == name) {
            PersonRec.Flag(slot) = "1";
            return true;
        }
    }
    PassOver();
    return true;
}

} // namespace kw
