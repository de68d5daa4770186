#include "tools/source_repair.h"

#include "common/messages.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/citations_sources.h"
#include "record/data_folder.h"
#include "record/next_numbers.h"
#include "record/notes.h"
#include "record/other_records.h"
#include "record/record_clear.h"
#include "record/record_ops.h"
#include "support/fixture_builder.h"
#include "support/recording_main_view.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace kw {
namespace {

TEST(ShiftedMediaCode, MovesTheCodesFromEightUpByOneAndKeepsTheOthers)
{
    const std::string stored = "0123456789:;<=>?";
    const std::string shifted = "012345679:;<=>??";
    for (std::size_t i = 0; i < stored.size(); ++i)
        EXPECT_EQ(ShiftedMediaCode(stored[i]), shifted[i]) << stored[i];
}

class SourceRepair : public test::FixtureDatabaseTest {
protected:
    int32_t addSource(const std::string& abbreviation, const std::string& addedMark, const std::string& changedMark,
                      char mediaCode)
    {
        ClearSource();
        SourceRec.Abbreviation() = abbreviation;
        SourceRec.DateAddedOrigin() = addedMark;
        SourceRec.DateChangedOrigin() = changedMark;
        SourceRec.MediaCode() = std::string(1, mediaCode);
        EXPECT_TRUE(InsertSource());
        return FieldNumber(SourceRec.RecordNumber().view());
    }

    // A source whose comments are the note with that text.
    int32_t addCommentedSource(const std::string& abbreviation, const std::string& comments)
    {
        const int32_t note = fx.note(SourceCommentsNote, NextSourceNumber, comments);
        ClearSource();
        SourceRec.Abbreviation() = abbreviation;
        SourceRec.CommentsNote().setRight(std::to_string(note));
        SourceRec.CommentsFlag() = "1";
        EXPECT_TRUE(InsertSource());
        return note;
    }

    static SourceRecord source(int32_t number)
    {
        xcode = number;
        ReadSource();
        EXPECT_EQ(BtrStatus, 0);
        return SourceRec;
    }

    static std::string noteText(int32_t number)
    {
        MessageKey = RSet(std::to_string(number), 8);
        ReadMessage();
        return MessageText;
    }

    void confirm()
    {
        ui->answerMsgBox(vbOK);
        ui->answerMsgBox(vbYes);
    }
};

TEST_F(SourceRepair, MediaCodesOfEarlyImportsAreShiftedOnce)
{
    struct Case {
        std::string added, changed;
        char code;
        char codeAfter;
        std::string changedAfter;
    };
    const Case cases[] = {
        {"2", "2", '>', '?', "1"}, // shifted, and marked so that a second run leaves it
        {"2", "2", '8', '9', "1"},
        {"2", "2", '?', '?', "1"}, // the highest code stays but the source is marked
        {"2", "2", '7', '7', "2"}, // low codes were right
        {"2", "6", '9', '9', "6"}, // the current import
        {"1", "2", '9', '9', "2"},
    };
    std::vector<int32_t> numbers;
    for (const Case& c : cases)
        numbers.push_back(addSource("Source " + std::to_string(numbers.size()), c.added, c.changed, c.code));
    for (int run = 0; run < 2; ++run) {
        confirm();
        test::RecordingMainView view;
        SourceMediaMNU_Click();
        EXPECT_FALSE(view.busyPointer);
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const SourceRecord after = source(numbers[i]);
        EXPECT_EQ(after.MediaCode().str(), std::string(1, cases[i].codeAfter)) << i;
        EXPECT_EQ(after.DateChangedOrigin().str(), cases[i].changedAfter) << i;
    }
    EXPECT_EQ(ui->messages.back().text, "Done");
}

TEST_F(SourceRepair, DecliningTheMediaRepairChangesNothing)
{
    const int32_t number = addSource("Census", "2", "2", '9');
    ui->answerMsgBox(vbOK);
    ui->answerMsgBox(vbNo);
    SourceMediaMNU_Click();
    EXPECT_EQ(source(number).MediaCode().str(), "9");
}

TEST_F(SourceRepair, PlaceholderCommentsTakeTheAbbreviation)
{
    const int32_t placeholder = addCommentedSource("  Parish register  ", "  [message missing]  ");
    const int32_t other = addCommentedSource("Census", "[message missing] and more");
    const int32_t noAbbreviation = addCommentedSource("", "[message missing]");
    confirm();
    sourcemissingMNU_Click();
    EXPECT_EQ(noteText(placeholder), "Parish register");
    EXPECT_EQ(noteText(other), "[message missing] and more");
    EXPECT_EQ(noteText(noAbbreviation), "[message missing]");
    EXPECT_EQ(ui->messages.back().text, "Done");
}

TEST_F(SourceRepair, TheFileDatesGoToTheirStatisticsLabels)
{
    using namespace std::chrono;
    const sys_seconds noon{sys_days{year{2001} / March / 4} + hours{12}};
    std::filesystem::last_write_time(DataFilePath(DbFile::Person), file_clock::from_sys(noon));
    std::filesystem::last_write_time(DataFilePath(DbFile::Note), file_clock::from_sys(noon + sys_seconds::duration(days{300})));
    test::RecordingMainView view;
    ShowDatabaseFileDates();
    EXPECT_EQ(view.controlCaption("dateofFile", 1), "04-Mar-2001");
    EXPECT_EQ(view.controlCaption("dateofFile", 2), "29-Dec-2001");
    for (const int item : {0, 3, 4, 5, 7, 8, 9})
        EXPECT_EQ(view.controlCaption("dateofFile", item).value_or("").size(), 11u) << item;
    EXPECT_FALSE(view.controlCaption("dateofFile", 6));
}

} // namespace
} // namespace kw
