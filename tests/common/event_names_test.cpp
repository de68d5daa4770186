#include "common/event_names.h"

#include "language_fixture.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace kw {
namespace {

using Lines = std::vector<std::string>;

// The groups of event-type numbers, each with the numbers that carry a built-in name.
struct EventGroup {
    const char* what;
    int first;
    int last;
    std::vector<int> named;
};

const std::vector<EventGroup>& EventGroups()
{
    static const std::vector<EventGroup> groups{
        {"individual events", 1, 339,
         {1, 5, 9, 13, 16, 19, 23, 30, 40, 50, 60, 70, 80, 82, 85, 90, 100, 110, 120, 130, 140, 150, 155, 160,
          170, 174, 180, 190, 200, 210, 215, 220, 230, 233, 235, 236, 237}},
        {"individual custom events", 341, 380, {}},
        {"individual status", 381, 398, {381, 385, 388}},
        {"individual facts", 401, 659,
         {401, 405, 410, 420, 430, 440, 450, 460, 470, 480, 490, 502, 510, 520, 530, 540, 550, 555, 560, 570,
          580, 590, 600}},
        {"family events", 701, 829,
         {701, 703, 705, 710, 720, 725, 730, 740, 750, 753, 760, 770, 780, 790, 800, 805, 810, 814}},
        {"family custom events", 831, 850, {}},
        {"family status", 910, 935, {910, 920, 930}},
        {"family facts", 940, 999, {940, 960, 970}},
    };
    return groups;
}

class EventNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::fill(EventName.begin(), EventName.end(), "stale");
        std::fill(EventShown.begin(), EventShown.end(), int16_t{0});
    }

    test::LanguageFolder folder;
    test::ScopedScriptedUi ui;
};

TEST_F(EventNames, EveryNumberHasItsGroupsNameOrNone)
{
    LoadEnglishEvents();

    std::vector<bool> named(1001, false);
    for (const auto& group : EventGroups())
        for (const int number : group.named) {
            ASSERT_GE(number, group.first) << group.what;
            ASSERT_LE(number, group.last) << group.what;
            named[static_cast<std::size_t>(number)] = true;
            EXPECT_FALSE(EventName[static_cast<std::size_t>(number)].empty()) << number;
        }
    for (const int divider : {340, 399, 660, 860, 936})
        named[static_cast<std::size_t>(divider)] = true;
    for (int number = 1; number <= 999; ++number) {
        if (!named[static_cast<std::size_t>(number)]) {
            EXPECT_EQ(EventName[static_cast<std::size_t>(number)], "") << "number " << number;
        }
    }
    EXPECT_EQ(EventName[0], "stale") << "entry 0 is not the loader's";
    EXPECT_EQ(EventName[1000], "stale") << "entry 1000 is not the loader's";
}

TEST_F(EventNames, BuiltInNamesDividersAndWords)
{
    LoadEnglishEvents();

    const std::map<int, std::string> samples{
        {1, "Born"},     {140, "Event "},      {381, "Not living"}, {502, "Legal name change"},
        {530, "Eye color "}, {701, "Married"}, {814, "Census (family)"}, {930, "No children from this marriage"},
        {970, "Marr Ref number"}};
    for (const auto& [number, name] : samples)
        EXPECT_EQ(EventName[static_cast<std::size_t>(number)], name) << number;
    for (const int divider : {340, 399, 660, 860, 936})
        EXPECT_EQ(EventName[static_cast<std::size_t>(divider)], std::string(19, '-')) << divider;
    EXPECT_EQ(AltNameType[60], "Current name");
    EXPECT_EQ(AltNameType[68], "Formerly known as");
    EXPECT_EQ(AltNameType[95], "Other name");
    EXPECT_EQ((std::vector<std::string>(PlaceWord.begin() + 1, PlaceWord.begin() + 7)),
              (Lines{"in", "on", "near", "from", "at", "to"}));
    EXPECT_EQ(CustomEventCount, 0);
    EXPECT_EQ(FamilyCustomEventCount, 0);
}

TEST_F(EventNames, CustomNamesFillTheirRangesOnceEach)
{
    folder.write("CustomEvents.kw", {"Christening party", " christening PARTY", "Guild member"});
    folder.write("CustomEventsFamily.kw", {"Housewarming"});

    LoadEnglishEvents();

    EXPECT_EQ(EventName[341], "Christening party");
    EXPECT_EQ(EventName[342], "Guild member");
    EXPECT_EQ(EventName[343], "");
    EXPECT_EQ(EventName[831], "Housewarming");
    EXPECT_EQ(CustomEventCount, 2);
    EXPECT_EQ(CustomEventList[1], 341);
    EXPECT_EQ(CustomEventList[2], 342);
    EXPECT_EQ(FamilyCustomEventCount, 1);
    EXPECT_EQ(FamilyCustomEventList[1], 831);
    EXPECT_EQ(EventShown[341], 1);
    EXPECT_EQ(EventShown[342], 1);
    EXPECT_EQ(EventShown[343], 0);
    EXPECT_EQ(EventShown[831], 1);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(EventNames, AFullRangeIsReportedOnceAndTheFamilyFileIsStillRead)
{
    Lines names;
    for (int i = 1; i <= 41; ++i)
        names.push_back("Custom event " + std::to_string(i));
    folder.write("CustomEvents.kw", names);
    folder.write("CustomEventsFamily.kw", {"Housewarming"});

    LoadEnglishEvents();

    EXPECT_EQ(EventName[341], "Custom event 1");
    EXPECT_EQ(EventName[380], "Custom event 40");
    EXPECT_EQ(EventName[381], "Not living");
    EXPECT_EQ(CustomEventCount, 40);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "too many Individual custom events");
    EXPECT_EQ(EventName[831], "Housewarming");
}

TEST_F(EventNames, ALongNameIsReportedAndKeptWhole)
{
    folder.write("CustomEventsFamily.kw", {"Celebration of silver wedding"});

    LoadEnglishEvents();

    EXPECT_EQ(EventName[831], "Celebration of silver wedding");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "This family custom event is over 18 characters long: "
                                    "Celebration of silver wedding\rIn file: CustomEventsFamily.kw");
}

// Lines without a name take no number: however many there are, they neither
// use up the range nor run past the end of the list.
TEST_F(EventNames, EmptyLinesDoNotCountNorOverrunTheList)
{
    Lines lines(250, "");
    lines.insert(lines.begin() + 10, "First");
    lines.insert(lines.begin() + 100, "   ");
    lines.push_back("Second");
    folder.write("CustomEvents.kw", lines);
    folder.write("CustomEventsFamily.kw", Lines(150, "  "));

    LoadEnglishEvents();

    EXPECT_EQ(EventName[341], "First");
    EXPECT_EQ(EventName[342], "Second");
    EXPECT_EQ(EventName[343], "");
    EXPECT_EQ(EventShown[343], 0);
    EXPECT_EQ(CustomEventCount, 2);
    EXPECT_EQ(FamilyCustomEventCount, 0);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(EventNames, AReloadForgetsNamesNoLongerInTheFiles)
{
    folder.write("CustomEvents.kw", {"Guild member", "Apprenticed"});
    LoadEnglishEvents();
    EventName[401] = "Beruf";

    folder.write("CustomEvents.kw", {"Apprenticed"});
    LoadEnglishEvents();

    EXPECT_EQ(EventName[341], "Apprenticed");
    EXPECT_EQ(EventName[342], "");
    EXPECT_EQ(EventName[401], "Occupation");
    EXPECT_EQ(CustomEventCount, 1);
}

} // namespace
} // namespace kw
