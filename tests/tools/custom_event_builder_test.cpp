#include "tools/custom_event_builder.h"

#include "common/event_names.h"
#include "common/globals.h"
#include "common/messages.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/event_records.h"
#include "record/other_records.h"
#include "record/record_clear.h"
#include "support/fixture_builder.h"
#include "support/recording_main_view.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kw {
namespace {

class CustomEvents : public test::FixtureDatabaseTest {
protected:
    CustomEvents()
    {
        LoadEnglishEvents();
        person = fx.person("Anna Lee").id();
    }

    void addEvent(char ownerKind, int type, const std::string& name)
    {
        ClearEvent();
        EventRec.OwnerKind() = std::string(1, ownerKind);
        EventRec.OwnerNumber().setRight(std::to_string(person));
        EventRec.Sequence().setRight(std::to_string(++sequence));
        EventRec.EventType().setRight(std::to_string(type));
        EventRec.CustomEventName() = name;
        ASSERT_TRUE(InsertEvent());
    }

    std::filesystem::path programFile(const std::string& name) const { return db.program() / name; }

    std::string contents(const std::string& name) const
    {
        std::ifstream in(programFile(name), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    void writeFile(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(programFile(name), std::ios::binary) << bytes;
    }

    // The three opening boxes, the question answered.
    void confirm(int answer)
    {
        ui->answerMsgBox(vbOK);
        ui->answerMsgBox(vbOK);
        ui->answerMsgBox(answer);
    }

    bool shown(const std::string& text)
    {
        for (const auto& message : ui->messages)
            if (message.text.find(text) != std::string::npos)
                return true;
        return false;
    }

    test::RecordingMainView view;
    int32_t person = 0;
    int sequence = 0;
};

TEST_F(CustomEvents, EachNameOnceAsFirstFoundTrimmedInItsKindsFile)
{
    addEvent(OwnerPerson, 140, "  Graduation");
    addEvent(OwnerPerson, 140, "GRADUATION  ");
    addEvent(OwnerPerson, 140, "");
    addEvent(OwnerPerson, 1, "Not custom");
    addEvent(OwnerPerson, 140, "Ordination");
    addEvent(OwnerFamily, 810, "Blessing");
    addEvent(OwnerFamily, 140, "graduation");
    confirm(vbYes);
    CreateCustomEventsMNU_Click();

    EXPECT_EQ(contents("CustomEvents.kw"), "Graduation\r\nOrdination\r\n");
    EXPECT_EQ(contents("CustomEventsFamily.kw"), "Blessing\r\n");
    EXPECT_EQ(EventName[341], "Graduation");
    EXPECT_EQ(EventName[342], "Ordination");
    EXPECT_TRUE(EventName[343].empty());
    EXPECT_EQ(EventName[831], "Blessing");
    EXPECT_EQ(CustomEventCount, 2);
    EXPECT_EQ(CustomEventList[2], 342);
    EXPECT_EQ(ui->messages.back().text, "Done.  Click OK and then stop the program and then restart the program.");
    EXPECT_EQ(view.controlCaption("RecoveryLBL2"), "7");
    EXPECT_EQ(view.controlVisible("RecoveryLBL2"), false);
}

TEST_F(CustomEvents, AKindWithoutNamesLeavesItsFileAndDecliningLeavesBoth)
{
    writeFile("CustomEvents.kw", "Kept\r\n");
    writeFile("CustomEventsFamily.kw", "Kept too\r\n");
    addEvent(OwnerFamily, 810, "Blessing");
    confirm(vbNo);
    CreateCustomEventsMNU_Click();
    EXPECT_EQ(contents("CustomEventsFamily.kw"), "Kept too\r\n");

    confirm(vbYes);
    CreateCustomEventsMNU_Click();
    EXPECT_EQ(contents("CustomEvents.kw"), "Kept\r\n");
    EXPECT_EQ(contents("CustomEventsFamily.kw"), "Blessing\r\n");
}

TEST_F(CustomEvents, FortyOneNamesFillTheSlotsAndOneMoreLineWithANote)
{
    std::string expected;
    for (int i = 1; i <= 41; ++i) {
        addEvent(OwnerPerson, 140, "Custom " + std::to_string(i));
        expected += "Custom " + std::to_string(i) + "\r\n";
    }
    confirm(vbYes);
    CreateCustomEventsMNU_Click();
    EXPECT_EQ(contents("CustomEvents.kw"), expected);
    EXPECT_EQ(EventName[380], "Custom 40");
    EXPECT_EQ(CustomEventCount, 40);
    EXPECT_TRUE(shown("Note: You have over 40 custom events"));
    EXPECT_FALSE(std::filesystem::exists(programFile("CustomEventsFamily.kw")));
}

TEST_F(CustomEvents, AnEmptyEventFileWritesBackTheNamesLoadedAtStart)
{
    writeFile("CustomEvents.kw", "Loaded\r\n");
    LoadEnglishEvents();
    std::filesystem::remove(programFile("CustomEvents.kw"));
    confirm(vbYes);
    CreateCustomEventsMNU_Click();
    EXPECT_TRUE(shown("Problem reading events"));
    EXPECT_EQ(contents("CustomEvents.kw"), "Loaded\r\n");
}

TEST_F(CustomEvents, AFileThatCannotBeWrittenIsReportedAndNotFollowedByDone)
{
    // A folder under the file's name: the new file cannot take its place.
    std::filesystem::create_directory(programFile("CustomEvents.kw"));
    addEvent(OwnerPerson, 140, "Graduation");
    addEvent(OwnerFamily, 810, "Blessing");
    confirm(vbYes);
    CreateCustomEventsMNU_Click();
    EXPECT_TRUE(shown(MSG[235] + " " + programFile("CustomEvents.kw").string() + "  Error="));
    EXPECT_FALSE(shown("Done."));
    // The other file is still written.
    EXPECT_EQ(contents("CustomEventsFamily.kw"), "Blessing\r\n");
}

TEST_F(CustomEvents, SearchReportsEventsWhoseTypeHasNoName)
{
    addEvent(OwnerPerson, 1, "");     // named: not reported
    addEvent(OwnerPerson, 0, "");
    addEvent(OwnerPerson, 340, "");   // the divider
    addEvent(OwnerFamily, 999, "");   // no name
    addEvent('2', 0, "");
    EventSearchMNU_Click();
    std::vector<std::string> texts;
    for (const auto& message : ui->messages)
        texts.push_back(message.text);
    const std::string owner = std::to_string(person);
    EXPECT_EQ(texts, (std::vector<std::string>{MSG[6117] + " 0   " + MSG[6118] + " " + owner,
                                               MSG[6117] + " 340   " + MSG[6118] + " " + owner,
                                               MSG[6117] + " 999   " + MSG[6119] + " " + owner, "where = 2",
                                               "done"}));
}

} // namespace
} // namespace kw
