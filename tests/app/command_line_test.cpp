#include "app/command_line.h"
#include "common/globals.h"
#include "common/messages.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(CommandLine, AFileOtherThanTheOpenDatabaseIsNamedInTheMessage)
{
    MSG[1163] = "You have clicked on the file:";
    MSG[1164] = "However, KW6 is designed to open the most recent database which";
    MSG[1165] = "is located in the folder:";
    MSG[1166] = "To open a different database, pick File, Open Database";
    struct Case {
        std::string commandLine;
        std::string dataPathShow;
        std::optional<std::string> folderNamed;
    };
    const Case cases[] = {
        {"", "", std::nullopt},
        {"#12", "", std::nullopt},
        {"c:\\kw6\\data\\kwperson.dt6", "", std::nullopt},
        {"D:\\OTHER\\KWPERSON.DT6", "", "C:\\KW6\\DATA\\"},
        {"d:\\long folder\\kwperson.dt6", "D:\\Long Folder\\", std::nullopt},
        {"E:\\X\\KWPERSON.DT6", "D:\\Long Folder\\", "D:\\Long Folder\\"},
    };
    DataPath = "C:\\KW6\\DATA\\";
    for (const Case& c : cases) {
        DataPathShow = c.dataPathShow;
        const auto message = CommandLineFileMessage(c.commandLine);
        ASSERT_EQ(message.has_value(), c.folderNamed.has_value()) << c.commandLine;
        if (message) {
            EXPECT_EQ(*message, MSG[1163] + "\r" + c.commandLine + "\r" + MSG[1164] + " " + MSG[1165] + "\r" +
                                    *c.folderNamed + "\r" + MSG[1166]);
        }
    }
    DataPath.clear();
    DataPathShow.clear();
}

} // namespace
} // namespace kw
