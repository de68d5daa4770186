// The Edit command: the person it starts the edit screen on, the codes the
// edit screen sees, its guard against a second click and its cleanup after a
// start the edit screen abandoned.

#include "app/main_window.h"
#include "app/window_commands.h"
#include "platform/window_openers.h"
#include "common/error_trap.h"
#include "common/globals.h"
#include "common/messages.h"
#include "common/options.h"
#include "platform/kw_error.h"
#include "platform/window_registry.h"
#include "record/access_state.h"
#include "record/next_numbers.h"
#include "support/qt_app.h"
#include "support/scoped_home.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kw {
namespace {

struct QtAppFirst {
    QtAppFirst() { test::EnsureApp(); }
};

class EditCommand : public ::testing::Test {
protected:
    EditCommand() : home(db.root() / "home") {}
    ~EditCommand() override
    {
        StartPersonOption = 0;
        StartPersonNumber = 0;
        CurrentPerson = PassedPerson = 0;
        SignalCode = 0;
        EditScreenActive = AddRelativeMode = AddParentSide = 0;
        ReportKind.clear();
        ProgramLocation = 0;
    }

    // Stores the persons and settles the next person number as an opening does.
    void persons(const std::vector<int32_t>& numbers)
    {
        for (const int32_t number : numbers)
            ASSERT_EQ(db.insertPerson(number, "Person" + std::to_string(number) + " [Smith]"), 0) << number;
        FindNextNumbers();
    }

    int32_t startPerson(int16_t mode, int32_t stored)
    {
        StartPersonOption = mode;
        StartPersonNumber = stored;
        CurrentPerson = -1;
        ChooseEditStartPerson();
        return CurrentPerson;
    }

    QtAppFirst app;
    test::ScopedScriptedUi ui;
    test::TempDatabase db;
    test::ScopedHome home;
};

struct StartCase {
    int16_t mode;
    int32_t stored;
    int32_t withPersonOne;
    int32_t withoutPersonOne;
};

// Persons 1 (or not), 2, 3 and 5: person 4 was deleted.
const StartCase StartCases[] = {
    {0, 3, 1, 2},  // the first person
    {6, 3, 1, 2},
    {1, 3, 5, 5},  // the last person
    {2, 3, 3, 3},  // the stored person
    {4, 5, 5, 5},
    {2, 6, 1, 2},  // a stored number not below the next free number: person 1
    {4, 0, 1, 2},
    {4, 4, 1, 2},  // a deleted person gives way to the first person, silently
    {2, 4, 1, 2},
    {3, 5, 1, 2},  // person 1, else the first person
    {5, 5, 1, 2},
};

TEST_F(EditCommand, TheStartPersonFollowsTheStartPersonOption)
{
    persons({1, 2, 3, 5});
    ASSERT_EQ(NCODEMAX, 6);
    for (const StartCase& c : StartCases) {
        EXPECT_EQ(startPerson(c.mode, c.stored), c.withPersonOne) << "mode " << c.mode << ", stored " << c.stored;
        EXPECT_EQ(QuietNotFound, 0);
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(EditCommand, WithoutPersonOneTheFirstPersonStandsInForIt)
{
    persons({2, 3, 5});
    for (const StartCase& c : StartCases)
        EXPECT_EQ(startPerson(c.mode, c.stored), c.withoutPersonOne) << "mode " << c.mode << ", stored " << c.stored;
    EXPECT_TRUE(ui->messages.empty()) << "a missing person is looked for quietly";
}

TEST_F(EditCommand, AnEmptyDatabaseStartsOnNoPerson)
{
    FindNextNumbers();
    ASSERT_EQ(NCODEMAX, 1);
    for (int16_t mode = 0; mode <= 6; ++mode)
        EXPECT_EQ(startPerson(mode, 1), 0) << "mode " << mode;
    EXPECT_TRUE(ui->messages.empty());
}

// ---- The command with an edit screen that records what it sees --------------------------------

struct EditSeen {
    int32_t currentPerson;
    std::string reportKind;
    int32_t passedPerson;
    int16_t programLocation;
    int32_t signalCode;
    int16_t addRelativeMode;
    int16_t addParentSide;
    int16_t menuBusy;
    bool busyPointer;
};

class EditCommandShown : public EditCommand {
protected:
    EditCommandShown()
    {
        persons({1, 2, 3});
        StartPersonOption = 2;
        StartPersonNumber = 3;
    }

    void onShow(std::function<void()> action) { whileShown_ = std::move(action); }

    std::vector<EditSeen> seen;
    std::function<void()> whileShown_;
    // Installed before the main window is built, so that its Edit item is enabled.
    ScopedWindowOpener opener_{"EditForm", [this](const ShowRequest& request) {
                                   EXPECT_FALSE(request.modal);
                                   seen.push_back({CurrentPerson, ReportKind, PassedPerson, ProgramLocation,
                                                   SignalCode, AddRelativeMode, AddParentSide, main.MenuBusy,
                                                   QApplication::overrideCursor() != nullptr});
                                   if (whileShown_)
                                       whileShown_();
                               }};
    KWMain main;
};

TEST_F(EditCommandShown, TheEditScreenSeesItsStartPersonAndClearedCodes)
{
    ReportKind = "G";
    PassedPerson = 9;
    ProgramLocation = 4;
    AddRelativeMode = 3;
    AddParentSide = 2;
    EditScreenActive = 1;
    main.Editmnu_Click();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].currentPerson, 3);
    EXPECT_EQ(seen[0].reportKind, "");
    EXPECT_EQ(seen[0].passedPerson, 0);
    EXPECT_EQ(seen[0].programLocation, 0);
    EXPECT_EQ(seen[0].signalCode, 432);
    EXPECT_EQ(seen[0].addRelativeMode, 0);
    EXPECT_EQ(seen[0].addParentSide, 0);
    EXPECT_EQ(seen[0].menuBusy, EditCommandBusy);
    EXPECT_TRUE(seen[0].busyPointer);
    EXPECT_EQ(SignalCode, 0);
    EXPECT_EQ(main.MenuBusy, 0);
    EXPECT_FALSE(QApplication::overrideCursor());
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(EditCommandShown, TheMenuItemRunsTheCommand)
{
    ASSERT_TRUE(main.menuItem("Editmnu")->isEnabled());
    main.menuItem("Editmnu")->trigger();
    EXPECT_EQ(seen.size(), 1u);
}

// Clicks that arrive while the edit screen starts only beep; they cannot
// clear the mark of the command that is running, so however many arrive the
// edit screen is shown once.
TEST_F(EditCommandShown, FurtherClicksWhileTheEditScreenStartsOnlyBeep)
{
    std::vector<int16_t> marks;
    onShow([this, &marks] {
        for (int click = 0; click < 3; ++click) {
            main.Editmnu_Click();
            marks.push_back(main.MenuBusy);
        }
    });
    main.Editmnu_Click();
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(ui->beeps, 3);
    EXPECT_EQ(marks, (std::vector<int16_t>{EditCommandBusy, EditCommandBusy, EditCommandBusy}));
    EXPECT_EQ(main.MenuBusy, 0);
    EXPECT_EQ(SignalCode, 0);
}

TEST_F(EditCommandShown, AStartLeftHalfWayIsClearedByTheNextClickWithABeep)
{
    SignalCode = 43434;
    main.Editmnu_Click();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(ui->beeps, 1);
    EXPECT_EQ(SignalCode, 0);
    EXPECT_EQ(main.MenuBusy, 0) << "the next click starts the edit screen";
    main.Editmnu_Click();
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(EditCommandShown, AnEditScreenThatDidNotComeUpIsUnloaded)
{
    struct Case {
        int16_t active;
        int32_t signal;
        bool unloaded;
    };
    const Case cases[] = {
        {0, 6, true},  {0, 3, true},  {0, 1, true},  {0, 4, true},   {0, 2, true},
        {0, 432, true}, {0, 9, false}, {0, 5, false}, {1, 6, false}, {1, 432, false},
    };
    for (const Case& c : cases) {
        QPointer<QWidget> screen = new QWidget;
        onShow([&] {
            windows().add("EditForm", screen);
            EditScreenActive = c.active;
            SignalCode = c.signal;
        });
        main.Editmnu_Click();
        EXPECT_EQ(screen.isNull(), c.unloaded) << "active " << c.active << ", signal " << c.signal;
        EXPECT_EQ(SignalCode, 0);
        delete screen.data();
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(EditCommandShown, AnErrorWhileTheEditScreenLoadsIsShownInAMessage)
{
    const int16_t depth = TraceStack.Depth;
    onShow([] {
        ProcTrace load("+Form_Load", "EDITFORM");
        EditScreenActive = 1;
        throw KwError(7, "Out of memory");
    });
    main.Editmnu_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, MSG[1231] + "\rError=7   Out of memory");
    EXPECT_EQ(ui->messages[0].style, vbOKOnly);
    EXPECT_EQ(TraceStack.Depth, depth);
    EXPECT_EQ(main.MenuBusy, 0);
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(EditCommandShown, AnAbandonedStartThatFailedIsUnloadedWithoutAMessage)
{
    QPointer<QWidget> screen = new QWidget;
    onShow([&screen] {
        windows().add("EditForm", screen);
        EditScreenActive = 0;
        throw KwError(5, "Invalid procedure call");
    });
    main.Editmnu_Click();
    EXPECT_TRUE(screen.isNull());
    EXPECT_TRUE(ui->messages.empty());
}

TEST(EditCommandWithoutScreen, DoesNothingWhileTheEditScreenIsNotPartOfTheProgram)
{
    QtAppFirst app;
    test::ScopedScriptedUi ui;
    KWMain main;
    SignalCode = 5;
    main.Editmnu_Click();
    EXPECT_EQ(SignalCode, 5);
    EXPECT_EQ(ui->beeps, 0);
    EXPECT_FALSE(main.menuItem("Editmnu")->isEnabled());
    SignalCode = 0;
}

} // namespace
} // namespace kw
