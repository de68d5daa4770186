#include "domain/married_name.h"

#include "common/messages.h"
#include "common/options.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/person_records.h"
#include "support/fixture_builder.h"

#include <gtest/gtest.h>

#include <string>

namespace kw {
namespace {

constexpr int CurrentNameType = 60;
constexpr int NotMarriedFact = 910;

class MarriedNameTest : public test::FixtureDatabaseTest {
protected:
    MarriedNameTest() : savedKeep_(WifeKeepsMaidenName), savedWord_(ShortWords[11])
    {
        WifeKeepsMaidenName = 0;
        ShortWords[11] = "W";
    }
    ~MarriedNameTest() override
    {
        WifeKeepsMaidenName = savedKeep_;
        ShortWords[11] = savedWord_;
    }

    // The person's name as SGetMarriedName leaves it, the person read as job 11 reads her.
    std::string marriedName(int32_t person)
    {
        xcode = person;
        ReadCode();
        SGetMarriedName();
        EXPECT_EQ(xcode, person);
        EXPECT_EQ(Trim(PersonRec.RecordNumber().str()), std::to_string(person));
        return RTrim(PersonRec.FullName().str());
    }

    int32_t husband(const std::string& name) { return fx.person(name).male().id(); }

    int16_t savedKeep_;
    std::string savedWord_;
};

TEST_F(MarriedNameTest, HusbandsSurnamesFollowInMarriageOrder)
{
    const int32_t mary = fx.person("Mary [Smith]").female().id();
    fx.family(husband("John [Jones]"), mary).id();
    fx.family(husband("Peter Brown"), mary).id();
    EXPECT_EQ(marriedName(mary), "Mary [Smith] (Jones) (Brown)");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(MarriedNameTest, MarriagesThatAddNothing)
{
    const int32_t ann = fx.person("Ann Lee").sex("F").id();
    fx.family(husband("John Jones"), ann).fact(NotMarriedFact, "").id();
    fx.family(0, ann).id();
    fx.family(husband(""), ann).id();
    // A surname of one letter.
    fx.family(husband("Al X"), ann).id();
    fx.family(husband("Peter Brown"), ann).id();
    EXPECT_EQ(marriedName(ann), "Ann Lee (Brown)");
}

TEST_F(MarriedNameTest, WhichPersonsGetTheMarriedForm)
{
    const int32_t john = husband("John Jones");
    struct Case {
        std::string sex;
        int16_t keepMaidenName;
        std::string currentName;
        std::string expected;
    };
    const Case cases[] = {
        {"2", 0, "", "Eva Berg (Jones)"},
        // The language's own letter for a woman (her marriages found in either role).
        {"W", 0, "", "Eva Berg (Jones)"},
        {"1", 0, "", "Eva Berg"},
        {"2", 1, "", "Eva Berg"},
        // A current name wins over the married form, also when wives keep their names.
        {"2", 0, "Eva Holm", "Eva Holm"},
        {"2", 1, "Eva Holm", "Eva Holm"},
        {"1", 0, "Eva Holm", "Eva Holm"},
    };
    for (const Case& c : cases) {
        const int32_t eva =
            fx.person("Eva Berg").sex(c.sex).with([](PersonRecord& p) { p.EitherRoleMark() = "1"; }).id();
        if (!c.currentName.empty())
            fx.altName(eva, c.currentName, CurrentNameType);
        fx.family(john, eva).sequences(0, 1).id();
        WifeKeepsMaidenName = c.keepMaidenName;
        EXPECT_EQ(marriedName(eva), c.expected) << c.sex << " " << c.keepMaidenName << " " << c.currentName;
    }
}

TEST_F(MarriedNameTest, TheResultIsCutToTheNameField)
{
    const int32_t kate = fx.person("Katherine Anne [Featherstonehaugh-Smythe]").female().id();
    for (int i = 0; i < 4; ++i)
        fx.family(husband("William [Cholmondeley-Worthington]"), kate).id();
    const std::string name = marriedName(kate);
    EXPECT_EQ(name.size(), 100u);
    const std::string husbands = " (Cholmondeley-Worthington) (Cholmondeley-Worthington) (Cholmondeley-Worthington)";
    EXPECT_EQ(name, Left("Katherine Anne [Featherstonehaugh-Smythe]" + husbands, 100));
}

} // namespace
} // namespace kw
