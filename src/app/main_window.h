#pragma once
// The main window KWMain: the menus that reach every part of the program and
// the panels that show the open database, the welcome text and the progress
// of opening a database. It lives inside the frame window MDIForm1.

#include "common/main_window_view.h"
#include "platform/control_kit.h"
#include "platform/geometry.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QLockFile;
class QMenuBar;
class QPushButton;
class QTimer;

namespace kw {

class MDIForm1;
class PictureBox;

// Shows the language dialog LangForm modally; installed by the dialog's module.
// While none is installed, choosing a language ends as if the user cancelled.
inline std::function<void()> ShowLanguageForm;

// The main window's own help context, which it returns to when a panel closes.
constexpr int MainHelpContext = 100;

// Start-up and timers
// 5555 lets the relationship window RELATEW unload when Timer3 unloads it.
inline int16_t RelateClosePermit = 0;
inline constexpr int16_t RelateCloseAllowed = 5555;

struct WindowCommand;

class KWMain : public QWidget, public MainWindowView {
    Q_OBJECT
public:
    explicit KWMain(QWidget* parent = nullptr);
    ~KWMain() override;

    // The menu item or control of that name and item index (-1 for a single one); nullptr when none.
    QAction* menuItem(const std::string& name, int index = -1) const;
    QWidget* control(const std::string& name, int index = -1) const;
    QMenuBar* menuBar() const { return menuBar_; }

    // MainWindowView
    void resetForOpening() override;
    void setOpenPictureCurrentY(int twips) override;
    void printOnOpenPicture(const std::string& line) override;
    void setCaption(const std::string& caption) override;
    void pressCommand1() override;
    void enableTimer1() override;
    void hideOpenPanelX() override;
    void showWelcomePicture(const std::filesystem::path& picture) override;
    void showMessagePanel() override;
    void setFigureCaption(FigureLabel label, int index, const std::string& caption) override;
    void setRecoveryLabelsVisible(bool visible) override;
    void setRecoveryLabelVisible(bool visible) override;
    void setRecoveryLabelCaption(const std::string& caption) override;
    void setBusyPointer(bool busy) override;
    void setControlCaption(const std::string& control, int index, const std::string& caption) override;
    void setControlVisible(const std::string& control, int index, bool visible) override;
    void setControlWidth(const std::string& control, int index, int twips) override;
    void setFrameCaption(const std::string& caption) override;
    void clearFirstUseLines() override;
    void setFirstUseColor(unsigned color) override;
    void printFirstUseLine(const std::string& line) override;
    void clearOpenPicture() override;
    void showWelcomePanel() override;
    void showLanguageDialog() override;
    void endProgram() override;

    // Controls, named as the program names them.
    PictureBox* MainMessage;
    QLabel* WelcomeOneLineLabel;
    QLabel* PictureBig;
    PictureBox* firsttimeuser;
    std::array<QPushButton*, 7> Command3D{};
    QLabel* Label23;
    QWidget* mainpanel;
    QLabel* NamesPanel;
    std::array<QLabel*, 20> StatLabel{};
    std::array<QLabel*, 10> Actual{};
    QWidget* AboutPanel;
    QWidget* OpenPanel;
    PictureBox* Openpic;
    QPushButton* printformCMD;
    QPushButton* CloseCMD;
    QPushButton* YesCMD;
    QPushButton* NoCMD;
    QWidget* OpenPanelX;
    QPushButton* CreateCMD;
    QWidget* Panel3D1;
    QWidget* PanelBottom;
    QWidget* Picture4;
    QLabel* PanelNumNames;
    QLabel* PanelNumMarrs;
    QLabel* PanelPath;
    QLabel* PathPanel;
    QLabel* recoveryLBL;
    QLabel* RecoveryLBL2;
    QPushButton* Command1;
    QPushButton* Command6;
    QPushButton* Command8;
    QPushButton* Command9;
    QPushButton* Command10;
    QTimer* Timer1;
    QTimer* Timer2;

    void Form_Activate();
    void Form_Resize();
    void Form_Unload();
    void NamesPanel_Click();
    void HideShortcutButtons();
    void ShowShortcutButtons();
    void Form_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void CloseStat_Click();
    void MainMessage_DblClick();
    void PictureBig_DblClick();
    void Timer1_Timer();
    void Timer2_Timer();
    void Command1_Click();
    void exitMNU_Click();
    void Fixpath_Click(int index);
    void printersetup_Click();

    // The commands that show another window (window_commands.h): the codes of
    // the row, then the window.
    QPushButton* Command5;
    void runCommand(const WindowCommand& command);
    // 1 while the ancestor chart command runs, 2 while the Edit command starts; 0 free.
    int16_t MenuBusy = 0;

    // Start-up, help and timers
    QLabel* Picture1;
    QLabel* Label9;
    QTimer* Timer3;
    void Form_Load();
    // True once the start-up ended the program (a second copy, no language file).
    bool programEnded() const { return programEnded_; }
    void placeStartPanels();
    void placeStatisticsPanels();
    void Editmnu_Click();
    void tablecontents_Click();
    void info_Click();
    void Timer3_Timer();

    // Open database panel, creating a data folder and the list of databases
    QListWidget* Dir1;
    QLineEdit* NewDirTXT;
    QPushButton* Command2;
    QPushButton* OkOpenCMD;
    QLabel* Label11;
    QLabel* Label13;
    QLabel* Label20;
    QComboBox* Combo1;
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* EditList;
    PictureBox* NoKWPATHfile;
    QLabel* Label1;
    QLabel* Label12;
    // The help topic F1 opens for what the main window shows.
    int HelpContextID = MainHelpContext;
    // The folder OpenOrCreateDir opens when the user declines to create a missing one.
    std::string FallbackPath;
    void OpenStartDatabase();
    void openfile_Click();
    void PathPanel_DblClick();
    void Dir1_GotFocus();
    void NewDirTXT_GotFocus();
    void NewDirTXT_LostFocus();
    void OkOpenCMD_Click();
    void Command2_Click();
    void OpenOrCreateDir();
    void CreateCMD_Click();
    void openlistdatabase_Click();
    void Command3_Click();
    void Combo1_DblClick();
    void Command4_Click();
    void EditList_Click();
    // The folder highlighted in Dir1, with a trailing separator; empty when none is.
    std::string Dir1Path() const;
    void setDir1Path(const std::string& folder);

    // About box, contact panel, shortcut buttons and the error-screen test
    QLabel* VersionLabel;
    QLabel* info;
    QPushButton* AboutOKcmd;
    QPushButton* Command11;
    QPushButton* Command12;
    QPushButton* Command13;
    QPushButton* Command14;
    QPushButton* Command15;
    QLabel* Label21;
    QLabel* Label22;
    QFrame* Line2;
    QPushButton* Command18;
    // The program folder with a trailing separator, stored when the about box opens.
    std::string ExeFolder;
    void aboutkw_Click();
    void AboutOKcmd_Click();
    void Techsupp_Click();
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Command14_Click();
    void Command15_Click();
    void NoCMD_Click();
    void Command3D_Click(int index);
    // Enables each shortcut button whose command's window exists.
    void EnableShortcutButtons();
    void Command18_Click();

    // Database statistics
    // The dates the database files were last written, by the item of their count in Actual.
    std::array<QLabel*, 10> dateofFile{};
    // The number a repair of the person file is re-creating.
    QLabel* Label17;
    void statistics_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A resize is handled from the event loop, never inside the resize event:
    // the handler lets events run, which must not happen while Qt shows or
    // lays out the window.
    QueuedStep resizeStep_{this, [this] { Form_Resize(); }};
    using Key = std::pair<std::string, int>;

    void buildMenus();
    void buildPanels();
    void buildOpenPanel();
    void buildStatisticsPanel();
    void placeStatisticsRows();
    void placeStatisticsControls();
    void connectStatistics();
    void buildBottomPanel();
    void buildButtons();
    void connectControls();
    void connectHelpCommands();
    void connectCommands();
    void connectWindowCommands();
    // The steps of a command row; `step` runs each step under the row's error handling.
    void performCommand(const WindowCommand& command, const std::function<void(const std::function<void()>&)>& step);
    void setCommandCodes(const WindowCommand& command);
    void showCommandWindow(const WindowCommand& command);
    // True when no other child of the frame is the active one.
    bool isActiveChild() const;
    void switchDatabase(const WindowCommand& command);
    void refuseSecondAncestorChart();
    // The current caption of a menu item or button, in the user's language, "&" included.
    std::string itemCaption(const std::string& item) const;
    // Start-up
    void buildStartControls();
    void connectStartControls();
    void placeBottomPanel(double width);
    double clientHeight() const;
    bool programEnded_ = false;
    std::unique_ptr<QLockFile> instanceLock_; // held while this copy runs
    // Open database panel and list of databases
    void buildOpenPanelX();
    void buildListPanel();
    void connectOpenPanel();
    // Lists the folder in Dir1: its parent, itself (highlighted) and its sub-folders.
    void listFolders(const std::filesystem::path& folder);
    // Controls that a later step places, or that never show, start at the size
    // Qt gives a child it never sized.
    static constexpr TwipsRect UnplacedRect{0, 0, 100 * TwipsPerPixel, 30 * TwipsPerPixel};
    // Makes a control of the kit and registers it under its name.
    template <class Control>
    Control* newControl(const char* name, QWidget* parent, std::string_view caption, const TwipsRect& rect,
                        ControlFlags flags = ControlFlags::None)
    {
        auto* control = NewControl<Control>(parent, caption, rect, flags);
        addControl(name, -1, control);
        return control;
    }
    // About box and contact panel
    void buildAboutControls();
    void connectAboutCommands();
    void drawContactTable();
    void setFrameSize(const char* item, const char* handler);
    void addControl(const std::string& name, int index, QWidget* widget);
    QLabel* figureLabel(FigureLabel label, int index) const;
    int centredLeft(const QWidget* widget, const QWidget* within) const;

    QMenuBar* menuBar_;
    std::map<Key, QAction*> menuItems_;
    std::map<Key, QWidget*> controls_;
    std::optional<BusyCursor> busyPointer_;
};

// The frame size, in twips, that a window-size item of the Help menu sets on
// a screen of that size; nullopt when the screen is too small for it.
std::optional<std::pair<double, double>> FrameSizeFor(const std::string& item, double screenWidth,
                                                      double screenHeight);

// A database without people and with at most one family: the main window
// then shows the hints for a first-time user in place of the shortcut buttons.
bool IsNewDatabase();

// Forgets what belongs to the database being left: the person count of its
// last backup and the last citation entered.
void ForgetDatabaseState();

// The open sequence of a data folder: opens the database of DataPath as it
// stands, rebuilds its recovery file, reads its options and settles WorkPath.
void OpenDataFolder();

// Before another database is opened: closes, in the frame's close order, every
// window that works on the open database. False when one refuses to close; it
// stays open and the open database must stay open too.
bool CloseDatabaseWindows();

// Creates the main window as a child of the frame; its Form_Load shows it.
KWMain* AddMainWindow(MDIForm1& frame);

// The menu items present with their captions but disabled, because the
// window or command they open is not part of the program yet.
bool IsMenuItemPending(const std::string& name);

// The person the Edit command starts on, into CurrentPerson, by the start-person
// option: the first or last person by number, the stored start person, or
// person 1; a start person who does not exist gives way to the first person.
void ChooseEditStartPerson();

} // namespace kw
