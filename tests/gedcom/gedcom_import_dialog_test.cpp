#include "gedcom/gedcomin_form.h"
#include "gedcom/gedcom_import_prescan.h"

#include "common/file_utils.h"
#include "common/globals.h"
#include "common/language_tables.h"
#include "common/messages.h"
#include "common/options.h"
#include "common/report_params.h"
#include "platform/file_lookup.h"
#include "platform/picture_box.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/next_numbers.h"
#include "record/open_close.h"
#include "record/person_records.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"
#include "gedcom/msgboxj12_form.h"
#include "gedcom/msgboxj8_form.h"
#include "gedcom/gedcom_import_charset.h"

#include <QApplication>
#include <QCheckBox>
#include <QInputDevice>
#include <QLabel>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <fstream>

namespace kw {
namespace {

std::string Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// A key press handed straight to the window. The key comes from a keyboard
// of the test's own, and the event does not pass through the application,
// whose default devices, made on first use, would outlive their registry at exit.
void SendKey(QWidget& target, int key)
{
    QInputDevice keyboard(QStringLiteral("test keyboard"), 1, QInputDevice::DeviceType::Keyboard);
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, 0, 0, 0, QString(), false, 1, &keyboard);
    static_cast<QObject&>(target).event(&event);
}

bool Printed(const PictureBox& box, const std::string& text)
{
    for (const auto& line : box.lines()) {
        if (line.text == text)
            return true;
    }
    return false;
}

class ImportWindowTest : public ::testing::Test {
protected:
    ImportWindowTest()
    {
        test::EnsureApp();
        LoadEnglishMessages();
        LanguageLoaded = 0;
        TodayStamp = "20240105   ";
        MonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";
        ShortWords[151] = "Nothing to report.";
        FlagNames.fill({});
    }

    std::filesystem::path write(const std::string& bytes)
    {
        const std::filesystem::path file = db.data() / "family.ged";
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    // A reader that names each person after its record.
    static void NamePerson(GedcomImportRun&, GedcomRecordLines record)
    {
        for (const GedcomLine& line : record) {
            if (line.tag == "NAME")
                PersonRec.FullName() = line.value;
        }
    }

    std::string storedName(int32_t number)
    {
        xcode = number;
        QuietNotFound = 1;
        ReadCode();
        QuietNotFound = 0;
        return BtrStatus == B_OK ? RTrim(PersonRec.FullName().view()) : "<none>";
    }

    test::ScopedScriptedUi ui;
    test::TempDatabase db;
};

TEST_F(ImportWindowTest, EmptyDatabaseImportsInFastModeAndIsReopenedNormallyAfterwards)
{
    GEDCOMIN window;
    EXPECT_EQ(window.ReopenOnUnload, 1);
    EXPECT_TRUE(Printed(*window.pic, "If you have data in a KW5 database, it is better to not use gedcom to"));
    EXPECT_TRUE(window.Picture4->isHidden());
    window.CancelCMD_Click();
    EXPECT_EQ(window.ReopenOnUnload, 0);
    EXPECT_TRUE(FilesOpen);
    EXPECT_EQ(GedcomInOpen, 0);
}

TEST_F(ImportWindowTest, DatabaseWithPersonsShowsTheWarningBand)
{
    ASSERT_EQ(db.insertPerson(1, "One [Person]"), B_OK);
    ASSERT_EQ(db.insertPerson(2, "Two [Person]"), B_OK);
    ShortWords[155] = "persons";
    GEDCOMIN window;
    EXPECT_EQ(window.ReopenOnUnload, 0);
    EXPECT_FALSE(window.Picture4->isHidden());
    EXPECT_TRUE(Printed(*window.Picture4, MSG[5692]));
    EXPECT_TRUE(Printed(*window.pic, "2 persons"));
}

TEST_F(ImportWindowTest, ChosenFileIsScannedImportedAndTheOptionsSaved)
{
    const auto file = write(Lines({"0 HEAD", "1 CHAR IBMPC", "0 @I1@ INDI", "1 NAME Jos\x82 /Ruiz/", "2 PLAC x",
                                   "0 @I2@ INDI", "1 NAME Ana /Ruiz/", "1 OBJE", "0 TRLR"}));
    GEDCOMIN window;
    bool cancelEnabledDuringRun = true;
    window.Handlers.individual = [&](GedcomImportRun& run, GedcomRecordLines record) {
        cancelEnabledDuringRun = cancelEnabledDuringRun && window.Cancel2CMD->isEnabled();
        NamePerson(run, record);
    };
    ui->answerFile(file);
    window.OKcmd_Click();
    ASSERT_FALSE(window.OK2CMD->isHidden());
    EXPECT_FALSE(window.Cancel2CMD->isHidden());
    EXPECT_TRUE(Printed(*window.pic, file.string()));
    EXPECT_TRUE(Printed(*window.pic, "Click OK to start the gedcom import"));
    EXPECT_TRUE(window.CharsetOPT[0]->isChecked()); // the DOS letter voted
    EXPECT_FALSE(window.PictureCHK->isHidden());
    EXPECT_TRUE(window.IncludeFlagsCHK->isHidden());

    window.PictureCHK->setChecked(false);
    window.OK2CMD_Click();
    EXPECT_FALSE(cancelEnabledDuringRun);
    EXPECT_EQ(storedName(1), "Jos\xE9 /Ruiz/");
    EXPECT_EQ(storedName(2), "Ana /Ruiz/");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Nothing to report.");
    const FileImage params(ReportParamFilePath());
    EXPECT_EQ(params.record(1, 1001), "G");
    EXPECT_EQ(params.record(1, 1002), std::string(1, static_cast<char>(18)));
    EXPECT_EQ(params.record(1, 1011), std::string(1, static_cast<char>(21)));
    EXPECT_EQ(NCODEMAX, 3);
    EXPECT_EQ(window.ReopenOnUnload, 0);
}

TEST_F(ImportWindowTest, LoggedLinesAreOfferedAndGedLstOpens)
{
    const auto file = write(Lines({"0 HEAD", "0 @I1@ INDI", "1 NAME A /B/", "0 TRLR"}));
    GEDCOMIN window;
    window.Handlers.individual = [](GedcomImportRun& run, GedcomRecordLines) { run.LogLine("KW num: 1 line"); };
    ui->answerFile(file);
    window.OKcmd_Click();
    ui->answerModal([](QDialog& dialog) {
        auto& box = static_cast<msgboxj8FRM&>(dialog);
        EXPECT_EQ(box.windowTitle().toStdString(), MSG[5806]);
        box.OnlyOneCMD_Click();
        return 0;
    });
    window.OK2CMD_Click();
    ASSERT_EQ(ui->openedDocuments.size(), 1u);
    EXPECT_EQ(ui->openedDocuments[0].filename(), "GED.LST");
    EXPECT_EQ(SignalCode, 0);
}

TEST_F(ImportWindowTest, ImportLogThatCannotBeOpenedIsExplained)
{
    const auto file = write(Lines({"0 HEAD", "0 @I1@ INDI", "1 NAME A /B/", "0 TRLR"}));
    struct Case {
        const char* what;
        bool viewerOpens;
        bool logRemoved;
        const char* reason;
    };
    for (const Case& c : {Case{"no viewer", false, false, "no program to view text files"},
                          Case{"log gone", true, true, "the file is not there"}}) {
        SCOPED_TRACE(c.what);
        ui->messages.clear();
        ui->openedDocuments.clear();
        ui->documentsOpen = c.viewerOpens;
        GEDCOMIN window;
        window.Handlers.individual = [&](GedcomImportRun& run, GedcomRecordLines) {
            run.LogLine("KW num: 1 line");
        };
        ui->answerFile(file);
        window.OKcmd_Click();
        ui->answerModal([&](QDialog& dialog) {
            if (c.logRemoved)
                std::filesystem::remove(FindFile(DataPath, "GED.LST"));
            static_cast<msgboxj8FRM&>(dialog).OnlyOneCMD_Click();
            return 0;
        });
        window.OK2CMD_Click();
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_NE(ui->messages[0].text.find(FindFile(DataPath, "GED.LST").string()), std::string::npos);
        EXPECT_NE(ui->messages[0].text.find(c.reason), std::string::npos);
    }
}

TEST_F(ImportWindowTest, FileThatIsNotGedcomIsRefusedOnceAndNothingIsStored)
{
    const auto file = write("\x89PNG\r\n\x1a\n not a family tree \r\n0 TRLR\r\n");
    GEDCOMIN window;
    ui->answerFile(file);
    window.OKcmd_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find(NotGedcomMessage), std::string::npos);
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_TRUE(window.OK2CMD->isHidden());
    EXPECT_EQ(storedName(1), "<none>");
    EXPECT_TRUE(FilesOpen);
}

TEST_F(ImportWindowTest, TheEndMessageCountsLinesWhoseCharactersTheDatabaseCannotHold)
{
    const int16_t warned = Utf8WarnShown;
    Utf8WarnShown = 1;
    const auto file = write(Lines({"0 HEAD", "1 CHAR UTF-8", "0 @I1@ INDI", "1 NAME \xD0\x98\xD0\xB2 /B/",
                                   "0 @I2@ INDI", "1 NAME \xC5\x81ukasz /W/", "0 @I3@ INDI", "1 NAME Ann /C/",
                                   "0 TRLR"}));
    GEDCOMIN window;
    window.Handlers.individual = NamePerson;
    ui->answerFile(file);
    window.OKcmd_Click();
    std::string shown;
    ui->answerModal([&](QDialog& dialog) {
        auto& box = static_cast<msgboxj8FRM&>(dialog);
        shown = box.Label1->text().toStdString();
        box.ContinueCMD_Click();
        return 0;
    });
    window.OK2CMD_Click();
    EXPECT_EQ(storedName(2), "Lukasz /W/");
    EXPECT_TRUE(shown.starts_with(MSG[5807])) << shown;
    EXPECT_TRUE(shown.ends_with("\n\n" + ChangedCharactersNote(2))) << shown;
    EXPECT_EQ(ChangedCharactersNote(2),
              "2 lines held characters the database cannot hold: they were stored as near as it allows, and GED.LST "
              "lists each line.");
    Utf8WarnShown = warned;
}

TEST_F(ImportWindowTest, SavedFlagNamesAreAdoptedByADatabaseWithoutNames)
{
    const auto file = write(Lines({"0 HEAD", "0 @I1@ INDI", "0 TRLR"}));
    GEDCOMIN window;
    window.Handlers.individual = [](GedcomImportRun&, GedcomRecordLines) { GedFlagNames[2] = "Emigrants"; };
    ui->answerFile(file);
    window.OKcmd_Click();
    window.OK2CMD_Click();
    EXPECT_EQ(FlagNames[2], "Emigrants");
    const FileImage names(FindFile(WorkPath, "FlagName.KW"));
    EXPECT_EQ(names.record(132, 2), "2    =" + Fixed("Emigrants", 124) + "\r\n");
    EXPECT_EQ(names.record(132, 10), "10   =" + std::string(124, ' ') + "\r\n");
}

TEST_F(ImportWindowTest, CancelledFileChoiceClosesTheWindow)
{
    GEDCOMIN window;
    ui->answerFile(std::nullopt);
    window.OKcmd_Click();
    EXPECT_EQ(ui->beeps, 1);
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_EQ(window.ReopenOnUnload, 0);
}

TEST_F(ImportWindowTest, F3OnAnEmptyDatabaseKeepsTheFileNumbers)
{
    GEDCOMIN window;
    SendKey(window, Qt::Key_F3);
    EXPECT_EQ(KeepGedcomNumbers, 1);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, MSG[7392] + " " + MSG[7393]);
    SendKey(window, Qt::Key_F5);
    EXPECT_FALSE(window.ConvertEnglish->isHidden());
    KeepGedcomNumbers = 0;
}

TEST_F(ImportWindowTest, SavedOptionBytesAreReadBack)
{
    FileImage params = PreparedReportParamFile();
    params.put(1, 1001, "G");
    params.put(1, 1002, std::string(1, static_cast<char>(18)));
    params.put(1, 1011, std::string(1, static_cast<char>(35)));
    params.put(1, 1013, std::string(1, static_cast<char>(40)));
    params.save();
    GEDCOMIN window;
    EXPECT_EQ(GedOptions[1], 18);
    EXPECT_EQ(GedOptions[10], 35); // entries 10 and 15 keep values above 29
    EXPECT_EQ(GedOptions[12], 17);
    EXPECT_FALSE(window.PictureCHK->isChecked());
}

// ---- The two message boxes of the import ---------------------------------------------

TEST(ImportMessageBoxTest, ImportFinishedAnswersInSignalCode)
{
    test::EnsureApp();
    LoadEnglishMessages();
    struct Case {
        const char* what;
        std::function<void(msgboxj8FRM&)> act;
        int32_t signal;
    };
    for (const Case& c : {Case{"open", [](msgboxj8FRM& b) { b.OnlyOneCMD->click(); }, 1},
                          Case{"continue", [](msgboxj8FRM& b) { b.ContinueCMD->click(); }, 2},
                          Case{"escape",
                               [](msgboxj8FRM& b) { SendKey(b, Qt::Key_Escape); },
                               2},
                          Case{"close command", [](msgboxj8FRM& b) { b.close(); }, 0}}) {
        SignalCode = 0;
        msgboxj8FRM box;
        box.show();
        c.act(box);
        EXPECT_EQ(SignalCode, c.signal) << c.what;
        EXPECT_TRUE(box.isHidden()) << c.what;
    }
    msgboxj8FRM box;
    EXPECT_EQ(box.Label1->text().toStdString(),
              MSG[5807] + " " + MSG[5808] + " " + MSG[5809] + " " + MSG[5810] + " " + MSG[5811]);
    EXPECT_EQ(box.OnlyOneCMD->text().toStdString(), MSG[5812]);
}

TEST(ImportMessageBoxTest, MissingSourceCanStopFurtherNotices)
{
    test::EnsureApp();
    LoadEnglishMessages();
    InputPrompt = MSG[6135] + " S9\r" + MSG[6136] + " " + MSG[6137];
    {
        MissingSourceQuiet = 0;
        SignalCode = 0;
        msgboxj12FRM box;
        EXPECT_EQ(box.windowTitle().toStdString(), MSG[6134]);
        EXPECT_EQ(box.Label1->text().toStdString(), MSG[6135] + " S9\n" + MSG[6136] + " " + MSG[6137]);
        EXPECT_TRUE(box.ContinueCMD->isDefault());
        box.OnlyOneCMD->click();
        EXPECT_EQ(MissingSourceQuiet, 1);
        EXPECT_EQ(SignalCode, 0);
    }
    {
        MissingSourceQuiet = 0;
        msgboxj12FRM box;
        box.ContinueCMD->click();
        EXPECT_EQ(MissingSourceQuiet, 0);
        EXPECT_EQ(SignalCode, 2);
    }
}

} // namespace
} // namespace kw
