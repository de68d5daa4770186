#pragma once
// The control-key macro editor SaveCtrl, and the key handling the editing
// windows share: Ctrl+Shift and a letter or digit types the stored text into
// the focused field, Ctrl+F10 opens the editor.

#include <QDialog>

#include <array>
#include <cstdint>
#include <string>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kw {

class SaveCtrl : public QDialog {
    Q_OBJECT
public:
    // `callerWidth`: the width in twips of the window that opens the editor,
    // which centres itself over it.
    explicit SaveCtrl(int32_t callerWidth = 0);

    void Form_Load();
    void Letter_Change();
    void save_Click();
    void printctrl_Click();
    void Command2_Click();

    QLineEdit* Letter;
    QLineEdit* text1;
    QPushButton* save;
    QPushButton* PreviewCMD;
    QPushButton* printctrl;
    QPushButton* Command2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;

    // Lines 1339-1347 of the language file: caption, buttons, labels and the
    // message for a key that has no macro record.
    std::array<std::string, 9> LanguageTexts;

private:
    void createControls();
    void connectEvents();
    void applyLanguageTexts();

    int32_t callerWidth_;
};

// Shows the macro editor modally over a window `callerWidth` twips wide.
void ShowSaveCtrl(int32_t callerWidth);

// Which focused controls of a window take a macro text.
enum class MacroTargets {
    TextBoxes,   // text boxes only
    EditingAll,  // text boxes, grids and rich-text boxes that are not locked
};

// Ctrl+Shift with a letter A-Z or a main-keyboard digit: the key's macro text
// replaces the selection of the window's focused control when it is one the
// window accepts. True when the key was a macro key; the caller then drops it.
bool HandleMacroKey(const QKeyEvent& event, QWidget& window, MacroTargets targets);

// Ctrl+F10 or Ctrl+Shift+F10 opens the macro editor over a window of that
// width (twips). True when the key was the editor key.
bool HandleMacroEditorKey(const QKeyEvent& event, int32_t callerWidth);

} // namespace kw
