// The shipped English language file in the built windows: a window that reads
// its block from it shows the same English captions it has without a
// language file, where the line has no other text of its own.

#include "common/globals.h"
#include "language_fixture.h"
#include "options/options_form.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kw {
namespace {

const std::filesystem::path ShippedEnglish = std::filesystem::path(KW6_RESOURCES) / "English.kww";

struct Caption {
    std::string control;
    QString text;
};

// Every caption of the window's buttons, labels and frames, in creation order.
std::vector<Caption> CaptionsOf(const QWidget& window)
{
    std::vector<Caption> captions;
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        if (const auto* button = qobject_cast<const QAbstractButton*>(child))
            captions.push_back({child->objectName().toStdString(), button->text()});
        else if (const auto* label = qobject_cast<const QLabel*>(child))
            captions.push_back({child->objectName().toStdString(), label->text()});
        else if (const auto* frame = qobject_cast<const QGroupBox*>(child))
            captions.push_back({child->objectName().toStdString(), frame->title()});
    }
    return captions;
}

class EnglishKwwWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureApp(); }

    void useShippedEnglish()
    {
        folder_.emplace("ENGLISH.KWW");
        std::filesystem::copy_file(ShippedEnglish, folder_->folder() / "ENGLISH.KWW");
    }

    test::ScopedScriptedUi ui_;
    std::optional<test::LanguageFolder> folder_;
};

TEST_F(EnglishKwwWindows, TheOptionsDialogShowsItsEnglishCaptionsAndNamesItsTabs)
{
    std::vector<Caption> design;
    {
        const int16_t loaded = LanguageLoaded;
        LanguageLoaded = 0;
        OptionsFRM form;
        form.SavedFlag = -1;
        design = CaptionsOf(form);
        LanguageLoaded = loaded;
    }
    useShippedEnglish();
    OptionsFRM form;
    form.SavedFlag = -1;
    EXPECT_TRUE(ui_->messages.empty());
    const auto shown = CaptionsOf(form);
    ASSERT_EQ(shown.size(), design.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i].text.toStdString(), design[i].text.toStdString()) << shown[i].control;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Options"));
    ASSERT_EQ(form.SSIndexTab1->count(), 5);
    for (int tab = 0; tab < form.SSIndexTab1->count(); ++tab) {
        const QString text = form.SSIndexTab1->tabText(tab);
        EXPECT_FALSE(text.trimmed().isEmpty()) << "tab " << tab;
        EXPECT_FALSE(text.startsWith(QStringLiteral("Tab "))) << text.toStdString();
    }
}

} // namespace
} // namespace kw
