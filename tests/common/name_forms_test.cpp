#include "common/name_forms.h"

#include "common/messages.h"
#include "common/options.h"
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

} // namespace
} // namespace kw
