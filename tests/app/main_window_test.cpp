#include "app/frame_window.h"
#include "app/main_window.h"
#include "platform/picture_box.h"
#include "common/globals.h"
#include "common/messages.h"
#include "platform/codepage.h"
#include "platform/geometry.h"
#include "platform/window_openers.h"
#include "support/qt_app.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kw {
namespace {

struct QtAppFirst {
    QtAppFirst() { test::EnsureApp(); }
};

class MainWindowTest : public ::testing::Test {
protected:
    QtAppFirst app;
    KWMain main;

    std::string text(const std::string& name, int index = -1) const
    {
        if (QAction* action = main.menuItem(name, index))
            return fromQt(action->text());
        if (auto* button = qobject_cast<QPushButton*>(main.control(name, index)))
            return fromQt(button->text());
        return fromQt(qobject_cast<QLabel*>(main.control(name, index))->text());
    }
    bool shown(const std::string& name) const { return main.control(name)->isVisibleTo(&main); }
};

TEST_F(MainWindowTest, InstallsItselfAsTheMainWindowView)
{
    EXPECT_EQ(mainWindowView(), &main);
}

// The record layer asks for the hourglass at every step of a long opening; it
// must take one call to give it back, also when the window goes first.
TEST(MainWindowPointer, TheHourglassIsOneLevelAndLeavesWithTheWindow)
{
    test::EnsureApp();
    {
        KWMain main;
        main.setBusyPointer(true);
        main.setBusyPointer(true);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        main.setBusyPointer(false);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        main.setBusyPointer(false);
        main.setBusyPointer(true);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A folder and a figure are text: a label that took their "&" for an access
// key (it would find a buddy when shown) would hide it.
TEST_F(MainWindowTest, FoldersAndFiguresShowTheirAmpersand)
{
    const std::string folder = "/data/Smith & Jones/";
    for (FigureLabel label : {FigureLabel::PathPanel, FigureLabel::PanelPath, FigureLabel::PanelNumNames,
                              FigureLabel::NamesPanel})
        main.setFigureCaption(label, -1, folder);
    main.setFigureCaption(FigureLabel::Actual, 1, folder);
    SetTwips(&main, 0, 0, 12000, 9000);
    main.setAttribute(Qt::WA_DontShowOnScreen);
    main.show();
    main.mainpanel->show();
    for (const QLabel* label : {main.PathPanel, main.PanelPath, main.PanelNumNames, main.NamesPanel, main.Actual[1]}) {
        EXPECT_EQ(fromQt(label->text()), folder);
        EXPECT_EQ(label->buddy(), nullptr) << label->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, PendingItemsAreDisabledAndTheOthersEnabled)
{
    const auto actions = main.menuBar()->findChildren<QAction*>();
    int named = 0;
    for (QAction* action : actions) {
        const std::string name = action->objectName().toStdString();
        if (name.empty() || action->menu())
            continue;
        ++named;
        action->setVisible(true); // a hidden item counts as disabled; revealing it must not enable a pending one
        const bool inactive = name == "convert45" || name == "mnuHelpSearch" || name == "helponhelp";
        EXPECT_EQ(action->isEnabled(), !IsMenuItemPending(name) && !inactive) << name;
    }
    EXPECT_GT(named, 0);
    EXPECT_TRUE(main.menuItem("exitMNU")->isEnabled());
}

TEST_F(MainWindowTest, MenusStandInTheirOrderOnTheMenuBar)
{
    std::vector<std::string> bar;
    for (QAction* action : main.menuBar()->actions())
        bar.push_back(action->objectName().toStdString());
    EXPECT_EQ(bar, (std::vector<std::string>{"file", "Editmnu", "Descend", "ancestor", "Lists", "otherrep", "help"}));
}

TEST_F(MainWindowTest, EveryControlTheLanguageTablesCaptionExists)
{
    struct Case {
        std::string name;
        int index;
    };
    const Case cases[] = {{"openfile", -1},  {"Fixpath", 2},   {"register", -1},   {"alphafirst", -1},
                          {"set1440", -1},   {"Label23", -1},  {"AddSourMNU", -1}, {"Command6", -1},
                          {"Command3D", 6},  {"StatLabel", 11}, {"CreateCMD", -1},  {"Highest", 0},
                          {"AboutOKcmd", -1}, {"EditList", -1}, {"Label20", -1},    {"Command10", -1}};
    for (const Case& c : cases) {
        const std::string caption = "caption of " + c.name;
        main.setControlCaption(c.name, c.index, caption);
        EXPECT_EQ(text(c.name, c.index), caption) << c.name;
    }
}

TEST_F(MainWindowTest, ShowsAndHidesControlsAndMenuItemsByName)
{
    EXPECT_FALSE(shown("Command8"));
    main.setControlVisible("Command8", -1, true);
    EXPECT_TRUE(shown("Command8"));
    EXPECT_FALSE(main.menuItem("FindDupMNU")->isVisible());
    main.setControlVisible("FindDupMNU", -1, true);
    EXPECT_TRUE(main.menuItem("FindDupMNU")->isVisible());
    main.setControlWidth("Label23", -1, 3000);
    EXPECT_EQ(TwipsWidth(main.Label23), 3000);
}

TEST_F(MainWindowTest, FiguresGoToTheirLabels)
{
    struct Case {
        FigureLabel label;
        int index;
        QLabel* expected;
    };
    const Case cases[] = {{FigureLabel::NamesPanel, 0, main.NamesPanel},
                          {FigureLabel::PanelNumNames, 0, main.PanelNumNames},
                          {FigureLabel::PanelNumMarrs, 0, main.PanelNumMarrs},
                          {FigureLabel::PanelPath, 0, main.PanelPath},
                          {FigureLabel::PathPanel, 0, main.PathPanel},
                          {FigureLabel::StatLabel, 19, main.StatLabel[19]},
                          {FigureLabel::Actual, 3, main.Actual[3]}};
    for (const Case& c : cases) {
        main.setFigureCaption(c.label, c.index, "42  ");
        EXPECT_EQ(c.expected->text(), QStringLiteral("42  "));
    }
}

TEST_F(MainWindowTest, OpeningShowsItsProgressUntilTimer1Fires)
{
    main.YesCMD->show();
    main.printOnOpenPicture("old line");
    main.resetForOpening();
    EXPECT_TRUE(main.Openpic->lines().empty());
    EXPECT_TRUE(shown("OpenPanel"));
    EXPECT_FALSE(shown("YesCMD"));
    main.setOpenPictureCurrentY(200);
    main.printOnOpenPicture("Opening");
    ASSERT_EQ(main.Openpic->lines().size(), 1u);
    EXPECT_EQ(main.Openpic->lines()[0].top, 200);
    main.enableTimer1();
    EXPECT_TRUE(main.Timer1->isActive());
    main.Timer1_Timer();
    EXPECT_FALSE(main.Timer1->isActive());
    EXPECT_FALSE(shown("OpenPanel"));
}

TEST_F(MainWindowTest, WelcomePictureAndMessagePanelTakeTurns)
{
    main.showWelcomePicture("no-such-picture.jpg");
    EXPECT_TRUE(shown("PictureBig"));
    EXPECT_TRUE(shown("WelcomeOneLineLabel"));
    EXPECT_FALSE(shown("MainMessage"));
    main.showMessagePanel();
    EXPECT_FALSE(shown("PictureBig"));
    EXPECT_FALSE(shown("WelcomeOneLineLabel"));
    EXPECT_TRUE(shown("MainMessage"));
}

TEST_F(MainWindowTest, RecoveryLabels)
{
    main.setRecoveryLabelsVisible(true);
    EXPECT_TRUE(shown("recoveryLBL"));
    EXPECT_TRUE(shown("RecoveryLBL2"));
    main.setRecoveryLabelVisible(false);
    EXPECT_FALSE(shown("recoveryLBL"));
    EXPECT_TRUE(shown("RecoveryLBL2"));
    main.setRecoveryLabelCaption("Building");
    EXPECT_EQ(text("recoveryLBL"), "Building");
}

TEST_F(MainWindowTest, FirstUseLinesKeepTheirColour)
{
    main.printFirstUseLine("stale");
    main.clearFirstUseLines();
    main.setFirstUseColor(0xFF);
    main.printFirstUseLine("Click File");
    ASSERT_EQ(main.firsttimeuser->lines().size(), 1u);
    EXPECT_EQ(main.firsttimeuser->lines()[0].text, "Click File");
    EXPECT_EQ(main.firsttimeuser->lines()[0].color, 0xFFu);
}

TEST_F(MainWindowTest, CaptionsOfTheMainWindowAndTheFrame)
{
    MDIForm1 frame;
    main.setCaption("Kinwell");
    main.setFrameCaption("Kinwell 6.6");
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Kinwell"));
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Kinwell 6.6"));
}

TEST_F(MainWindowTest, WelcomePanelNamesTheCurrentVersionAndSplitsTheWebLine)
{
    struct Case {
        std::string welcome;
        std::string webLine;
        std::string label;
        std::vector<std::string> webLines;
    };
    const Case cases[] = {
        {"Welcome to version 6.3", "See www.kinwell.example and kinwell.example.org translators.htm", "Welcome to version 6.6",
         {"   See www.kinwell.example and    kinwell.example.org ", "   translators.htm"}},
        {"Hello", "See www.kinwell.example", "Welcome to Kinwell for Windows 6.6", {"   See www.kinwell.example"}},
        {"6.6 at last", "no address here", "6.6 at last", {"   www.kinwell.example   kinwell.example.org"}},
        {"6.6", "www.kinwell.example translators.htm", "6.6", {"   www.kinwell.example ", "   translators.htm"}},
    };
    for (const Case& c : cases) {
        MainCaptions[279] = c.welcome;
        MainCaptions[289] = c.webLine;
        main.showWelcomePanel();
        EXPECT_EQ(text("WelcomeOneLineLabel"), c.label);
        std::vector<std::string> printed;
        for (const auto& line : main.MainMessage->lines())
            printed.push_back(line.text);
        ASSERT_EQ(printed.size(), 7 + c.webLines.size()) << c.welcome;
        EXPECT_EQ(printed[0], "   " + c.label);
        EXPECT_EQ(std::vector<std::string>(printed.begin() + 4, printed.begin() + 4 + static_cast<long>(c.webLines.size())),
                  c.webLines);
    }
}

TEST_F(MainWindowTest, Timer2EndsThePause)
{
    SignalCode = 2323;
    main.Timer2_Timer();
    EXPECT_EQ(SignalCode, 0);
}

// The shortcut buttons carry the report names and the hint beside them; a
// button is only enabled while the window of its command exists, as its menu
// item is, so that no button is pressed without an answer.
TEST(MainWindowShortcuts, ButtonsCarryTheirReportsAndFollowTheirWindows)
{
    test::EnsureApp();
    const ScopedWindowOpener boxChart("BOXform", [](const ShowRequest&) {});
    KWMain main;
    struct Case {
        const char* caption;
        const char* item;
    };
    const Case cases[] = {{"Tree Chart", "tree"}, {"Box Chart", "boxchart"},  {"Descendant", "descendant"},
                          {"Ancestor Chart", "Anchart"}, {"Collapsed", "collapsed"}, {"Alpha List", "alpharep"},
                          {"Group", "Group"}};
    for (std::size_t index = 0; index < main.Command3D.size(); ++index) {
        const Case& c = cases[index];
        EXPECT_EQ(fromQt(main.Command3D[index]->text()), c.caption);
        EXPECT_EQ(main.Command3D[index]->isEnabled(), main.menuItem(c.item)->isEnabled()) << c.caption;
    }
    EXPECT_TRUE(main.Command3D[1]->isEnabled()) << "its window exists";
    EXPECT_FALSE(main.Command3D[0]->isEnabled()) << "the tree chart is not built";
    EXPECT_EQ(fromQt(main.Label23->text()),
              "For more reports pick Descendant, Ancestor, Lists, or Other from the top menu");
}

} // namespace
} // namespace kw
