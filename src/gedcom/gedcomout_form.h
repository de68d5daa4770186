#pragma once
// The GEDCOM export window: what will be exported, the output file, the
// options panel, and the run with its progress gauge. The run itself is the
// headless GedcomExport; this window only fills its settings.

#include <QDialog>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace kw {

struct GedcomExportSettings;

// Opens the export window (the main window's GEDCOM export command).
void ShowGedcomExport();

class GEDCOMOUT : public QDialog {
    Q_OBJECT
public:
    GEDCOMOUT();
    ~GEDCOMOUT() override;

    void Form_Load();
    void Form_KeyDown(int keyCode, int shift);
    void OKcmd_Click();
    void CancelCMD_Click();
    void OK2CMD_Click();
    void Cancel2CMD_Click();
    void CommandMaximum_Click();
    void MessageCHK_Click();
    void MessSelect_Click();
    void ConvertEnglish_Click();
    void CharsetOPT_Click(int index);
    void Command3_Click();
    void Command4_Click();
    void Command7_Click();
    void Command5_Click();
    void List1_DblClick();
    void List2_DblClick();
    void Command1_Click();

    void WriteGed();
    void ReadGedParam();
    void OKWrite();
    void PrepareWrite();
    void FillEventList();
    void BuildEventSelection();

    QLabel* pic;
    QPushButton* OKcmd;
    QPushButton* SelectedCMD;
    QPushButton* CancelCMD;
    QWidget* GedPanel;
    QCheckBox* MessageCHK;
    QCheckBox* MessSelect;
    QCheckBox* SourceCHK;
    QCheckBox* SourcePickCHK;
    QCheckBox* AddressCHK;
    QCheckBox* PictureCHK;
    QCheckBox* MediaCHK;
    QCheckBox* ToDoCHK;
    QCheckBox* WitnessCHK;
    QCheckBox* ChangeDateCHK;
    QCheckBox* LatitudeCHK;
    QCheckBox* LocationNotesCHK;
    QCheckBox* IncludeFlagsCHK;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QGroupBox* FrameCharSet;
    std::array<QRadioButton*, 4> CharsetOPT{};
    QComboBox* ComboExcludeLiving;
    QLineEdit* AgeTXT;
    QCheckBox* ConvertEnglish;
    QPushButton* CommandMaximum;
    QPushButton* OK2CMD;
    QPushButton* Cancel2CMD;
    QLabel* Label1;
    QWidget* Picture1;
    QLabel* Label10;
    QLabel* Label9;
    QListWidget* List1;
    QListWidget* List2;
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* Command7;
    QPushButton* Command5;
    QPushButton* Command1;
    QLabel* pleasewait;
    QProgressBar* Gauge1;

    // 1 once the window has loaded.
    int16_t WindowReady = 0;
    int16_t GedCharset = 1;
    int16_t GedDatesToEnglish = 0;
    int32_t AgeLimit = 100;
    // The output file as the user named it.
    std::string OutputFile;
    // The window's lines of the language file, 742 to 865 as entries 0 to 123;
    // empty without a language file.
    std::vector<std::string> GedOutTexts = std::vector<std::string>(124);
    // Line `line` of the window's block.
    const std::string& Line(int line) const;

protected:
    void keyPressEvent(class QKeyEvent* event) override;

private:
    void createControls();
    void connectEvents();
    void fillPrivacyList();
    void createEventPanel();
    void placeOverMainWindow();
    void loadLanguageBlock();
    void setFrameCaption();
    void takeChoices();
    void readEventChoice();
    void writeEventChoice();
};

} // namespace kw
