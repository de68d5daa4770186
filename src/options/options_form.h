#pragma once
// The options dialog OptionsFRM: shows the program-wide options on five tabs,
// lets the user change them and saves them to the options file. Some controls
// act at once (screen font, font script, start size, symbols, tab style).
//
// The window's work is split by concern: options_form.cpp builds the
// controls, options_form_load.cpp shows the options, options_form_save.cpp
// checks and saves them, options_form_handlers.cpp holds the control
// handlers, options_form_texts.cpp the texts of the language file and
// word_processor.cpp the choice of the outside editor.

#include <QDialog>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace kw {

// The lines of the options dialog's two blocks of the language file.
inline constexpr int OptionLinesFirst = 2265;
inline constexpr int OptionLinesLast = 2354;
inline constexpr int OptionLines2First = 3589;
inline constexpr int OptionLines2Last = 3616;

class OptionsFRM : public QDialog {
    Q_OBJECT
public:
    OptionsFRM();
    ~OptionsFRM() override;

    // ---- Load (options_form_load.cpp)
    void Form_Load();
    void DrawMarriedSymbol();

    // ---- Save and close (options_form_save.cpp)
    void Saveopt_Click();
    void SaveCloseopt_Click();
    void SaveCMD_Click();
    void closenosave_Click();
    void Form_Unload();

    // ---- Control handlers (options_form_handlers.cpp)
    void OptionCHK_Click(int index);
    void CheckSymbols_Click();
    void ComboBoldTabs_Change();
    void SpacePercent_Change();
    void SSIndexTab1_Click();
    void MailTXT_GotFocus(int index);
    void Form_Activate();
    // F10 saves and closes, Shift+F8 switches the surname marks to braces; true when the key was taken.
    bool Form_KeyUp(int key, Qt::KeyboardModifiers modifiers);

    // ---- Word processor (word_processor.cpp)
    void OptionEditor_Click(int index);

    // ---- Texts of the language file (options_form_texts.cpp)
    void ApplyLanguageTexts();
    // The line of a block by its number; empty when not read.
    const std::string& OptionLine(int line) const;

    // Form-level state
    std::vector<std::string> OptionLines;  // lines 2265-2354
    std::vector<std::string> OptionLines2; // lines 3589-3616
    int16_t SavedFlag = 0;
    int16_t LoadingFlag = 0;
    int16_t SpacingWarned = 0;
    int16_t StartSizeLoading = 0;

    // Window
    QMenuBar* menuBar;
    QMenu* fileopt;
    QAction* Saveopt;
    QAction* SaveCloseopt;
    QAction* closenosave;
    QTabWidget* SSIndexTab1;
    QFrame* Line1;

    // Tab 0
    QGroupBox* DateFrame;
    std::array<QRadioButton*, 14> DateOpt{};
    QGroupBox* MonthFrame;
    std::array<QRadioButton*, 4> OptionMonth{};
    QCheckBox* DateValidCHK;
    QLabel* Label3;
    QWidget* Picture1;
    QLineEdit* CentTXT;
    QLabel* Label4;
    QLabel* Label5;
    QLineEdit* AgeTXT;
    QComboBox* comboinchescm;
    QPushButton* SaveCMD;

    // Tab 1
    QGroupBox* Frame1;
    std::array<QRadioButton*, 4> OPTtext{};
    QLineEdit* TextTXT1;
    QLineEdit* TextTXT2;
    QGroupBox* Frame2;
    std::array<QRadioButton*, 4> OPTpicture{};
    QLineEdit* PictureTXT1;
    QLineEdit* PictureTXT2;
    QGroupBox* Frame3;
    std::array<QRadioButton*, 4> OPTmedia{};
    QLineEdit* MediaTXT1;
    QLineEdit* MediaTXT2;

    // Tab 2
    std::array<QLabel*, 6> labels{}; // 1, 2, 4 and 5
    QLineEdit* labtot;
    std::array<QLineEdit*, 11> MailTXT{}; // 1-10
    QLineEdit* numsign;
    QLineEdit* ZoomPercent;
    QLabel* SpacingLab;
    QLineEdit* SpacePercent;
    QGroupBox* Frame3D1;
    std::array<QCheckBox*, 20> OptionCHK{}; // 0-19, on tabs 2 and 4

    // Tab 3
    std::array<QLabel*, 4> labelBDM{};   // 1-3
    std::array<QLineEdit*, 4> TextBDM{}; // 1-3
    QLabel* Picture4;
    QCheckBox* CheckSymbols;
    QWidget* Panel3D3;
    QCheckBox* CheckWitness;
    QCheckBox* CheckWitNeverPrint;
    QCheckBox* CheckButtons;
    QLabel* PausePrinter;
    QLineEdit* PauseAfter;
    QCheckBox* CheckStop;
    QCheckBox* CheckPage;
    QCheckBox* CheckParen;
    QCheckBox* CheckItalic;
    QLineEdit* text1;
    QLabel* sortlab;
    QLabel* Label7;
    std::array<QRadioButton*, 6> OptionEditor{};
    std::array<QLineEdit*, 5> EditorName{}; // 1-4
    QLabel* Label1;

    // Tab 4
    QComboBox* ComboBoldTabs;
    QLabel* SFont;
    QLabel* scrpt;
    QLabel* Label2;
    std::array<QRadioButton*, 7> EOption{};
    QLineEdit* EPerson;
    QCheckBox* checkstart;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // Esc closes the dialog as its close box does.
    void reject() override;

private:
    void createControls();
    void createTab0(QWidget* tab);
    void createTab1(QWidget* tab);
    void createTab2(QWidget* tab);
    void createTab3(QWidget* tab);
    void createTab4(QWidget* tab);
    void connectEvents();

    void placeWindow();
    void showOptions();
    void showStartSize();
    void showScreenFontAndScript();

    // The save; false when it was refused or ended on an error.
    bool saveOptions();
    bool typedNumbersFit();
    void copyControlsToOptions();
    void warnAboutSeparators() const;
    void warnNotSaved() const;

    void chooseScreenFont();
    void chooseFontScript();
    void keepOneStartSize(int index);
    void storeWindowSize();

    bool unloaded_ = false;
    int16_t measureUnitBefore_ = 0;
};

// The name of a font character set as the dialog shows it (message text);
// empty for a number it does not name.
std::string ScriptNameText(int charset);
// The character sets offered for the font script, in the order the prompt lists them.
const std::vector<int>& OfferedCharsets();

// Opens the options dialog, a child window of the frame; the main window's
// "Op&tions" command.
void ShowOptionsForm();

} // namespace kw
