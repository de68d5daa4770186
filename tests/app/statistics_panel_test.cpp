#include "app/main_window.h"

#include "common/globals.h"
#include "common/language_tables.h"
#include "common/messages.h"
#include "platform/file_lookup.h"
#include "platform/geometry.h"
#include "platform/runtime.h"
#include "record/addresses.h"
#include "record/citations_sources.h"
#include "record/data_folder.h"
#include "record/database_creation.h"
#include "record/next_numbers.h"
#include "record/open_close.h"
#include "record/other_records.h"
#include "support/fixture_builder.h"
#include "support/qt_app.h"
#include "support/scoped_home.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kw {
namespace {

namespace fs = std::filesystem;

const fs::path ShippedEnglish = fs::path(KW6_RESOURCES) / "English.kww";

// Gives the file a last-write date (noon, local time) the test can recognise.
void SetFileDate(const std::string& file, int year, int month, int day)
{
    QFile handle(QString::fromStdString(file));
    ASSERT_TRUE(handle.open(QIODevice::ReadWrite)) << file;
    ASSERT_TRUE(handle.setFileTime(QDateTime(QDate(year, month, day), QTime(12, 0)),
                                   QFileDevice::FileModificationTime))
        << file;
}

// One row of the panel as the user reads it.
struct Row {
    DbFile file;
    int captionItem;          // StatLabel
    const char* caption;      // built in
    const char* englishCaption;
    int countItem;            // Actual and dateofFile
    int highestItem;          // StatLabel; -1 for NamesPanel
    int records;              // what the fixture stores
    const char* highest;      // as the record layer writes it
    const char* date;         // the date the test gives the file
    int day;
};

const Row Rows[] = {
    {DbFile::Person, 0, "People", "People", 1, -1, 2, " 30 ", "01-Mar-2019", 1},
    {DbFile::Marriage, 4, "Families", "Marriages", 3, 13, 3, " 3 ", "02-Mar-2019", 2},
    {DbFile::Location, 1, "Locations", "Locations", 4, 14, 4, " 4 ", "03-Mar-2019", 3},
    {DbFile::Source, 3, "Master Sources", "Sources", 5, 15, 5, " 5 ", "04-Mar-2019", 4},
    {DbFile::Citation, 9, "Number of source citations", "Number of source citations", 9, 19, 6, " 6 ",
     "05-Mar-2019", 5},
    {DbFile::Event, 5, "Events", "Events", 8, 18, 7, " 7 ", "06-Mar-2019", 6},
    {DbFile::Other, 12, "Other", "Other", 7, 17, 8, " 8 ", "07-Mar-2019", 7},
    {DbFile::Mail, 6, "Addresses", "Number of addresses", 0, 2, 9, " 9 ", "08-Mar-2019", 8},
    {DbFile::Note, 11, "Internal messages and source comments and actual text",
     "Number of internal textfiles + source actual + source comments", 2, 10, 10, " 10 ", "09-Mar-2019", 9},
};

class StatisticsPanelTest : public test::FixtureDatabaseTest {
protected:
    StatisticsPanelTest() : savedCaptions_(MainCaptions), savedMessages_(MSG), savedWords_(ShortWords)
    {
        test::EnsureApp();
        main = std::make_unique<KWMain>();
        SetTwips(main.get(), 0, 0, 12000, 9000);
    }
    ~StatisticsPanelTest() override
    {
        main.reset();
        CloseNumbered(LanguageFileNumber);
        MainCaptions = savedCaptions_;
        MSG = savedMessages_;
        ShortWords = savedWords_;
    }

    // Stores as many records in each file as the rows say, then lets the
    // record layer put the counts and highest numbers on the panel.
    void fillDatabase()
    {
        fx.person("Anna [Smith]").id();
        fx.person("John [Smith]").number(30).id();
        for (int family = 0; family < 3; ++family)
            fx.family(0, 0).id();
        for (int location = 1; location <= 4; ++location)
            fx.location("Town " + std::to_string(location));
        int32_t source = 0;
        for (int item = 1; item <= 5; ++item)
            source = fx.source("Source " + std::to_string(item));
        for (int item = 0; item < 6; ++item)
            fx.citation(CitedPerson, 1, source);
        for (int item = 0; item < 7; ++item)
            fx.event(OwnerPerson, 1, 140, "1900");
        for (int item = 0; item < 8; ++item)
            fx.fact(OwnerPerson, 1, 1, "fact");
        for (int item = 0; item < 9; ++item)
            fx.address(MailOwnerPerson, 1, {"Main Street " + std::to_string(item)});
        for (int item = 0; item < 10; ++item)
            fx.note(1, item + 1, "note");
        FindNextNumbers();
    }

    void setFileDates()
    {
        for (const Row& row : Rows)
            SetFileDate(DataFilePath(row.file), 2019, 3, row.day);
    }

    QLabel* captionOf(const Row& row) const { return main->StatLabel.at(static_cast<std::size_t>(row.captionItem)); }
    QLabel* highestOf(const Row& row) const
    {
        return row.highestItem < 0 ? main->NamesPanel : main->StatLabel.at(static_cast<std::size_t>(row.highestItem));
    }
    QLabel* countOf(const Row& row) const { return main->Actual.at(static_cast<std::size_t>(row.countItem)); }
    QLabel* dateOf(const Row& row) const { return main->dateofFile.at(static_cast<std::size_t>(row.countItem)); }
    bool shown(const QWidget* widget) const { return widget->isVisibleTo(main.get()); }
    static std::string text(const QLabel* label) { return label->text().toStdString(); }

    std::unique_ptr<KWMain> main;

private:
    std::vector<std::string> savedCaptions_;
    std::vector<std::string> savedMessages_;
    std::vector<std::string> savedWords_;
};

TEST_F(StatisticsPanelTest, TheMenuItemShowsEachFileInOneRowWithItsCountDateAndHighestNumber)
{
    fillDatabase();
    setFileDates();
    for (QWidget* panel : {main->AboutPanel, main->OpenPanel, main->Panel3D1})
        panel->show();

    ASSERT_TRUE(main->menuItem("statistics")->isEnabled());
    main->menuItem("statistics")->trigger();
    main->NamesPanel_Click();

    EXPECT_TRUE(shown(main->mainpanel));
    EXPECT_EQ(TwipsLeft(main->mainpanel), 1350);
    EXPECT_EQ(main->HelpContextID, 4410);
    for (QWidget* panel : {main->AboutPanel, main->OpenPanel, main->Panel3D1})
        EXPECT_FALSE(shown(panel)) << panel->objectName().toStdString();
    double previousTop = 0;
    for (const Row& row : Rows) {
        SCOPED_TRACE(row.caption);
        const QLabel* cells[] = {captionOf(row), countOf(row), dateOf(row), highestOf(row)};
        EXPECT_EQ(text(cells[0]), row.caption);
        EXPECT_EQ(text(cells[1]), " " + std::to_string(row.records) + "  ");
        EXPECT_EQ(text(cells[2]), row.date);
        EXPECT_EQ(text(cells[3]), row.highest);
        EXPECT_GT(TwipsTop(cells[0]), previousTop);
        previousTop = TwipsTop(cells[0]);
        for (std::size_t column = 0; column < std::size(cells); ++column) {
            EXPECT_TRUE(shown(cells[column])) << column;
            EXPECT_EQ(cells[column]->parentWidget(), main->mainpanel) << column;
            EXPECT_EQ(TwipsTop(cells[column]), TwipsTop(cells[0])) << column;
            if (column > 0) {
                EXPECT_LE(TwipsLeft(cells[column - 1]) + TwipsWidth(cells[column - 1]), TwipsLeft(cells[column]))
                    << column;
            }
        }
    }
    EXPECT_LE(TwipsTop(captionOf(Rows[8])) + TwipsHeight(captionOf(Rows[8])),
              TwipsTop(main->control("CloseStat")));
}

TEST_F(StatisticsPanelTest, TheEnglishLanguageFileCaptionsEveryRow)
{
    OpenNumbered(LanguageFileNumber, ShippedEnglish, FileMode::Input);
    LoadMessages();
    for (const Row& row : Rows)
        EXPECT_EQ(text(captionOf(row)), row.englishCaption) << row.caption;
    EXPECT_EQ(text(static_cast<QLabel*>(main->control("Highest", 0))), "Highest KW number");
    EXPECT_EQ(static_cast<QPushButton*>(main->control("CloseStat"))->text().toStdString(), "Close");
    // Captions the tables write to items outside the rows stay off the panel.
    for (int item : {7, 8})
        EXPECT_FALSE(shown(main->StatLabel[static_cast<std::size_t>(item)])) << item;
}

TEST_F(StatisticsPanelTest, WithTheOpenPanelUpTheHighlightedDatabaseIsOpenedAndShown)
{
    test::ScopedHome home{db.root() / "home"};
    fillDatabase();
    const std::string data = FolderText(db.data());
    const fs::path other = db.root() / "other";
    fs::create_directories(other);
    CloseFiles();
    DataPath = FolderText(other);
    CreatingDatabase = 1;
    PreparePersonOpen();
    CreateFiles();
    ASSERT_TRUE(FilesOpen);
    for (const Row& row : Rows)
        SetFileDate(DataFilePath(row.file), 2020, 7, row.day);
    CloseFiles();
    DataPath = data;
    OpenDataFolder();
    ASSERT_TRUE(FilesOpen);
    ASSERT_EQ(text(countOf(Rows[0])), " 2  ");

    main->openfile_Click();
    main->setDir1Path(FolderText(other));
    main->menuItem("statistics")->trigger();

    EXPECT_EQ(DataPath, FolderText(other));
    EXPECT_TRUE(FilesOpen);
    EXPECT_FALSE(shown(main->OpenPanelX));
    EXPECT_TRUE(shown(main->mainpanel));
    EXPECT_EQ(main->HelpContextID, 4410);
    EXPECT_EQ(text(countOf(Rows[0])), " 0  ");
    EXPECT_EQ(text(main->NamesPanel), " 0 ");
    for (const Row& row : Rows)
        EXPECT_EQ(text(dateOf(row)), std::string(row.date, 3) + "Jul-2020") << row.caption;
}

TEST_F(StatisticsPanelTest, CloseHidesThePanelAndTheMainHelpTopicReturns)
{
    main->menuItem("statistics")->trigger();
    ASSERT_TRUE(shown(main->mainpanel));
    static_cast<QPushButton*>(main->control("CloseStat"))->click();
    EXPECT_FALSE(shown(main->mainpanel));
    EXPECT_EQ(main->HelpContextID, 100);
}

TEST_F(StatisticsPanelTest, TheRepairUtilitiesReachTheirLabelsByName)
{
    struct Case {
        const char* name;
        int index;
        QLabel* label;
    };
    const Case cases[] = {{"Label17", -1, main->Label17},
                          {"dateofFile", 0, main->dateofFile[0]},
                          {"dateofFile", 9, main->dateofFile[9]}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main->setControlCaption(c.name, c.index, "1234");
        EXPECT_EQ(text(c.label), "1234");
    }
    EXPECT_FALSE(shown(main->Label17));
    main->setControlVisible("Label17", -1, true);
    EXPECT_TRUE(shown(main->Label17));
    main->setControlVisible("Label17", -1, false);
    EXPECT_FALSE(shown(main->Label17));
}

} // namespace
} // namespace kw
