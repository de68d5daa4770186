#include "app/frame_window.h"
#include "common/globals.h"
#include "common/messages.h"
#include "platform/geometry.h"
#include "platform/ui.h"
#include "platform/window_registry.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"
#include "record/open_close.h"

#include <QCloseEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kw {
namespace {

// A child window that may refuse to close, as a window with unsaved work does.
class Child : public QWidget {
public:
    bool refuse = false;

protected:
    void closeEvent(QCloseEvent* event) override { refuse ? event->ignore() : event->accept(); }
};

class FrameTest : public ::testing::Test {
protected:
    FrameTest()
    {
        test::EnsureApp();
        frame = std::make_unique<MDIForm1>();
        SignalCode = 0;
    }
    ~FrameTest() override
    {
        for (auto& child : children)
            delete child.data();
    }

    Child* open(const std::string& name)
    {
        auto* child = new Child;
        windows().add(name, child);
        children.emplace_back(child);
        return child;
    }
    std::vector<std::string> loaded() const
    {
        std::vector<std::string> names;
        for (const auto& name : windows().loadedNames())
            if (name != "MDIForm1")
                names.push_back(name);
        return names;
    }

    std::unique_ptr<MDIForm1> frame;
    std::vector<QPointer<Child>> children;
};

TEST_F(FrameTest, EachCloseRequestClosesTheFirstOpenChildOfTheCloseOrder)
{
    struct Case {
        std::vector<std::string> open;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {{"TreeForm", "PREVIEW"}, {"TreeForm"}},
        {{"Add6", "GEDCOMOUT", "OptionsFRM"}, {"Add6", "GEDCOMOUT"}},
        {{"WordForm"}, {}},
        {{"msgboxj11SameFRM", "FamView"}, {"FamView"}},
    };
    for (const Case& c : cases) {
        for (const auto& name : c.open)
            open(name);
        EXPECT_TRUE(frame->MDIForm_QueryUnload());
        EXPECT_EQ(SignalCode, 0);
        EXPECT_EQ(loaded(), c.left);
        for (const auto& name : c.left)
            windows().unload(name);
    }
}

TEST_F(FrameTest, WithNoChildOpenTheFrameCloses)
{
    EXPECT_FALSE(frame->MDIForm_QueryUnload());
    EXPECT_EQ(SignalCode, ProgramEnding);
}

TEST_F(FrameTest, AnExitButtonSkipsTheCloseOrder)
{
    open("PREVIEW");
    SignalCode = ExitButtonPressed;
    EXPECT_FALSE(frame->MDIForm_QueryUnload());
    EXPECT_EQ(loaded(), std::vector<std::string>{"PREVIEW"});
}

TEST_F(FrameTest, AChildThatRefusesToCloseKeepsTheProgramRunning)
{
    open("PREVIEW")->refuse = true;
    EXPECT_TRUE(frame->MDIForm_QueryUnload());
    EXPECT_TRUE(frame->MDIForm_QueryUnload());
    EXPECT_EQ(loaded(), std::vector<std::string>{"PREVIEW"});
}

TEST_F(FrameTest, ClosingTheFamilyViewShowsTheEditScreenAgain)
{
    open("EditForm")->hide();
    open("FamView");
    EXPECT_TRUE(frame->MDIForm_QueryUnload());
    EXPECT_EQ(loaded(), std::vector<std::string>{"EditForm"});
    EXPECT_TRUE(windows().find("EditForm")->isVisible());
}

TEST_F(FrameTest, TheEditScreenAloneAsksBeforeTheProgramStops)
{
    struct Case {
        int answer;
        bool cancelled;
        std::vector<std::string> left;
    };
    const Case cases[] = {{vbNo, true, {"EditForm"}}, {vbYes, false, {}}};
    MSG[87] = "Do you want to stop the Kinwell program?";
    for (const Case& c : cases) {
        if (!windows().isLoaded("EditForm"))
            open("EditForm");
        test::ScopedScriptedUi ui;
        ui->answerMsgBox(c.answer);
        EXPECT_EQ(frame->MDIForm_QueryUnload(), c.cancelled);
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text, MSG[87]);
        EXPECT_EQ(loaded(), c.left);
    }
}

TEST_F(FrameTest, WithTheWordSearchOpenTheEditScreenClosesFirstWithoutAQuestion)
{
    open("WordForm");
    open("EditForm");
    test::ScopedScriptedUi ui;
    EXPECT_TRUE(frame->MDIForm_QueryUnload());
    EXPECT_EQ(loaded(), std::vector<std::string>{"WordForm"});
    EXPECT_TRUE(frame->MDIForm_QueryUnload());
    EXPECT_TRUE(loaded().empty());
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(FrameTest, OpenChildrenAndTheMainWindowTakeTheFrameSize)
{
    Child* tree = open("TreeForm");
    Child* edit = open("EditForm");
    Child* main = open("KWMain");
    Child* exported = open("GEDCOMOUT");
    open("FamView");
    for (QWidget* child : {static_cast<QWidget*>(tree), static_cast<QWidget*>(edit), static_cast<QWidget*>(main),
                           static_cast<QWidget*>(exported)})
        SetTwips(child, 0, 0, 1500, 1500);
    tree->setWindowState(Qt::WindowMaximized);
    SetTwips(frame.get(), 0, 0, 9000, 6000);
    frame->MDIForm_Resize();
    for (QWidget* child : {static_cast<QWidget*>(tree), static_cast<QWidget*>(edit), static_cast<QWidget*>(main)}) {
        EXPECT_EQ(TwipsWidth(child), 9000);
        EXPECT_EQ(TwipsHeight(child), 6000);
    }
    EXPECT_FALSE(tree->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(TwipsWidth(exported), 1500);
}

TEST_F(FrameTest, WhileTheProgramEndsChildrenKeepTheirSize)
{
    Child* tree = open("TreeForm");
    SetTwips(tree, 0, 0, 1500, 1500);
    SignalCode = ProgramEnding;
    frame->MDIForm_Resize();
    EXPECT_EQ(TwipsWidth(tree), 1500);
}

TEST_F(FrameTest, ClosingTheFrameClosesTheDatabase)
{
    test::ScopedScriptedUi ui;
    test::TempDatabase db;
    ASSERT_TRUE(FilesOpen);
    EXPECT_TRUE(frame->close());
    EXPECT_FALSE(FilesOpen);
    EXPECT_EQ(SignalCode, ProgramEnding);
    EXPECT_TRUE(ui->messages.empty());
    SignalCode = 0;
}

} // namespace
} // namespace kw
