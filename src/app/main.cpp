#include "app/command_line.h"
#include "app/frame_window.h"
#include "app/main_window.h"
#include "app/single_instance.h"
#include "common/globals.h"
#include "common/options.h"
#include "platform/codepage.h"
#include "platform/file_lookup.h"
#include "platform/qt_ui.h"
#include "platform/ui.h"
#include "ui/sorting_form.h"

#include <QApplication>
#include <QDir>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// The text that follows the program's name when it is started, as the program reads it.
std::string CommandLine(const QApplication& app)
{
    const QStringList arguments = app.arguments().mid(1);
    return kw::fromQt(arguments.join(QLatin1Char(' ')));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    kw::setUi(std::make_unique<kw::QtUi>());
    kw::InstallSortingWindow();
    kw::ProgramPath = kw::FolderText(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));

    kw::ReadOptions();
    const auto lock = kw::LockSingleInstance(QDir::temp().filePath(QStringLiteral("kw6-running.lock")).toStdString());
    if (!lock) {
        kw::ui().msgBox(kw::SecondCopyNotice(kw::LanguageFile), kw::vbOKOnly);
        return 0;
    }

    kw::MDIForm1 frame;
    kw::ShowMainWindow(frame);
    frame.show();
    if (const auto message = kw::CommandLineFileMessage(CommandLine(app)))
        kw::ui().msgBox(*message, kw::vbOKOnly);
    return app.exec();
}
