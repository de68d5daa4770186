#include "app/frame_window.h"
#include "app/main_window.h"
#include "platform/picture_box.h"
#include "common/globals.h"
#include "common/options.h"
#include "platform/geometry.h"
#include "platform/window_registry.h"
#include "record/next_numbers.h"
#include "record/open_close.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "common/messages.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace kw {
namespace {

struct QtAppFirst {
    QtAppFirst() { test::EnsureApp(); }
};

class MainLayoutTest : public ::testing::Test {
protected:
    QtAppFirst app;
    KWMain main;
    bool shown(const QWidget* widget) const { return widget->isVisibleTo(&main); }
};

TEST_F(MainLayoutTest, ActivationShowsTheFirstUseHintsOrTheShortcutButtons)
{
    struct Case {
        int32_t persons;
        int32_t families;
        int16_t option;
        bool buttonsBefore;
        bool hints;
        bool buttons;
    };
    const Case cases[] = {
        {1, 1, 1, true, true, false},   {1, 2, 1, true, true, false},  {1, 3, 1, false, false, true},
        {2, 1, 1, false, false, true},  {1, 1, 0, true, true, true},   {2, 1, 0, false, false, false},
    };
    for (const Case& c : cases) {
        NCODEMAX = c.persons;
        nmarrmax = c.families;
        ShortcutButtonsOption = c.option;
        c.buttonsBefore ? main.ShowShortcutButtons() : main.HideShortcutButtons();
        main.Form_Activate();
        EXPECT_EQ(shown(main.firsttimeuser), c.hints) << c.persons << " " << c.families << " " << c.option;
        EXPECT_EQ(shown(main.Command3D[6]), c.buttons) << c.persons << " " << c.families << " " << c.option;
        EXPECT_EQ(shown(main.Label23), c.buttons);
    }
    NCODEMAX = 1;
    nmarrmax = 1;
}

TEST_F(MainLayoutTest, UnloadMarksTheProgramEnding)
{
    SignalCode = 0;
    main.Form_Unload();
    EXPECT_EQ(SignalCode, ProgramEnding);
    SignalCode = 0;
}

TEST_F(MainLayoutTest, ClickOnTheHighestPersonNumberRevealsTheOtherFiles)
{
    EXPECT_TRUE(main.StatLabel[13]->isHidden());
    main.NamesPanel_Click();
    for (int item : {13, 14, 15, 19, 18, 17, 2, 10})
        EXPECT_FALSE(main.StatLabel[static_cast<std::size_t>(item)]->isHidden()) << item;
}

TEST_F(MainLayoutTest, PanelsCentreInAWideWindowAndStandAtTheLeftInANarrowOne)
{
    struct Case {
        double width;
        double statistics;
        double welcome;
        double openPanel;
    };
    // The statistics panel is 8,900 twips wide, the about and Open database panels 7,800.
    const Case cases[] = {
        {12001, 1350, 1800, 1900},
        {8000, 0, 0, -100},
    };
    for (const Case& c : cases) {
        SetTwips(&main, 0, 0, c.width, 9000);
        main.Form_Resize();
        EXPECT_EQ(TwipsLeft(main.mainpanel), c.statistics) << c.width;
        EXPECT_EQ(TwipsLeft(main.MainMessage), c.welcome) << c.width;
        EXPECT_EQ(TwipsLeft(main.WelcomeOneLineLabel), c.welcome == 0 ? 0 : c.welcome + 100) << c.width;
        EXPECT_EQ(TwipsLeft(main.OpenPanelX), c.openPanel) << c.width;
        EXPECT_EQ(TwipsWidth(main.PanelBottom), c.width);
        EXPECT_EQ(TwipsWidth(main.PanelPath), c.width - 500);
        EXPECT_EQ(TwipsLeft(main.Command6), c.width - 2790);
        EXPECT_EQ(TwipsTop(main.Command6), TwipsTop(main.PanelBottom) - 480);
        EXPECT_EQ(TwipsTop(main.Command9), TwipsTop(main.PanelBottom) - 460);
    }
}

// The resize handler lets events run, so a resize is laid out from the event
// loop after the resize event, never inside it.
TEST_F(MainLayoutTest, AResizeIsLaidOutFromTheEventLoop)
{
    SetTwips(&main, 0, 0, 9000, 9000);
    main.setAttribute(Qt::WA_DontShowOnScreen);
    main.show();
    QCoreApplication::processEvents();
    SetTwips(&main, 0, 0, 12001, 9000);
    EXPECT_NE(TwipsWidth(main.PanelBottom), 12001);
    QCoreApplication::processEvents();
    EXPECT_EQ(TwipsWidth(main.PanelBottom), 12001);
    EXPECT_EQ(TwipsLeft(main.mainpanel), 1350);
}

TEST(FrameSizes, ApplyOnlyOnAScreenWiderThanTheirThreshold)
{
    using Size = std::optional<std::pair<double, double>>;
    struct Case {
        const char* item;
        double screenWidth;
        double screenHeight;
        Size expected;
    };
    const Case cases[] = {
        {"set640", 100, 100, std::pair{9600.0, 7200.0}},
        {"set800", 11500, 9000, std::nullopt},
        {"set800", 11515, 9000, std::pair{12000.0, 9000.0}},
        {"set1024", 19200, 10900, std::pair{15360.0, 10512.0}},
        {"set1024", 19200, 10915, std::pair{15360.0, 11100.0}},
        {"set1280", 15500, 13500, std::nullopt},
        {"set1440", 21500, 13500, std::nullopt},
        {"set1440", 28800, 16200, std::pair{21600.0, 13060.0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameSizeFor(c.item, c.screenWidth, c.screenHeight), c.expected) << c.item << " " << c.screenWidth;
}

TEST_F(MainLayoutTest, DoubleClicksSwitchBetweenWelcomePictureAndMessagePanel)
{
    struct Case {
        int16_t pictureInUse;
        bool pictureAfter;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        ScreenPictureShown = c.pictureInUse;
        main.PictureBig_DblClick();
        EXPECT_TRUE(shown(main.MainMessage));
        main.MainMessage_DblClick();
        EXPECT_EQ(shown(main.PictureBig), c.pictureAfter);
        EXPECT_EQ(shown(main.MainMessage), !c.pictureAfter);
    }
    ScreenPictureShown = 0;
}

TEST_F(MainLayoutTest, APanelShownComesToTheFrontAndHidesThePanelsBehindIt)
{
    SetTwips(&main, 0, 0, 12000, 9000);
    main.setAttribute(Qt::WA_DontShowOnScreen);
    main.show();
    main.MainMessage->show();
    main.mainpanel->show();
    const QPoint middle = main.mainpanel->geometry().center();
    const QWidget* front = main.childAt(middle);
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(front == main.mainpanel || main.mainpanel->isAncestorOf(front));
    EXPECT_TRUE(main.mainpanel->autoFillBackground());
    main.MainMessage->hide();
    main.MainMessage->show();
    front = main.childAt(middle);
    EXPECT_TRUE(front == main.MainMessage || main.MainMessage->isAncestorOf(front));
}

TEST_F(MainLayoutTest, CloseHidesTheStatisticsPanel)
{
    main.mainpanel->show();
    static_cast<QPushButton*>(main.control("CloseStat"))->click();
    EXPECT_FALSE(shown(main.mainpanel));
}

TEST_F(MainLayoutTest, FunctionKeysRevealHiddenCommands)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* revealed;
    };
    const Case cases[] = {
        {Qt::Key_F5, Qt::ShiftModifier, "set1280"},
        {Qt::Key_F5, Qt::ShiftModifier, "CreateCustomEventsMNU"},
        {Qt::Key_F3, Qt::ShiftModifier, "FindDupMNU"},
    };
    for (const Case& c : cases) {
        KWMain fresh;
        EXPECT_FALSE(fresh.menuItem(c.revealed)->isVisible()) << c.revealed;
        fresh.Form_KeyDown(c.key, c.modifiers | Qt::ControlModifier);
        EXPECT_FALSE(fresh.menuItem(c.revealed)->isVisible()) << c.revealed;
        fresh.Form_KeyDown(c.key, c.modifiers);
        EXPECT_TRUE(fresh.menuItem(c.revealed)->isVisible()) << c.revealed;
        EXPECT_FALSE(fresh.menuItem("scrambledatesmnu")->isVisible()) << "no key reveals the date scrambling";
    }
}

TEST_F(MainLayoutTest, ShiftF9OffersTheErrorScreenTest)
{
    EXPECT_TRUE(main.Command18->isHidden());
    main.Form_KeyDown(Qt::Key_F9, Qt::NoModifier);
    EXPECT_TRUE(main.Command18->isHidden());
    main.Form_KeyDown(Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_FALSE(main.Command18->isHidden());
}

TEST_F(MainLayoutTest, F5OffersTheLanguageChange)
{
    MSG[748] = "Click to change language";
    SignalCode = 5;
    main.Form_KeyDown(Qt::Key_F5, Qt::NoModifier);
    EXPECT_EQ(SignalCode, 0);
    EXPECT_TRUE(shown(main.Command6));
    EXPECT_EQ(main.Command6->text(), QStringLiteral("Click to change language"));
}

TEST_F(MainLayoutTest, ShiftF8TellsTheSizes)
{
    SetTwips(&main, 0, 0, 9000, 6000);
    test::ScopedScriptedUi ui;
    main.Form_KeyDown(Qt::Key_F8, Qt::ShiftModifier);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "KW screen size is: 9000  x  6000\rKW scale size is: 9000  x  6000\rMode: 1");
}

TEST(MainWindowInFrame, TheMainWindowIsAChildOfTheFrameAndLeavesWithIt)
{
    test::EnsureApp();
    {
        MDIForm1 frame;
        KWMain* main = AddMainWindow(frame);
        EXPECT_EQ(windows().find("KWMain"), main);
        EXPECT_TRUE(frame.isAncestorOf(main));
        EXPECT_EQ(frame.menuWidget(), main->menuBar()) << "the panels at the top of the main window leave the menus free";
        delete main;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(frame.menuWidget(), nullptr);
    }
    EXPECT_FALSE(windows().isLoaded("KWMain"));
    EXPECT_EQ(mainWindowView(), nullptr);
}

} // namespace
} // namespace kw
