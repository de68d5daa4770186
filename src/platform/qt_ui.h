#pragma once
// The dialog service of the program: Qt message, input and common dialogs,
// and the desktop for outside documents and addresses.

#include "platform/ui.h"

#include <QMessageBox>
#include <QString>

#include <vector>

namespace kw {

// The buttons of a message-box style, in the order they stand (vbYesNoCancel:
// Yes, No, Cancel). An unknown button code gives OK alone.
std::vector<QMessageBox::StandardButton> MsgBoxButtons(int style);
QMessageBox::Icon MsgBoxIcon(int style);
// The button the style makes the default (first, second or third).
QMessageBox::StandardButton MsgBoxDefaultButton(int style);
// The answer for a pressed button (vbYes for Yes, ...); vbCancel for none.
int MsgResultOf(QMessageBox::StandardButton button);

// A filter of the historic form "GEDCOM files (*.ged)|*.ged|All files (*.*)|*.*"
// as Qt name filters "GEDCOM files (*.ged);;All files (*)".
QString QtFileFilter(const std::string& filter);

class QtUi : public Ui {
public:
    int msgBox(const std::string& text, int style, const std::string& title) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    void beep() override;
    std::optional<std::filesystem::path> openFileName(const FileDialogRequest& request) override;
    std::optional<std::filesystem::path> saveFileName(const FileDialogRequest& request) override;
    std::optional<std::filesystem::path> chooseFolder(const std::string& title,
                                                      const std::filesystem::path& start) override;
    std::optional<FontChoice> chooseFont(const FontChoice& current) override;
    std::optional<unsigned> chooseColor(unsigned current) override;
    bool choosePrinter() override;
    bool openDocument(const std::filesystem::path& file, const std::filesystem::path& program) override;
    bool openUrl(const std::string& url) override;
};

} // namespace kw
