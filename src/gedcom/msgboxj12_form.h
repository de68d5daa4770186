#pragma once
// "Missing source": a citation names a source the GEDCOM file does not hold.
// The opener puts the whole text in InputPrompt. "Continue" answers
// SignalCode 2; the other button asks for no more such notices in this
// import (MissingSourceQuiet 1).

#include "dialogs/message_box_form.h"

class QLabel;
class QPushButton;

namespace kw {

struct ShowRequest;

class msgboxj12FRM : public MessageBoxForm {
    Q_OBJECT
public:
    msgboxj12FRM();

    void Form_Load();
    void OnlyOneCMD_Click();
    void ContinueCMD_Click();

    QLabel* Label1;
    QPushButton* OnlyOneCMD;
    QPushButton* ContinueCMD;

private:
    void createControls();
    void connectEvents();
};

// The opener of the box: shown modal, its text the request's "Prompt" input
// (kept in InputPrompt, where the box reads it).
void ShowMsgboxj12(const ShowRequest& request);

} // namespace kw
