#include "common/database_options.h"

#include "common/globals.h"
#include "common/options.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace kw {
namespace {

// KWOPTION.D6 of the data folder holding `content`, or no file at all.
void PlaceDatabaseOptionsFile(const test::TempDataFolder& folder, const std::optional<std::string>& content)
{
    if (content)
        std::ofstream(folder.data() / "KWOPTION.D6", std::ios::binary) << *content;
}

std::string OptionLine(const std::string& value) { return "EPers=" + value + std::string(11 - value.size(), ' ') + "   \r\n"; }

TEST(ReadDatabaseOptions, TakesTheStartPersonOfTheDatabaseOnlyInItsModes)
{
    struct Case {
        int16_t mode;
        std::optional<std::string> file;
        int32_t expected;
    };
    const Case cases[] = {
        {2, OptionLine("12"), 12},
        {3, OptionLine("12"), 12},
        {4, OptionLine("12"), 12},
        {5, OptionLine("12"), 7},
        {0, OptionLine("12"), 7},
        {2, OptionLine("0"), 7},
        {2, OptionLine(""), 7},
        {2, OptionLine("-4"), 7},
        {2, OptionLine("99999999999"), 7},
        {2, std::string("EPers=12            "), 7}, // 20 bytes: too short
        {2, std::nullopt, 7},
    };
    for (const Case& c : cases) {
        test::TempDataFolder folder;
        PlaceDatabaseOptionsFile(folder, c.file);
        StartPersonOption = c.mode;
        StartPersonNumber = 7;
        ReadDatabaseOptions();
        EXPECT_EQ(StartPersonNumber, c.expected) << "mode " << c.mode << ", file " << c.file.value_or("(none)");
    }
}

TEST(WriteDatabaseOptions, WritesTheStartPersonAsTheFirstRecord)
{
    test::TempDataFolder folder;
    StartPersonNumber = 1234567;
    WriteDatabaseOptions();
    const auto file = folder.data() / "KWOPTION.D6";
    const auto bytes = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(bytes(), "EPers=1234567       \r\n");

    // A longer file keeps what follows the record.
    std::ofstream(file, std::ios::app | std::ios::binary) << "more";
    StartPersonNumber = 12;
    WriteDatabaseOptions();
    EXPECT_EQ(bytes(), OptionLine("12") + "more");

    StartPersonOption = 2;
    StartPersonNumber = 7;
    ReadDatabaseOptions();
    EXPECT_EQ(StartPersonNumber, 12);
}

} // namespace
} // namespace kw
