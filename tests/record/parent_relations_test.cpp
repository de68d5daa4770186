#include "record/parent_relations.h"

#include "common/globals.h"
#include "common/messages.h"
#include "common/options.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/other_records.h"
#include "record/person_records.h"
#include "support/fixture_builder.h"

#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kw {
namespace {

// ---- Relation words ---------------------------------------------------------------------

class RelationWordTest : public ::testing::Test {
protected:
    RelationWordTest()
    {
        MSG[951] = "Adopted";
        MSG[952] = "STEP";
        MSG[953] = "Foster";
        const char* phrases[] = {"adopted by father", "adopted by mother", "adopted", "father is stepfather",
                                 "mother is stepmother", "parents are stepparents", "father is foster father",
                                 "mother is foster mother", "parents are foster parents"};
        for (int i = 0; i < 9; ++i)
            MSG[static_cast<std::size_t>(7579 + i)] = phrases[i];
        PersonRec.clear();
        PersonRec.ParentFamily(1) = "     11";
        PersonRec.ParentFamily(2) = "     12";
        PersonRec.ParentFamily(3) = "     13";
        RelationFamily = 11;
        RelationStyle = "3";
        ReportKind.clear();
    }
    ~RelationWordTest() override { ReportKind.clear(); }

    struct Words {
        std::string father, mother, pair;
        bool operator==(const Words&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Words& w)
        {
            return out << '"' << w.father << "\" \"" << w.mother << "\" \"" << w.pair << '"';
        }
    };
    static Words AllWords()
    {
        Words words;
        FatherRelationWord();
        words.father = RelationWord;
        MotherRelationWord();
        words.mother = RelationWord;
        ParentRelationText();
        words.pair = RelationWord;
        return words;
    }
};

TEST_F(RelationWordTest, EveryRelationCodeGivesItsWordsAndPhrase)
{
    const std::string A = "[adopted]", S = "[step]", F = "[foster]";
    const std::string byFather = "[adopted by father]", byMother = "[adopted by mother]";
    const std::string stepfather = "[father is stepfather]", stepmother = "[mother is stepmother]";
    const struct {
        const char* father;
        const char* mother;
        std::string pair;
    } table[25] = {
        {"", "", ""},                      // 0
        {"A", "A", "[adopted]"},           // 1
        {"A", "", byFather},               // 2
        {"", "A", byMother},               // 3
        {"S", "", stepfather},             // 4
        {"", "S", stepmother},             // 5
        {"S", "S", "[parents are stepparents]"},    // 6
        {"F", "F", "[parents are foster parents]"}, // 7
        {"", "", ""},                      // 8
        {"", "F", ""},                     // 9
        {"", "", ""},                      // 10
        {"F", "", ""},                     // 11
        {"", "", ""},                      // 12
        {"A", "S", byFather},              // 13
        {"A", "F", byFather},              // 14
        {"A", "", byFather},               // 15
        {"S", "A", byMother},              // 16
        {"F", "A", byMother},              // 17
        {"", "A", byMother},               // 18
        {"S", "F", stepfather},            // 19
        {"S", "", stepfather},             // 20
        {"F", "S", stepmother},            // 21
        {"", "S", stepmother},             // 22
        {"F", "", ""},                     // 23
        {"", "F", ""},                     // 24
    };
    const auto word = [&](const char* kind) {
        const std::string k = kind;
        return k == "A" ? A : k == "S" ? S : k == "F" ? F : std::string();
    };
    for (std::size_t family : {1u, 2u}) {
        RelationFamily = family == 1 ? 11 : 12;
        for (int n = 0; n < 25; ++n) {
            PersonRec.ParentRelation(family) = std::string(1, static_cast<char>(48 + n));
            const Words expected{word(table[n].father), word(table[n].mother), table[n].pair};
            EXPECT_EQ(AllWords(), expected) << "code " << n << " in parent family " << family;
        }
    }
}

TEST_F(RelationWordTest, TheStyleChoosesTheBrackets)
{
    PersonRec.ParentRelation(1) = "="; // adoptive father, stepmother
    const struct {
        const char* style;
        Words expected;
    } cases[] = {
        {"1", {"(adopted)", "(step)", "(adopted by father)"}},
        {"2", {"(adopted)", "(step)", "(adopted by father)"}},
        {"3", {"[adopted]", "[step]", "[adopted by father]"}},
        {" 4", {"[adopted]", "[step]", "[adopted by father]"}},
        {"0", {"", "", ""}},
        {"5", {"", "", ""}},
        {"", {"", "", ""}},
    };
    for (const auto& c : cases) {
        RelationStyle = c.style;
        EXPECT_EQ(AllWords(), c.expected) << "style \"" << c.style << "\"";
    }
}

TEST_F(RelationWordTest, TheTreeChartGetsLettersWhateverTheStyle)
{
    ReportKind = "T";
    const struct {
        const char* code;
        const char* style;
        Words expected;
    } cases[] = {
        {"7", "0", {"F", "F", ""}},
        {"7", "1", {"F", "F", "(parents are foster parents)"}},
        {"=", "3", {"A", "S", "[adopted by father]"}},
    };
    for (const auto& c : cases) {
        PersonRec.ParentRelation(1) = c.code;
        RelationStyle = c.style;
        EXPECT_EQ(AllWords(), c.expected) << "code " << c.code << " style " << c.style;
    }
}

TEST_F(RelationWordTest, OtherFamiliesAndCharactersGiveNoWord)
{
    PersonRec.ParentRelation(3) = "1";
    RelationFamily = 13;
    EXPECT_EQ(AllWords(), Words{}) << "parent family 3 is not looked at";

    RelationFamily = 11;
    for (const char* code : {" ", "I", "z", "/", "\xC0"}) {
        PersonRec.ParentRelation(1) = code;
        EXPECT_EQ(AllWords(), Words{}) << "relation \"" << code << "\"";
    }
}

TEST_F(RelationWordTest, ThePhraseKeepsTheLetterCaseOfTheMessageTable)
{
    MSG[7579] = "Adopted By Father";
    PersonRec.ParentRelation(1) = "2";
    ParentRelationText();
    EXPECT_EQ(RelationWord, "[Adopted By Father]");
}

// ---- The living test ---------------------------------------------------------------------

int ThisYear()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

class LivingTest : public test::FixtureDatabaseTest {
protected:
    static constexpr int32_t Subject = 1;

    LivingTest() : savedFormat_(DateFormat), savedMonths_(MonthNames)
    {
        DateFormat = 2;
        MonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";
        AgeLimit = 100;
    }
    ~LivingTest() override
    {
        DateFormat = savedFormat_;
        MonthNames = savedMonths_;
    }

    // A relative born on 1 January `age` years ago (so exactly that old all
    // year); no age: no birth date.
    void AddRelative(int32_t number, const std::string& sex, std::optional<int> age = std::nullopt)
    {
        auto relative = fx.person("Relative");
        relative.number(number).sex(sex);
        if (age)
            relative.born("01 Jan " + std::to_string(ThisYear() - *age));
    }

    // The person under test in PersonRec, then the test.
    int16_t Check(const std::string& sex = "1")
    {
        xcode = Subject;
        ReadCode();
        EXPECT_EQ(BtrStatus, 0);
        PersonRec.Sex() = sex;
        LivingTestPerson = Subject;
        CheckLivingRelatives();
        return MayBeLiving;
    }

    void AddSubject() { fx.person("Subject").number(Subject).male(); }

private:
    int16_t savedFormat_;
    std::string savedMonths_;
};

TEST_F(LivingTest, TheFirstSpouseWithABirthDateDecides)
{
    AddSubject();
    AddRelative(10, "2", 60);
    AddRelative(20, "1", 95);
    fx.family(Subject, 10).children({20});
    EXPECT_EQ(Check(), 1);
    EXPECT_EQ(PersonNumber, 10) << "the children are not looked at";

    AgeLimit = 60;
    EXPECT_EQ(Check(), 0) << "a spouse of exactly the limit is too old";
}

TEST_F(LivingTest, AnOldSpouseEndsTheTestBeforeTheChildren)
{
    AddSubject();
    AddRelative(10, "2", 110);
    AddRelative(20, "1", 30);
    fx.family(Subject, 10).children({20});
    EXPECT_EQ(Check(), 0);
}

TEST_F(LivingTest, ASpouseCountsFromBirthToTodayEvenWhenDead)
{
    AddSubject();
    AddRelative(10, "2", 95);
    fx.event(OwnerPerson, 10, 13, "01 Jan " + std::to_string(ThisYear() - 40));
    fx.family(Subject, 10);
    EXPECT_EQ(Check(), 1);
    AgeLimit = 95;
    EXPECT_EQ(Check(), 0);
}

TEST_F(LivingTest, ChildrenDecideBelowTheLimitLessTwentyYears)
{
    AddSubject();
    AddRelative(10, "2");
    AddRelative(20, "1", 70);
    fx.family(Subject, 10).children({20});
    EXPECT_EQ(Check(), 1) << "70 is below 100 - 20";
    AgeLimit = 90;
    EXPECT_EQ(Check(), 0) << "70 is not below 90 - 20";
}

TEST_F(LivingTest, ChildrenUnderTwoArePassedOver)
{
    AddSubject();
    AddRelative(10, "2");
    AddRelative(20, "1", 0);
    AddRelative(21, "2", 1);
    AddRelative(22, "2", 85);
    fx.family(Subject, 10).children({20, 21, 22});
    EXPECT_EQ(Check(), 0) << "the child of 85 decides";
}

TEST_F(LivingTest, ParentsDecideBelowTheLimitAndTwentyYears)
{
    AddRelative(30, "1");
    AddRelative(31, "2", 125);
    AddSubject();
    fx.family(30, 31).children({Subject});
    AddRelative(32, "1", 110);
    EXPECT_EQ(fx.family(32, 33).id(), 2);
    EXPECT_EQ(Check(), 0) << "father without a birth date; the mother of 125 decides";

    xcode = Subject;
    ReadCode();
    PersonRec.ParentFamily(1) = "      2";
    UpdatePerson();
    EXPECT_EQ(Check(), 1) << "father of 110 is below 120";
}

TEST_F(LivingTest, NoRelativeWithAnAgeLeavesTheTestAtZero)
{
    AddSubject();
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(PersonNumber, Subject) << "nothing is read after the marriage list";
}

TEST_F(LivingTest, OnlyTenMarriagesAndTwentyChildrenAreLookedAt)
{
    AddSubject();
    std::vector<int32_t> children;
    for (int32_t child = 100; child < 120; ++child) {
        AddRelative(child, "1");
        children.push_back(child);
    }
    AddRelative(120, "1", 30);
    children.push_back(120);
    AddRelative(10, "2");
    fx.family(Subject, 10).sequences(1, 1).children(children);
    for (int sequence = 2; sequence <= 10; ++sequence) {
        AddRelative(10 + sequence, "2");
        fx.family(Subject, 10 + sequence).sequences(sequence, 1);
    }
    AddRelative(50, "2", 40);
    fx.family(Subject, 50).sequences(11, 1);
    EXPECT_EQ(Check(), 0);
}

TEST_F(LivingTest, ThePartnerIsNeverThePersonUnderTest)
{
    // A woman who may stand in either role is the husband of her marriage.
    fx.person("Subject").number(Subject).female().with([](PersonRecord& p) { p.EitherRoleMark() = "1"; });
    AddRelative(10, "2", 50);
    fx.family(Subject, 10);
    EXPECT_EQ(Check("2"), 1);
}

TEST_F(LivingTest, AMissingSpouseDoesNotHideTheLaterMarriages)
{
    AddSubject();
    fx.family(Subject, 999);
    AddRelative(10, "2", 50);
    fx.family(Subject, 10);
    EXPECT_EQ(Check(), 1);
    EXPECT_EQ(ui->messages.size(), 1u) << "the missing spouse is reported by the person read";
}

} // namespace
} // namespace kw
