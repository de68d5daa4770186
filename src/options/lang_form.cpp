#include "options/lang_form.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/language_change.h"
#include "common/messages.h"
#include "common/options.h"
#include "platform/codepage.h"
#include "platform/control_kit.h"
#include "platform/geometry.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "platform/window_registry.h"
#include "platform/main_window_geometry.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace kw {

namespace {

constexpr const char* LANGFORM = "LANGFORM";
constexpr const char* WindowName = "LangForm";
constexpr std::size_t MaximumLanguages = 50;
constexpr int LanguageNameLine = 4;
constexpr int CancelWord = 82;
constexpr int SelectWord = 83;
constexpr int CheckWord = 168;
constexpr double WidePicture = 11000;

// The base name of a language file name: the part before a dot that is its
// 2nd to 9th character; the whole name otherwise.
std::string LanguageBase(const std::string& fileName)
{
    const int64_t dot = InStr(fileName, ".");
    return dot >= 2 && dot <= 9 ? Left(fileName, dot - 1) : fileName;
}

std::string LanguageName(const std::filesystem::path& file)
{
    try {
        SequentialFile in(file, FileMode::Input);
        std::string line;
        for (int number = 1; number <= LanguageNameLine && !in.eof(); ++number)
            line = in.lineInput();
        return line;
    } catch (const KwError&) {
        return "problem";
    }
}

} // namespace

std::string LanguageListEntry(const std::filesystem::path& file)
{
    const std::string base = LanguageBase(file.filename().string());
    return base + Space(base.size() >= 7 ? 7 : 10) + "\t" + LanguageName(file);
}

std::vector<std::filesystem::path> LanguageFiles()
{
    std::vector<std::filesystem::path> files = InstalledLanguageFiles();
    if (files.size() > MaximumLanguages)
        files.resize(MaximumLanguages);
    return files;
}

LangForm::LangForm()
{
    windows().add(WindowName, this);
    createControls();
    connectEvents();
    Form_Load();
}

void LangForm::createControls()
{
    setWindowTitle(QStringLiteral("Languages"));
    Picture1 = NewControl<QWidget>(this, "", {1200, 240, 7200, 6600});
    const std::array<QString, 4> prompts{QStringLiteral("Select a language."), QString::fromUtf8("Velg språk"),
                                         QString::fromUtf8("Wählen Sie eine Sprache aus."),
                                         QStringLiteral("Choisissez une langue")};
    for (std::size_t i = 0; i < prompts.size(); ++i) {
        // The prompts are in four languages at once, whatever the code page.
        auto* label = NewControl<QLabel>(Picture1, "", {240, 120 + 300 * static_cast<double>(i), 6600, 285});
        label->setText(prompts[i]);
        Labels.push_back(label);
    }
    CreateControls(Picture1, {
                                 {List1, "", {240, 1440, 6600, 3600}},
                                 {Check1, "Show language buttons at the bottom of the main screen", {240, 5160, 6600, 300}},
                                 {SelectCMD, "Select", {240, 5760, 1695, 495}},
                                 {CancelCMD, "Cancel", {2160, 5760, 1695, 495}},
                             });
}

void LangForm::connectEvents()
{
    connect(SelectCMD, &QPushButton::clicked, this, &LangForm::SelectCMD_Click);
    connect(CancelCMD, &QPushButton::clicked, this, &LangForm::CancelCMD_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &LangForm::List1_DblClick);
}

void LangForm::Form_Load()
{
    ProcTrace trace("+Form_Load", LANGFORM);
    placeWindow();
    SetCaptionIfAny(CancelCMD, ShortWords[CancelWord]);
    SetCaptionIfAny(SelectCMD, ShortWords[SelectWord]);
    SetCaptionIfAny(Check1, ShortWords[CheckWord]);
    Check1->setChecked(LanguageButtonsOn == 1);
    fillList();
}

void LangForm::placeWindow()
{
    const DialogSize size = SizeAfterMainWindow(MainWindowGeometry());
    SetTwips(this, 0, 0, size.width, size.height);
    if (size.width > WidePicture)
        SetTwipsLeft(Picture1, (size.width - TwipsWidth(Picture1)) / 2 - 500);
}

void LangForm::fillList()
{
    List1->clear();
    for (const auto& file : LanguageFiles())
        List1->addItem(toQt(LanguageListEntry(file)));
    if (List1->count() == 0)
        return;
    List1->setCurrentRow(0);
    const std::string current = LanguageBase(LanguageFile);
    const auto length = static_cast<int64_t>(std::max<std::size_t>(current.size(), 2));
    for (int row = 0; row < List1->count(); ++row) {
        if (UCase(Left(fromQt(List1->item(row)->text()), length)) == UCase(current)) {
            List1->setCurrentRow(row);
            break;
        }
    }
}

void LangForm::SelectCMD_Click()
{
    ProcTrace trace("+SelectCMD_Click", LANGFORM);
    std::string name;
    if (List1->count() > 0) {
        const int row = std::max(List1->currentRow(), 0);
        const std::string entry = fromQt(List1->item(row)->text());
        const auto tab = entry.find('\t');
        if (tab != std::string::npos)
            name = RTrim(entry.substr(0, tab));
    }
    // Reading the options file again brings back the language stored there,
    // so the switch is recorded before the new choice is put in place.
    const int16_t wanted = Check1->isChecked() ? 1 : 0;
    if (wanted != LanguageButtonsOn) {
        ReadOptions();
        LanguageButtonsOn = wanted;
        SaveOptions();
    }
    HelpFile = name + ".HLP";
    LanguageFile = UCase(name + ".KWW");
    if (name.empty()) {
        ui().beep();
        HelpFile = "KW6W.HLP";
    }
    accept();
}

void LangForm::CancelCMD_Click()
{
    ProcTrace trace("+CancelCMD_Click", LANGFORM);
    reject();
}

void LangForm::List1_DblClick() { SelectCMD_Click(); }

void ShowLangForm()
{
    LangForm form;
    ui().showModal(form);
}

} // namespace kw
