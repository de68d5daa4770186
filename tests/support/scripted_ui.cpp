#include "support/scripted_ui.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace kw::test {

namespace {

bool IsOkOnly(int style) { return (style & 7) == vbOKOnly; }

template <typename T>
std::optional<T> Take(std::deque<std::optional<T>>& queue, const char* what, const std::string& context)
{
    if (queue.empty()) {
        ADD_FAILURE() << "unexpected " << what << ": " << context;
        return std::nullopt;
    }
    auto answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}

} // namespace

int ScriptedUi::msgBox(const std::string& text, int style, const std::string& title)
{
    messages.push_back({text, style, title});
    if (msgAnswers_.empty()) {
        if (IsOkOnly(style) && !strictOk_)
            return vbOK;
        ADD_FAILURE() << "unexpected message box: " << text;
        return (style & 7) == vbYesNo ? vbNo : vbCancel;
    }
    const int answer = msgAnswers_.front();
    msgAnswers_.pop_front();
    return answer;
}

std::optional<std::string> ScriptedUi::inputBox(const std::string& prompt, const std::string&, const std::string&)
{
    prompts.push_back(prompt);
    return Take(inputAnswers_, "input box", prompt);
}

std::optional<std::filesystem::path> ScriptedUi::openFileName(const FileDialogRequest& request)
{
    fileRequests.push_back(request);
    return Take(fileAnswers_, "open-file dialog", request.title);
}

std::optional<std::filesystem::path> ScriptedUi::saveFileName(const FileDialogRequest& request)
{
    fileRequests.push_back(request);
    return Take(fileAnswers_, "save-file dialog", request.title);
}

std::optional<std::filesystem::path> ScriptedUi::chooseFolder(const std::string& title, const std::filesystem::path&)
{
    return Take(folderAnswers_, "folder dialog", title);
}

std::optional<FontChoice> ScriptedUi::chooseFont(const FontChoice&)
{
    return Take(fontAnswers_, "font dialog", "");
}

std::optional<unsigned> ScriptedUi::chooseColor(unsigned)
{
    return Take(colorAnswers_, "colour dialog", "");
}

bool ScriptedUi::choosePrinter()
{
    if (printerAnswers_.empty()) {
        ADD_FAILURE() << "unexpected printer dialog";
        return false;
    }
    const bool ok = printerAnswers_.front();
    printerAnswers_.pop_front();
    return ok;
}

int ScriptedUi::showModal(QDialog& dialog)
{
    if (modalDrivers_.empty()) {
        ADD_FAILURE() << "unexpected modal window: " << dialog.metaObject()->className();
        return QDialog::Rejected;
    }
    auto driver = std::move(modalDrivers_.front());
    modalDrivers_.pop_front();
    return driver(dialog);
}

bool ScriptedUi::openDocument(const std::filesystem::path& file, const std::filesystem::path&)
{
    openedDocuments.push_back(file);
    return documentsOpen;
}

bool ScriptedUi::openUrl(const std::string& url)
{
    if (!IsAllowedUrl(url))
        return false;
    openedUrls.push_back(url);
    return true;
}

bool ScriptedUi::allAnswersUsed() const
{
    return msgAnswers_.empty() && inputAnswers_.empty() && fileAnswers_.empty() && folderAnswers_.empty() &&
           fontAnswers_.empty() && colorAnswers_.empty() && printerAnswers_.empty() && modalDrivers_.empty();
}

ScopedScriptedUi::ScopedScriptedUi()
{
    auto owned = std::make_unique<ScriptedUi>();
    ui_ = owned.get();
    setUi(std::move(owned));
}

ScopedScriptedUi::~ScopedScriptedUi()
{
    EXPECT_TRUE(ui_->allAnswersUsed()) << "a queued dialog answer was never asked for";
}

} // namespace kw::test
