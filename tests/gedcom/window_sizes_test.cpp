#include "gedcom/gedcomin_form.h"
#include "gedcom/gedcomout_form.h"

#include "common/globals.h"
#include "common/language_tables.h"
#include "export_fixture.h"
#include "platform/window_registry.h"
#include "support/frame_stand_in.h"
#include "support/qt_app.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace kw {
namespace {

using test::TwipsRect;

class GedcomWindowSizeTest : public test::ExportFixtureTest {
protected:
    GedcomWindowSizeTest()
    {
        test::EnsureApp();
        LoadEnglishMessages();
        LanguageLoaded = 0;
    }
};

struct Window {
    const char* name;
    void (*show)();
};

constexpr Window GedcomWindows[] = {{"GEDCOMIN", ShowGedcomImport}, {"GEDCOMOUT", ShowGedcomExport}};

// Both windows are children of the frame over the main window and as large
// as it; a small main window puts them at the frame's top left corner.
TEST_F(GedcomWindowSizeTest, TheChildWindowOpensOverTheMainWindowAtItsSize)
{
    struct Case {
        TwipsRect main;
        TwipsRect expected;
    };
    const Case cases[] = {
        {{600, 600, 9500, 9000}, {0, 0, 9500, 9000}},
        {{600, 600, 12000, 7100}, {0, 0, 12000, 7100}},
        {{3, 200, 10000, 7500}, {0, 200, 10000, 7500}},
        {{600, 450, 12000, 9000}, {600, 450, 12000, 9000}},
    };
    for (const Window& window : GedcomWindows) {
        for (const Case& c : cases) {
            test::FrameStandIn frame;
            frame.placeMainWindow(c.main);
            window.show();
            QCoreApplication::processEvents();
            QWidget* form = windows().find(window.name);
            ASSERT_NE(form, nullptr) << window.name;
            ASSERT_EQ(form->parentWidget()->parentWidget(), frame.area()->viewport()) << window.name;
            const TwipsRect shown = test::FrameStandIn::childRect(form);
            EXPECT_EQ(shown.left, c.expected.left) << window.name << " " << c.main.width;
            EXPECT_EQ(shown.top, c.expected.top) << window.name << " " << c.main.width;
            EXPECT_EQ(shown.width, c.expected.width) << window.name << " " << c.main.width;
            EXPECT_EQ(shown.height, c.expected.height) << window.name << " " << c.main.width;
            EXPECT_TRUE(form->isVisible()) << window.name;
            windows().unload(window.name);
        }
    }
}

// Cancel ends the window and takes its child window with it: no empty frame
// stays behind in the frame's area.
TEST_F(GedcomWindowSizeTest, CancelLeavesNoEmptyChildWindow)
{
    test::FrameStandIn frame;
    frame.placeMainWindow({600, 450, 12000, 9000});
    ShowGedcomImport();
    static_cast<GEDCOMIN*>(windows().find("GEDCOMIN"))->CancelCMD_Click();
    ShowGedcomExport();
    static_cast<GEDCOMOUT*>(windows().find("GEDCOMOUT"))->CancelCMD_Click();
    // The form goes first, then the sub-window it leaves.
    for (int round = 0; round < 2; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(windows().isLoaded("GEDCOMIN"));
    EXPECT_FALSE(windows().isLoaded("GEDCOMOUT"));
    EXPECT_EQ(frame.area()->subWindowList().size(), 1);
}

} // namespace
} // namespace kw
