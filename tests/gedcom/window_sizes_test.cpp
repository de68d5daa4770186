#include "gedcom/gedcomin_form.h"
#include "gedcom/gedcomout_form.h"
#include "gedcom/note_select_gedcom_form.h"
#include "gedcom/source_select_gedcom_form.h"
#include "gedcom/submit_form.h"

#include "common/globals.h"
#include "common/language_tables.h"
#include "export_fixture.h"
#include "platform/window_registry.h"
#include "support/frame_stand_in.h"
#include "support/qt_app.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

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

// The menu item of an open window brings that window forward; it makes no second one.
TEST_F(GedcomWindowSizeTest, ASecondShowingBringsTheOpenWindowForward)
{
    for (const Window& window : GedcomWindows) {
        test::FrameStandIn frame;
        window.show();
        QWidget* first = windows().find(window.name);
        window.show();
        EXPECT_EQ(windows().find(window.name), first) << window.name;
        EXPECT_EQ(frame.area()->subWindowList().size(), 2) << window.name;
        windows().unload(window.name);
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

// The small modal windows of the export place themselves by the main window
// as they load; their size is their design size.
TEST_F(GedcomWindowSizeTest, TheExportDialogsOpenAtTheirSizeCentredByTheMainWindow)
{
    struct Case {
        const char* window;
        std::unique_ptr<QDialog> (*make)();
        TwipsRect overWideMain;   // main window at 600, 450, 12000 by 9000
        TwipsRect overNarrowMain; // main window at 600, 450, 4000 by 2000
    };
    const Case cases[] = {
        {"SubmitFRM", [] { return std::unique_ptr<QDialog>(new SubmitFRM); }, {3000, 1000, 7200, 5400},
         {0, 1000, 7200, 5400}},
        {"NoteSelectGedcom", [] { return std::unique_ptr<QDialog>(new NoteSelectGedcom); }, {3000, 0, 6000, 5400},
         {0, 0, 6000, 5400}},
        {"SourceSelectGedcom", [] { return std::unique_ptr<QDialog>(new SourceSelectGedcom); },
         {1500, 900, 9000, 7200}, {0, 0, 9000, 7200}},
    };
    for (const Case& c : cases) {
        for (const bool wide : {true, false}) {
            test::FrameStandIn frame;
            frame.placeMainWindow({600, 450, wide ? 12000.0 : 4000.0, wide ? 9000.0 : 2000.0});
            const std::unique_ptr<QDialog> dialog = c.make();
            dialog->setAttribute(Qt::WA_DontShowOnScreen);
            dialog->show();
            QCoreApplication::processEvents();
            const TwipsRect expected = wide ? c.overWideMain : c.overNarrowMain;
            EXPECT_EQ(TwipsLeft(dialog.get()), expected.left) << c.window << " " << wide;
            EXPECT_EQ(TwipsTop(dialog.get()), expected.top) << c.window << " " << wide;
            EXPECT_EQ(TwipsWidth(dialog.get()), expected.width) << c.window << " " << wide;
            EXPECT_EQ(TwipsHeight(dialog.get()), expected.height) << c.window << " " << wide;
        }
    }
}

} // namespace
} // namespace kw
