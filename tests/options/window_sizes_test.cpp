#include "options/options_form.h"

#include "common/globals.h"
#include "common/options_fixture.h"
#include "platform/window_registry.h"
#include "support/frame_stand_in.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>

namespace kw {
namespace {

using test::TwipsRect;

class OptionsWindowSizeTest : public test::OptionsFileTest {
protected:
    OptionsWindowSizeTest()
    {
        const std::string dataPath = DataPath;
        freshFile();
        DataPath = WorkPath = StoredDataPath = dataPath;
        LanguageLoaded = 0;
    }
    ~OptionsWindowSizeTest() override { windows().unload("OptionsFRM"); }
};

// The options window is a child of the frame: its sub-window, title bar and
// border included, stands over the main window and is at least 9600 by 7200.
TEST_F(OptionsWindowSizeTest, TheChildWindowOpensOverTheMainWindowAtLeastAtTheDesignSize)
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
TEST_F(OptionsWindowSizeTest, ASecondShowingKeepsTheOneWindowAndItsSize)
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

} // namespace
} // namespace kw
