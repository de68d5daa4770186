#include "record/next_numbers.h"

#include "common/globals.h"
#include "common/main_window_view.h"
#include "common/messages.h"
#include "platform/btrieve.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/btr_reports.h"
#include "record/data_folder.h"
#include "record/database_creation.h"
#include "record/file_specs.h"
#include "record/open_close.h"
#include "record/record_call.h"
#include "support/recording_main_view.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace kw {
namespace {

namespace fs = std::filesystem;

struct FileFigures {
    DbFile file;
    int32_t& next;
    FigureLabel label;
    int index;
    int actual;
};

const std::vector<FileFigures>& Figures()
{
    static const std::vector<FileFigures> figures = {
        {DbFile::Person, NCODEMAX, FigureLabel::NamesPanel, 0, 1},
        {DbFile::Marriage, nmarrmax, FigureLabel::StatLabel, 13, 3},
        {DbFile::Location, NextLocNumber, FigureLabel::StatLabel, 14, 4},
        {DbFile::Source, NextSourceNumber, FigureLabel::StatLabel, 15, 5},
        {DbFile::Mail, NextMailNumber, FigureLabel::StatLabel, 2, 0},
        {DbFile::Other, nOTHERmax, FigureLabel::StatLabel, 17, 7},
        {DbFile::Event, nEVENTmax, FigureLabel::StatLabel, 18, 8},
        {DbFile::Citation, NextCitationNumber, FigureLabel::StatLabel, 19, 9},
        {DbFile::Note, nMessMax, FigureLabel::StatLabel, 10, 2},
    };
    return figures;
}

// A record numbered `number` and blank otherwise.
void AddRecord(test::TempDatabase& db, DbFile file, int32_t number)
{
    FileAccess access = MainSet.access(file);
    std::memset(access.record, ' ', static_cast<std::size_t>(access.recordLength));
    const auto width = static_cast<std::size_t>(DatabaseFileOf(file).keys[0].length);
    const std::string key = RSet(std::to_string(number), width);
    std::memcpy(access.record, key.data(), width);
    ASSERT_EQ(db.insert(file), B_OK) << DatabaseFileOf(file).displayName << " " << number;
}

void CloseInMainSet(DbFile file) { CallRecordManager(B_CLOSE, MainSet.access(file)); }

// The texts of the read-last boxes among the messages shown.
std::vector<std::string> ReadLastBoxes(const test::ScriptedUi& ui)
{
    std::vector<std::string> boxes;
    for (const auto& m : ui.messages)
        if (m.text.find("LAST STAT=") != std::string::npos)
            boxes.push_back(m.text);
    return boxes;
}

class NextNumbers : public ::testing::Test {
protected:
    test::ScopedScriptedUi ui;
    test::RecordingMainView view;
    test::TempDatabase db;
};

TEST_F(NextNumbers, AnEmptyDatabaseStartsEveryFileAtOne)
{
    // The opening found them already; find them again from wrong values.
    for (const FileFigures& f : Figures())
        f.next = 77;
    FindNextNumbers();
    for (const FileFigures& f : Figures()) {
        EXPECT_EQ(f.next, 1) << DatabaseFileOf(f.file).displayName;
        EXPECT_EQ(view.figure(f.label, f.index), " 0 ") << DatabaseFileOf(f.file).displayName;
        EXPECT_EQ(view.figure(FigureLabel::Actual, f.actual), " 0  ") << DatabaseFileOf(f.file).displayName;
    }
    EXPECT_EQ(view.figure(FigureLabel::PanelNumNames), " 0");
    EXPECT_EQ(view.figure(FigureLabel::PanelNumMarrs), " 0");
    EXPECT_EQ(view.figure(FigureLabel::PanelPath), DataPath);
    EXPECT_EQ(view.figure(FigureLabel::PathPanel), DataPath);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(NextNumbers, EachFileContinuesAfterItsHighestNumber)
{
    const int32_t highest[] = {57, 4, 9, 3, 12, 100, 7, 12'345'678, 30};
    for (std::size_t i = 0; i < Figures().size(); ++i)
        AddRecord(db, Figures()[i].file, highest[i]);
    AddRecord(db, DbFile::Person, 2);
    AddRecord(db, DbFile::Person, 1);

    FindNextNumbers();
    for (std::size_t i = 0; i < Figures().size(); ++i) {
        const FileFigures& f = Figures()[i];
        EXPECT_EQ(f.next, highest[i] + 1) << DatabaseFileOf(f.file).displayName;
        EXPECT_EQ(view.figure(f.label, f.index), Str(highest[i]) + " ") << DatabaseFileOf(f.file).displayName;
        const int count = f.file == DbFile::Person ? 3 : 1;
        EXPECT_EQ(view.figure(FigureLabel::Actual, f.actual), Str(count) + "  ") << DatabaseFileOf(f.file).displayName;
    }
    EXPECT_EQ(view.figure(FigureLabel::NamesPanel), " 57 ");
    EXPECT_EQ(view.figure(FigureLabel::PanelNumNames), " 3");
    EXPECT_EQ(view.figure(FigureLabel::PanelNumMarrs), " 1");
    // The last record of each file is its current record.
    EXPECT_EQ(PersonRec.RecordNumber().str(), "     57");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(NextNumbers, AFileWhoseLastRecordCannotBeReadTakesNoNewRecords)
{
    AddRecord(db, DbFile::Marriage, 4);
    CloseInMainSet(DbFile::Marriage);
    FindNextNumbers();

    EXPECT_EQ(ReadLastBoxes(*ui), std::vector<std::string>{"KWMARR.DT6  READLAST STAT= 3"});
    EXPECT_EQ(nmarrmax, NextNumberUnknown);
    EXPECT_EQ(NCODEMAX, 1);
    EXPECT_EQ(NextLocNumber, 1);
    EXPECT_EQ(ui->beeps, 0);

    ui->messages.clear();
    EXPECT_FALSE(NextNumberKnown(nmarrmax, "KWMARR.DT6"));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find("KWMARR.DT6"), std::string::npos);
    EXPECT_TRUE(NextNumberKnown(NCODEMAX, "KWPERSON.DT6"));
    EXPECT_EQ(ui->messages.size(), 1u);
}

TEST(NextNumbersFailing, ARunOfFilesFailingAlikeShowsOneBox)
{
    struct Case {
        std::vector<DbFile> closed;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {{DbFile::Location, DbFile::Source}, {"KWLOCATE.DT6  READLAST STAT= 3"}},
        // The person box takes no part in the comparison; the marriage box always shows.
        {{DbFile::Person, DbFile::Marriage}, {"KWPERSON.DT6  GETLAST STAT= 3", "KWMARR.DT6  READLAST STAT= 3"}},
        {{DbFile::Person, DbFile::Marriage, DbFile::Location, DbFile::Source, DbFile::Mail, DbFile::Other,
          DbFile::Event, DbFile::Citation, DbFile::Note},
         {"KWPERSON.DT6  GETLAST STAT= 3", "KWMARR.DT6  READLAST STAT= 3"}},
    };
    for (const Case& c : cases) {
        test::ScopedScriptedUi ui;
        test::TempDatabase db;
        for (DbFile file : c.closed)
            CloseInMainSet(file);
        FindNextNumbers();
        EXPECT_EQ(ReadLastBoxes(*ui), c.boxes);
        for (const FileFigures& f : Figures()) {
            const bool closed = std::find(c.closed.begin(), c.closed.end(), f.file) != c.closed.end();
            EXPECT_EQ(f.next, closed ? NextNumberUnknown : 1) << DatabaseFileOf(f.file).displayName;
        }
        // A file that is not open is no reason for the record manager's help.
        EXPECT_EQ(BtrProblemShown, 0);
        const bool personFailed = c.closed.front() == DbFile::Person;
        EXPECT_EQ(ui->beeps, personFailed ? 1 : 0);
    }
}

TEST_F(NextNumbers, APersonFileThatCountsNoPersonsButIsLargeBringsTheFolderAdvice)
{
    for (int32_t number = 1; number <= 200; ++number)
        ASSERT_EQ(db.insertPerson(number, "Person " + std::to_string(number)), B_OK);
    FindNextNumbers();
    EXPECT_TRUE(ui->messages.empty());

    KeyNumber = 0;
    for (int16_t status = CallRecordManager(B_GET_FIRST, MainSet.access(DbFile::Person)); status == B_OK;
         status = CallRecordManager(B_GET_FIRST, MainSet.access(DbFile::Person)))
        ASSERT_EQ(CallRecordManager(B_DELETE, MainSet.access(DbFile::Person)), B_OK);
    // Reopened, the file keeps the room its persons took.
    CloseFiles();
    OpenFiles();
    ASSERT_EQ(ui->messages.size(), 1u);
    const std::string& advice = ui->messages[0].text;
    EXPECT_EQ(advice.rfind(MSG[7404] + "\r", 0), 0u) << advice;
    EXPECT_NE(advice.find("\rThepath=" + DataPath + "\rThepathLong=" + DataPathShow), std::string::npos) << advice;
    EXPECT_EQ(view.figure(FigureLabel::PanelNumNames), " 0");
    EXPECT_EQ(NCODEMAX, 1);
}

TEST_F(NextNumbers, AFolderWithAShortNameIsShownInItsLongForm)
{
    const fs::path tilde = db.root() / "da~ta";
    fs::create_directories(tilde);
    CloseFiles();
    DataPath = FolderText(tilde);
    CreatingDatabase = 1;
    PreparePersonOpen();
    CreateFiles();
    ASSERT_TRUE(FilesOpen);

    FindNextNumbers();
    EXPECT_EQ(DataPathShow, tilde.string());
    EXPECT_EQ(view.figure(FigureLabel::PanelPath), tilde.string());
    EXPECT_EQ(view.figure(FigureLabel::PathPanel), tilde.string());
}

} // namespace
} // namespace kw
