#include "common/language_change.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/language_file.h"
#include "common/language_tables.h"
#include "common/main_window_view.h"
#include "common/messages.h"
#include "common/options.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "platform/window_registry.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <vector>

namespace kw {

namespace {

constexpr const char* KWMAIN = "KWMAIN";

constexpr unsigned Black = 0x000000;
constexpr unsigned Red = 0x0000FF; // 0x00BBGGRR
constexpr std::array FirstUseMessages{704, 705, 706, 708};

// Files with the language extension that are not languages.
constexpr std::array NotLanguages{"LANGUAGE.KWW", "WORKFILE.KWW"};
constexpr std::array LanguageButtons{"Command8", "Command9", "Command10"};
// Line 4 of every language file is the language's own name.
constexpr int LanguageNameLine = 4;

// The windows that hold texts of the language they were loaded in; a change
// of language closes them so that they load their new texts when they open.
constexpr std::array WindowsWithTexts{
    "SelectF",   "EditForm",     "AncestForm",     "SourceEdit",    "SourceSelect",      "SourcePrint",
    "RegisterFRM", "ChildTypeFRM", "ConvertDateFRM", "CharForm",   "SubmitFRM",         "PerPage",
    "IndexForm", "CustomForm",   "BOXform",        "TreeForm",      "GrpForm",           "DescForm",
    "OptionsFRM", "Colla",       "TimeForm",       "QualFRM",       "PREVIEW",           "Numberl",
    "LocationForm", "printing",  "RELATEW",        "SplitFRM",      "Picture2",          "PicPrnt",
    "RangeFRM",  "LocSearch",    "DeleteFRM",      "backup",        "RestoreF",          "mergeFRM",
    "RepoFRM",   "RepositoryFRM", "SourceEditSpecial", "SourceGridFRM", "GeneralFRM",     "CustomFormTODO",
};

// The language file's name in record 16 of the options file, records of 66 characters.
constexpr std::size_t OptionRecordLength = 66;
constexpr int64_t LanguageRecord = 16;
constexpr int64_t OptionValueStart = 7;
constexpr std::size_t OptionValueWidth = 42;

bool ProgramFileExists(const std::string& name) { return ProgramFolderFile(name).has_value(); }

// The caption of a language button: line 4 of the file, or "problem" and the
// error number when the file cannot be read. A file too short to have a name
// is shown by its base name.
std::string LanguageButtonCaption(const std::filesystem::path& file)
{
    try {
        CloseNumbered(LanguageFileNumber);
        SequentialFile& in = OpenNumbered(LanguageFileNumber, file, FileMode::Input);
        std::string line;
        for (int number = 1; number <= LanguageNameLine; ++number) {
            if (in.eof())
                return file.stem().string();
            line = in.lineInput();
        }
        return line;
    } catch (const KwError& e) {
        return "problem" + Str(e.number());
    }
}

// The other installed languages, in name order.
std::vector<std::filesystem::path> OtherLanguageFiles()
{
    std::vector<std::filesystem::path> files = InstalledLanguageFiles();
    std::erase_if(files, [](const std::filesystem::path& file) {
        return UCase(file.filename().string()) == UCase(LanguageFile);
    });
    return files;
}

// Puts the chosen language file's name into the options file.
void RecordLanguageChoice()
{
    CloseNumbered(LanguageFileNumber);
    RandomFile options(FindFile(ProgramPath, "KWOPTION.P6"), OptionRecordLength);
    std::string record = options.get(LanguageRecord);
    record.replace(static_cast<std::size_t>(OptionValueStart - 1), OptionValueWidth,
                   Fixed(LanguageFile, OptionValueWidth));
    options.put(LanguageRecord, record);
    options.close();
}

// Copies the language's historic events to KWEVENTS.TXT.
void CopyHistoricEvents(const std::string& base)
{
    const auto events = ProgramFolderFile(base + ".EVE");
    if (!events)
        return;
    SequentialFile in(*events, FileMode::Input);
    SequentialFile out(FindFile(ProgramPath, "KWEVENTS.TXT"), FileMode::Output);
    while (!in.eof())
        out.printLine(in.lineInput());
}

// Opens the chosen language file as file number 2; false when it is not a
// file of the program folder.
bool OpenChosenLanguageFile()
{
    CloseNumbered(LanguageFileNumber);
    const auto path = LanguageFilePath();
    if (!path)
        return false;
    try {
        OpenNumbered(LanguageFileNumber, *path, FileMode::Input);
        return true;
    } catch (const KwError&) {
        CloseNumbered(LanguageFileNumber);
        return false;
    }
}

void PutLanguageInForce(const ProcTrace& trace)
{
    SkippingErrors(trace, [] {
        LanguageLoaded = 1;
        OnMainWindow([](MainWindowView& view) {
            view.clearOpenPicture();
            view.setControlVisible("OpenPanel", -1, false);
        });
    });
    SkippingErrors(trace, LoadMessages);
    SkippingErrors(trace, [] { OnMainWindow([](MainWindowView& view) { view.showWelcomePanel(); }); });
    for (const char* window : WindowsWithTexts)
        SkippingErrors(trace, [window] { windows().unload(window); });
    DoEvents();
    SkippingErrors(trace, SetCompanionFileNames);
    SkippingErrors(trace, RecordLanguageChoice);
    const std::string base = LanguageBaseName();
    if (!base.empty())
        SkippingErrors(trace, [&base] { CopyHistoricEvents(base); });
}

} // namespace

std::vector<std::filesystem::path> InstalledLanguageFiles()
{
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    const std::filesystem::path folder = ProgramPath.empty() ? "." : std::filesystem::path(ProgramPath);
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = UCase(entry.path().filename().string());
        if (!entry.is_regular_file(ec) || name.size() < 4 || name.substr(name.size() - 4) != ".KWW")
            continue;
        if (std::find(NotLanguages.begin(), NotLanguages.end(), name) == NotLanguages.end())
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

void ShowFirstUseLines()
{
    ProcTrace trace("-ShowFirstUseLines", KWMAIN);
    OnMainWindow([](MainWindowView& view) {
        view.clearFirstUseLines();
        const bool norwegian = LanguageFile == "NORWAY.KWW";
        for (const int number : FirstUseMessages) {
            // Norwegian users are shown the last two hints in red.
            if (norwegian)
                view.setFirstUseColor(number >= 706 ? Red : Black);
            view.printFirstUseLine("  " + MSG[static_cast<std::size_t>(number)]);
        }
        if (norwegian)
            view.setFirstUseColor(Black);
    });
}

void ShowLanguageButtons()
{
    ProcTrace trace("-ShowLanguageButtons", KWMAIN);
    MainWindowView* view = mainWindowView();
    if (!view)
        return;
    for (const char* button : LanguageButtons)
        view->setControlVisible(button, -1, false);
    if (LanguageButtonsOn == 0)
        return;

    std::vector<std::string> captions;
    for (const auto& file : OtherLanguageFiles()) {
        captions.push_back(LanguageButtonCaption(file));
        if (captions.size() == LanguageButtons.size())
            break;
    }
    if (!captions.empty()) {
        view->setControlCaption(LanguageButtons[0], -1, captions[0]);
        view->setControlVisible(LanguageButtons[0], -1, true);
        if (FirstStartMark == FirstStartCode && LanguageOffered == 0) {
            DoEvents(3);
            LanguageOffered = 1;
            changelang_Click();
        }
        for (std::size_t i = 1; i < captions.size(); ++i) {
            view->setControlCaption(LanguageButtons[i], -1, captions[i]);
            view->setControlVisible(LanguageButtons[i], -1, true);
        }
        CloseNumbered(LanguageFileNumber);
    }
}

void changelang_Click()
{
    ProcTrace trace("+changelang_Click", KWMAIN, ProcTrace::WithHandler);
    RunTrapped(trace, [&trace] {
        DoEvents();
        const std::string previous = LanguageFile;
        OnMainWindow([](MainWindowView& view) { view.showLanguageDialog(); });
        DoEvents();
        if (LanguageFile != previous) {
            if (OpenChosenLanguageFile()) {
                PutLanguageInForce(trace);
            } else {
                ui().msgBox("did not find " + LanguageFile, vbOKOnly);
                LanguageFile = previous;
            }
        }
        ShowLanguageButtons();
    });
}

std::string LanguageBaseName()
{
    const auto position = InStr(LanguageFile, ".KWW");
    return position > 1 ? Left(LanguageFile, position - 1) : std::string();
}

void SetCompanionFileNames()
{
    HelpFile = "KW6W.CHM";
    ReportTextFile = "ENGLISH.R6";
    WordingFile = "ENGLISH-CustomWording.DTA";
    const std::string base = LanguageBaseName();
    if (base.empty())
        return;
    HelpFile = base + ".CHM";
    if (HelpFile == "ENGLISH.CHM")
        HelpFile = "KW6W.CHM";
    ReportTextFile = base + ".R6";
    WordingFile = (UCase(base) == "NORWAY" ? std::string("Norway_Bokmaal") : base) + "-CustomWording.DTA";

    while (!ProgramFileExists(HelpFile)) {
        if (UCase(HelpFile) == "NY-NORSK.CHM") {
            HelpFile = "NORWAY.CHM";
            continue;
        }
        const auto dot = InStr(UCase(HelpFile), ".CHM");
        if (dot > 1) {
            HelpFile = Left(HelpFile, dot) + "HLP";
            if (!ProgramFileExists(HelpFile))
                HelpFile = "kw6w.chm";
        }
        break;
    }
    if (!ProgramFileExists(ReportTextFile))
        ReportTextFile = "ENGLISH.R6";
    if (!ProgramFileExists(WordingFile)) {
        WordingFile = "Non-English-CustomWording.DTA";
        if (!ProgramFileExists(WordingFile))
            WordingFile = "English-CustomWording.DTA";
    }
}

} // namespace kw
