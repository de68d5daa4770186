#pragma once
// The box that explains a refused data folder (record-manager status 35):
// it names the folder, tells the two remedies, can print them, and lets the
// user go on or stop the program.

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;

namespace kw {

struct ShowRequest;

class msgboxj15FRM : public QDialog {
    Q_OBJECT
public:
    msgboxj15FRM();

    void Form_Load();
    void Command1_Click();
    void ContinueCMD_Click();
    void QuitCMD_Click();

    QLabel* Label1;
    QPushButton* Command1;
    QPushButton* ContinueCMD;
    QPushButton* QuitCMD;

public slots:
    // Esc and the window's close command answer "Continue".
    void reject() override;

private:
    // The thirteen lines of the directions for the data folder shown,
    // separated by carriage returns.
    static std::string Directions();
    void createControls();
    void connectEvents();
};

// The opener of the box: shown modal, over whatever window is active.
void ShowMsgboxj15(const ShowRequest& request);

} // namespace kw
