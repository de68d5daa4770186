#pragma once
// The dialog service: every message box, input box, common dialog and
// request to open an outside document goes through one Ui object.
//
// The program installs QtUi; tests install a scripted Ui that answers from a
// queue and fails the test on any dialog it was not told to expect. Texts are
// bytes in the database code page; the Qt implementation converts them at
// the window boundary.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QDialog;

namespace kw {

// Buttons and icons of a message box, with the historic numeric values so that
// callers can combine them as the system does (vbYesNo + vbQuestion).
enum MsgStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// Answers of a message box.
enum MsgResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

// The program's default title for message boxes.
inline const std::string ProgramTitle = "KW6";

struct FileDialogRequest {
    std::string title;
    std::string filter;            // "GEDCOM files (*.ged)|*.ged|All files (*.*)|*.*"
    std::filesystem::path folder;  // where the dialog starts
    std::string fileName;          // proposed name
};

struct FontChoice {
    std::string name;
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
};

class Ui {
public:
    virtual ~Ui() = default;

    // A message box; returns the button pressed. The title is the program's
    // title when empty.
    virtual int msgBox(const std::string& text, int style = vbOKOnly, const std::string& title = {}) = 0;
    // An input box; nullopt when the user cancels.
    virtual std::optional<std::string> inputBox(const std::string& prompt, const std::string& title = {},
                                                const std::string& defaultText = {}) = 0;
    virtual void beep() = 0;

    virtual std::optional<std::filesystem::path> openFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<std::filesystem::path> saveFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<std::filesystem::path> chooseFolder(const std::string& title,
                                                              const std::filesystem::path& start) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontChoice& current) = 0;
    // Colours travel as 0x00BBGGRR, the historic colour value.
    virtual std::optional<unsigned> chooseColor(unsigned current) = 0;
    // The printer dialog; false when cancelled.
    virtual bool choosePrinter() = 0;

    // Shows one of the program's own modal windows and returns its result
    // (QDialog::exec). Tests drive the window instead of waiting on it.
    virtual int showModal(QDialog& dialog);

    // Opens a file with the program the desktop associates with it, or runs a
    // chosen program with the file as its one argument. Never through a shell.
    virtual bool openDocument(const std::filesystem::path& file, const std::filesystem::path& program = {}) = 0;
    // Opens an http, https or mailto address; other schemes are refused.
    virtual bool openUrl(const std::string& url) = 0;
};

// The service in use. The program installs QtUi at start; tests install their own.
Ui& ui();
void setUi(std::unique_ptr<Ui> service);

// True when an address may be handed to the desktop: http, https or mailto.
bool IsAllowedUrl(const std::string& url);

} // namespace kw
