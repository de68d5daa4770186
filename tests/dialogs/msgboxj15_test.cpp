#include "dialogs/msgboxj15_form.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/messages.h"
#include "platform/codepage.h"
#include "platform/geometry.h"
#include "platform/printer_device.h"
#include "platform/window_registry.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace kw {
namespace {

using Texts = std::vector<std::string>;

// Stands in for the frame window and counts the requests to close it.
class FrameStandIn : public QWidget {
public:
    FrameStandIn() { windows().add("MDIForm1", this); }
    int closeRequests = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closeRequests;
        QWidget::closeEvent(event);
    }
};

Texts SplitLines(const std::string& text)
{
    Texts lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

std::string LabelText(const msgboxj15FRM& box) { return fromQt(box.Label1->text()); }

class StatusBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::EnsureApp();
        TraceStack = TraceStackState{};
        for (int number : {5813, 6169, 6170, 6171, 6172, 6173, 6174, 6175, 6176, 6177, 6178, 6179, 6180, 6181, 6182,
                           6184, 6185, 6186, 6187})
            MSG[number] = "M" + std::to_string(number);
        DataPath = "/home/kw/data/";
        DataPathShow.clear();
    }

    test::ScopedScriptedUi ui;
};

TEST_F(StatusBox, DirectionsNameTheFolderAndTheRemedy)
{
    struct Case {
        const char* what;
        std::string shown;
        std::string folderLine, line12, line13;
    };
    const Case cases[] = {
        {"folder as used", "", "M6170 /home/kw/data/", "M6184", "M6185"},
        {"folder as shown", "/home/kw/Our Data/", "M6170 /home/kw/Our Data/", "M6184", "M6185"},
        {"apostrophe", "/home/kw/Kate's/", "M6170 /home/kw/Kate's/", "M6181", "M6182"},
    };
    for (const auto& c : cases) {
        DataPathShow = c.shown;
        msgboxj15FRM box;
        EXPECT_EQ(SplitLines(LabelText(box)),
                  (Texts{"M6169", c.folderLine, "M6171", "M6172", "M6173", "M6174", "M6175", "M6176 M6177", "M6178",
                         "M6179", "M6180", c.line12, c.line13}))
            << c.what;
        EXPECT_EQ(DataPathShow, c.shown.empty() ? DataPath : c.shown) << c.what;
    }
}

TEST_F(StatusBox, TitleAndButtonsComeFromTheMessageTable)
{
    msgboxj15FRM box;
    EXPECT_EQ(fromQt(box.windowTitle()), "M6169");
    EXPECT_EQ(fromQt(box.Command1->text()), "M6186");
    EXPECT_EQ(fromQt(box.ContinueCMD->text()), "M5813");
    EXPECT_EQ(fromQt(box.QuitCMD->text()), "M6187");
    EXPECT_TRUE(box.Command1->isDefault());
    EXPECT_TRUE(windows().isLoaded("msgboxj15FRM"));
}

TEST_F(StatusBox, PrintsTheDirectionsAsShown)
{
    QTemporaryDir dir;
    Printer().SetPdfOutput((std::filesystem::path(dir.path().toStdString()) / "directions.pdf").string());
    DataPathShow = "/home/kw/Kate's/";
    msgboxj15FRM box;
    box.Command1_Click();
    Printer().SetPdfOutput("");

    ASSERT_EQ(Printer().PrintedTexts().size(), 1u);
    std::string printed = Printer().PrintedTexts()[0].text;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\r'), 12);
    std::replace(printed.begin(), printed.end(), '\r', '\n');
    EXPECT_EQ(SplitLines(printed), SplitLines(LabelText(box)));
    EXPECT_FALSE(Printer().JobActive());
}

TEST_F(StatusBox, ContinueAndCloseLeaveTheProgramRunningStopClosesTheFrame)
{
    struct Case {
        const char* what;
        void (*answer)(msgboxj15FRM&);
        int frameCloses;
    };
    const Case cases[] = {
        {"continue", [](msgboxj15FRM& box) { box.ContinueCMD_Click(); }, 0},
        {"close command", [](msgboxj15FRM& box) { box.close(); }, 0},
        {"Esc", [](msgboxj15FRM& box) { box.reject(); }, 0},
        {"stop the program", [](msgboxj15FRM& box) { box.QuitCMD_Click(); }, 1},
    };
    for (const auto& c : cases) {
        FrameStandIn frame;
        frame.show();
        msgboxj15FRM box;
        box.show();
        c.answer(box);
        EXPECT_FALSE(box.isVisible()) << c.what;
        EXPECT_EQ(frame.closeRequests, c.frameCloses) << c.what;
    }
    EXPECT_EQ(TraceStack.Depth, 0);
}

TEST_F(StatusBox, CentredAcrossTheFrameWhichIsRestored)
{
    struct Case {
        double frameWidth;
        double left;
    };
    for (const Case c : {Case{12000, 2100}, Case{7000, 0}}) {
        FrameStandIn frame;
        SetTwips(&frame, 600, 300, c.frameWidth, 8000);
        frame.setWindowState(Qt::WindowMinimized);
        msgboxj15FRM box;
        EXPECT_EQ(TwipsLeft(&box), c.left) << c.frameWidth;
        EXPECT_FALSE(frame.isMinimized()) << c.frameWidth;
    }
}

} // namespace
} // namespace kw
