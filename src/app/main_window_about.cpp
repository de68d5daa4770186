#include "common/about_texts.h"
#include "app/main_window.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/language_file.h"
#include "common/messages.h"
#include "platform/codepage.h"
#include "platform/control_kit.h"
#include "platform/file_lookup.h"
#include "platform/geometry.h"
#include "platform/picture_box.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "dialogs/msgboxj15_form.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace kw {

namespace {

constexpr const char* KWMAIN = "KWMAIN";

constexpr int ContactHelpContext = 56;

// The contact panel is narrow with the maker's column alone and wide with
// the translator's column beside it.
constexpr int NarrowContactPanel = 7800;
constexpr int NarrowContactPicture = 7515;
constexpr int WideContactPanel = 10400;

// Columns and row steps of the contact table, in twips.
constexpr int LabelColumn = 0;
constexpr int MakerColumn = 1400;
constexpr int LocalLabelColumn = 4500;
constexpr int LocalValueColumn = 5800;
constexpr int TableTop = 25;

// A path this long or longer is shortened in the about box's program line.
constexpr std::size_t LongProgramPath = 19;

// The shortcut buttons run these menu commands, left to right.
constexpr const char* ShortcutCommands[] = {"tree", "boxchart", "descendant", "Anchart", "collapsed", "alpharep",
                                            "Group"};

// Language files whose translators send mail with their own subject.
constexpr std::string_view OwnSubjectLanguages[] = {"NORWAY.KWW", "NY-NORSK.KWW"};
// Language files whose local mail button explains itself in three messages.
constexpr std::string_view LocalMailTipLanguages[] = {"NORWAY.KWW", "NY-NORSK.KWW", "DANSK.KWW", "XENGLISH.KWW"};

constexpr std::string_view SubjectMark = "?SUBJECT=";
constexpr std::size_t OwnSubjectLength = 50;

template <std::size_t N>
bool LanguageIsOneOf(const std::string_view (&names)[N])
{
    return std::find(std::begin(names), std::end(names), LanguageFile) != std::end(names);
}

bool Contains(std::string_view text, std::string_view part) { return InStr(text, part) > 0; }

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

// True when the text begins with a scheme ("https:", "ftp:", "javascript:").
// Such an address is kept as typed, so that the opener sees its real scheme;
// a host name with a port ("www.example.no:8080") has a dot before its colon.
bool HasScheme(std::string_view text)
{
    const auto colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0])))
        return false;
    for (const char c : text.substr(0, colon))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-')
            return false;
    return true;
}

// The date of the program file as "dd-mmm-yy"; nullopt when it cannot be read.
std::optional<std::string> ProgramFileDate(const std::filesystem::path& file)
{
    const QFileInfo info(QString::fromStdString(file.string()));
    if (!info.exists())
        return std::nullopt;
    return QLocale::c().toString(info.lastModified(), QStringLiteral("dd-MMM-yy")).toStdString();
}

// One row of the contact table: its texts at their columns, then a line end.
struct Cell {
    int x;
    std::string text;
};

void PrintRow(PictureBox& box, int step, const std::vector<Cell>& cells)
{
    box.setCurrentY(box.currentY() + step);
    for (const Cell& cell : cells) {
        box.setCurrentX(cell.x);
        box.PrintOn(cell.text);
    }
    box.Print("");
}

void PrintAt(PictureBox& box, int x, const std::string& text)
{
    box.setCurrentX(x);
    box.Print(text);
}

} // namespace

std::string VersionText()
{
    return " " + std::to_string(ProgramVersion.major) + "." + std::to_string(ProgramVersion.minor) + "." +
           std::to_string(ProgramVersion.revision);
}

ProgramFileLine ProgramFileTexts(const std::filesystem::path& programFile, const std::optional<std::string>& fileDate)
{
    if (!fileDate)
        return {MainCaptions[260] + programFile.stem().string(), {}};
    const std::string full = programFile.string();
    const auto line = [&](const std::string& path) {
        return MainCaptions[261] + " " + path + "   " + MainCaptions[262] + " " + *fileDate;
    };
    const std::string shown = full.size() >= LongProgramPath ? Left(full, 10) + "..." + programFile.filename().string()
                                                             : full;
    return {line(shown), line(full)};
}

std::string MakerMailAddress()
{
    return "mailto:" + std::string(MakerContact.supportEmail) + "?subject=[KW6] " + VersionText();
}

std::string LocalWebAddress()
{
    const std::string& typed = MainCaptions[337];
    if (LanguageFile == EnglishLanguageFile || Contains(typed, MakerContact.webDomain) || IsBlank(typed))
        return std::string(MakerContact.webAddress);
    // An address typed with its scheme keeps it: "https://" stays "https://".
    const std::string address = Trim(typed);
    return HasScheme(address) ? address : "http://" + address;
}

std::string LocalMailAddress()
{
    const std::string& typed = MainCaptions[343];
    if (LanguageFile == EnglishLanguageFile || Contains(typed, MakerContact.supportEmailPart) ||
        Contains(typed, MakerContact.olderSupportEmail) || IsBlank(typed))
        return MakerMailAddress();
    std::string address = Trim(typed);
    if (UCase(Left(address, 7)) != "MAILTO:")
        address = "mailto:" + address;
    const int64_t subject = InStr(UCase(address), SubjectMark);
    const std::string ourSubject = "?subject=KW " + VersionText();
    if (LanguageIsOneOf(OwnSubjectLanguages)) {
        if (subject == 0)
            return address + ourSubject;
        const int64_t typedSubject = InStr(UCase(typed), SubjectMark);
        const std::string theirs = Mid(typed, typedSubject + static_cast<int64_t>(SubjectMark.size()),
                                       static_cast<int64_t>(OwnSubjectLength));
        return Left(address, subject - 1) + ourSubject + theirs;
    }
    return subject > 0 ? address + " " + VersionText() : address + ourSubject;
}

void KWMain::buildAboutControls()
{
    VersionLabel = newControl<PlainLabel>("VersionLabel", AboutPanel, "", {2280, 240, 5280, 300});
    double top = 720;
    for (std::string_view line : MakerContact.postalAddress) {
        NewControl<QLabel>(AboutPanel, line, {2280, top, 5280, 255});
        top += 255;
    }
    for (const char* acknowledgement : {"Database engine: SQLite", "Pictures: Qt imaging"}) {
        NewControl<QLabel>(AboutPanel, acknowledgement, {2280, top + 240, 5280, 255});
        top += 255;
    }
    info = newControl<PlainLabel>("info", AboutPanel, "", {240, 3000, 7320, 300});
    AboutOKcmd = newControl<QPushButton>("AboutOKcmd", AboutPanel, "OK", {3300, 3480, 1200, 400});

    constexpr auto hidden = ControlFlags::Hidden;
    Command11 = newControl<QPushButton>("Command11", OpenPanel, "Web", {120, 3480, 1200, 400}, hidden);
    Command12 = newControl<QPushButton>("Command12", OpenPanel, "Email", {1440, 3480, 1200, 400}, hidden);
    Command15 = newControl<QPushButton>("Command15", OpenPanel, "Help", {5400, 3480, 1200, 400}, hidden);
    // The translator's buttons stand beyond the narrow panel's edge: only the wide panel shows them.
    Command13 = newControl<QPushButton>("Command13", OpenPanel, "Web", {7920, 3480, 1200, 400}, hidden);
    Command14 = newControl<QPushButton>("Command14", OpenPanel, "Email", {9120, 3480, 1200, 400}, hidden);
    Label21 = newControl<QLabel>("Label21", OpenPanel, "English",
                                 {MakerColumn, 0, LocalLabelColumn - MakerColumn, 240}, hidden);
    Label22 = newControl<QLabel>("Label22", OpenPanel, "",
                                 {LocalLabelColumn, 0, WideContactPanel - LocalLabelColumn, 240}, hidden);
    Line2 = newControl<QFrame>("Line2", OpenPanel, "", {LocalLabelColumn - 100, 0, 15, 3400}, hidden);
    Line2->setFrameShape(QFrame::VLine);

    Command18 = newControl<QPushButton>("Command18", this, "Test error screen", {120, 5520, 1800, 400}, hidden);
    connectAboutCommands();
}

void KWMain::connectAboutCommands()
{
    connect(menuItem("aboutkw"), &QAction::triggered, this, &KWMain::aboutkw_Click);
    connect(menuItem("Techsupp"), &QAction::triggered, this, &KWMain::Techsupp_Click);
    connect(AboutOKcmd, &QPushButton::clicked, this, &KWMain::AboutOKcmd_Click);
    connect(Command11, &QPushButton::clicked, this, &KWMain::Command11_Click);
    connect(Command12, &QPushButton::clicked, this, &KWMain::Command12_Click);
    connect(Command13, &QPushButton::clicked, this, &KWMain::Command13_Click);
    connect(Command14, &QPushButton::clicked, this, &KWMain::Command14_Click);
    connect(Command15, &QPushButton::clicked, this, &KWMain::Command15_Click);
    connect(NoCMD, &QPushButton::clicked, this, &KWMain::NoCMD_Click);
    connect(Command18, &QPushButton::clicked, this, &KWMain::Command18_Click);
    for (std::size_t index = 0; index < Command3D.size(); ++index)
        connect(Command3D[index], &QPushButton::clicked, this,
                [this, index] { Command3D_Click(static_cast<int>(index)); });
    EnableShortcutButtons();
}

void KWMain::EnableShortcutButtons()
{
    // A button whose window is not built yet is disabled like its menu item.
    for (std::size_t index = 0; index < Command3D.size(); ++index)
        Command3D[index]->setEnabled(!IsMenuItemPending(ShortcutCommands[index]));
}

void KWMain::aboutkw_Click()
{
    ProcTrace trace("+aboutkw_Click", KWMAIN, ProcTrace::WithHandler);
    RunTrapped(trace, [this] {
        SetTwipsLeft(AboutPanel, RoundHalfEven(TwipsWidth(this) - TwipsWidth(AboutPanel)) / 2 - 200);
        SetTwipsWidth(Label9, TwipsWidth(Picture1));
        OpenPanel->hide();
        Panel3D1->hide();
        HelpContextID = MainHelpContext;
        SetCaption(VersionLabel, "Kinwell for Windows " + VersionText());
        const std::filesystem::path programFile(QCoreApplication::applicationFilePath().toStdString());
        ExeFolder = FolderText(programFile.parent_path());
        const ProgramFileLine line = ProgramFileTexts(programFile, ProgramFileDate(programFile));
        SetCaption(info, line.caption);
        if (!line.tooltip.empty())
            info->setToolTip(toQt(line.tooltip));
        info->show();
        mainpanel->hide();
        AboutPanel->show();
        AboutOKcmd->show();
    });
}

void KWMain::AboutOKcmd_Click()
{
    ProcTrace trace("+AboutOKcmd_Click", KWMAIN);
    AboutPanel->hide();
}

void KWMain::Techsupp_Click()
{
    ProcTrace trace("+Techsupp_Click", KWMAIN);
    HelpContextID = MainHelpContext;
    for (QWidget* panel : {AboutPanel, Panel3D1, mainpanel})
        panel->hide();
    Openpic->show();
    Openpic->Cls();
    for (QWidget* local : std::initializer_list<QWidget*>{Command13, Command14, Line2, Label21, Label22})
        local->hide();
    SetTwipsWidth(OpenPanel, NarrowContactPanel);
    SetTwipsWidth(Openpic, NarrowContactPicture);
    if (LanguageFile != EnglishLanguageFile) {
        SetTwipsWidth(OpenPanel, WideContactPanel);
        SetTwipsWidth(Openpic, WideContactPanel);
        for (QWidget* heading : std::initializer_list<QWidget*>{Label21, Label22, Line2})
            heading->show();
        SetCaption(Label22, ShortWords[4]);
    }
    const int half = RoundHalfEven(TwipsWidth(this) - TwipsWidth(OpenPanel)) / 2;
    if (TwipsWidth(OpenPanel) != WideContactPanel)
        SetTwipsLeft(OpenPanel, half - 200);
    else
        SetTwipsLeft(OpenPanel, half - 80 < 0 ? 20 : half - 80);
    NoCMD->show();
    Command15->show();
    OpenPanel->show();
    DoEvents();
    Command11->show();
    Command12->show();
    drawContactTable();

    SetCaption(Command15, MSG[1410]);
    Command15->setToolTip(toQt(MSG[6046]));
    for (QPushButton* web : {Command11, Command13})
        SetCaption(web, MSG[1408]);
    for (QPushButton* mail : {Command12, Command14})
        SetCaption(mail, MSG[1409]);
    Command12->setToolTip(toQt(MSG[6233]));
    Command11->setToolTip(toQt(MSG[6234]));
    Command13->setToolTip(toQt(MSG[6235]));
    if (LanguageIsOneOf(LocalMailTipLanguages))
        Command14->setToolTip(toQt(MSG[6041] + " " + MSG[6042] + " " + MSG[6043]));
    DoEvents();
}

// The contact table: the maker's web, mail, telephone and postal address,
// with the translator's own beside them where the language file gives them.
void KWMain::drawContactTable()
{
    PictureBox& box = *Openpic;
    box.setCurrentY(TableTop);

    const std::string& localWeb = MainCaptions[337];
    if (Contains(localWeb, MakerContact.webDomain)) {
        PrintRow(box, 100, {{LabelColumn, "Web"},
                            {MakerColumn, std::string(MakerContact.webAddress) + "   or   " +
                                              std::string(MakerContact.secondWebAddress)}});
    } else {
        PrintRow(box, 100, {{LabelColumn, "Web"},
                            {MakerColumn, std::string(MakerContact.webAddress)},
                            {LocalValueColumn, localWeb}});
        Command13->show();
    }

    const std::string& localMail = MainCaptions[343];
    std::vector<Cell> mailRow{{LabelColumn, "Email"}, {MakerColumn, std::string(MakerContact.supportEmail)}};
    if (!Contains(localMail, MakerContact.supportEmailPart) && !Contains(localMail, MakerContact.olderSupportEmail)) {
        const int64_t question = InStr(localMail, "?");
        mailRow.push_back({LocalValueColumn, question >= 6 ? Left(localMail, question - 1) : localMail});
        Command14->show();
    }
    PrintRow(box, 100, mailRow);

    box.Print("");
    std::vector<Cell> phoneRow{{LabelColumn, MainCaptions[334]}, {MakerColumn, std::string(MakerContact.telephone)}};
    if (!Contains(MainCaptions[335], MakerContact.telephone)) {
        phoneRow.push_back({LocalLabelColumn, MainCaptions[334]});
        phoneRow.push_back({LocalValueColumn, MainCaptions[335]});
    }
    PrintRow(box, 10, phoneRow);

    std::vector<Cell> secondPhoneRow{{LabelColumn, " "}, {MakerColumn, std::string(MakerContact.secondTelephone)}};
    if (!Contains(MainCaptions[339], MakerContact.secondTelephone)) {
        secondPhoneRow.push_back({LocalLabelColumn, MainCaptions[338]});
        secondPhoneRow.push_back({LocalValueColumn, MainCaptions[339]});
    }
    PrintRow(box, 100, secondPhoneRow);

    box.setCurrentY(box.currentY() + 125);
    const int addressTop = box.currentY();
    box.setCurrentX(LabelColumn);
    box.PrintOn(MainCaptions[346]);
    if (MSG[1412].size() > 1) {
        box.setCurrentX(LocalLabelColumn);
        box.PrintOn(MainCaptions[346]);
    }
    for (std::string_view line : MakerContact.postalAddress)
        PrintAt(box, MakerColumn, std::string(line));
    if (MSG[1411].empty())
        return;
    SetCaption(Label22, MSG[1411]);
    box.setCurrentY(addressTop);
    for (int message = 1412; message <= 1417; ++message)
        if (MSG[static_cast<std::size_t>(message)].size() > 1)
            PrintAt(box, LocalValueColumn, MSG[static_cast<std::size_t>(message)]);
}

void KWMain::Command11_Click()
{
    ProcTrace trace("+Command11_Click", KWMAIN);
    ui().openUrl(std::string(MakerContact.webAddress));
}

void KWMain::Command12_Click()
{
    ProcTrace trace("+Command12_Click", KWMAIN);
    ui().openUrl(MakerMailAddress());
    NoCMD->setFocus();
    DoEvents();
}

void KWMain::Command13_Click()
{
    ProcTrace trace("+Command13_Click", KWMAIN);
    ui().openUrl(LocalWebAddress());
}

void KWMain::Command14_Click()
{
    ProcTrace trace("+Command14_Click", KWMAIN);
    ui().openUrl(LocalMailAddress());
    NoCMD->setFocus();
    DoEvents();
}

void KWMain::Command15_Click()
{
    ProcTrace trace("+Command15_Click", KWMAIN);
    HelpContextID = ContactHelpContext;
    // What F1 does: the help menu's contents command carries the key.
    menuItem("tablecontents")->trigger();
    DoEvents(2);
    HelpContextID = MainHelpContext;
}

void KWMain::NoCMD_Click()
{
    ProcTrace trace("+NoCMD_Click", KWMAIN);
    for (QWidget* widget : std::initializer_list<QWidget*>{OpenPanel, NoCMD, Command15, Command11, Command12,
                                                           Command13, Command14, Label21, Label22, Line2})
        widget->hide();
}

void KWMain::Command3D_Click(int index)
{
    ProcTrace trace("+Command3D_Click", KWMAIN);
    menuItem(ShortcutCommands[index])->trigger();
}

void KWMain::Command18_Click()
{
    ProcTrace trace("+Command18_Click", KWMAIN);
    msgboxj15FRM explanation;
    ui().showModal(explanation);
    Command18->hide();
}

} // namespace kw
