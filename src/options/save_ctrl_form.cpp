#include "options/save_ctrl_form.h"

#include "common/ctrl_keys.h"
#include "common/error_trap.h"
#include "common/globals.h"
#include "common/language_file.h"
#include "common/messages.h"
#include "record/name_forms.h"
#include "common/options.h"
#include "platform/codepage.h"
#include "platform/control_kit.h"
#include "platform/geometry.h"
#include "platform/printer_device.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "platform/window_registry.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace kw {

namespace {

constexpr const char* SAVECTRL = "SAVECTRL";
constexpr const char* WindowName = "SaveCtrl";
constexpr int FirstLanguageLine = 1339;
constexpr int LastLanguageLine = 1347;
constexpr int ExitWord = 172;
constexpr double WindowTop = 700;

enum LanguageText { Caption, PrintButton, Unused, SaveButton, Label3Text, Label2Text, Label1Text, NoKeyMessage, PreviewButton };

// Replaces the selection of a text control; false for a control that takes no text.
bool ReplaceSelection(QWidget* focused, const std::string& text, MacroTargets targets)
{
    if (auto* box = qobject_cast<QLineEdit*>(focused)) {
        if (box->isReadOnly())
            return false;
        box->insert(toQt(text));
        return true;
    }
    if (targets != MacroTargets::EditingAll)
        return false;
    if (auto* rich = qobject_cast<QTextEdit*>(focused)) {
        if (rich->isReadOnly())
            return false;
        rich->insertPlainText(toQt(text));
        return true;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focused)) {
        if (plain->isReadOnly())
            return false;
        plain->insertPlainText(toQt(text));
        return true;
    }
    if (auto* grid = qobject_cast<QAbstractItemView*>(focused)) {
        // A grid cell that is not being edited counts as wholly selected.
        const QModelIndex cell = grid->currentIndex();
        if (!cell.isValid() || !(cell.flags() & Qt::ItemIsEditable))
            return false;
        return grid->model()->setData(cell, toQt(text), Qt::EditRole);
    }
    return false;
}

bool OnlyCtrlShift(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return held == (Qt::ShiftModifier | Qt::ControlModifier);
}

} // namespace

SaveCtrl::SaveCtrl(int32_t callerWidth)
    : callerWidth_(callerWidth)
{
    windows().add(WindowName, this);
    createControls();
    connectEvents();
    Form_Load();
}

void SaveCtrl::createControls()
{
    setWindowTitle(QStringLiteral("Save Ctrl Key as a String"));
    SetTwips(this, 0, 0, 7800, 3600);
    CreateControls(this, {
                             {Label1, "Type a letter from A to Z or number from 0 to 9", {240, 240, 5400, 300}},
                             {Letter, "", {5760, 180, 495, 405}},
                             {Label3, " all letters ok now", {6360, 240, 1335, 300}},
                             {Label2, "Enter the text to be inserted when you press CTRL + the letter", {240, 780, 7300, 300}},
                             {text1, "", {240, 1140, 7300, 405}},
                             {save, "Sa&ve", {240, 1860, 1695, 495}},
                             {PreviewCMD, "Display all control keys", {2040, 1860, 2655, 495}},
                             {printctrl, "Print all control keys", {4800, 1860, 2655, 495}},
                             {Command2, "E&xit", {240, 2640, 1695, 495}},
                         });
    Letter->setMaxLength(1);
    QFont letterFont = Letter->font();
    letterFont.setPointSize(12);
    letterFont.setBold(true);
    Letter->setFont(letterFont);
    // A record keeps this many characters before its end mark; the box takes no more.
    text1->setMaxLength(static_cast<int>(CtrlKeyTextLimit));
    QFont textFont = text1->font();
    textFont.setPointSize(12);
    text1->setFont(textFont);
    // The listing on screen needs the print preview window, which this
    // program does not have yet; the printed listing is offered.
    PreviewCMD->setEnabled(false);
}

void SaveCtrl::connectEvents()
{
    connect(Letter, &QLineEdit::textChanged, this, &SaveCtrl::Letter_Change);
    connect(save, &QPushButton::clicked, this, &SaveCtrl::save_Click);
    connect(printctrl, &QPushButton::clicked, this, &SaveCtrl::printctrl_Click);
    connect(Command2, &QPushButton::clicked, this, &SaveCtrl::Command2_Click);
}

void SaveCtrl::Form_Load()
{
    ProcTrace trace("+Form_Load", SAVECTRL);
    SkippingErrors(trace, [this] {
        SetCaption(text1, NameOut);
        if (UseScreenFont == 1) {
            QFont font = text1->font();
            font.setFamily(toQt(ScreenFontName));
            text1->setFont(font);
        }
    });
    SkippingErrors(trace, [this] {
        SetTwipsTop(this, WindowTop);
        const double width = TwipsWidth(this);
        SetTwipsLeft(this, width >= callerWidth_ ? 0 : (callerWidth_ - width) / 2);
    });
    if (LanguageLoaded == 1)
        SkippingErrors(trace, [this] { applyLanguageTexts(); });
}

void SaveCtrl::applyLanguageTexts()
{
    const auto lines = ReadLanguageLines(FirstLanguageLine, LastLanguageLine);
    if (!lines) {
        ui().msgBox("language file missing", vbOKOnly);
        return;
    }
    std::copy(lines->begin(), lines->end(), LanguageTexts.begin());
    // An empty line leaves the English caption in place.
    SetCaptionIfAny(this, LanguageTexts[Caption]);
    SetCaptionIfAny(printctrl, LanguageTexts[PrintButton]);
    SetCaptionIfAny(save, LanguageTexts[SaveButton]);
    SetCaptionIfAny(Label3, LanguageTexts[Label3Text]);
    SetCaptionIfAny(Label2, LanguageTexts[Label2Text]);
    SetCaptionIfAny(Label1, LanguageTexts[Label1Text]);
    SetCaptionIfAny(PreviewCMD, LanguageTexts[PreviewButton]);
    SetCaptionIfAny(Command2, ShortWords[ExitWord]);
}

void SaveCtrl::Letter_Change()
{
    const QString upper = Letter->text().toUpper();
    if (upper != Letter->text())
        Letter->setText(upper);
}

void SaveCtrl::save_Click()
{
    ProcTrace trace("+save_Click", SAVECTRL, ProcTrace::WithHandler);
    RunTrapped(trace, [this] {
        const std::string key = fromQt(Letter->text());
        const int code = Trim(key).empty() ? 0 : static_cast<unsigned char>(UCase(key)[0]);
        const int16_t record = CtrlKeyRecordNumber(code);
        if (record == 0) {
            const std::string& message = LanguageTexts[NoKeyMessage];
            ui().msgBox(message.empty() ? "The key must be a letter from A to Z or a number from 0 to 9." : message,
                        vbOKOnly);
            Letter->setFocus();
            return;
        }
        StoreCtrlKeyText(record, fromQt(text1->text()));
    });
}

void SaveCtrl::printctrl_Click()
{
    ProcTrace trace("+printctrl_Click", SAVECTRL);
    std::vector<std::string> lines;
    SkippingErrors(trace, [&lines] { lines = CtrlKeyListing(); });
    for (const std::string& line : lines)
        SkippingErrors(trace, [&line] { Printer().Print(line); });
    SkippingErrors(trace, [] { Printer().EndDoc(); });
}

void SaveCtrl::Command2_Click()
{
    ProcTrace trace("+Command2_Click", SAVECTRL);
    close();
}

void ShowSaveCtrl(int32_t callerWidth)
{
    NameOut.clear();
    SaveCtrl editor(callerWidth);
    ui().showModal(editor);
}

bool HandleMacroKey(const QKeyEvent& event, QWidget& window, MacroTargets targets)
{
    if (!OnlyCtrlShift(event) || (event.modifiers() & Qt::KeypadModifier))
        return false;
    const int key = event.key();
    if (CtrlKeyRecordNumber(key) == 0)
        return false;
    ProcTrace trace("-HandleMacroKey", SAVECTRL);
    MacroKeyCode = static_cast<int16_t>(key);
    ReturnText.clear();
    GetCtrlKeyText();
    DoEvents();
    if (!ReturnText.empty())
        ReplaceSelection(window.focusWidget(), ReturnText, targets);
    return true;
}

bool HandleMacroEditorKey(const QKeyEvent& event, int32_t callerWidth)
{
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (event.key() != Qt::Key_F10 || !(held & Qt::ControlModifier) || (held & (Qt::AltModifier | Qt::MetaModifier)))
        return false;
    ShowSaveCtrl(callerWidth);
    return true;
}

} // namespace kw
