#include "select_fixture.h"

#include "common/event_names.h"
#include "common/options.h"
#include "platform/picture_box.h"
#include "platform/runtime.h"
#include "record/access_state.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace kw::test {
namespace {

using Line = PictureBox::Line;

class DetailsPanel : public SelectTest {
protected:
    DetailsPanel()
    {
        EventName[360] = "Graduated";
        SelectPanelEvents = {Born, Baptized, 360, Died, 405, RefNumberFact};
        william = fx.person("William [Smith]").male().id();
        ann = fx.person("Ann [Hall]").female().id();
        john = fx.person("John [Smith]")
                   .male()
                   .with([](PersonRecord& r) {
                       r.RefNumber() = "R-1";
                       r.Flag(1) = "1";
                   })
                   .born("01 Jan 1890", "York")
                   .event(Baptized, "1891")
                   .event(360, "1910", "Oxford")
                   .fact(405, "Army")
                   .id();
        fx.family(william, ann).children({john});
        mary = fx.person("Mary [Hall]").female().born("1895").id();
        kate = fx.person("Kate [Brown]").female().event(Baptized, "1899").id();
        fx.family(john, mary).married("04 May 1920", "Leeds");
        fx.family(john, NobodyNumber);
        fx.family(john, kate).event(MarriageBann, "1930");
    }

    // Draws the person as the list does.
    const std::vector<Line>& draw(int32_t person)
    {
        SelectF& f = form();
        f.DisplayForm();
        xcode = person;
        f.DisplayPerson();
        return f.Person[0]->lines();
    }

    static const Line* find(const std::vector<Line>& lines, const std::string& text)
    {
        for (const Line& line : lines)
            if (RTrim(line.text) == text)
                return &line;
        return nullptr;
    }

    static constexpr int32_t NobodyNumber = 9999;
    int32_t william = 0, ann = 0, john = 0, mary = 0, kate = 0;
};

TEST_F(DetailsPanel, ValuesStandAtTheirColumns)
{
    const std::vector<Line>& lines = draw(john);
    struct Case {
        std::string text;
        int left;
    };
    const Case cases[] = {
        {"John [Smith]", 990}, {std::to_string(john), 5400}, {"M", 7000},      {"01 Jan 1890", 990},
        {"York", 2600},        {"1891", 990},                {"1910", 990},    {"Oxford", 2600},
        {"Army", 990},         {"R-1", 990},                 {"William [Smith]", 990}, {"Ann [Hall]", 4350},
        {"Mary [Hall]", 990},  {"1895", 3950},               {"04 May 1920", 6100}, {"Kate [Brown]", 990},
        {"1930 *", 6100},
    };
    for (const Case& c : cases) {
        const Line* line = find(lines, c.text);
        ASSERT_NE(line, nullptr) << c.text;
        EXPECT_EQ(line->left, c.left) << c.text;
    }
    const Line* name = find(lines, "John [Smith]");
    EXPECT_EQ(name->color, 0xFF0000u);
    EXPECT_DOUBLE_EQ(name->fontSize, 9.75);
    EXPECT_TRUE(name->bold);
}

TEST_F(DetailsPanel, LabelsEndAtTheirMarginsAndRowsFollowTheChosenEvents)
{
    const std::vector<Line>& lines = draw(john);
    const PictureBox& panel = *form().Person[0];
    for (const std::string& label : {std::string("Name"), std::string("Born:"), std::string("Graduated:"),
                                     std::string("Father:")}) {
        const Line* line = find(lines, label);
        ASSERT_NE(line, nullptr) << label;
        EXPECT_FALSE(line->bold) << label;
        EXPECT_LT(line->left, 960) << label;
        EXPECT_GT(line->left + 1, 960 - 2 * panel.TextWidth(label)) << label;
    }
    // The place word stands on the event rows up to the custom events, not on a fact row.
    int placeWords = 0;
    for (const Line& line : lines)
        placeWords += line.text == "in" && line.left == 2300;
    EXPECT_EQ(placeWords, 4);
}

TEST_F(DetailsPanel, SpouseDatesAndMarriageDatesTellWhatTheyStandFor)
{
    const std::vector<Line>& lines = draw(john);
    const Line* kateLine = find(lines, "Kate [Brown]");
    ASSERT_NE(kateLine, nullptr);
    bool baptismMarked = false;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        baptismMarked |= lines[i].text == "1899" && lines[i].left == 3950 && lines[i + 1].text == " *";
    EXPECT_TRUE(baptismMarked);
    const Line* spouseLabel = find(lines, "Spouse:");
    ASSERT_NE(spouseLabel, nullptr);
    EXPECT_FALSE(spouseLabel->bold);
}

TEST_F(DetailsPanel, AnUnreadableSpouseDoesNotHideTheLaterMarriages)
{
    const std::vector<Line>& lines = draw(john);
    EXPECT_NE(find(lines, "Kate [Brown]"), nullptr);
    ASSERT_FALSE(ui->messages.empty());
    EXPECT_EQ(ui->messages[0].title, "Data Base Error");
    // Three marriage lines, each ending with its marriage-date column.
    int marriageDates = 0;
    for (const Line& line : lines)
        marriageDates += line.left == 6100;
    EXPECT_EQ(marriageDates, 3);
}

TEST_F(DetailsPanel, AnUnreadableParentDoesNotHideTheMarriages)
{
    const int32_t paul = fx.person("Paul [Grey]").male().id();
    fx.family(NobodyNumber, ann).children({paul});
    fx.family(paul, mary).married("1940");
    const std::vector<Line>& lines = draw(paul);
    EXPECT_NE(find(lines, "Ann [Hall]"), nullptr);
    EXPECT_NE(find(lines, "Mary [Hall]"), nullptr);
    EXPECT_NE(find(lines, "1940"), nullptr);
}

TEST_F(DetailsPanel, TheMotherStandsRightOfTheFatherOrOnALineOfHerOwn)
{
    struct Case {
        int16_t motherOnOwnLine;
        int motherLeft;
        bool sameLine;
    };
    for (const Case& c : {Case{0, 4350, true}, Case{1, 990, false}}) {
        MotherOnOwnLine = c.motherOnOwnLine;
        const std::vector<Line>& lines = draw(john);
        const Line* father = find(lines, "William [Smith]");
        const Line* mother = find(lines, "Ann [Hall]");
        ASSERT_NE(father, nullptr);
        ASSERT_NE(mother, nullptr);
        EXPECT_EQ(mother->left, c.motherLeft);
        EXPECT_EQ(mother->top == father->top, c.sameLine);
    }
}

TEST_F(DetailsPanel, FlagButtonsShowTheGroupsOfThePerson)
{
    draw(john);
    SelectF& f = form();
    EXPECT_TRUE(f.GroupCMD[1]->isVisibleTo(&f));
    EXPECT_FALSE(f.GroupCMD[2]->isVisibleTo(&f));
    draw(mary);
    EXPECT_FALSE(f.GroupCMD[1]->isVisibleTo(&f));
}

TEST_F(DetailsPanel, NobodyToShowLeavesOnlyTheLabels)
{
    const std::vector<Line>& lines = draw(0);
    EXPECT_EQ(find(lines, "John [Smith]"), nullptr);
    EXPECT_NE(find(lines, "Name"), nullptr);
}

} // namespace
} // namespace kw::test
