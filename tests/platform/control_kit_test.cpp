#include "platform/control_kit.h"

#include "platform/geometry.h"
#include "support/qt_app.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace kw {
namespace {

class ControlKitTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureApp(); }
    QWidget window_;
};

void ExpectTwips(const QWidget* control, const TwipsRect& rect)
{
    EXPECT_EQ(TwipsLeft(control), rect.left);
    EXPECT_EQ(TwipsTop(control), rect.top);
    EXPECT_EQ(TwipsWidth(control), rect.width);
    EXPECT_EQ(TwipsHeight(control), rect.height);
}

TEST_F(ControlKitTest, ATableMakesEveryControlWhereItsRowSays)
{
    QGroupBox* frame = nullptr;
    QLabel* label = nullptr;
    QLineEdit* box = nullptr;
    QPushButton* button = nullptr;
    std::array<QRadioButton*, 2> options{};
    CreateControls(&window_, {
                                 {frame, "Character set", {4680, 0, 4500, 1080}},
                                 {label, "Please wait", {120, 5040, 9360, 300}, ControlFlags::Hidden},
                                 {box, "", {5630, 7, 2535, 285}},
                                 {button, "OK", {2400, 6360, 1800, 495}},
                                 {options[0], "ANSI", {120, 240, 4200, 255}},
                                 {options[1], "UTF-8", {120, 510, 4200, 255},
                                  ControlFlags::Hidden | ControlFlags::WordWrap},
                             });

    ASSERT_TRUE(frame && label && box && button && options[0] && options[1]);
    EXPECT_EQ(frame->title(), "Character set");
    EXPECT_EQ(label->text(), "Please wait");
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(button->text(), "OK");
    EXPECT_EQ(options[1]->text(), "UTF-8");
    ExpectTwips(box, {5630, 7, 2535, 285});
    ExpectTwips(options[1], {120, 510, 4200, 255});
    for (QWidget* control : std::initializer_list<QWidget*>{frame, label, box, button, options[0], options[1]})
        EXPECT_EQ(control->parentWidget(), &window_);

    window_.show();
    EXPECT_TRUE(label->isHidden());
    EXPECT_TRUE(options[1]->isHidden());
    EXPECT_TRUE(button->isVisible());
    label->show();
    EXPECT_TRUE(label->isVisible());
    EXPECT_FALSE(label->wordWrap());
}

TEST_F(ControlKitTest, CaptionBytesAreReadInTheDatabaseCodePage)
{
    // Windows-1252 bytes: "Sø" and a non-breaking space; a label shows the
    // line ends of a caption as line breaks, a button keeps them as given.
    auto* label = NewControl<QLabel>(&window_, "S\xF8\r\nline\xA0two", {0, 0, 600, 600}, ControlFlags::WordWrap);
    EXPECT_EQ(label->text(), QString::fromUtf8("Sø\nline\u00A0two"));
    EXPECT_TRUE(label->wordWrap());
    auto* button = NewControl<QPushButton>(&window_, "", {0, 0, 600, 300});
    SetCaption(button, "S\xF8");
    EXPECT_EQ(button->text(), QString::fromUtf8("Sø"));
    SetCaption(&window_, "Options");
    EXPECT_EQ(window_.windowTitle(), "Options");
    // A language line left empty keeps the caption in place.
    SetCaptionIfAny(button, "");
    EXPECT_EQ(button->text(), QString::fromUtf8("Sø"));
}

struct AccessKeyCase {
    const char* caption;
    const char* accessKey; // empty: none
    bool labelNeedsBuddy;
};

// "&" marks the key, "&&" is a literal ampersand, a trailing "&" marks nothing.
constexpr std::array AccessKeyCases{
    AccessKeyCase{"&Save options", "Alt+S", true}, AccessKeyCase{"Sa&ve and close", "Alt+V", true},
    AccessKeyCase{"Save && close", "", true},      AccessKeyCase{"&&Save &now", "Alt+N", true},
    AccessKeyCase{"Save&", "", false},             AccessKeyCase{"No key", "", false},
};

TEST_F(ControlKitTest, EveryKindOfControlTakesTheSameAccessKeyFromItsCaption)
{
    for (const AccessKeyCase& c : AccessKeyCases) {
        SCOPED_TRACE(c.caption);
        QWidget window;
        auto* label = NewControl<QLabel>(&window, c.caption, {0, 0, 1200, 300});
        auto* box = NewControl<QLineEdit>(&window, "", {0, 300, 1200, 300});
        const std::array<QAbstractButton*, 3> buttons{
            NewControl<QPushButton>(&window, c.caption, {0, 600, 1200, 300}),
            NewControl<QCheckBox>(&window, c.caption, {0, 900, 1200, 300}),
            NewControl<QRadioButton>(&window, c.caption, {0, 1200, 1200, 300}),
        };
        window.show();

        const QKeySequence expected(QString::fromLatin1(c.accessKey));
        for (QAbstractButton* button : buttons)
            EXPECT_EQ(button->shortcut(), expected);
        // A label shows its key underlined, and "&&" as one ampersand, only
        // with a buddy to give the focus to.
        EXPECT_EQ(QKeySequence::mnemonic(label->text()), expected);
        EXPECT_EQ(label->buddy(), c.labelNeedsBuddy ? box : nullptr);
    }
}

TEST_F(ControlKitTest, ALabelGivesItsKeyToTheNextTabStopUnlessItHasABuddy)
{
    QLabel* name = nullptr;
    QLabel* hint = nullptr;
    QLineEdit* nameBox = nullptr;
    QLabel* place = nullptr;
    QLineEdit* placeBox = nullptr;
    QLineEdit* other = nullptr;
    CreateControls(&window_, {
                                 {name, "&Name", {0, 0, 1200, 300}},
                                 {hint, "(surname first)", {0, 300, 1200, 300}},
                                 {nameBox, "", {1200, 0, 1200, 300}},
                                 {place, "&Place", {0, 600, 1200, 300}},
                                 {other, "", {1200, 900, 1200, 300}},
                                 {placeBox, "", {1200, 600, 1200, 300}},
                             });
    place->setBuddy(placeBox);
    window_.show();
    EXPECT_EQ(name->buddy(), nameBox);
    EXPECT_EQ(hint->buddy(), nullptr);
    EXPECT_EQ(place->buddy(), placeBox);
    // A caption with a key given while the window is up finds its buddy at once.
    SetCaption(hint, "&Surname first");
    EXPECT_EQ(hint->buddy(), nameBox);
}

TEST_F(ControlKitTest, TheBusyPointerGoesOnEveryWayOut)
{
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        const BusyCursor busy;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            const BusyCursor arrow(Qt::ArrowCursor);
            EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
        }
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    EXPECT_THROW(
        {
            const BusyCursor busy;
            throw std::runtime_error("failed");
        },
        std::runtime_error);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ControlKitTest, AQueuedStepRunsOnceFromTheEventLoop)
{
    int runs = 0;
    QueuedStep step(&window_, [&runs] { ++runs; });
    step.request();
    step.request();
    EXPECT_TRUE(step.pending());
    EXPECT_EQ(runs, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(step.pending());
    step.request();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 2);
}

TEST_F(ControlKitTest, AQueuedStepOfAWindowClosedMeanwhileNeverRuns)
{
    int runs = 0;
    auto owner = std::make_unique<QWidget>();
    QueuedStep step(owner.get(), [&runs] { ++runs; });
    step.request();
    owner.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);
    step.request();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);
}

} // namespace
} // namespace kw
