// The shipped English language file in the built windows: a window that reads
// its block from it shows the same English captions it has without a
// language file, where the line has no other text of its own.

#include "common/globals.h"
#include "common/language_tables.h"
#include "gedcom/gedcomout_form.h"
#include "language_fixture.h"
#include "options/options_form.h"
#include "platform/runtime.h"
#include "support/fixture_builder.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kw {
namespace {

using test::ShippedEnglish;

struct Caption {
    std::string control;
    QString text;
};

// Every caption of the window's buttons, labels and frames, in creation order,
// without leading and trailing blanks; a control is named by its kind and place.
std::vector<Caption> CaptionsOf(const QWidget& window)
{
    std::vector<Caption> captions;
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        QString text;
        if (const auto* button = qobject_cast<const QAbstractButton*>(child))
            text = button->text();
        else if (const auto* label = qobject_cast<const QLabel*>(child))
            text = label->text();
        else if (const auto* frame = qobject_cast<const QGroupBox*>(child))
            text = frame->title();
        else
            continue;
        captions.push_back({std::string(child->metaObject()->className()) + " " + std::to_string(captions.size()),
                            text.trimmed()});
    }
    return captions;
}

// Makes the shipped English file the chosen language and loads the message
// tables from it, as the start of the program does.
void ChooseShippedEnglish(std::optional<test::LanguageFolder>& folder)
{
    folder.emplace("ENGLISH.KWW");
    const auto file = folder->folder() / "ENGLISH.KWW";
    std::filesystem::copy_file(ShippedEnglish, file);
    OpenNumbered(LanguageFileNumber, file, FileMode::Input);
    LoadMessages();
    CloseNumbered(LanguageFileNumber);
}

// A window's captions as `captionsOf` takes them, the window made first with
// the English message tables and no language file, then with the shipped
// English file as the chosen language: they must be the same. `settle` runs
// on each window once made; `check` on the second.
template <typename Window>
void ExpectTheSameCaptionsWithTheEnglishFile(std::optional<test::LanguageFolder>& folder,
                                             const std::function<std::vector<Caption>(Window&)>& captionsOf,
                                             const std::function<void(Window&)>& settle,
                                             const std::function<void(Window&)>& check)
{
    ChooseShippedEnglish(folder);
    std::vector<Caption> design;
    {
        LanguageLoaded = 0;
        Window window;
        settle(window);
        design = captionsOf(window);
        LanguageLoaded = 1;
    }
    Window window;
    settle(window);
    const auto shown = captionsOf(window);
    ASSERT_EQ(shown.size(), design.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i].text.toStdString(), design[i].text.toStdString()) << shown[i].control;
    check(window);
}

// A label whose caption has an access key shows it underlined, which a label
// does only with a buddy (found when it is first shown); without one it would
// show the "&" itself.
void ExpectAccessKeysUnderlined(const QWidget& window)
{
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const QString text = label->text();
        if (text.contains(QLatin1Char('&')) && !text.contains(QStringLiteral("&&"))) {
            EXPECT_NE(label->buddy(), nullptr) << text.toStdString();
        }
    }
}

class EnglishKwwWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureApp(); }

    test::ScopedScriptedUi ui_;
    std::optional<test::LanguageFolder> folder_;
};

TEST_F(EnglishKwwWindows, TheOptionsDialogShowsItsEnglishCaptionsAndNamesItsTabs)
{
    const auto notAskingToSave = [](OptionsFRM& form) { form.SavedFlag = -1; };
    ExpectTheSameCaptionsWithTheEnglishFile<OptionsFRM>(folder_, CaptionsOf, notAskingToSave, [this](OptionsFRM& form) {
        EXPECT_TRUE(ui_->messages.empty());
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Options"));
        ASSERT_EQ(form.SSIndexTab1->count(), 5);
        for (int tab = 0; tab < form.SSIndexTab1->count(); ++tab) {
            const QString text = form.SSIndexTab1->tabText(tab);
            EXPECT_FALSE(text.trimmed().isEmpty()) << "tab " << tab;
            EXPECT_FALSE(text.startsWith(QStringLiteral("Tab "))) << text.toStdString();
        }
        form.show();
        for (int tab = 0; tab < form.SSIndexTab1->count(); ++tab)
            form.SSIndexTab1->setCurrentIndex(tab);
        ExpectAccessKeysUnderlined(form);
    });
}

// The export's captions that its block of the language file gives.
std::vector<Caption> ExportBlockCaptions(GEDCOMOUT& window)
{
    std::vector<Caption> captions{{"FrameCharSet", window.FrameCharSet->title()}};
    for (std::size_t i = 0; i < window.CharsetOPT.size(); ++i)
        captions.push_back({"CharsetOPT " + std::to_string(i), window.CharsetOPT[i]->text()});
    for (const auto& [name, box] : {std::pair{"AddressCHK", window.AddressCHK}, std::pair{"SourceCHK", window.SourceCHK},
                                    std::pair{"MessageCHK", window.MessageCHK}, std::pair{"PictureCHK", window.PictureCHK}})
        captions.push_back({name, box->text()});
    for (auto& caption : captions)
        caption.text = caption.text.trimmed();
    return captions;
}

class EnglishKwwExportWindow : public test::FixtureDatabaseTest {
protected:
    static void SetUpTestSuite() { test::EnsureApp(); }

    std::optional<test::LanguageFolder> folder_;
};

TEST_F(EnglishKwwExportWindow, TheGedcomExportShowsItsEnglishCaptions)
{
    fx.person("Anna [Berg]").female();
    ExpectTheSameCaptionsWithTheEnglishFile<GEDCOMOUT>(
        folder_, ExportBlockCaptions, [](GEDCOMOUT&) {}, [this](GEDCOMOUT& window) {
            EXPECT_EQ(window.windowTitle(), QStringLiteral("Gedcom Export"));
            EXPECT_EQ(window.ConvertEnglish->text(), QStringLiteral("Convert dates to English"));
            EXPECT_TRUE(ui->messages.empty());
        });
}

} // namespace
} // namespace kw
