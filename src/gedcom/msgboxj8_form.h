#pragma once
// "Gedcom import finished": tells the user that some lines of the GEDCOM file
// did not import and are listed in GED.LST, and offers to open that file.
// Answer in SignalCode: 1 open GED.LST, 2 continue.

#include "dialogs/message_box_form.h"

#include <string>

class QLabel;
class QPushButton;

namespace kw {

class msgboxj8FRM : public MessageBoxForm {
    Q_OBJECT
public:
    // note: a line shown after the message, when not empty.
    explicit msgboxj8FRM(std::string note = {});

    void Form_Load();
    void OnlyOneCMD_Click();
    void ContinueCMD_Click();

    QLabel* Label1;
    QPushButton* OnlyOneCMD;
    QPushButton* ContinueCMD;

private:
    void createControls();
    void connectEvents();

    std::string note_;
};

} // namespace kw
