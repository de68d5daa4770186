#include "app/main_window.h"

#include "app/command_line.h"
#include "app/single_instance.h"
#include "app/start_geometry.h"
#include "common/custom_wording.h"
#include "common/error_trap.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/language_change.h"
#include "common/language_file.h"
#include "common/language_tables.h"
#include "common/messages.h"
#include "common/options.h"
#include "common/report_fonts.h"
#include "platform/child_window.h"
#include "platform/codepage.h"
#include "platform/file_lookup.h"
#include "platform/geometry.h"
#include "platform/picture_box.h"
#include "platform/printer_device.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "platform/window_registry.h"
#include "record/next_numbers.h"
#include "record/open_close.h"

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFontDatabase>
#include <QLabel>
#include <QLockFile>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <string>
#include <system_error>

namespace kw {

namespace {

constexpr const char* KWMAIN = "KWMAIN";

// SignalCode while the start-up pauses; Timer2 ends the pause.
constexpr int32_t StartPauseCode = 2323;
constexpr int RelationshipCloseMilliseconds = 2000;

// The menus of the menu bar, disabled while the program starts.
constexpr const char* TopMenus[] = {"file", "Editmnu", "Descend", "ancestor", "Lists", "otherrep", "help"};
// The window-size items of the Help menu that a narrow screen hides.
constexpr const char* PresetItems[] = {"set640", "set800", "set1024", "set1440"};
// Reports that exist in the English program only.
constexpr const char* EnglishOnlyItems[] = {"missingRpt", "locevents", "CountOfD",  "graphMNU",
                                            "TTMNU",      "surnameMNU", "AncBoxMNU"};

constexpr const char* MissingLanguageMessage =
    "Can not find required file called: English.kww   It is installed by DIZURUV6";
constexpr const char* UserPicture = "MyPic.BMP";
constexpr const char* DropDownFileName = "DropDown.KW";
constexpr const char* WelcomePictures[] = {"KWscreen.jpg", "KWscreen.jpg.jpg"};

// The messages that say no printer can be reached.
constexpr int NoPrinterFirstMessage = 5851;
constexpr int NoPrinterLastMessage = 5857;
constexpr double StartPrinterFontSize = 12;
constexpr const char* PrinterFontChoices[] = {"Times New Roman", "Arial"};

// On a screen wider than this the main window's font is 10 points.
constexpr double WideScreen = 10000;
constexpr int WideScreenFontSize = 10;

// Panels at start: the splash panel and the statistics panel stand this high.
constexpr double SplashTop = 1360;
constexpr double MessageTop = 1400;

void EnableTopMenu(KWMain& main, const char* name, bool enabled)
{
    main.menuItem(name)->setEnabled(enabled && !IsMenuItemPending(name));
}

// The frame takes the screen's size, then the window-size option's; the main
// window fills it.
void SizeFrame(KWMain& main, const StartFrame& size, double screenWidth, double screenHeight)
{
    QWidget* frame = windows().find("MDIForm1");
    if (!frame)
        return;
    SetTwipsWidth(frame, screenWidth);
    SetTwipsHeight(frame, screenHeight);
    SetFrameSize(*frame, size);
    QWidget* child = ChildWindowOf(&main);
    SetTwips(child, 0, 0, TwipsWidth(frame), TwipsHeight(frame));
}

std::string NumberText(int number) { return std::to_string(number); }

// Opens the language file as file number 2, from the program folder made the
// current folder and then by its full name. False when neither opens.
bool OpenLanguageFile()
{
    CloseNumbered(LanguageFileNumber);
    std::error_code ignored;
    std::filesystem::current_path(ProgramPath, ignored);
    const std::pair<std::string, std::filesystem::path> attempts[] = {
        {LanguageFile, FindFile(".", LanguageFile)},
        {ProgramPath + LanguageFile, FindFile(ProgramPath, LanguageFile)},
    };
    for (const auto& [shownName, file] : attempts) {
        try {
            OpenNumbered(LanguageFileNumber, file, FileMode::Input);
            return true;
        } catch (const KwError& e) {
            ui().msgBox("error finding " + shownName + NumberText(e.number()), vbOKOnly);
            CloseNumbered(LanguageFileNumber);
        }
    }
    return false;
}

// The language file and the files named after it. False when there is no
// language file: the program cannot run without one.
bool SettleLanguage(KWMain& main, const ProcTrace& trace)
{
    if (LanguageFile.empty()) {
        SetCompanionFileNames();
        LanguageFile = EnglishLanguageFile;
    } else {
        AcceptLanguageFileName();
        SetCompanionFileNames();
    }
    if (!OpenLanguageFile()) {
        ui().beep();
        LanguageLoaded = 0;
        LanguageFile.clear();
        CloseNumbered(LanguageFileNumber);
        ui().msgBox(MissingLanguageMessage, vbOKOnly);
        return false;
    }
    if (UCase(LanguageFile) == EnglishLanguageFile)
        for (const char* item : EnglishOnlyItems)
            main.menuItem(item)->setVisible(true);
    LanguageLoaded = 1;
    try {
        LoadMessages();
    } catch (const std::exception& e) {
        // The loader left without reporting its exit: the trace goes back to the start-up.
        TraceProc(6, 0, "", trace.fileName(), trace.procName());
        ui().msgBox("error loading language file.  Error=" + NumberText(ErrorNumberOf(e)), vbOKOnly);
    }
    return true;
}

// The user's own picture in the splash panel, in place of the built-in one.
void ShowUserPicture(KWMain& main)
{
    const auto file = FindExistingFile(ProgramPath, UserPicture);
    QPixmap picture;
    if (file && picture.load(QString::fromStdString(file->string()))) {
        main.Picture1->setPixmap(picture);
        main.Label9->hide();
    }
    main.Picture1->show();
}

std::string NoPrinterMessage()
{
    std::string text;
    for (int number = NoPrinterFirstMessage; number <= NoPrinterLastMessage; ++number)
        text += (number == NoPrinterFirstMessage ? "" : "\r") + MSG[static_cast<std::size_t>(number)];
    return text;
}

// The first of the usual report fonts this system has, else its first font.
std::string AvailablePrinterFont()
{
    for (const char* name : PrinterFontChoices)
        if (FontIsInstalled(name))
            return name;
    const QStringList families = QFontDatabase::families();
    return families.isEmpty() ? PrinterFontChoices[0] : fromQt(families.front());
}

// The printer starts in a plain 12-point font, which the printing-font values take.
void SetPrinterDefaults()
{
    PrinterDevice& printer = Printer();
    if (printer.DeviceName().empty() && printer.PdfOutput().empty()) {
        ui().msgBox(NoPrinterMessage(), vbOKOnly);
        printer.SetFontName(PFontName);
        printer.SetFontSize(StartPrinterFontSize);
        return;
    }
    printer.SetFontBold(false);
    printer.SetFontName(AvailablePrinterFont());
    DoEvents(501);
    printer.SetFontSize(StartPrinterFontSize);
    printer.SetFontItalic(false);
    PFontBold = 0;
    PFontItalic = 0;
    PFontSize = printer.FontSize();
    PFontName = printer.FontName();
}

// The screen-font values follow the main window's font, 10 points on a wide screen.
void SetScreenFont(KWMain& main, double screenWidth)
{
    if (screenWidth > WideScreen) {
        QFont font = main.font();
        font.setPointSize(WideScreenFontSize);
        main.setFont(font);
    }
    const QFont font = main.font();
    SFontName = fromQt(font.family());
    SFontSize = static_cast<int16_t>(RoundHalfEven(font.pointSizeF()));
    SFontBold = font.bold() ? 1 : 0;
    SFontItalic = font.italic() ? 1 : 0;
}

// Lets events run until Timer2 (or anything else) ends the pause. Waiting for
// the next event rather than polling keeps the processor free meanwhile.
void PauseForTimer2(KWMain& main)
{
    SignalCode = StartPauseCode;
    main.Timer2->start();
    while (SignalCode == StartPauseCode)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    main.Timer2->stop();
}

// The hints for a first-time user stand over an empty database only; the
// activation before the opening may have shown them for the empty start.
void ShowFirstTimeUserPanel(KWMain& main)
{
    main.firsttimeuser->setVisible(IsNewDatabase());
    if (!IsNewDatabase())
        return;
    ShowFirstUseLines();
    if (ShortcutButtonsOption == 1)
        main.HideShortcutButtons();
}

// DropDown.KW of the work folder, else of the program folder, limits the
// event types the edit screen offers when its first line says so.
void ReadDropDownFile(KWMain& main, const ProcTrace& trace)
{
    DropDownLimited = 0;
    main.menuItem("LimitEventsmnu")->setVisible(true);
    auto file = FindExistingFile(WorkPath, DropDownFileName);
    if (!file)
        file = FindExistingFile(ProgramPath, DropDownFileName);
    if (!file)
        return;
    SkippingErrors(trace, [&file] {
        CloseNumbered(DropDownFileNumber);
        SequentialFile& in = OpenNumbered(DropDownFileNumber, *file, FileMode::Input);
        ReturnText = in.lineInput();
        if (ReturnText == DropDownHeader)
            ReadDropDownEvents();
    });
    CloseNumbered(DropDownFileNumber);
    DropDownLimited = 1;
}

// KWscreen.jpg of the data or program folder in place of the message panel.
void ShowStartWelcomePicture(KWMain& main)
{
    for (const char* name : WelcomePictures)
        for (const std::string& folder : {DataPath, ProgramPath})
            if (const auto picture = FindExistingFile(folder, name)) {
                main.showWelcomePicture(*picture);
                ScreenPictureShown = 1;
                DoEvents(3);
                return;
            }
    main.showMessagePanel();
    ScreenPictureShown = 0;
}

// A command line "#" and a person number opens that person in the edit screen.
void EditCommandLinePerson(KWMain& main)
{
    ReturnText = CommandLinePersonText(CommandLine);
    const auto person = CommandLinePerson(CommandLine, NCODEMAX);
    if (!person)
        return;
    StartPersonOption = 4;
    StartPersonNumber = *person;
    main.Editmnu_Click();
}

// The built-in picture of the splash panel: a small family tree.
QPixmap BuiltInPicture()
{
    QPixmap picture(TwipsToPixels(1800), TwipsToPixels(1200));
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::darkBlue, 2));
    const int width = picture.width();
    const int height = picture.height();
    const QRect parents[] = {{width / 10, height / 10, width / 3, height / 4},
                             {width * 17 / 30, height / 10, width / 3, height / 4}};
    const QRect child{width / 3, height * 6 / 10, width / 3, height / 4};
    for (const QRect& box : parents)
        painter.drawRect(box);
    painter.drawRect(child);
    const int join = height * 45 / 100;
    painter.drawLine(parents[0].center().x(), parents[0].bottom(), parents[0].center().x(), join);
    painter.drawLine(parents[1].center().x(), parents[1].bottom(), parents[1].center().x(), join);
    painter.drawLine(parents[0].center().x(), join, parents[1].center().x(), join);
    painter.drawLine(child.center().x(), join, child.center().x(), child.top());
    return picture;
}

} // namespace

void KWMain::buildStartControls()
{
    Picture1 = newControl<QLabel>("Picture1", AboutPanel, "", {240, 240, 1800, 1200});
    Picture1->setPixmap(BuiltInPicture());
    Label9 = newControl<QLabel>("Label9", AboutPanel, "Kinwell 6.6", {240, 1500, 1800, 300});
    Label9->setAlignment(Qt::AlignCenter);
    Timer3 = new QTimer(this);
    Timer3->setInterval(RelationshipCloseMilliseconds);
}

void KWMain::connectStartControls()
{
    connect(Timer3, &QTimer::timeout, this, &KWMain::Timer3_Timer);
    info->installEventFilter(this);
}

void KWMain::placeStartPanels()
{
    const double width = TwipsWidth(this);
    placeBottomPanel(width);
    SetTwipsTop(AboutPanel, SplashTop);
    SetTwipsLeft(AboutPanel, HalfOf(width - TwipsWidth(AboutPanel)) - 200);
    SetTwipsTop(MainMessage, MessageTop);
    // The message panel stands where the splash panel stands.
    SetTwipsLeft(MainMessage, HalfOf(width - TwipsWidth(AboutPanel)) - 300);
    SetTwipsLeft(firsttimeuser, HalfOf(width - TwipsWidth(firsttimeuser)) - 300);
    SetTwipsWidth(Label9, TwipsWidth(Picture1));
}

void KWMain::placeStatisticsPanels()
{
    SetTwipsTop(mainpanel, SplashTop);
    SetTwipsLeft(mainpanel, HalfOf(TwipsWidth(this) - TwipsWidth(mainpanel)) - 200);
    SetTwipsLeft(OpenPanelX, TwipsLeft(mainpanel));
    SetTwipsTop(OpenPanelX, TwipsTop(mainpanel));
}

void KWMain::Form_Load()
{
    ProcTrace trace("+Form_Load", KWMAIN, ProcTrace::WithHandler);
    RunTrapped(trace, [this, &trace] {
        ShowAllEvents();
        DropDownLimited = 0;
        menuItem("CompareMNU")->setVisible(true);

        LanguageFile.clear();
        ReadOptions();

        const auto [screenWidth, screenHeight] = ScreenTwips();
        SizeFrame(*this, StartFrameFor(StartSize, screenWidth, screenHeight, FrameWidth, FrameHeight), screenWidth,
                  screenHeight);
        for (const char* menu : TopMenus)
            EnableTopMenu(*this, menu, false);
        setBusyPointer(true);
        for (const char* item : PresetItems)
            if (IsPresetItemHiddenAtStart(item, screenWidth))
                menuItem(item)->setVisible(false);

        instanceLock_ = LockSingleInstance(InstanceLockFile.empty() ? DefaultInstanceLockFile() : InstanceLockFile);
        if (!instanceLock_) {
            ui().msgBox(SecondCopyNotice(LanguageFile), vbOKOnly);
            programEnded_ = true;
            return;
        }

        DoEvents(500);
        PortraitText = "Portrait";
        LandscapeText = "Landscape";
        if (!SettleLanguage(*this, trace)) {
            programEnded_ = true;
            return;
        }

        setCursor(Qt::WaitCursor);
        placeStartPanels();
        if (FindExistingFile(ProgramPath, UserPicture)) {
            Picture1->hide();
            Label9->hide();
        }

        if (QWidget* frame = windows().find("MDIForm1"))
            frame->show();
        parentWidget() ? parentWidget()->show() : show();
        AboutPanel->show();
        DoEvents(2);
        PFontBold = 0;
        PFontItalic = 0;
        PFontSize = StartPrinterFontSize;
        PFontName = PrinterFontChoices[0];
        SkippingErrors(trace, [this] { ShowUserPicture(*this); });
        DoEvents(2);
        SkippingErrors(trace, SetPrinterDefaults);

        SetScreenFont(*this, screenWidth);
        DoEvents(501);
        showWelcomePanel();
        DoEvents(500);
        placeStatisticsPanels();
        PauseForTimer2(*this);
        DoEvents(501);

        OpenStartDatabase();
        if (const auto message = CommandLineFileMessage(CommandLine))
            ui().msgBox(*message, vbOKOnly);
        DoEvents(52);
        ShowFirstTimeUserPanel(*this);
        WorkPath = DataPath;
        if (ReadOnlyState == 1 || ReadOnlyState == 2)
            FindTempFolder();
        DoEvents();
        setFrameCaption(ShortWords[145] + " 6.6");
        ShowAllEvents();

        for (const char* menu : TopMenus)
            if (std::string_view(menu) != "Editmnu")
                EnableTopMenu(*this, menu, true);
        if (firsttimeuser->isHidden() && ShortcutButtonsOption == 1)
            ShowShortcutButtons();
        EnableShortcutButtons();
        Label23->setEnabled(true);
        setBusyPointer(false);
        unsetCursor();
        if (StartSize == 3)
            if (QWidget* frame = windows().find("MDIForm1"))
                SetFrameSize(*frame, StartFrameFor(StartSize, screenWidth, screenHeight, FrameWidth, FrameHeight));

        SkippingErrors(trace, [this, &trace] { ReadDropDownFile(*this, trace); });
        SkippingErrors(trace, [this] {
            EnableTopMenu(*this, "Editmnu", true);
            ShowLanguageButtons();
        });
        SkippingErrors(trace, [this] { ShowStartWelcomePicture(*this); });
        SkippingErrors(trace, [this] { EditCommandLinePerson(*this); });
        if (StartInEditScreen == 1)
            SkippingErrors(trace, [this] { Editmnu_Click(); });
    });
}

void KWMain::Timer3_Timer()
{
    ProcTrace trace("+Timer3_Timer", KWMAIN);
    RelateClosePermit = RelateCloseAllowed;
    windows().unload("RELATEW");
    Timer3->stop();
}

} // namespace kw
