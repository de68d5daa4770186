#pragma once
// The GEDCOM import window: tells the user where the import goes, lets them
// pick the file and pre-scans it, shows the options that apply to the file,
// and runs the import with a progress gauge; afterwards it offers the import
// log GED.LST.

#include "gedcom/gedcom_import_prescan.h"
#include "gedcom/gedcom_import_run.h"

#include <QDialog>

#include <array>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace kw {

class PictureBox;

// Opens the import window modal (the main window's GEDCOM import command).
void ShowGedcomImport();

class GEDCOMIN : public QDialog, public GedcomImportProgress {
    Q_OBJECT
public:
    GEDCOMIN();
    ~GEDCOMIN() override;

    void Form_Load();
    void Form_Activate();
    void Form_KeyDown(int keyCode, int shift);
    void OKcmd_Click();
    void OK2CMD_Click();
    void CancelCMD_Click();
    void Cancel2CMD_Click();
    void ConvertEnglish_Click();
    void Form_QueryUnload();
    void Form_Unload();

    void ReadGed();
    void ReadGedParam();
    void SaveGedPar();

    // The readers the import uses (the program's own unless a caller sets others).
    GedcomImportHandlers Handlers;

    PictureBox* pic;
    PictureBox* Picture4;
    QPushButton* OKcmd;
    QPushButton* CancelCMD;
    QPushButton* OK2CMD;
    QPushButton* Cancel2CMD;
    QWidget* Picture1;
    QCheckBox* IncludeFlagsCHK;
    QCheckBox* PictureCHK;
    QCheckBox* ConvertEnglish;
    QCheckBox* CONCopt;
    QGroupBox* FrameCharSet;
    std::array<QRadioButton*, 3> CharsetOPT;
    QProgressBar* Gauge1;
    QLabel* pleasewait;

    // Lines 742..865 of the language file; empty without a language file.
    std::vector<std::string> FormText;
    int16_t ReopenOnUnload = 0;

    // GedcomImportProgress: the gauge.
    void ShowProgress(int64_t value) override;
    void ShowProgressComplete() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Line n of the window's block of the language file; "" when there is none.
    std::string Line(int n) const;
    void createControls();
    void connectEvents();
    void loadLanguageBlock();
    void showSummary();
    void adoptFlagNames();
    void offerImportLog(const GedcomImportRun& run);
    void openImportLog();
    void unload();

    std::unique_ptr<GedcomPreScan> prescan_;
    bool unloaded_ = false;
};

} // namespace kw
