#include "record/name_forms.h"

#include "common/messages.h"
#include "common/error_trap.h"
#include "common/options.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/person_records.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace kw {
namespace {

// Name keys and forms depend on the language's particle and suffix words and
// on the surname marks; each test starts from an empty table and "[" "]".
class NameForms : public ::testing::Test {
protected:
    NameForms() : savedWords_(ShortWords), savedMarks_(SurnameMarks)
    {
        for (int i = 91; i <= 110; ++i)
            ShortWords[i].clear();
        SurnameMarks = {"", "[", "]"};
        NameShort = std::string(40, ' ');
    }
    ~NameForms() override
    {
        ShortWords = savedWords_;
        SurnameMarks = savedMarks_;
    }

    static void makeKeys(const std::string& fullName, const std::string& sortName = "")
    {
        PersonRec.clear();
        PersonRec.FullName() = fullName;
        PersonRec.SortName() = sortName;
        MakeNameKeys();
    }

    static std::string lastFirst(const std::string& name)
    {
        NameIn = name;
        NameLastFirst();
        return NameOut;
    }

    // The person buffer holds the person whose surname, sort name and given
    // names the services read.
    static void person(const std::string& surname, const std::string& sortName, const std::string& givenNames)
    {
        PersonRec.clear();
        PersonRec.Surname() = surname;
        PersonRec.SortName() = sortName;
        PersonRec.GivenNames() = givenNames;
    }

    static std::string formatted(const std::string& name, int width)
    {
        NameIn = name;
        NameWidth = static_cast<int16_t>(width);
        FormatName();
        return NameOut;
    }

private:
    std::vector<std::string> savedWords_;
    std::array<std::string, 3> savedMarks_;
};

struct KeyCase {
    const char* fullName;
    const char* sortName;
    const char* shortKey;
    const char* longKey;
};

TEST_F(NameForms, MakeNameKeysTakesTheSurnamePartThenTheFirstGivenName)
{
    const KeyCase cases[] = {
        {"Olwen Mary [Tolland]", "", "TOLLAOLWEN", "TOLLAND   OLWEN     "},
        {"Olwen Mary [Tolland]", "Tolland-Berg", "TOLLAOLWEN", "TOLLAND-BEOLWEN     "},
        {"Tolland", "", "TOLLATOLLA", "TOLLAND   TOLLAND   "},
        // The full stop marks a suffix; the blank before "Tolland" then stands too far forward for more checks.
        {"Al Tolland Jr.", "", "TOLLAAL   ", "TOLLAND   AL        "},
        {"Al Jr.", "", "JR.  AL   ", "JR.       AL        "},
        {"Olwen Hansdtr.", "", "HANSDOLWEN", "HANSDTR.  OLWEN     "},
        {"Olwen Tolland, Jr.", "", "TOLLAOLWEN", "TOLLAND   OLWEN     "},
        {"", "", "          ", "                    "},
        // A first word of ten or more characters fills the whole given-name part.
        {"Bartholomew Tolland", "", "TOLLABARTH", "TOLLAND   BARTHOLOME"},
        // A closing mark before the opening one is no mark.
        {"Olwen ]Tolland[ Berg", "", "BERG OLWEN", "BERG      OLWEN     "},
    };
    for (const KeyCase& c : cases) {
        makeKeys(c.fullName, c.sortName);
        EXPECT_EQ(NewShortNameKey, c.shortKey) << c.fullName << " / " << c.sortName;
        EXPECT_EQ(NewLongNameKey, c.longKey) << c.fullName << " / " << c.sortName;
    }
}

TEST_F(NameForms, SuffixAndParticleWordsComeFromTheLanguage)
{
    ShortWords[102] = "III";
    ShortWords[91] = "VAN";
    makeKeys("Piet Jansen III");
    EXPECT_EQ(NewLongNameKey, "JANSEN    PIET      ");
    makeKeys("Piet van Dijk");
    EXPECT_EQ(NewLongNameKey, "VAN DIJK  PIET      ");
    // The first word of a name is never taken as a particle.
    EXPECT_EQ(lastFirst("Van Dijk"), "Dijk, Van");
    EXPECT_EQ(lastFirst("Piet van Dijk III"), "van Dijk, Piet III");
}

TEST_F(NameForms, MakeNameKeysFollowsTheSurnameMarksOfTheOptions)
{
    SurnameMarks = {"", "/", "/"};
    makeKeys("Olwen /Tolland/ Berg");
    // The closing mark's first occurrence is the opening one: no pair, the last word decides.
    EXPECT_EQ(NewLongNameKey, "BERG      OLWEN     ");
    SurnameMarks = {"", "<", ">"};
    makeKeys("Olwen <Tolland> Berg");
    EXPECT_EQ(NewLongNameKey, "TOLLAND   OLWEN     ");
}

TEST_F(NameForms, MakeNameKeysChangesNothingElseOfThePerson)
{
    makeKeys("Olwen [Tolland]");
    PersonRec.ShortNameKey() = "old short";
    const std::string before(PersonRec.image());
    MakeNameKeys();
    EXPECT_EQ(std::string(PersonRec.image()), before);
}

TEST_F(NameForms, NameLastFirstPutsTheSurnameFirst)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Olwen Mary Tolland", "Tolland, Olwen Mary"},
        {"[Tolland] Olwen", "Tolland, Olwen"},
        {"Olwen [Tolland]", "Tolland, Olwen "},
        {"[Tolland]", "Tolland "},
        {"Olwen [Tolland] Jr.", "Tolland, Olwen Jr."},
        {"A Tolland", "Tolland, A"},
        {"Tolland", "Tolland"},
        {"Al Jr.", "Al Jr."},
        {"Olwen Tolland, Jr.", "Tolland, Olwen, Jr."},
        {"Olwen Tolland     ", "Tolland, Olwen"},
        {"", ""},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(lastFirst(name), expected) << name;
    EXPECT_EQ(NameIn, "");
}

TEST_F(NameForms, ZMakeNameKeysReadsTheSecondDatabasesPerson)
{
    PersonRec.clear();
    PersonRec.FullName() = "Someone Else";
    ZPersonRec.clear();
    ZPersonRec.FullName() = "Olwen Mary [Tolland]";
    ZPersonRec.SortName() = "Tolland-Berg";
    ZMakeNameKeys();
    EXPECT_EQ(NewShortNameKey, "TOLLAOLWEN");
    EXPECT_EQ(NewLongNameKey, "TOLLAND-BEOLWEN     ");
}

TEST_F(NameForms, NameLastFirstSortAndLastUseTheKnownSurname)
{
    const struct {
        bool bySortName;
        const char* field;
        const char* givenNames;
        const char* name;
        const char* expected;
    } cases[] = {
        {true, "Tolland", "Olwen", "Olwen Tolland Jr.", "Tolland, Olwen Jr."},
        {true, "tolland", "Olwen", "Olwen TOLLAND", "tolland, Olwen"},       // found in any case, written as stored
        {true, "Berg", "Olwen", "Olwen Mary Tolland", "Tolland, Olwen Mary"}, // not in the name: the name decides
        {true, "", "Olwen", "Olwen [Tolland] Jr.", "Tolland, Olwen Jr."},
        {true, "Tolland", "Olwen Mary", "Tolland Olwen", "Tolland, Olwen Mary"}, // at the start: the given names follow
        {false, "Berg", "Olwen Mary", "Olwen Tolland", "Berg, Olwen Mary"},
        {false, "Berg", "", "Olwen Tolland", "Berg"},
        {false, "Tolland", "Olwen", "Olwen Mary Tolland Jr.", "Tolland, Olwen Mary Jr."},
        {false, "", "Olwen", "Olwen Mary Tolland", "Tolland, Olwen Mary"},
    };
    for (const auto& c : cases) {
        if (c.bySortName)
            person("", c.field, c.givenNames);
        else
            person(c.field, "", c.givenNames);
        NameIn = std::string(c.name) + "     ";
        if (c.bySortName)
            NameLastFirstSort();
        else
            NameLastFirstLast();
        EXPECT_EQ(NameOut, c.expected) << c.name << " with " << c.field;
    }
}

TEST_F(NameForms, FormatNameGivesWayFromTheGivenNamesToTheSurname)
{
    person("Tolland", "", "");
    const std::pair<int, const char*> cases[] = {
        {30, "Olwen Mary Tolland"}, {18, "Olwen Mary Tolland"}, {17, "Olwen M. Tolland"},
        {16, "Olwen Tolland"},      {13, "Olwen Tolland"},      {12, "O. Tolland"},
        {10, "O. Tolland"},         {9, "Tolland"},             {7, "Tolland"},
        {6, "Tollan"},              {1, "T"},
    };
    for (const auto& [width, expected] : cases) {
        for (const std::string& name : {std::string("Olwen Mary Tolland"), Fixed("Olwen Mary Tolland", 100)}) {
            const std::string out = formatted(name, width);
            EXPECT_EQ(RTrim(out), expected) << "width " << width << ", name of " << name.size();
            EXPECT_LE(RTrim(out).size(), static_cast<std::size_t>(width));
        }
    }
}

TEST_F(NameForms, FormatNameFindsTheSurnameWithoutTheSurnameField)
{
    // The person buffer holds someone else: the surname search decides.
    person("Berg", "", "");
    const struct {
        const char* name;
        int width;
        const char* expected;
    } cases[] = {
        {"Olwen Mary Tolland", 16, "Olwen Tolland"},
        {"Olwen Mary Tolland Jr.", 20, "Olwen Mary Tolland"}, // the suffix is dropped by the search
        {"Olwen Mary Tolland Jr.", 17, "Olwen M. Tolland"},
        {"Olwen (Wen) Tolland", 17, "Olwen Tolland"},        // no initial of a nickname
        {"Olwen Tolland, Jr.", 15, "Olwen Tolland"},
        {"Bartholomew", 5, "Barth"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RTrim(formatted(c.name, c.width)), c.expected) << c.name << " at " << c.width;
    // With the surname field, suffix words stay with the surname.
    person("Tolland", "", "");
    EXPECT_EQ(RTrim(formatted("Olwen Mary Tolland Jr.", 20)), "Olwen Tolland Jr.");
    EXPECT_EQ(RTrim(formatted("Olwen (Wen) Tolland", 17)), "Olwen Tolland");
}

TEST_F(NameForms, FormatNameTakesOutTheSurnameMarks)
{
    person("Tolland", "", "");
    const struct {
        std::string name;
        int width;
        std::string expected;
    } cases[] = {
        {"Olwen [Tolland]", 20, "Olwen Tolland  "},                       // fits: the length is kept
        {"Olwen Mary [Tolland]", 19, Fixed("Olwen Tolland", 20)},           // only the first given name
        {Fixed("Olwen Mary [Tolland]", 100), 19, "Olwen Mary Tolland  "},  // the marks are not at the end
        {"[Tolland] Olwen Mary", 10, "Tolland"},                           // what follows the marks is dropped
        {"[Tolland]", 5, "Tolla"},
        {"Olwen [Tolland] Jr.", 14, "Olwen Tolland"},
        {"Olwen [Tolland] Jr.", 10, "O. Tolland"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatted(c.name, c.width).substr(0, c.expected.size()), c.expected)
            << c.name << " at " << c.width;
    EXPECT_EQ(RTrim(formatted("Olwen Mary [Tolland]", 19)), "Olwen Tolland");
    // A closing mark in front of the opening one is no pair.
    EXPECT_EQ(RTrim(formatted("Olwen ]Mary[ Tolland", 30)), "Olwen ]Mary[ Tolland");
}

TEST_F(NameForms, AShortFormServesOneCallOnly)
{
    person("Tolland", "", "");
    NameShort = "Wen Tolland";
    EXPECT_EQ(RTrim(formatted("Olwen Mary Tolland", 12)), "Wen Tolland");
    EXPECT_EQ(ProgramLocation, 783);
    EXPECT_EQ(NameShort, std::string(40, ' '));
    EXPECT_EQ(RTrim(formatted("Olwen Mary Tolland", 12)), "O. Tolland");
    // A short form is not used when the name fits, and is shortened itself when it does not fit.
    NameShort = "Wen Tolland";
    EXPECT_EQ(RTrim(formatted("Olwen Tolland", 13)), "Olwen Tolland");
    NameShort = "Wendy Mary Tolland";
    EXPECT_EQ(RTrim(formatted("Olwen Mary Tolland", 15)), "Wendy Tolland");
}

} // namespace
} // namespace kw
