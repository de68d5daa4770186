#include "app/command_line.h"
#include "app/frame_window.h"
#include "app/main_window.h"
#include "app/program_windows.h"
#include "common/globals.h"
#include "common/options.h"
#include "platform/codepage.h"
#include "platform/file_lookup.h"
#include "platform/qt_ui.h"
#include "platform/ui.h"
#include "options/lang_form.h"
#include "options/sorting_form.h"
#include "record/options_declined.h"

#include <QApplication>

#include <filesystem>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    kw::setUi(std::make_unique<kw::QtUi>());
    kw::InstallWindowOpeners();
    kw::OptionsFileDeclined = &kw::KeepOptionsAndReopen;
    kw::InstallSortingWindow();
    kw::ShowLanguageForm = &kw::ShowLangForm;
    kw::ProgramPath = kw::FolderText(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
    kw::CommandLine = kw::fromQt(app.arguments().mid(1).join(QLatin1Char(' ')));

    kw::MDIForm1 frame;
    kw::AddMainWindow(frame)->Form_Load();
    // The start-up ends the program before it shows the frame (a second copy,
    // no language file); a frame closed while it started ends it too.
    if (!frame.isVisible())
        return 0;
    return app.exec();
}
