#include "common/ctrl_keys.h"

#include "common/globals.h"
#include "options_fixture.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"
#include "record/open_close.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kw {
namespace {

using test::FileBytes;
using test::WriteBytes;

const std::string EmptyRecord = "<" + std::string(77, ' ') + "*\r\n";

class CtrlKeyTest : public ::testing::Test {
protected:
    CtrlKeyTest() { ReadOnlyState = 0; }
    ~CtrlKeyTest() override { ReadOnlyState = 0; }

    std::filesystem::path file() const { return folder_.program() / "CTRLKEYS.DTA"; }
    std::string record(std::size_t number) const { return FileBytes(file()).substr((number - 1) * 81, 81); }
    std::string macroOf(int keyCode)
    {
        MacroKeyCode = static_cast<int16_t>(keyCode);
        GetCtrlKeyText();
        return ReturnText;
    }

    test::TempDataFolder folder_;
};

TEST_F(CtrlKeyTest, FirstUseMakesThirtyEightEmptyRecords)
{
    EXPECT_EQ(macroOf('G'), "");
    EXPECT_EQ(MacroKeyCode, 0);
    std::string expected;
    for (int i = 0; i < 38; ++i)
        expected += EmptyRecord;
    EXPECT_EQ(FileBytes(file()), expected);
}

TEST_F(CtrlKeyTest, LettersAndDigitsHaveTheirRecords)
{
    const std::pair<int, int16_t> cases[] = {{'A', 1}, {'G', 7}, {'Z', 26}, {'0', 27}, {'5', 32}, {'9', 36},
                                             {'#', 0}, {' ', 0}, {'g', 0}, {96, 0}};
    for (const auto& [key, record] : cases)
        EXPECT_EQ(CtrlKeyRecordNumber(key), record) << key;
}

TEST_F(CtrlKeyTest, AStoredTextComesBackExactlyForItsKey)
{
    StoreCtrlKeyText(7, "born in +~%^(){}[] ");
    EXPECT_EQ(record(7), Fixed("born in +~%^(){}[] <", 78) + "*\r\n");
    EXPECT_EQ(macroOf('G'), "born in +~%^(){}[] ");
    EXPECT_EQ(macroOf('H'), "");
    StoreCtrlKeyText(32, "five");
    EXPECT_EQ(macroOf('5'), "five");
}

TEST_F(CtrlKeyTest, AnEmptyTextRemovesTheMacro)
{
    StoreCtrlKeyText(2, "bee");
    StoreCtrlKeyText(2, "");
    EXPECT_EQ(record(2), EmptyRecord);
    EXPECT_EQ(macroOf('B'), "");
}

TEST_F(CtrlKeyTest, AnOverLongMacroIsKeptToWhatTheRecordHolds)
{
    const std::string typed(80, 'm');
    StoreCtrlKeyText(3, typed);
    EXPECT_EQ(record(3), std::string(77, 'm') + "<*\r\n");
    EXPECT_EQ(macroOf('C'), std::string(77, 'm'));
    EXPECT_EQ(record(4), EmptyRecord);
}

TEST_F(CtrlKeyTest, RecordsWithoutAnEndMarkOrWithItFirstHaveNoMacro)
{
    macroOf('A');
    std::string image = FileBytes(file());
    image.replace(0, 78, std::string(78, 'x'));
    image.replace(81, 78, Fixed("a<b<c", 78));
    WriteBytes(file(), image);
    EXPECT_EQ(macroOf('A'), "");
    EXPECT_EQ(macroOf('B'), "a");
}

TEST_F(CtrlKeyTest, ACodeThatIsNoMacroKeyReadsTheFirstRecord)
{
    StoreCtrlKeyText(1, "first");
    EXPECT_EQ(macroOf(96 + 5), "first"); // a numeric-keypad digit
}

TEST_F(CtrlKeyTest, AShortFileKeepsItsCompleteRecords)
{
    const std::string first = Fixed("kept<", 78) + "*\r\n";
    WriteBytes(file(), first + "half a record");
    EXPECT_EQ(macroOf('A'), "kept");
    const std::string bytes = FileBytes(file());
    EXPECT_EQ(bytes.size(), 38u * 81u);
    EXPECT_EQ(bytes.substr(81, 81), EmptyRecord);
}

TEST_F(CtrlKeyTest, TheListingShowsOnlyKeysWithAMacro)
{
    StoreCtrlKeyText(2, "bee text");
    StoreCtrlKeyText(30, "three");
    EXPECT_EQ(CtrlKeyListing(), (std::vector<std::string>{"B   bee text", "3   three"}));
}

TEST_F(CtrlKeyTest, AReadOnlyDatabaseKeepsTheFileInTheWorkFolder)
{
    WorkPath = FolderText(folder_.root());
    ReadOnlyState = 2;
    StoreCtrlKeyText(1, "work");
    EXPECT_TRUE(std::filesystem::exists(folder_.root() / "CTRLKEYS.DTA"));
    EXPECT_FALSE(std::filesystem::exists(file()));
}

} // namespace
} // namespace kw
