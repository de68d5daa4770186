#pragma once
// A Ui for tests: every dialog is answered from a queue the test fills, and
// every message shown is recorded. A dialog the test did not expect fails the
// test (and is answered with Cancel/OK so the code under test can go on).

#include "platform/ui.h"

#include <deque>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace kw::test {

struct ShownMessage {
    std::string text;
    int style = 0;
    std::string title;
};

class ScriptedUi : public Ui {
public:
    // Answers, consumed in order by the dialogs that ask for them.
    void answerMsgBox(int result) { msgAnswers_.push_back(result); }
    void answerInput(std::optional<std::string> text) { inputAnswers_.push_back(std::move(text)); }
    void answerFile(std::optional<std::filesystem::path> path) { fileAnswers_.push_back(std::move(path)); }
    void answerFolder(std::optional<std::filesystem::path> path) { folderAnswers_.push_back(std::move(path)); }
    void answerFont(std::optional<FontChoice> font) { fontAnswers_.push_back(std::move(font)); }
    void answerColor(std::optional<unsigned> color) { colorAnswers_.push_back(color); }
    void answerPrinter(bool ok) { printerAnswers_.push_back(ok); }
    // A modal window is handed to the next queued driver, which works its
    // controls as the user would and returns the window's result.
    void answerModal(std::function<int(QDialog&)> driver) { modalDrivers_.push_back(std::move(driver)); }
    // Message boxes with only an OK button need no answer unless this is set.
    void requireAnswersForOkBoxes(bool on) { strictOk_ = on; }

    int msgBox(const std::string& text, int style, const std::string& title) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    void beep() override { ++beeps; }
    std::optional<std::filesystem::path> openFileName(const FileDialogRequest& request) override;
    std::optional<std::filesystem::path> saveFileName(const FileDialogRequest& request) override;
    std::optional<std::filesystem::path> chooseFolder(const std::string& title,
                                                      const std::filesystem::path& start) override;
    std::optional<FontChoice> chooseFont(const FontChoice& current) override;
    std::optional<unsigned> chooseColor(unsigned current) override;
    bool choosePrinter() override;
    int showModal(QDialog& dialog) override;
    bool openDocument(const std::filesystem::path& file, const std::filesystem::path& program) override;
    bool openUrl(const std::string& url) override;

    // What was shown, in order.
    std::vector<ShownMessage> messages;
    std::vector<std::string> prompts;
    // Every file dialog asked for, open and save alike.
    std::vector<FileDialogRequest> fileRequests;
    std::vector<std::filesystem::path> openedDocuments;
    // What openDocument answers: false plays a desktop that cannot open it.
    bool documentsOpen = true;
    std::vector<std::string> openedUrls;
    int beeps = 0;

    // True when every queued answer was used.
    bool allAnswersUsed() const;

private:
    std::deque<int> msgAnswers_;
    std::deque<std::optional<std::string>> inputAnswers_;
    std::deque<std::optional<std::filesystem::path>> fileAnswers_;
    std::deque<std::optional<std::filesystem::path>> folderAnswers_;
    std::deque<std::optional<FontChoice>> fontAnswers_;
    std::deque<std::optional<unsigned>> colorAnswers_;
    std::deque<bool> printerAnswers_;
    std::deque<std::function<int(QDialog&)>> modalDrivers_;
    bool strictOk_ = false;
};

// Installs a fresh ScriptedUi for the life of the object and restores none
// afterwards (each test installs its own). At destruction, unused answers fail
// the test.
class ScopedScriptedUi {
public:
    ScopedScriptedUi();
    ~ScopedScriptedUi();
    ScriptedUi& operator*() { return *ui_; }
    ScriptedUi* operator->() { return ui_; }

private:
    ScriptedUi* ui_;
};

} // namespace kw::test
