#include "options/options_form.h"

#include "common/globals.h"
#include "common/messages.h"
#include "common/option_table.h"
#include "common/options.h"
#include "common/options_fixture.h"
#include "platform/codepage.h"
#include "platform/geometry.h"
#include "platform/window_registry.h"
#include "support/frame_stand_in.h"
#include "support/recording_main_view.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>
#include <string>

namespace kw {
namespace {

using test::OptionsFileTest;
using test::TwipsRect;

// A window registered under a name, whose close handler keeps it open when told
// to and notes the value of an option when it runs.
class StubWindow : public QWidget {
public:
    bool refuseClose = false;
    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (onClose)
            onClose();
        if (refuseClose)
            event->ignore();
        else
            event->accept();
    }
};

class OptionsFormTest : public OptionsFileTest {
protected:
    OptionsFormTest()
    {
        // Reading the options takes the data folder they name; the tests keep their own.
        const std::string dataPath = DataPath;
        freshFile();
        DataPath = WorkPath = StoredDataPath = dataPath;
        LanguageLoaded = 0;
    }
    ~OptionsFormTest() override { windows().unload("OptionsFRM"); }

    // Puts a text into a box as the user types it.
    static void Type(QLineEdit* box, const char* text) { box->setText(QString::fromLatin1(text)); }
};

// ---- From the controls to the options ------------------------------------------------------

TEST_F(OptionsFormTest, TypedNumbersOutsideTheirLimitsAreSavedAsTheirReplacements)
{
    struct Case {
        const char* what;
        QLineEdit* OptionsFRM::*box;
        const char* typed;
        const int16_t* option;
        int16_t stored;
    };
    const Case cases[] = {
        {"zoom too small", &OptionsFRM::ZoomPercent, "39", &ZoomPercent, 80},
        {"zoom too large", &OptionsFRM::ZoomPercent, "181", &ZoomPercent, 80},
        {"zoom lowest", &OptionsFRM::ZoomPercent, "40", &ZoomPercent, 40},
        {"zoom highest", &OptionsFRM::ZoomPercent, "180", &ZoomPercent, 180},
        {"spacing too small", &OptionsFRM::SpacePercent, "70", &SpacePercent, 80},
        {"spacing too large", &OptionsFRM::SpacePercent, "130", &SpacePercent, 90},
        {"spacing kept", &OptionsFRM::SpacePercent, "100", &SpacePercent, 100},
        {"spacing lowest", &OptionsFRM::SpacePercent, "75", &SpacePercent, 75},
        {"spacing highest", &OptionsFRM::SpacePercent, "125", &SpacePercent, 125},
        {"century too large", &OptionsFRM::CentTXT, "23", &DefaultCentury, 19},
        {"century lowest", &OptionsFRM::CentTXT, "14", &DefaultCentury, 14},
        {"century highest", &OptionsFRM::CentTXT, "22", &DefaultCentury, 22},
        {"age zero", &OptionsFRM::AgeTXT, "0", &MaxAge, 125},
        {"age empty", &OptionsFRM::AgeTXT, "", &MaxAge, 125},
        {"age highest", &OptionsFRM::AgeTXT, "999", &MaxAge, 999},
        {"label size too large", &OptionsFRM::labtot, "-1", &LabelSize, 6},
        {"sort method rounded to even", &OptionsFRM::text1, "2.5", &SortMethod, 2},
        {"pause with blanks before", &OptionsFRM::PauseAfter, "  7", &PausePages, 7},
    };
    for (const Case& c : cases) {
        OptionsFRM form;
        form.SpacingWarned = 1; // no warning from typing a large spacing
        Type(form.*c.box, c.typed);
        form.Saveopt_Click();
        EXPECT_EQ(*c.option, c.stored) << c.what;
    }
}

TEST_F(OptionsFormTest, ACenturyOutOfRangeIsAlsoCorrectedInItsBox)
{
    OptionsFRM form;
    Type(form.CentTXT, "23");
    form.Saveopt_Click();
    EXPECT_EQ(form.CentTXT->text(), QStringLiteral("19"));
}

TEST_F(OptionsFormTest, AddressLinesCodeMarkAndSymbolsTakeTheirFallbacks)
{
    OptionsFRM form;
    Type(form.MailTXT[3], "11");
    Type(form.MailTXT[4], "-1");
    Type(form.MailTXT[5], "10");
    Type(form.numsign, "");
    form.TextBDM[2]->clear();
    Type(form.TextBDM[1], "+");
    form.Saveopt_Click();
    EXPECT_EQ(LabelLines[3], 0);
    EXPECT_EQ(LabelLines[4], 0);
    EXPECT_EQ(LabelLines[5], 10);
    EXPECT_EQ(NumberMark, 35);
    EXPECT_EQ(BDMSymbols[1], "+");
    EXPECT_EQ(BDMSymbols[2], "\x86");
    EXPECT_TRUE(form.TextBDM[2]->text().isEmpty());

    form.numsign->setText(QStringLiteral("\u00a7"));
    form.Saveopt_Click();
    EXPECT_EQ(NumberMark, 0xA7);
}

TEST_F(OptionsFormTest, TheWitnessBoxesGiveTheWitnessNoteMode)
{
    struct Case {
        bool witness;
        bool neverPrint;
        int16_t mode;
    };
    for (const Case c : {Case{true, true, 1}, Case{true, false, 2}, Case{false, true, 0}, Case{false, false, 0}}) {
        OptionsFRM form;
        form.CheckWitness->setChecked(c.witness);
        form.CheckWitNeverPrint->setChecked(c.neverPrint);
        form.Saveopt_Click();
        EXPECT_EQ(WitnessNoteMode, c.mode) << c.witness << c.neverPrint;
    }
}

TEST_F(OptionsFormTest, TheScreenFontIsKeptOnlyForAFontOtherThanTheDefault)
{
    struct Case {
        bool ticked;
        const char* font;
        int16_t used;
    };
    const Case cases[] = {{true, "MS Sans Serif  ", 0}, {true, "DejaVu Sans", 1}, {true, "", 0}, {false, "DejaVu Sans", 0}};
    for (const Case& c : cases) {
        OptionsFRM form;
        form.LoadingFlag = 1; // tick the box without the font chooser
        form.OptionCHK[11]->setChecked(c.ticked);
        form.LoadingFlag = 0;
        ScreenFontName = c.font;
        form.Saveopt_Click();
        EXPECT_EQ(UseScreenFont, c.used) << c.font << c.ticked;
    }
}

TEST_F(OptionsFormTest, InvertedBoxesAndTheEditorPathOfHiddenChoices)
{
    EditorChoice = 1;
    EditorPath = "/usr/bin/editor";
    OptionsFRM form;
    EXPECT_TRUE(form.OptionEditor[1]->isChecked());
    form.OptionCHK[2]->setChecked(true);
    form.OptionCHK[16]->setCheckState(Qt::PartiallyChecked);
    form.Saveopt_Click();
    EXPECT_EQ(LargeSelectList, 0);
    EXPECT_EQ(AutoResizeOff, 0);
    EXPECT_EQ(EditorChoice, 1);
    EXPECT_EQ(EditorPath, "/usr/bin/editor");

    form.OptionEditor[5]->setChecked(true);
    form.EditorName[4]->setText(QStringLiteral("/opt/writer/bin/writer"));
    form.OptionCHK[16]->setChecked(false);
    form.Saveopt_Click();
    EXPECT_EQ(EditorChoice, 5);
    EXPECT_EQ(EditorPath, "/opt/writer/bin/writer");
    EXPECT_EQ(AutoResizeOff, 1);
}

TEST_F(OptionsFormTest, TheMarginUnitMessageComesOnlyWhenTheUnitChanges)
{
    MSG[5817] = "If you are changing between inches and centimeters,";
    OptionsFRM form;
    form.comboinchescm->setCurrentIndex(1);
    form.Saveopt_Click();
    form.Saveopt_Click();
    ASSERT_EQ(ui_->messages.size(), 1u);
    EXPECT_EQ(ui_->messages[0].text.rfind(MSG[5817], 0), 0u);
    EXPECT_EQ(MeasureUnit, 2);
}

TEST_F(OptionsFormTest, TheMonthStyleGivesMonthNamesAndDayLead)
{
    ShortWords[120] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    OptionsFRM form;
    form.OptionMonth[3]->setChecked(true);
    form.Saveopt_Click();
    EXPECT_EQ(MonthStyle, 3);
    EXPECT_EQ(MonthNames, "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC");
    EXPECT_EQ(DayLead, " ");
}

// ---- The start window size -----------------------------------------------------------------

TEST_F(OptionsFormTest, TickingOneStartSizeClearsTheOthers)
{
    StartSize = 1;
    OptionsFRM form;
    form.OptionCHK[18]->setChecked(true);
    for (const int box : {5, 8, 10, 17, 19})
        EXPECT_FALSE(form.OptionCHK[static_cast<std::size_t>(box)]->isChecked()) << box;
    form.Saveopt_Click();
    EXPECT_EQ(StartSize, 4);
}

TEST_F(OptionsFormTest, TheLastTickedStartSizeBoxWinsWhenSeveralAreTicked)
{
    struct Case {
        std::vector<int> ticked;
        int16_t size;
    };
    const Case cases[] = {{{}, 0}, {{5}, 1}, {{5, 10}, 3}, {{8, 17}, 0}, {{17, 18}, 4}, {{18, 19}, 5}};
    for (const Case& c : cases) {
        OptionsFRM form;
        form.LoadingFlag = 1; // set several at once, as no user could
        for (std::size_t box : {5u, 8u, 10u, 17u, 18u, 19u})
            form.OptionCHK[box]->setChecked(false);
        for (const int box : c.ticked)
            form.OptionCHK[static_cast<std::size_t>(box)]->setChecked(true);
        form.LoadingFlag = 0;
        form.Saveopt_Click();
        EXPECT_EQ(StartSize, c.size) << c.ticked.size();
    }
}

TEST_F(OptionsFormTest, TheCurrentSizeIsStoredAtOnceWhenChosenButNotWhenShown)
{
    StubWindow frame;
    windows().add("MDIForm1", &frame);
    SetTwips(&frame, 0, 0, 15000, 11100);
    const std::string before = bytes();

    StartSize = 5;
    {
        OptionsFRM form;
        EXPECT_TRUE(form.OptionCHK[19]->isChecked());
        EXPECT_EQ(bytes(), before);
        form.OptionCHK[18]->setChecked(true);
        form.OptionCHK[19]->setChecked(true);
        EXPECT_FALSE(form.OptionCHK[18]->isChecked());
        form.SavedFlag = -1;
    }
    EXPECT_EQ(record(22, 128), "Width=15000         \r\n");
    EXPECT_EQ(record(22, 129), "Heigh=11100         \r\n");
}

// ---- Where the window opens -----------------------------------------------------------------

// The options window is a child of the frame: its sub-window, title bar and
// border included, stands over the main window and is at least 9600 by 7200.
TEST_F(OptionsFormTest, TheChildWindowOpensOverTheMainWindowAtLeastAtTheDesignSize)
{
    struct Case {
        TwipsRect main;
        TwipsRect expected;
    };
    const Case cases[] = {
        {{0, 0, 9000, 8000}, {0, 0, 9600, 8000}},
        {{600, 600, 6000, 4000}, {0, 0, 9600, 7200}},
        {{3, 200, 10000, 7500}, {0, 200, 10000, 7500}},
        {{600, 450, 12000, 9000}, {600, 450, 12000, 9000}},
    };
    for (const Case& c : cases) {
        test::FrameStandIn frame;
        frame.placeMainWindow(c.main);
        ShowOptionsForm();
        QCoreApplication::processEvents();
        QWidget* form = windows().find("OptionsFRM");
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->parentWidget()->parentWidget(), frame.area()->viewport());
        const TwipsRect shown = test::FrameStandIn::childRect(form);
        EXPECT_EQ(shown.left, c.expected.left) << c.main.width;
        EXPECT_EQ(shown.top, c.expected.top) << c.main.width;
        EXPECT_EQ(shown.width, c.expected.width) << c.main.width;
        EXPECT_EQ(shown.height, c.expected.height) << c.main.width;
        EXPECT_TRUE(form->isVisible());
        windows().unload("OptionsFRM");
    }
}

// A second showing brings the open window forward instead of making another.
TEST_F(OptionsFormTest, ASecondShowingKeepsTheOneWindowAndItsSize)
{
    test::FrameStandIn frame;
    frame.placeMainWindow({600, 450, 12000, 9000});
    ShowOptionsForm();
    QWidget* first = windows().find("OptionsFRM");
    ShowOptionsForm();
    EXPECT_EQ(windows().find("OptionsFRM"), first);
    EXPECT_EQ(frame.area()->subWindowList().size(), 2);
    EXPECT_EQ(test::FrameStandIn::childRect(first).width, 12000);
}

// ---- What the save does besides the options file -------------------------------------------

TEST_F(OptionsFormTest, TheStartPersonOfTheDatabaseIsWrittenForAPersonNumberChoice)
{
    OptionsFRM form;
    form.EOption[4]->setChecked(true);
    Type(form.EPerson, "1234");
    form.Saveopt_Click();
    EXPECT_EQ(test::FileBytes(folder_.data() / "KWOPTION.D6"), "EPers=1234" + std::string(10, ' ') + "\r\n");

    std::filesystem::remove(folder_.data() / "KWOPTION.D6");
    form.EOption[2]->setChecked(true);
    form.Saveopt_Click();
    EXPECT_FALSE(std::filesystem::exists(folder_.data() / "KWOPTION.D6"));
}

TEST_F(OptionsFormTest, FoldersWithTheOtherSeparatorAreStoredWithAWarning)
{
    OptionsFRM form;
    form.OPTtext[2]->setChecked(true);
    Type(form.TextTXT1, "notes\\old");
    form.OPTpicture[1]->setChecked(true);
    form.Saveopt_Click();
    EXPECT_EQ(TextFolderName, "notes\\old");
    ASSERT_EQ(ui_->messages.size(), 1u);
    EXPECT_EQ(ui_->messages[0].text, "Warning, use / and not \\ in Text path\rnotes\\old");
    EXPECT_TRUE(std::filesystem::is_directory(folder_.data() / "Picture"));
}

TEST_F(OptionsFormTest, AFolderBelowTheDataFolderIsNotCreatedOutsideIt)
{
    OptionsFRM form;
    form.OPTtext[2]->setChecked(true);
    Type(form.TextTXT1, "../outside");
    form.OPTmedia[2]->setChecked(true);
    Type(form.MediaTXT1, "clips");
    form.Saveopt_Click();
    EXPECT_EQ(TextFolderName, "../outside");
    EXPECT_FALSE(std::filesystem::exists(folder_.root() / "outside"));
    EXPECT_TRUE(std::filesystem::is_directory(folder_.data() / "clips"));
}

TEST_F(OptionsFormTest, ANumberTooLargeForItsOptionIsRefusedBeforeAnythingIsStored)
{
    const std::string before = bytes();
    const int16_t zoom = ZoomPercent;
    OptionsFRM form;
    form.SpacingWarned = 1;
    for (QLineEdit* box : {form.ZoomPercent, form.SpacePercent, form.EPerson}) {
        Type(form.CentTXT, "20");
        box->setText(box == form.EPerson ? QStringLiteral("99999999999") : QStringLiteral("40000"));
        ui_->messages.clear();
        form.Saveopt_Click();
        ASSERT_EQ(ui_->messages.size(), 1u);
        EXPECT_NE(ui_->messages[0].text.find("is too large"), std::string::npos);
        EXPECT_EQ(bytes(), before);
        EXPECT_EQ(ZoomPercent, zoom);
        EXPECT_NE(DefaultCentury, 20);
        EXPECT_EQ(form.SavedFlag, 0);
        box->setText(QStringLiteral("100"));
    }
}

TEST_F(OptionsFormTest, TheEditScreenClosesBeforeTheOptionsAreStored)
{
    StubWindow* edit = new StubWindow;
    windows().add("EditForm", edit);
    int16_t zoomWhenClosing = 0;
    edit->onClose = [&zoomWhenClosing] { zoomWhenClosing = ZoomPercent; };
    ZoomPercent = 100;
    OptionsFRM form;
    Type(form.ZoomPercent, "150");
    form.Saveopt_Click();
    EXPECT_EQ(zoomWhenClosing, 100);
    EXPECT_EQ(ZoomPercent, 150);
    EXPECT_FALSE(windows().isLoaded("EditForm"));
}

TEST_F(OptionsFormTest, AnEditScreenThatStaysOpenStopsTheSave)
{
    StubWindow edit;
    edit.refuseClose = true;
    windows().add("EditForm", &edit);
    const std::string before = bytes();
    ZoomPercent = 100;
    OptionsFRM form;
    Type(form.ZoomPercent, "150");
    form.SaveCloseopt_Click();
    EXPECT_EQ(ZoomPercent, 100);
    EXPECT_EQ(bytes(), before);
    EXPECT_TRUE(windows().isLoaded("OptionsFRM"));
    EXPECT_EQ(form.SavedFlag, 0);
}

// ---- Showing the options -------------------------------------------------------------------

TEST_F(OptionsFormTest, StoredValuesOutOfRangeTakeTheirDefaultsBeforeTheyAreShown)
{
    DateFormat = 14;
    MonthStyle = 7;
    NumberMark = 300;
    MaxAge = 1000;
    StartPersonOption = 9;
    ZoomPercent = 500;
    TextFolderMode = 6;
    OptionsFRM form;
    EXPECT_EQ(DateFormat, 2);
    EXPECT_TRUE(form.DateOpt[2]->isChecked());
    EXPECT_EQ(MonthStyle, 1);
    EXPECT_TRUE(form.OptionMonth[1]->isChecked());
    EXPECT_EQ(form.numsign->text(), QStringLiteral("#"));
    EXPECT_EQ(form.AgeTXT->text(), QStringLiteral("125"));
    EXPECT_EQ(MaxAge, 125);
    EXPECT_EQ(StartPersonOption, 5);
    EXPECT_TRUE(form.EOption[5]->isChecked());
    EXPECT_EQ(form.ZoomPercent->text(), QStringLiteral("90"));
    EXPECT_TRUE(form.OPTtext[1]->isChecked());
}

TEST_F(OptionsFormTest, StoredOptionsAreShownInTheirControls)
{
    TextFolderMode = 2;
    TextFolderName = "notes";
    PictureFolderMode = 3;
    PictureFolderName = "/srv/pictures";
    EditorChoice = 5;
    EditorPath = "/usr/bin/writer";
    AutoResizeOff = 2;
    ScriptCharset = 179;
    MSG[1362] = "Arabic";
    StartSize = 0;
    OptionsFRM form;
    EXPECT_EQ(form.TextTXT1->text(), QStringLiteral("notes"));
    EXPECT_TRUE(form.TextTXT2->text().isEmpty());
    EXPECT_EQ(form.PictureTXT2->text(), QStringLiteral("/srv/pictures"));
    EXPECT_TRUE(form.PictureTXT1->text().isEmpty());
    EXPECT_EQ(form.EditorName[4]->text(), QStringLiteral("/usr/bin/writer"));
    EXPECT_TRUE(form.EditorName[1]->text().isEmpty());
    EXPECT_TRUE(form.OptionCHK[16]->isChecked());
    EXPECT_TRUE(form.OptionCHK[7]->isChecked());
    EXPECT_EQ(form.scrpt->text(), QStringLiteral("Arabic"));
    EXPECT_TRUE(form.OptionCHK[17]->isChecked());
    EXPECT_FALSE(form.OptionCHK[5]->isChecked());
    EXPECT_FALSE(form.Picture4->pixmap().isNull());
    EXPECT_TRUE(ui_->messages.empty());
}

TEST_F(OptionsFormTest, TheDialogTakesItsSizeFromTheMainWindow)
{
    StubWindow main;
    windows().add("KWMain", &main);
    struct Case {
        double left, top, width, height;
        double dialogLeft, dialogTop, dialogWidth, dialogHeight, tabShift, tabDrop;
    };
    const Case cases[] = {
        {300, 300, 9000, 8000, 0, 0, 9600, 8000, 0, 400},
        {3, 200, 10000, 7500, 0, 200, 10000, 7500, 0, 0},
        {600, 450, 12000, 9000, 600, 450, 12000, 9000, 1200, 400},
    };
    double designLeft = 0;
    double designTop = 0;
    {
        OptionsFRM form; // without a main window: the smallest size
        form.SavedFlag = -1;
        EXPECT_EQ(TwipsWidth(&form), 9600);
        EXPECT_EQ(TwipsHeight(&form), 7200);
        designLeft = TwipsLeft(form.SSIndexTab1);
        designTop = TwipsTop(form.SSIndexTab1);
    }
    for (const Case& c : cases) {
        SetTwips(&main, c.left, c.top, c.width, c.height);
        OptionsFRM form;
        form.SavedFlag = -1;
        EXPECT_EQ(TwipsLeft(&form), c.dialogLeft) << c.width;
        EXPECT_EQ(TwipsTop(&form), c.dialogTop) << c.width;
        EXPECT_EQ(TwipsWidth(&form), c.dialogWidth) << c.width;
        EXPECT_EQ(TwipsHeight(&form), c.dialogHeight) << c.width;
        EXPECT_EQ(TwipsLeft(form.SSIndexTab1) - designLeft, c.tabShift) << c.width;
        EXPECT_EQ(TwipsTop(form.SSIndexTab1) - designTop, c.tabDrop) << c.width;
    }
}

// ---- Handlers ------------------------------------------------------------------------------

TEST_F(OptionsFormTest, TheFontScriptAnswerSetsTheScriptAndItsName)
{
    MSG[138] = "ANSI (Western)";
    MSG[143] = "Russian/Cyrillic";
    MSG[1362] = "Arabic";
    struct Case {
        std::optional<std::string> answer;
        int16_t script;
        const char* label;
    };
    const Case cases[] = {{"204", 204, "Russian/Cyrillic"}, {"179", 179, "Arabic"}, {"163", 163, "before"},
                          {std::nullopt, 0, "ANSI (Western)"}, {"99999", 0, "before"}};
    for (const Case& c : cases) {
        OptionsFRM form;
        form.SavedFlag = -1;
        form.scrpt->setText(QStringLiteral("before"));
        ui_->answerInput(c.answer);
        form.OptionCHK[7]->setChecked(true);
        EXPECT_EQ(ScriptCharset, c.script) << c.answer.value_or("cancel");
        EXPECT_EQ(form.scrpt->text(), QString::fromLatin1(c.label)) << c.answer.value_or("cancel");
        form.OptionCHK[7]->setChecked(false);
        EXPECT_EQ(ScriptCharset, 0);
    }
}

TEST_F(OptionsFormTest, TickingTheScreenFontBoxAsksForAFont)
{
    struct Case {
        std::optional<FontChoice> answer;
        int16_t used;
        const char* font;
    };
    const Case cases[] = {{FontChoice{"DejaVu Sans", 10, false, false}, 1, "DejaVu Sans"},
                          {FontChoice{"MS Sans Serif", 10, false, false}, 0, "MS Sans Serif"},
                          {std::nullopt, 0, "before"},
                          {FontChoice{"  ", 10, false, false}, 0, "before"}};
    for (const Case& c : cases) {
        UseScreenFont = 0;
        ScreenFontName = "before";
        OptionsFRM form;
        form.SavedFlag = -1;
        ui_->messages.clear();
        ui_->answerFont(c.answer);
        form.OptionCHK[11]->setChecked(true);
        ASSERT_EQ(ui_->messages.size(), 1u) << c.font;
        EXPECT_EQ(ui_->messages[0].text.rfind("It is recommended", 0), 0u);
        EXPECT_EQ(UseScreenFont, c.used) << c.font;
        EXPECT_EQ(ScreenFontName, c.font);
        EXPECT_TRUE(form.OptionCHK[11]->isChecked());
        form.OptionCHK[11]->setChecked(false);
        EXPECT_EQ(UseScreenFont, c.used) << "unticking changes nothing until the save";
    }
}

TEST_F(OptionsFormTest, TheSpacingWarningComesOnceAboveNinetyFive)
{
    OptionsFRM form;
    form.SavedFlag = -1;
    Type(form.SpacePercent, "95");
    EXPECT_TRUE(ui_->messages.empty());
    Type(form.SpacePercent, "96");
    Type(form.SpacePercent, "100");
    ASSERT_EQ(ui_->messages.size(), 1u);
    EXPECT_EQ(ui_->messages[0].text, "If text on preview screen overfills the page, then make the spacing percent smaller.");
}

TEST_F(OptionsFormTest, ShiftF8SavesBracesAsSurnameMarksAndOtherKeysDoNothing)
{
    OptionsFRM form;
    EXPECT_FALSE(form.Form_KeyUp(Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_FALSE(form.Form_KeyUp(Qt::Key_F10, Qt::ShiftModifier));
    EXPECT_TRUE(ui_->messages.empty());
    EXPECT_TRUE(form.Form_KeyUp(Qt::Key_F8, Qt::ShiftModifier));
    EXPECT_EQ(ui_->messages.at(0).text, "Will change [  ] to {  }");
    EXPECT_EQ(SurnameMarks[1], "{");
    EXPECT_EQ(SurnameMarks[2], "}");
    EXPECT_EQ(form.SavedFlag, 1);
    EXPECT_TRUE(windows().isLoaded("OptionsFRM"));
}

TEST_F(OptionsFormTest, TheNotSavedWarningComesOnceWhicheverWayTheDialogCloses)
{
    struct Case {
        const char* what;
        std::function<void(OptionsFRM&)> close;
        std::size_t warnings;
    };
    const Case cases[] = {
        {"close box", [](OptionsFRM& f) { f.close(); }, 1},
        {"close without saving", [](OptionsFRM& f) { f.closenosave_Click(); }, 1},
        {"save and close", [](OptionsFRM& f) { f.SaveCloseopt_Click(); }, 0},
        {"save, then the close box", [](OptionsFRM& f) { f.Saveopt_Click(); f.close(); }, 0},
        {"F10", [](OptionsFRM& f) { f.Form_KeyUp(Qt::Key_F10, Qt::NoModifier); }, 0},
    };
    for (const Case& c : cases) {
        ui_->messages.clear();
        {
            OptionsFRM form;
            c.close(form);
            EXPECT_FALSE(form.isVisible()) << c.what;
        }
        EXPECT_EQ(ui_->messages.size(), c.warnings) << c.what;
        for (const auto& shown : ui_->messages)
            EXPECT_EQ(shown.text, "If you made any changes, you did not save them") << c.what;
    }
}

TEST_F(OptionsFormTest, ClosingShowsOrHidesTheMainWindowsShortcutButtons)
{
    test::RecordingMainView view;
    for (const bool shown : {true, false}) {
        {
            OptionsFRM form;
            form.CheckButtons->setChecked(shown);
            form.Form_Activate();
            EXPECT_EQ(view.frameCaption, "Options");
            form.SaveCloseopt_Click();
        }
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(view.controlsVisible[std::make_pair(std::string("Command3D"), i)], shown) << i;
        EXPECT_EQ(view.controlsVisible[std::make_pair(std::string("Label23"), -1)], shown);
    }
}

TEST_F(OptionsFormTest, TheTabStyleChangesAtOnceAndFallsBackWithoutAChoice)
{
    OptionsFRM form;
    form.SavedFlag = -1;
    form.ComboBoldTabs->setCurrentIndex(2);
    EXPECT_EQ(TabBoldMode, 3);
    form.ComboBoldTabs->setCurrentIndex(-1);
    EXPECT_EQ(TabBoldMode, 1);
}

TEST_F(OptionsFormTest, TheTabControlTakesTheHeightOfItsTab)
{
    OptionsFRM form;
    form.SavedFlag = -1;
    const std::pair<int, double> heights[] = {{4, 6255}, {2, 7455}, {3, 7300}, {1, 6255}, {0, 7000}};
    for (const auto& [tab, height] : heights) {
        form.SSIndexTab1->setCurrentIndex(tab);
        EXPECT_EQ(TwipsHeight(form.SSIndexTab1), height) << tab;
    }
}

// The labels of the printing tab carry access keys; each gives the focus to
// the box beside it, so the key shows underlined instead of as "&".
TEST_F(OptionsFormTest, TheLabelsOfThePrintingTabLeadToTheirBoxes)
{
    OptionsFRM form;
    form.show();
    form.SSIndexTab1->setCurrentIndex(2);
    const std::pair<QLabel*, QWidget*> pairs[] = {
        {form.labels[1], form.labtot},
        {form.labels[2], form.MailTXT[1]},
        {form.labels[4], form.numsign},
        {form.labels[5], form.ZoomPercent},
    };
    for (const auto& [label, box] : pairs)
        EXPECT_EQ(label->buddy(), box) << label->text().toStdString();
    EXPECT_EQ(form.SpacingLab->buddy(), nullptr);
}

} // namespace
} // namespace kw
