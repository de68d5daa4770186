#include "common/report_params.h"

#include "common/globals.h"
#include "common/messages.h"
#include "common/options.h"
#include "common/report_fonts.h"
#include "options_fixture.h"
#include "platform/ui.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace kw {
namespace {

using test::FileBytes;
using test::WriteBytes;

// The file as a first ReadParam makes it.
std::string InitialFill()
{
    return std::string(1000, ' ') + std::string(1000, '\0') + std::string(1000, '0') + std::string(3000, ' ');
}

class ReportParamTest : public ::testing::Test {
protected:
    ReportParamTest()
    {
        FontSlot = 0;
        OutputMode = "P";
        MeasureUnit = 1;
        ReportLabels = {"", "Baptized:  ", "  Buried:  ", "   Other:  ", "     Ref:  ", "Occupation:"};
        ShortWords[39] = "married";
    }

    std::filesystem::path file() const { return folder_.data() / "KWPARAM.DTA"; }
    std::string bytes() const { return FileBytes(file()); }
    // Byte n of the file, counted from 1 as the blocks are.
    char byteAt(std::size_t n) const { return bytes()[n - 1]; }
    std::string bytesAt(std::size_t first, std::size_t count) const { return bytes().substr(first - 1, count); }

    void readKind(const std::string& kind)
    {
        ReportKind = kind;
        ReadParam();
    }

    test::ScopedScriptedUi ui_;
    test::TempDataFolder folder_;
};

TEST_F(ReportParamTest, TheFirstReadingMakesTheFileAndGivesTheDefaults)
{
    readKind("R");
    EXPECT_EQ(bytes(), InitialFill());
    const ReportParameters& p = ReportParams;
    EXPECT_EQ(p.mgen, "30");
    EXPECT_EQ(p.ParamPair16, "1 ");
    EXPECT_EQ(p.TopMarginText, ".5");
    EXPECT_EQ(p.BottomMarginText, ".3");
    EXPECT_EQ(p.PrinterLineWidth, "132 ");
    EXPECT_EQ(p.MarriedWord1, "married");
    EXPECT_EQ(p.LineWidth, "132 ");
    EXPECT_EQ(p.PageLines, "57  ");
    EXPECT_EQ(p.BlockStart, 1);
    EXPECT_EQ(p.NumberRecord, 50);
    EXPECT_EQ(p.WordRecord, 20);
    EXPECT_EQ(p.MarginRecord, 501);
}

TEST_F(ReportParamTest, ShortFilesAreFilledAndLongOnesKept)
{
    const std::string kept(3500, 'k');
    const std::pair<std::string, std::string> cases[] = {
        {std::string(2999, 'k'), InitialFill()},
        {kept, std::string(3000, 'k') + std::string(3000, ' ')},
        {std::string(6100, 'k'), std::string(6100, 'k')},
    };
    for (const auto& [before, after] : cases) {
        WriteBytes(file(), before);
        readKind("3");
        EXPECT_EQ(bytes(), after) << before.size();
    }
}

// Where each kind's settings lie: the one-byte block, the four-byte and word
// groups, the margins and the age record.
struct BlockCase {
    const char* kind;
    std::size_t start;
    std::size_t blockLength;
    char marker;
    int numberRecord;
    int wordRecord;
    int marginRecord;
    int marginCount;
    bool ageRecord;
};

const BlockCase BlockCases[] = {
    {"R", 1, 40, 'R', 50, 20, 501, 4, false},
    {"I", 41, 40, 'I', 59, 28, 510, 4, false},
    {"L", 81, 40, 'L', 40, 36, 520, 4, false},
    {"D", 121, 35, 'D', 0, 0, 530, 6, true},
    {"T", 3001, 39, 'T', 0, 0, 550, 5, true},
    {"a", 3040, 39, 'a', 0, 0, 570, 6, true},
    {"A", 3080, 39, 'A', 0, 0, 590, 4, false},
    {"todo", 3080, 39, 't', 0, 0, 590, 4, false},
    {"b", 3080, 39, 'b', 0, 0, 590, 4, false},
    {"B", 3120, 39, 'B', 0, 0, 610, 4, false},
    {"4", 3120, 39, 'B', 0, 0, 610, 4, false},
    {"t", 3160, 39, 't', 0, 0, 630, 4, false},
    {"Z", 3200, 39, 'Z', 0, 0, 650, 4, false},
    {"P", 3240, 39, 'P', 0, 0, 670, 5, false},
    {"M", 3280, 39, 'M', 0, 0, 690, 5, false},
    {"m", 3280, 39, 'm', 0, 0, 690, 4, false},
    {"Msource", 3280, 39, 'M', 0, 0, 690, 5, false},
    {"S", 3360, 39, 'S', 0, 0, 730, 4, false},
    {"w", 3360, 39, 'w', 0, 0, 730, 4, false},
    {"5", 3400, 39, '5', 0, 0, 560, 4, false},
    {"fan", 3440, 39, 'f', 0, 0, 580, 4, false},
    {"timeind", 3480, 39, 't', 0, 0, 600, 4, false},
    {"allrelate", 3520, 39, 'a', 0, 0, 620, 4, false},
    {"collapsebox", 3560, 39, 'c', 0, 0, 640, 4, false},
    {"regfrench", 3600, 39, 'r', 0, 0, 660, 4, false},
};

// The byte ranges (counted from 1, last included) a save of the kind may write.
std::vector<std::pair<std::size_t, std::size_t>> WrittenRanges(const BlockCase& c)
{
    std::vector<std::pair<std::size_t, std::size_t>> ranges{{c.start, c.start + c.blockLength - 1}};
    const auto fourBytes = [](int first, int count) {
        return std::pair<std::size_t, std::size_t>(4 * (first - 1) + 1, 4 * (first + count - 1));
    };
    ranges.push_back(fourBytes(c.marginRecord, c.marginCount));
    if (c.numberRecord > 0)
        ranges.push_back(fourBytes(c.numberRecord, 7));
    if (c.wordRecord > 0)
        ranges.push_back({15 * (c.wordRecord - 1) + 1, 15 * (c.wordRecord + 7)});
    if (c.ageRecord)
        ranges.push_back(fourBytes(49, 1));
    return ranges;
}

TEST_F(ReportParamTest, EveryKindWritesOnlyItsOwnBlock)
{
    for (const BlockCase& c : BlockCases) {
        std::filesystem::remove(file());
        readKind(c.kind);
        const std::string before = bytes();
        ReportParameters& p = ReportParams;
        p.mgen = "7";
        for (std::string* byte : {&p.ParamByte03, &p.ParamByte20, &p.ParamByte30, &p.ParamByte36, &p.ParamByte38,
                                  &p.ParamByte39})
            *byte = "x";
        p.TopMarginText = p.BottomMarginText = p.LeftMarginText = p.RightMarginText = "9.9";
        p.FirstPageText = p.PictureHeightText = p.AgeText = "42";
        p.BaptizedWord = "word";
        SaveParam();
        const std::string after = bytes();
        ASSERT_EQ(after.size(), before.size()) << c.kind;
        EXPECT_EQ(after[c.start - 1], c.marker) << c.kind;
        EXPECT_EQ(after.substr(c.start, 2), "7 ") << c.kind;
        const auto ranges = WrittenRanges(c);
        for (std::size_t n = 1; n <= after.size(); ++n) {
            const bool inside = std::any_of(ranges.begin(), ranges.end(),
                                            [n](const auto& range) { return n >= range.first && n <= range.second; });
            if (!inside && after[n - 1] != before[n - 1]) {
                ADD_FAILURE() << c.kind << " wrote byte " << n;
                break;
            }
        }
        EXPECT_EQ(after.substr(4 * (c.marginRecord - 1), 4), "9.9 ") << c.kind;
    }
}

TEST_F(ReportParamTest, SavedSettingsReadBackByTheirKinds)
{
    for (const BlockCase& c : BlockCases) {
        std::filesystem::remove(file());
        readKind(c.kind);
        ReportParams.ParamByte05 = "Q";
        ReportParams.ParamByte36 = "Z";
        ReportParams.RightMarginText = "2.5";
        SaveParam();
        readKind(c.kind);
        if (std::string(c.kind) == "todo") {
            // Its marker is "t", so it never finds its block again.
            EXPECT_EQ(ReportParams.ParamByte05, "N");
            continue;
        }
        EXPECT_EQ(ReportParams.ParamByte05, "Q") << c.kind;
        EXPECT_EQ(ReportParams.ParamByte36, "Z") << c.kind;
        EXPECT_EQ(ReportParams.RightMarginText, "2.5 ") << c.kind;
    }
}

TEST_F(ReportParamTest, GenerationCountsOverNinetyNineKeepALetter)
{
    const struct {
        const char* saved;
        const char* stored;
        const char* read;
    } cases[] = {{"137", "D7", "137"}, {"250", "J0", "190"}, {"5", "5 ", "5 "}, {"100", "A0", "100"}, {" 42", "42", "42"}};
    for (const auto& c : cases) {
        readKind("R");
        ReportParams.mgen = c.saved;
        SaveParam();
        EXPECT_EQ(bytesAt(2, 2), c.stored) << c.saved;
        readKind("R");
        EXPECT_EQ(ReportParams.mgen, c.read) << c.saved;
    }
}

TEST_F(ReportParamTest, AFractionJustOverNinetyNineIsReported)
{
    readKind("R");
    ReportParams.mgen = "99.5";
    SaveParam();
    ASSERT_EQ(ui_->messages.size(), 1u);
    EXPECT_EQ(ui_->messages[0].text, "error in saveparam, mgen=99.5  ");
    EXPECT_EQ(bytesAt(2, 2), "99");
}

TEST_F(ReportParamTest, FlagsWithLevelsShareOneByte)
{
    struct Case {
        const char* flag;
        const char* level;
        char stored12;
    };
    const Case cases[] = {{"N", "2", 'B'}, {"Y", "4", '4'}, {"N", "4", 'D'}, {"Y", "0", 'Y'}, {"X", "3", 'X'}, {"N", "7", 'N'}};
    for (const Case& c : cases) {
        readKind("R");
        ReportParams.ParamByte12 = c.flag;
        ReportParams.ParamLevel12 = c.level;
        SaveParam();
        EXPECT_EQ(byteAt(1 + 12), c.stored12) << c.flag << c.level;
    }
    const struct {
        char stored;
        const char* flag;
        const char* level;
    } reads[] = {{'D', "D", "0"}, {'4', "4", "0"}, {'C', "N", "3"}, {'2', "Y", "2"}, {' ', " ", "0"}};
    for (const auto& r : reads) {
        readKind("R");
        ReportParams.ParamByte08 = "Y";
        ReportParams.ParamLevel08 = "1";
        SaveParam();
        std::string image = bytes();
        image[1 + 8 - 1] = r.stored;
        WriteBytes(file(), image);
        readKind("R");
        EXPECT_EQ(ReportParams.ParamByte08, r.flag) << r.stored;
        EXPECT_EQ(ReportParams.ParamLevel08, r.level) << r.stored;
    }
}

TEST_F(ReportParamTest, KindsThatShareABlock)
{
    readKind("4");
    ReportParams.ParamByte07 = "Y";
    SaveParam();
    EXPECT_EQ(byteAt(3120), 'B');
    readKind("B");
    EXPECT_EQ(ReportParams.ParamByte07, "Y");

    readKind("Msource");
    ReportParams.ParamByte07 = "Y";
    SaveParam();
    EXPECT_EQ(byteAt(3280), 'M');
    readKind("M");
    EXPECT_EQ(ReportParams.ParamByte07, "Y");
    readKind("m");
    EXPECT_EQ(ReportParams.ParamByte07, "Y");

    // The birthday calendar keeps a block of its own while its font slot is chosen.
    FontSlot = 16;
    readKind("b");
    ReportParams.ParamByte07 = "K";
    SaveParam();
    EXPECT_EQ(byteAt(3320), 'b');
    EXPECT_EQ(byteAt(3080), ' ');
}

TEST_F(ReportParamTest, ShortBlockOfTheDescendantReportLeavesOutFiveBytes)
{
    readKind("D");
    ReportParams.ParamByte31 = "1";
    ReportParams.ParamByte36 = "6";
    ReportParams.ParamByte39 = "9";
    ReportParams.ParamByte25Alt = "A";
    SaveParam();
    EXPECT_EQ(bytesAt(121 + 31, 4), "6NN9");
    EXPECT_EQ(byteAt(121 + 25), 'A');
    EXPECT_EQ(byteAt(121 + 35), ' ');
}

TEST_F(ReportParamTest, AgeLimitsOutOfRangeBecomeOneHundred)
{
    const struct {
        const char* kind;
        const char* stored;
        const char* read;
    } cases[] = {{"R", "900 ", "100 "}, {"R", "450 ", "450 "}, {"D", "0   ", "100 "}, {"D", "600 ", "100 "}, {"D", "500 ", "500 "}};
    for (const auto& c : cases) {
        readKind(c.kind);
        ReportParams.AgeText = c.stored;
        SaveParam();
        readKind(c.kind);
        EXPECT_EQ(ReportParams.AgeText, c.read) << c.kind << " " << c.stored;
    }
}

TEST_F(ReportParamTest, MarginDefaultsFollowTheUnitAndTheChartKinds)
{
    MeasureUnit = 2;
    readKind("R");
    EXPECT_EQ(ReportParams.TopMarginText, "1.0");
    EXPECT_EQ(ReportParams.BottomMarginText, "1.0");
    readKind("T");
    EXPECT_EQ(ReportParams.LeftMarginText, ".0");
}

TEST_F(ReportParamTest, AThirtyNineByteBlockReadsTheNextByteAsItsLast)
{
    readKind("a");
    SaveParam();
    readKind("T");
    ReportParams.ParamByte05 = "Y";
    SaveParam();
    readKind("T");
    EXPECT_EQ(ReportParams.ParamByte39, "a");
}

TEST_F(ReportParamTest, KindsReadRegardlessOfTheMarkerTakeTheInitialFill)
{
    readKind("A");
    EXPECT_EQ(ReportParams.mgen, "  ");
    EXPECT_EQ(ReportParams.ParamByte03, " ");
    EXPECT_EQ(ReportParams.ParamByte20, " ");
    EXPECT_EQ(ReportParams.TopMarginText, "0000");
}

TEST_F(ReportParamTest, TheScreenUsesItsOwnPageGeometry)
{
    OutputMode = "D";
    readKind("R");
    EXPECT_EQ(ReportParams.LineWidth, "79");
    EXPECT_EQ(ReportParams.PageLines, "22  ");
    ReportParams.PageLines = "30";
    SaveParam();
    EXPECT_EQ(ReportParams.ScreenPageLines, "30");
    EXPECT_EQ(ReportParams.PrinterPageLines, "57  ");
}

TEST_F(ReportParamTest, KindsWithoutABlockBeepAndWriteNothing)
{
    readKind("nosuchkind");
    EXPECT_EQ(ui_->beeps, 1);
    const std::string before = bytes();
    SaveParam();
    EXPECT_EQ(ui_->beeps, 2);
    EXPECT_EQ(bytes(), before);
    readKind("unlinked");
    EXPECT_EQ(ui_->beeps, 2);
}

TEST_F(ReportParamTest, WordsFollowTheReportCaptionsThatAreNotTheEnglishWords)
{
    readKind("R");
    EXPECT_EQ(ReportParams.BuriedWord, "  buried:        ");
    EXPECT_EQ(ReportParams.OccupationWord, "occupation     ");
    ReportLabels[2] = "BURIED     ";
    ReportLabels[4] = "Ref:       ";
    readKind("R");
    EXPECT_EQ(ReportParams.BuriedWord, "buried         ");
    EXPECT_EQ(ReportParams.RefWord, "ref           ");
}

} // namespace
} // namespace kw
