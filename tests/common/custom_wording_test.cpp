#include "common/custom_wording.h"

#include "common/event_names.h"
#include "common/globals.h"
#include "common/messages.h"
#include "language_fixture.h"
#include "platform/runtime.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace kw {
namespace {

using Lines = std::vector<std::string>;

bool InCustomRange(int number) { return (number >= 341 && number <= 380) || (number >= 831 && number <= 850); }

class DropDownEvents : public ::testing::Test {
protected:
    void TearDown() override { CloseNumbered(DropDownFileNumber); }

    // Reads a drop-down file the way its callers do: header first, then the rest.
    void readDropDown(const Lines& numbers)
    {
        Lines lines{DropDownHeader};
        lines.insert(lines.end(), numbers.begin(), numbers.end());
        folder.write("DropDown.KW", lines);
        SequentialFile& file = OpenNumbered(DropDownFileNumber, folder.folder() / "DropDown.KW", FileMode::Input);
        ASSERT_EQ(file.lineInput(), DropDownHeader);
        ShowAllEvents();
        ReadDropDownEvents();
    }

    std::set<int> offered() const
    {
        std::set<int> numbers;
        for (int number = 0; number <= 1000; ++number)
            if (EventShown[static_cast<std::size_t>(number)] == 1)
                numbers.insert(number);
        return numbers;
    }

    test::LanguageFolder folder;
};

TEST_F(DropDownEvents, ShowAllEventsOffersEveryType)
{
    std::fill(EventShown.begin(), EventShown.end(), int16_t{0});
    ShowAllEvents();
    EXPECT_EQ(EventShown[0], 0);
    for (int number = 1; number <= 1000; ++number)
        EXPECT_EQ(EventShown[static_cast<std::size_t>(number)], 1) << number;
}

TEST_F(DropDownEvents, OnlyListedTypesAndTheCustomRangesStayOffered)
{
    struct Case {
        const char* what;
        Lines lines;
        std::set<int> listed;
    };
    const Case cases[] = {
        {"three types", {"1", "13", "701"}, {1, 13, 701}},
        {"nothing usable", {"0", "1001", "", "abc"}, {}},
        {"decimals round to whole types", {"4.6", "1000.4", "1000.5"}, {5, 1000}},
        // 1000.7 rounds to 1001, past the last type: ignored instead of written past the table.
        {"rounding past the last type", {"1000.7", "0.4"}, {}},
    };
    for (const auto& c : cases) {
        readDropDown(c.lines);
        std::set<int> expected = c.listed;
        for (int number = 1; number <= 1000; ++number)
            if (InCustomRange(number))
                expected.insert(number);
        EXPECT_EQ(offered(), expected) << c.what;
        CloseNumbered(DropDownFileNumber);
    }
}

class CustomWording : public ::testing::Test {
protected:
    void SetUp() override
    {
        WordingFile = "ENGLISH-CustomWording.DTA";
        for (auto* choices : {&WordingChoice1, &WordingChoice2, &WordingChoice3})
            std::fill(choices->begin(), choices->end(), int16_t{0});
        std::fill(WordingText.begin(), WordingText.end(), WordingLines{});
    }
    void TearDown() override { WordingFile.clear(); }

    // A line of the wording file: event number in columns 1-4, text from column 7.
    static std::string Line(int event, const std::string& rest) { return Fixed(std::to_string(event), 6) + rest; }

    test::LanguageFolder folder;
    test::ScopedScriptedUi ui;
};

TEST_F(CustomWording, SettingsAndTwoPartsOfWording)
{
    Lines lines{Line(701, "_1_3"), Line(701, "_2_ "), Line(701, "_3_0"), Line(701, "_4_9")};
    for (int i = 1; i <= 20; ++i)
        lines.push_back(Line(701, "text " + std::to_string(i) + "   "));
    folder.write("ENGLISH-CustomWording.DTA", lines);

    ReadCustomWording();

    EXPECT_EQ(WordingChoice1[701], 3);
    EXPECT_EQ(WordingChoice2[701], 1);
    EXPECT_EQ(WordingChoice3[701], 1);
    EXPECT_EQ(WordingText[701][1][1], "text 1");
    EXPECT_EQ(WordingText[701][16][1], "text 16");
    EXPECT_EQ(WordingText[701][1][2], "text 17");
    EXPECT_EQ(WordingText[701][4][2], "text 20");
    EXPECT_EQ(WordingText[701][5][2], "");
}

TEST_F(CustomWording, EventsOutsideTheFamilyRangeAreIgnoredAndARepeatedEventStartsAgain)
{
    folder.write("ENGLISH-CustomWording.DTA",
                 {Line(700, "_1_5"), Line(999, "_1_5"), Line(701, "first"), Line(701, "second"), Line(710, "other"),
                  Line(701, "again")});

    ReadCustomWording();

    EXPECT_EQ(WordingChoice1[700], 0);
    EXPECT_EQ(WordingChoice1[999], 0);
    EXPECT_EQ(WordingText[701][1][1], "again");
    EXPECT_EQ(WordingText[701][2][1], "second");
    EXPECT_EQ(WordingText[710][1][1], "other");
}

TEST_F(CustomWording, AMissingFileIsReportedWithItsPath)
{
    MSG[68] = "File not found";
    WordingChoice1[701] = 4;

    ReadCustomWording();

    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "File not found " + ProgramPath + "ENGLISH-CustomWording.DTA");
    EXPECT_EQ(WordingChoice1[701], 4);
}

TEST_F(CustomWording, AnEmptyNameMeansTheEnglishFile)
{
    WordingFile.clear();
    folder.write("ENGLISH-CustomWording.DTA", {Line(720, "_1_2")});

    ReadCustomWording();

    EXPECT_EQ(WordingFile, "ENGLISH-CustomWording.DTA");
    EXPECT_EQ(WordingChoice1[720], 2);
}

} // namespace
} // namespace kw
