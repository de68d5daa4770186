#pragma once
// What the record layer asks of the main window, without knowing the window.
//
// Opening a database resets and fills the main window, the next free numbers
// fill its database figures, and the recovery file's build shows its progress
// there. The main window implements this interface and installs itself; when
// no view is installed (module tests, tools without windows) these effects are
// skipped.

#include <filesystem>
#include <string>

namespace kw {

// The labels of the database figures.
enum class FigureLabel {
    NamesPanel,    // highest person number
    PanelNumNames, // number of persons
    PanelNumMarrs, // number of marriages
    PanelPath,     // the data folder
    PathPanel,     // the data folder
    StatLabel,     // array: highest numbers of the other files
    Actual,        // array: record counts
};

class MainWindowView {
public:
    virtual ~MainWindowView() = default;

    // ---- Opening a database ----
    // Clears Openpic, hides printformCMD and CloseCMD, centres OpenPanel
    // (minus 200 twips), hides YesCMD and NoCMD and shows OpenPanel.
    virtual void resetForOpening() = 0;
    // The vertical print position of Openpic, in twips.
    virtual void setOpenPictureCurrentY(int twips) = 0;
    // Prints one line on Openpic.
    virtual void printOnOpenPicture(const std::string& line) = 0;
    virtual void setCaption(const std::string& caption) = 0;
    // Presses Command1: the File, Open database action.
    virtual void pressCommand1() = 0;
    // Timer1 hides OpenPanel when it fires.
    virtual void enableTimer1() = 0;
    virtual void hideOpenPanelX() = 0;
    // Loads the picture into PictureBig, centres it on the frame window (minus
    // 200 twips), hides MainMessage, shows WelcomeOneLineLabel and PictureBig.
    virtual void showWelcomePicture(const std::filesystem::path& picture) = 0;
    // Hides PictureBig and WelcomeOneLineLabel and shows MainMessage.
    virtual void showMessagePanel() = 0;

    // ---- Database figures ----
    // The caption of a figure label; index is the item of StatLabel and Actual, 0 for the single labels.
    virtual void setFigureCaption(FigureLabel label, int index, const std::string& caption) = 0;

    // ---- Building the recovery file ----
    // Shows or hides recoveryLBL and RecoveryLBL2 together.
    virtual void setRecoveryLabelsVisible(bool visible) = 0;
    // Shows or hides recoveryLBL alone.
    virtual void setRecoveryLabelVisible(bool visible) = 0;
    virtual void setRecoveryLabelCaption(const std::string& caption) = 0;
    // The hourglass mouse pointer while a long step runs.
    virtual void setBusyPointer(bool busy) = 0;

    // ---- Texts of the chosen language ----
    // Controls are named as the main window names them; `index` is the item of
    // a control array, -1 for a single control or menu item.
    virtual void setControlCaption(const std::string& control, int index, const std::string& caption) = 0;
    virtual void setControlVisible(const std::string& control, int index, bool visible) = 0;
    virtual void setControlWidth(const std::string& control, int index, int twips) = 0;
    // The title of the frame window MDIForm1.
    virtual void setFrameCaption(const std::string& caption) = 0;
    // The first-use hints in the picture box firsttimeuser: cleared, its text
    // colour (0x00BBGGRR) and one printed line.
    virtual void clearFirstUseLines() = 0;
    virtual void setFirstUseColor(unsigned color) = 0;
    virtual void printFirstUseLine(const std::string& line) = 0;

    // ---- Change of language ----
    // Clears the picture box Openpic.
    virtual void clearOpenPicture() = 0;
    // Fills the welcome panel anew with the texts of the language now loaded.
    virtual void showWelcomePanel() = 0;
    // Shows the language dialog LangForm modally; when it closes, LanguageFile
    // holds the chosen file's name, unchanged when the user cancelled.
    virtual void showLanguageDialog() = 0;

    // ---- Repairing attachment paths ----
    // Shows the file finder WhereIs modally: it looks for the file named in
    // WorkTexts slot 1 (with those of slots 2 and 3) and leaves the folder the
    // user picked in ReturnText, "" when none. A main window without the
    // finder picks nothing.
    virtual void showWhereIs() {}
    // Shows the global change window GlobalForm (modeless); with ReportKind
    // "whereisTEXT", "whereisPIX" or "whereisMEDIA" it replaces WorkTexts slot
    // 51 by slot 60 in the stored file names of that kind.
    virtual void showGlobalForm() {}

    // ---- Ending the program ----
    // Closes the frame window, which ends the program.
    virtual void endProgram() = 0;
};

// The installed main window; nullptr when none is.
MainWindowView* mainWindowView();
void setMainWindowView(MainWindowView* view);

// Applies an effect to the main window when one is installed; module tests
// run without one.
template <typename Effect>
void OnMainWindow(Effect effect)
{
    if (MainWindowView* view = mainWindowView())
        effect(*view);
}

// Ends the program at once: through the main window when one is installed,
// otherwise by leaving the event loop.
void EndProgram();

} // namespace kw
