#include "common/options.h"
#include "options_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace kw {
namespace {

using test::OptionsFileTest;
using test::RecordOf;
using test::WriteBytes;

constexpr std::size_t OldestSize = 2508;
constexpr std::size_t ColourSize = 2618;
constexpr std::size_t EditorSize = 5016;
constexpr std::size_t FullSize = 7920;

std::string Line(const std::string& key, const std::string& value, std::size_t length)
{
    std::string text = key;
    text.resize(5, ' ');
    text += "=" + value;
    return text + std::string(length - 2 - text.size(), ' ') + "\r\n";
}

std::string BlankLine(int record, std::size_t length) { return Line(std::to_string(record), "", length); }

// The bytes an upgrade adds, record by record, from the given size on.
std::string AddedBytes(std::size_t from)
{
    std::string added;
    if (from <= OldestSize) {
        for (const char* key : {"Colr2", "Colr3"})
            added += Line(key, "12648447", 22);
        added += Line("Colr4", "-2147483633", 22);
        for (const char* key : {"Colr5", "Colr6"})
            added += Line(key, "12648447", 22);
    }
    if (from <= ColourSize) {
        for (int record = 120; record <= 132; ++record)
            added += BlankLine(record, 22);
        for (int record = 23; record <= 38; ++record)
            added += BlankLine(record, 132);
    }
    for (int record = 39; record <= 50; ++record)
        added += BlankLine(record, 132);
    const std::pair<int, std::string> written[] = {
        {301, Line("Colrf", "16744448", 22)}, {302, Line("Colrf", "255", 22)},
        {303, Line("Colrf", "65280", 22)},    {304, Line("Colrf", "33023", 22)},
        {305, Line("Colrf", "16711808", 22)}, {311, Line("ColMF", "16744448", 22)},
        {312, Line("ColMF", "16711935", 22)}, {314, Line("Colbg", "16442558", 22)},
        {315, Line("BDM", "*\x86& ", 22)},
    };
    for (int record = 301; record <= 360; ++record) {
        std::string line = BlankLine(record, 22);
        for (const auto& [number, text] : written)
            if (number == record)
                line = text;
        added += line;
    }
    return added;
}

class OptionUpgradeTest : public OptionsFileTest {
protected:
    // A file of the given older size: the records of a full file up to that
    // size, with the date format 5 so that kept records show.
    std::string olderFile(std::size_t size)
    {
        freshFile();
        putValue(11, 4, " 5");
        return bytes().substr(0, size);
    }
};

TEST_F(OptionUpgradeTest, EachOlderSizeClimbsToTheFullFileInOneReading)
{
    for (std::size_t size : {OldestSize, ColourSize, EditorSize}) {
        const std::string older = olderFile(size);
        WriteBytes(optionsFile(), older);
        ReadOptions();
        const std::string upgraded = bytes();
        ASSERT_EQ(upgraded.size(), FullSize) << size;
        EXPECT_EQ(upgraded.substr(0, size), older) << size;
        EXPECT_EQ(upgraded.substr(size), AddedBytes(size)) << size;
        EXPECT_EQ(DateFormat, 5);
    }
    EXPECT_TRUE(ui_->messages.empty());
}

TEST_F(OptionUpgradeTest, TheUpgradedValuesAreInMemory)
{
    WriteBytes(optionsFile(), olderFile(OldestSize));
    ReadOptions();
    EXPECT_EQ(GridColor, 0xC0FFFF);
    EXPECT_EQ(SourcePictureColor, static_cast<int32_t>(0x8000000Fu));
    EXPECT_EQ(FlagColors, (std::array<int32_t, 6>{0, 0xFF8000, 0xFF, 0xFF00, 0x80FF, 0xFF0080}));
    EXPECT_EQ(SexColors, (std::array<int32_t, 3>{0, 0xFF8000, 0xFF00FF}));
    EXPECT_EQ(BoxBackColor, 0xFAE4BE);
    EXPECT_EQ(BDMSymbols, (std::array<std::string, 4>{"", "*", "\x86", "&"}));
    EXPECT_EQ(MaxAge, 125); // a blank age limit is out of range
}

TEST_F(OptionUpgradeTest, SizesNoUpgradeCoversAreReplacedByDefaults)
{
    // Options that have no default are written as they are in memory: the
    // reference is a new file made after a first reading, as the cases are.
    freshFile();
    std::filesystem::remove(optionsFile());
    const std::string defaults = freshFile();
    const std::pair<std::size_t, const char*> cases[] = {
        {100, "option file not correct size"},
        {2507, "option file not correct size"},
        {2509, "Option file is not the correct size."},
        {3000, "Option file is not the correct size."},
        {7919, "Option file is not the correct size."},
    };
    for (const auto& [size, message] : cases) {
        FirstStartMark = 0;
        ui_->messages.clear();
        WriteBytes(optionsFile(), defaults.substr(0, size));
        ReadOptions();
        ASSERT_EQ(ui_->messages.size(), 1u) << size;
        EXPECT_EQ(ui_->messages[0].text, message);
        EXPECT_EQ(ui_->messages[0].style, vbOKOnly);
        EXPECT_EQ(bytes(), defaults) << size;
    }
}

TEST_F(OptionUpgradeTest, AnUpgradeThatCannotBeWrittenIsReadAllTheSame)
{
    const std::string older = olderFile(OldestSize);
    WriteBytes(optionsFile(), older);
    {
        test::ScopedFileSizeLimit limit(4000);
        ReadOptions();
    }
    ASSERT_EQ(ui_->messages.size(), 1u);
    EXPECT_EQ(ui_->messages[0].text, "Not able to increase size of options file");
    EXPECT_EQ(bytes(), older);
    EXPECT_EQ(FlagColors[2], 0xFF);
    EXPECT_EQ(DateFormat, 5);
}

} // namespace
} // namespace kw
