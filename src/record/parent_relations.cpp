#include "record/parent_relations.h"

#include "common/dates.h"
#include "common/error_trap.h"
#include "common/globals.h"
#include "common/messages.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/event_readers.h"
#include "record/key_texts.h"
#include "record/marriage_records.h"
#include "record/other_records.h"
#include "record/person_age.h"
#include "record/person_records.h"
#include "record/record_ops.h"

#include <array>
#include <optional>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";

// How a person stands to one parent, as far as the reports name it.
enum class Kin { None, Adopted, Step, Foster };

struct Relation {
    Kin father;
    Kin mother;
    int16_t phrase; // message of the pair; 0 none
};

// By relation code n = 0 to 24. "Other" parents get no word, and the pairs
// with a foster or other parent but no adoptive or step one get no phrase.
constexpr std::array<Relation, 25> Relations = {{
    {Kin::None, Kin::None, 0},            // 0  natural, natural
    {Kin::Adopted, Kin::Adopted, 7581},   // 1  adoptive, adoptive
    {Kin::Adopted, Kin::None, 7579},      // 2  adoptive, natural
    {Kin::None, Kin::Adopted, 7580},      // 3  natural, adoptive
    {Kin::Step, Kin::None, 7582},         // 4  step, natural
    {Kin::None, Kin::Step, 7583},         // 5  natural, step
    {Kin::Step, Kin::Step, 7584},         // 6  step, step
    {Kin::Foster, Kin::Foster, 7587},     // 7  foster, foster
    {Kin::None, Kin::None, 0},            // 8  other, other
    {Kin::None, Kin::Foster, 0},          // 9  natural, foster
    {Kin::None, Kin::None, 0},            // 10 natural, other
    {Kin::Foster, Kin::None, 0},          // 11 foster, natural
    {Kin::None, Kin::None, 0},            // 12 other, natural
    {Kin::Adopted, Kin::Step, 7579},      // 13 adoptive, step
    {Kin::Adopted, Kin::Foster, 7579},    // 14 adoptive, foster
    {Kin::Adopted, Kin::None, 7579},      // 15 adoptive, other
    {Kin::Step, Kin::Adopted, 7580},      // 16 step, adoptive
    {Kin::Foster, Kin::Adopted, 7580},    // 17 foster, adoptive
    {Kin::None, Kin::Adopted, 7580},      // 18 other, adoptive
    {Kin::Step, Kin::Foster, 7582},       // 19 step, foster
    {Kin::Step, Kin::None, 7582},         // 20 step, other
    {Kin::Foster, Kin::Step, 7583},       // 21 foster, step
    {Kin::None, Kin::Step, 7583},         // 22 other, step
    {Kin::Foster, Kin::None, 0},          // 23 foster, other
    {Kin::None, Kin::Foster, 0},          // 24 other, foster
}};

constexpr int FirstRelationCharacter = 48; // "0"

int RelationCodeOf(std::size_t parentFamily)
{
    const int n = static_cast<unsigned char>(PersonRec.ParentRelation(parentFamily).view()[0]) - FirstRelationCharacter;
    return (n < 0 || n >= static_cast<int>(Relations.size())) ? 0 : n;
}

// The relation of PersonRec to the parents of RelationFamily; code 0 when it
// is neither parent family 1 nor 2.
const Relation& CurrentRelation()
{
    for (std::size_t family = 1; family <= 2; ++family)
        if (FieldNumber(PersonRec.ParentFamily(family).view()) == RelationFamily)
            return Relations[static_cast<std::size_t>(RelationCodeOf(family))];
    return Relations[0];
}

std::string Enclosed(const std::string& text)
{
    const double style = Val(RelationStyle);
    if (style == 1 || style == 2)
        return "(" + text + ")";
    if (style == 3 || style == 4)
        return "[" + text + "]";
    return {};
}

void TakeKinWord(Kin kin)
{
    switch (kin) {
    case Kin::None:
        return;
    case Kin::Adopted:
        RelationWord = Enclosed(LCase(MSG[951]));
        break;
    case Kin::Step:
        RelationWord = Enclosed(LCase(MSG[952]));
        break;
    case Kin::Foster:
        RelationWord = Enclosed(LCase(MSG[953]));
        break;
    }
    // The tree chart has room for one letter only.
    if (ReportKind == "T")
        RelationWord = std::string(1, kin == Kin::Adopted ? 'A' : kin == Kin::Step ? 'S' : 'F');
}

// ---- The living test -------------------------------------------------------------

constexpr int MarriagesLooked = 10;
constexpr int ChildrenLooked = 20;
constexpr int YearsBetweenGenerations = 20;

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

// The age today of a person by birth date (a death date does not count), or
// nothing when the person cannot be read or has no birth date.
std::optional<int> AgeByBirthDate(int32_t person)
{
    xcode = person;
    ReadCode();
    if (BtrStatus != B_OK)
        return std::nullopt;
    ReadPersonEvents();
    if (IsBlank(PersonRec.PrincipalDate(1).view()))
        return std::nullopt;
    PersonRec.PrincipalDate(4) = "";
    ComputeAge();
    return PersonAge;
}

// True when the relative's age decides the test (2 to 999 years); MayBeLiving
// is then set by the limit for that kind of relative.
bool JudgedBy(int32_t relative, int32_t limit)
{
    if (relative <= 0)
        return false;
    const std::optional<int> age = AgeByBirthDate(relative);
    if (!age || *age < 2 || *age >= 1000)
        return false;
    MayBeLiving = *age < limit ? 1 : 0;
    return true;
}

// Reads the marriage whose key text is given; false when it cannot be read.
bool ReadMarriageByKeyText(const std::string& keyText)
{
    KeyText = keyText;
    KeyToNumber();
    xcode = ncode;
    ReadMarr();
    return BtrStatus == B_OK;
}

// The partner of the person under test in MarrRec: by the person's sex, and
// never the person under test itself (who may stand in either role).
int32_t SpouseOf(const std::string& sex)
{
    const int32_t husband = FieldNumber(MarrRec.Husband().view());
    const int32_t wife = FieldNumber(MarrRec.Wife().view());
    const bool male = sex == "1" || sex == ShortWords[10];
    const int32_t spouse = male ? wife : husband;
    return spouse == LivingTestPerson ? (male ? husband : wife) : spouse;
}

bool JudgedByChildren()
{
    for (std::size_t child = 1; child <= ChildrenLooked; ++child) {
        const int32_t number = FieldNumber(ChildList[child]);
        if (number > 0 && JudgedBy(number, AgeLimit - YearsBetweenGenerations))
            return true;
    }
    return false;
}

// Spouses and children of the first ten marriages, in that order.
bool JudgedByFamilies(const std::string& sex)
{
    xcode = LivingTestPerson;
    ListMarriages();
    // Reading a missing relative blanks MarriageList; the later marriages
    // must still be looked at.
    const std::vector<std::string> marriages(MarriageList.begin() + 1, MarriageList.begin() + 1 + MarriagesLooked);
    for (const std::string& marriage : marriages) {
        if (IsBlank(marriage) || !ReadMarriageByKeyText(marriage))
            continue;
        CopyChildList();
        if (JudgedBy(SpouseOf(sex), AgeLimit) || JudgedByChildren())
            return true;
    }
    return false;
}

void JudgeByParents(const std::string& parentFamily)
{
    if (IsBlank(parentFamily) || !ReadMarriageByKeyText(parentFamily))
        return;
    const int32_t mother = FieldNumber(MarrRec.Wife().view());
    if (!JudgedBy(FieldNumber(MarrRec.Husband().view()), AgeLimit + YearsBetweenGenerations))
        JudgedBy(mother, AgeLimit + YearsBetweenGenerations);
}

} // namespace

void FatherRelationWord()
{
    ProcTrace trace("-FatherRelationWord", ALLNEEDW);
    RelationWord.clear();
    TakeKinWord(CurrentRelation().father);
}

void MotherRelationWord()
{
    ProcTrace trace("-MotherRelationWord", ALLNEEDW);
    RelationWord.clear();
    TakeKinWord(CurrentRelation().mother);
}

void ParentRelationText()
{
    ProcTrace trace("-ParentRelationText", ALLNEEDW);
    RelationWord.clear();
    const int16_t phrase = CurrentRelation().phrase;
    if (phrase != 0)
        RelationWord = Enclosed(MSG[static_cast<std::size_t>(phrase)]);
}

void CheckLivingRelatives()
{
    ProcTrace trace("-CheckLivingRelatives", ALLNEEDW);
    MayBeLiving = 0;
    const std::string sex = PersonRec.Sex().str();
    const std::string parentFamily = PersonRec.ParentFamily(1).str();
    if (!JudgedByFamilies(sex))
        JudgeByParents(parentFamily);
}

} // namespace kw
