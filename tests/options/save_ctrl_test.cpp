#include "options/save_ctrl_form.h"

#include "common/ctrl_keys.h"
#include "common/globals.h"
#include "common/language_fixture.h"
#include "common/messages.h"
#include "record/name_forms.h"
#include "common/options_fixture.h"
#include "platform/geometry.h"
#include "platform/window_registry.h"
#include "record/open_close.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <QInputDevice>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <string>

namespace kw {
namespace {

using test::FileBytes;

class SaveCtrlTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureApp(); }
    SaveCtrlTest()
    {
        ReadOnlyState = 0;
        LanguageLoaded = 0;
        NameOut.clear();
    }

    std::string record(std::size_t number) const
    {
        return FileBytes(folder_.program() / "CTRLKEYS.DTA").substr((number - 1) * 81, 81);
    }

    test::ScopedScriptedUi ui_;
    test::TempDataFolder folder_;
};

std::string Record(const std::string& text) { return text + "<" + std::string(77 - text.size(), ' ') + "*\r\n"; }

TEST_F(SaveCtrlTest, SavingStoresTheTextInTheRecordOfItsKey)
{
    struct Case {
        const char* typedKey;
        std::size_t record;
    };
    for (const Case c : {Case{"g", 7}, Case{"Z", 26}, Case{"5", 32}, Case{"0", 27}}) {
        SaveCtrl editor;
        editor.Letter->setText(QString::fromLatin1(c.typedKey));
        EXPECT_EQ(editor.Letter->text(), QString::fromLatin1(c.typedKey).toUpper());
        editor.text1->setText(QStringLiteral("Rev. John Smith"));
        editor.save_Click();
        EXPECT_EQ(record(c.record), Record("Rev. John Smith")) << c.typedKey;
        EXPECT_EQ(editor.text1->text(), QStringLiteral("Rev. John Smith"));
    }
    EXPECT_TRUE(ui_->messages.empty());
}

TEST_F(SaveCtrlTest, AKeyThatIsNoLetterOrDigitIsRefused)
{
    for (const char* key : {"#", " ", ""}) {
        ui_->messages.clear();
        SaveCtrl editor;
        editor.Letter->setText(QString::fromLatin1(key));
        editor.text1->setText(QStringLiteral("text"));
        editor.save_Click();
        ASSERT_EQ(ui_->messages.size(), 1u) << key;
        EXPECT_FALSE(std::filesystem::exists(folder_.program() / "CTRLKEYS.DTA")) << key;
    }
}

TEST_F(SaveCtrlTest, AMacroKeepsAtMostSeventySevenCharacters)
{
    const std::string eighty(80, 'x');
    SaveCtrl editor;
    editor.Letter->setText(QStringLiteral("A"));
    editor.text1->setText(QString::fromStdString(eighty));
    EXPECT_EQ(editor.text1->text().size(), 77);
    editor.save_Click();
    EXPECT_EQ(record(1), std::string(77, 'x') + "<*\r\n");
    MacroKeyCode = 'A';
    GetCtrlKeyText();
    EXPECT_EQ(ReturnText, std::string(77, 'x'));
}

TEST_F(SaveCtrlTest, AnEmptyTextRemovesTheMacro)
{
    StoreCtrlKeyText(2, "Bergen");
    SaveCtrl editor;
    editor.Letter->setText(QStringLiteral("b"));
    editor.save_Click();
    EXPECT_EQ(record(2), Record(""));
}

TEST_F(SaveCtrlTest, TheEditorCentresOverTheCallingWindowAndStartsWithNameOut)
{
    NameOut = "start text";
    SaveCtrl narrow(100);
    EXPECT_EQ(TwipsLeft(&narrow), 0);
    EXPECT_EQ(TwipsTop(&narrow), 700);
    EXPECT_EQ(narrow.text1->text(), QStringLiteral("start text"));
    SaveCtrl wide(15000);
    EXPECT_EQ(TwipsLeft(&wide), (15000 - TwipsWidth(&wide)) / 2);
}

TEST_F(SaveCtrlTest, CaptionsComeFromTheLanguageFile)
{
    test::LanguageFolder language;
    std::vector<std::string> lines = test::NumberedLines(1347);
    lines[1346] = ""; // the preview button keeps its text
    language.write("Test.kww", lines);
    ShortWords[172] = "Avslutt";
    SaveCtrl editor;
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("L1339"));
    EXPECT_EQ(editor.printctrl->text(), QStringLiteral("L1340"));
    EXPECT_EQ(editor.save->text(), QStringLiteral("L1342"));
    EXPECT_EQ(editor.Label1->text(), QStringLiteral("L1345"));
    EXPECT_EQ(editor.PreviewCMD->text(), QStringLiteral("Display all control keys"));
    EXPECT_EQ(editor.Command2->text(), QStringLiteral("Avslutt"));
    ShortWords[172].clear();

    editor.Letter->setText(QStringLiteral("?"));
    editor.save_Click();
    ASSERT_EQ(ui_->messages.size(), 1u);
    EXPECT_EQ(ui_->messages[0].text, "L1346");
}

TEST_F(SaveCtrlTest, AMissingLanguageFileIsToldAndTheEnglishCaptionsStay)
{
    const std::string chosen = LanguageFile;
    LanguageLoaded = 1;
    LanguageFile = "NONE.KWW";
    SaveCtrl editor;
    LanguageLoaded = 0;
    LanguageFile = chosen;
    ASSERT_EQ(ui_->messages.size(), 1u);
    EXPECT_EQ(ui_->messages[0].text, "language file missing");
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Save Ctrl Key as a String"));
}

// ---- The key handling of the editing windows -----------------------------------------------

class MacroKeyTest : public SaveCtrlTest {
protected:
    MacroKeyTest()
    {
        StoreCtrlKeyText(CtrlKeyRecordNumber('G'), "Gloucestershire");
        window_.resize(400, 300);
    }
    // Key events come from a keyboard of the test's own: Qt's default keyboard,
    // made on first use, would outlive the registry it leaves at exit.
    QKeyEvent Key(int key, Qt::KeyboardModifiers modifiers) const
    {
        return QKeyEvent(QEvent::KeyPress, key, modifiers, 0, 0, 0, QString(), false, 1, &keyboard_);
    }
    void focus(QWidget* widget)
    {
        widget->setFocus();
        ASSERT_EQ(window_.focusWidget(), widget);
    }

    QWidget window_;
    QInputDevice keyboard_{QStringLiteral("test keyboard"), 1, QInputDevice::DeviceType::Keyboard};
};

TEST_F(MacroKeyTest, CtrlShiftAndALetterReplacesTheSelectionOfATextBox)
{
    auto* box = new QLineEdit(QStringLiteral("born in Kent county"), &window_);
    focus(box);
    box->setSelection(8, 4);
    EXPECT_TRUE(HandleMacroKey(Key(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier), window_, MacroTargets::TextBoxes));
    EXPECT_EQ(box->text(), QStringLiteral("born in Gloucestershire county"));
    EXPECT_EQ(MacroKeyCode, 0);
}

TEST_F(MacroKeyTest, KeysThatAreNoMacroKeysAreLeftToTheWindow)
{
    auto* box = new QLineEdit(QStringLiteral("text"), &window_);
    focus(box);
    const QKeyEvent keys[] = {
        Key(Qt::Key_G, Qt::ControlModifier),
        Key(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier),
        Key(Qt::Key_5, Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier),
        Key(Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier),
    };
    for (const QKeyEvent& key : keys)
        EXPECT_FALSE(HandleMacroKey(key, window_, MacroTargets::EditingAll)) << key.key();
    EXPECT_EQ(box->text(), QStringLiteral("text"));
    // A macro key without a macro is taken and changes nothing.
    EXPECT_TRUE(HandleMacroKey(Key(Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier), window_, MacroTargets::TextBoxes));
    EXPECT_EQ(box->text(), QStringLiteral("text"));
}

TEST_F(MacroKeyTest, RichTextBoxesAndGridsTakeTheTextOnlyWhereTheWindowAcceptsThem)
{
    auto* rich = new QTextEdit(&window_);
    focus(rich);
    const QKeyEvent key = Key(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    HandleMacroKey(key, window_, MacroTargets::TextBoxes);
    EXPECT_TRUE(rich->toPlainText().isEmpty());
    HandleMacroKey(key, window_, MacroTargets::EditingAll);
    EXPECT_EQ(rich->toPlainText(), QStringLiteral("Gloucestershire"));
    rich->setReadOnly(true);
    HandleMacroKey(key, window_, MacroTargets::EditingAll);
    EXPECT_EQ(rich->toPlainText(), QStringLiteral("Gloucestershire"));

    QStandardItemModel model(2, 2);
    auto* grid = new QTableView(&window_);
    grid->setModel(&model);
    focus(grid);
    grid->setCurrentIndex(model.index(1, 1));
    HandleMacroKey(key, window_, MacroTargets::EditingAll);
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), QStringLiteral("Gloucestershire"));
    delete grid;
}

TEST_F(MacroKeyTest, CtrlF10OpensTheEditorOverTheCallingWindow)
{
    NameOut = "left over";
    double left = -1;
    ui_->answerModal([&left](QDialog& dialog) {
        auto& editor = static_cast<SaveCtrl&>(dialog);
        left = TwipsLeft(&editor);
        EXPECT_TRUE(editor.text1->text().isEmpty());
        editor.Command2_Click();
        return 0;
    });
    EXPECT_TRUE(HandleMacroEditorKey(Key(Qt::Key_F10, Qt::ControlModifier), 20000));
    EXPECT_GT(left, 0);
    EXPECT_FALSE(HandleMacroEditorKey(Key(Qt::Key_F10, Qt::NoModifier), 20000));
}

} // namespace
} // namespace kw
