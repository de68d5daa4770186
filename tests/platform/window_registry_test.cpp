#include "platform/window_registry.h"

#include "support/qt_app.h"

#include <QCloseEvent>
#include <QDialog>

#include <gtest/gtest.h>

namespace {

TEST(WindowRegistry, KnowsLoadedWindowsUntilTheyAreDestroyed)
{
    kw::test::EnsureApp();
    auto& registry = kw::windows();
    auto* select = new QDialog;
    auto* edit = new QDialog;
    registry.add("SelectF", select);
    registry.add("EditForm", edit);
    EXPECT_EQ(registry.loadedNames(), (std::vector<std::string>{"SelectF", "EditForm"}));

    delete select;
    EXPECT_FALSE(registry.isLoaded("SelectF"));
    EXPECT_EQ(registry.find("EditForm"), edit);

    EXPECT_TRUE(registry.unload("EditForm"));
    EXPECT_FALSE(registry.unload("EditForm"));
    EXPECT_TRUE(registry.loadedNames().empty());
}

// A window whose close handler says no (unsaved work the user keeps).
class RefusingWindow : public QDialog {
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

TEST(WindowRegistry, AWindowThatRefusesToCloseStaysLoaded)
{
    kw::test::EnsureApp();
    auto& registry = kw::windows();
    auto* window = new RefusingWindow;
    registry.add("EditForm", window);
    EXPECT_FALSE(registry.unload("EditForm"));
    EXPECT_EQ(registry.find("EditForm"), window);
    delete window;
}

} // namespace
