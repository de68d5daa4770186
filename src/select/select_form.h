#pragma once
// The person selection window: the modal name list through which other
// windows let the user pick one person of the open database.
//
// Callers talk to it through globals: they put a mode into SelectResult (and
// in mode -2 the typed name into ReturnText), call ShowSelectF, and read the
// answer from SelectResult (in mode -3 also ReturnText):
//
//   mode  any value but -2, -3: normal; -2: a name typed for a new person may
//         already exist; -3: adding a witness
//   answer n > 0 the chosen person; -1 Cancel (in modes -2 and -3: add the
//         typed name as a new person); 0 the second Cancel of modes -2 and
//         -3; -22 a blank group-sheet form was asked for
//
// The window is loaded once and then only hidden and shown again, so the
// typed text, the lists and the options survive between requests; windows
// that make the list stale unload it through the window registry ("SelectF").
//
// The window's code is split by concern: select_form.cpp (life cycle, answers,
// keys, list and option controls), select_search.cpp (the dispatcher and the
// searches), select_fill.cpp (list lines, fills and alternate names) and
// select_details.cpp (the details panel).

#include "select/select_form_lines.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace kw {

class PictureBox;

// The caller's own width in twips; the window centres itself over it.
inline int32_t DialogLeft = 0;
// 3 set by the family data-entry screen before it shows the window, 1 while
// the window is active, 0 after it deactivated.
inline int16_t SelectActivationMark = 0;
// Nonzero stops the list fills: 0 when the window loads, 877 when it unloads,
// 999 set by the edit screen after a cancelled new-person check.
inline int16_t AbortFlag = 0;

// Shows the selection window modal for the mode in SelectResult, creating and
// loading it first when it is not loaded, and lets pending events run once
// afterwards. The answer is in SelectResult.
void ShowSelectF();

class SelectF : public QDialog {
    Q_OBJECT
public:
    SelectF();
    ~SelectF() override;

    // ---- Life cycle and answers ----
    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    void Form_Unload();
    void SelectCMD_Click();
    void CancelCMD_Click();
    void Cancel2CMD_Click();
    void List1_DblClick();
    void List2_DblClick();
    // Key presses reach the window before the focused control; true when the key was used.
    bool Form_KeyDown(int key, Qt::KeyboardModifiers shift);

    // ---- Lists and options ----
    void List1_Click();
    void List2_Click();
    void List1_GotFocus();
    void List2_GotFocus();
    void NameTXT_GotFocus();
    void AlsoAlt_Click();
    void AlsoAltNamesCHK_Click();
    void AlsoAltAddingNewchk_Click();
    void ShowMotherRightCHK_Click();
    void OrderCHK_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void GroupCMD_Click(int index);
    void EndListFill();
    void EndMaskListFill();

    // ---- Searches ----
    void SearchCMD_Click();
    void SearchREF();
    void SearchQQ();
    void SearchFirstLast();
    void SearchFirstLastLong();
    void SearchOlwen();
    void SearchOlwenLong();
    void SearchOlwenMask();
    void SearchOlwenMaskLong();
    void SearchTolland();
    void SearchTollandLong();
    void SearchTollandMask();
    void SearchTollandMaskLong();
    void SearchLastMaskOnly();
    void SearchLastMaskOnlyLong();

    // ---- Fills ----
    void FillREF();
    void FillQQ();
    void FillFirstLast();
    void FillFirstLastLong();
    void FillOlwen();
    void FillOlwenLong();
    void FillTolland();
    void FillTollandLong();
    void FillOlwenMask();
    void FillOlwenMaskLong();
    void FillTollandMask();
    void FillTollandMaskLong();
    void FillLastMaskOnly();
    void FillLastMaskOnlyLong();
    void ContinueFill();
    void AddBirthOrderLine();
    void AddBirthOrderAltLine();
    void AltNamesOlwen();
    void AltNamesOlwenLong();
    void AltNamesTolland();
    void AltNamesTollandLong();
    void AltNamesFirstLast();
    void AltNamesFirstLastLong();
    void AltNamesMask();

    // ---- Details panel ----
    void DisplayForm();
    void DisplayPerson();

    // ---- Controls ----
    QLabel* Label3;
    QLineEdit* NameTXT;
    QPushButton* SearchCMD;
    QLabel* Label1;
    QCheckBox* AlsoAlt;
    QLabel* Label2;
    QPushButton* SelectCMD;
    QListWidget* List1;
    QListWidget* List2;
    QPushButton* CancelCMD;
    QPushButton* Cancel2CMD;
    QLabel* Label5;
    std::array<QPushButton*, 6> GroupCMD{}; // 1..5
    QWidget* NamePanel;
    std::array<PictureBox*, 1> Person{};
    QPushButton* Command2;
    // The options panel.
    QWidget* OptionsEvents;
    QLabel* Label4;
    std::array<QComboBox*, 6> ComboEvent{};
    QCheckBox* AlsoAltNamesCHK;
    QCheckBox* AlsoAltAddingNewchk;
    QCheckBox* ShowMotherRightCHK;
    QCheckBox* OrderCHK;
    QCheckBox* AlsoLegalNameCHK;
    QPushButton* Command3;
    QPushButton* Command1;

    // ---- State ----
    // Lines 866 to 883 of the language file: WindowTexts[line - 866].
    std::array<std::string, 18> WindowTexts;
    int32_t ShownPerson = 0;
    // Person of each line in the order the lines were added (for both lists).
    std::vector<int32_t> LineNumbers;
    int LineCount = 0;
    int ListLimit = 1000;
    int16_t SkipNextActivation = 0;
    int16_t KeepNameCaret = 0;
    int16_t OpenedByFamilyEntry = 0;
    int16_t BirthOrderAtOptions = 0;
    int16_t SearchKind = 0;
    std::string SearchText;
    int GivenLength = 1;
    std::array<int16_t, 21> MaskFlags{}; // 0..20
    int16_t MaskState = 0;
    int16_t SurnameInnerWildcard = 0;
    int16_t GivenInnerWildcard = 0;
    int16_t PanelIndex = 0;
    int PanelFontSize = 8;
    int MotherLabelWidth = 0;
    int DateHeadingWidth = 0;

    // The most lines a list holds: alternate names stop being added there.
    static constexpr int MaxListLines = 9006;

    // Text of window text `line` (866..883).
    const std::string& windowText(int line) const;
    // True while the window is being shown for a request and has not answered.
    bool answered() const { return answered_; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction.
    void createControls();
    void createOptionsPanel();
    void connectEvents();
    void applyScreenFont();
    void loadOptionChecks();
    void loadCaptions();
    void readLanguageBlock();
    void placeNameBox();
    void placeWindow();
    void setModeCaptions();
    void showStartingLine();
    void arrangeLists();
    // Hides the window with its answer given.
    void hideAnswered();
    void answerDoubleClick(const QListWidget& list);
    void clearListsAndPanel();
    void clearLists();
    void nextPage();
    void setCheck(QCheckBox* box, bool checked);
    void drawPerson(int32_t person);
    QListWidget* listInUse() const;
    // The person of a list's highlighted line: none without one, 0 for the
    // continuation line.
    std::optional<int32_t> highlightedPerson(const QListWidget& list) const;
    // Draws the person of a clicked line unless shown already; the
    // continuation line (0) loads the next page instead.
    void showLinePerson(int32_t person);
    void focusSearch();

    // Searches (select_search.cpp).
    void searchByNumber();
    void normaliseStars(std::string& key, int width);
    void dispatchNameSearch();
    int16_t positionPersonFile(int16_t key, const std::string& keyValue, int16_t op);
    void searchFrame(int16_t kind, int16_t key, const std::string& keyValue, int16_t op,
                     const std::function<void()>& onFound, const std::function<void()>& onNobody);
    void firstLine(void (SelectF::*fill)());
    void maskStart(int first, int last, const std::string& key, void (SelectF::*fill)());
    void listSearchNobody(void (SelectF::*altScan)(), bool mentionBothNames);
    void longSearchNobody(bool firstLast, bool surnameCheckFailed);
    void showSuggestion(bool firstLast);
    void nobodyFound();
    void maskNobody();

    // Fills (select_fill.cpp).
    using Condition = bool (SelectF::*)() const;
    void addPersonLine();
    void addAltLine();
    void recordLine(int32_t person);
    void plainFill(int16_t key, Condition listed, void (SelectF::*altScan)(), bool altsAfterFullBatch);
    void maskFill(int16_t key, char field, int first, int last, int stopFirst, int stopLast, void (SelectF::*prepare)());
    void maskTest(std::string_view field, const std::string& pattern, int first, int last, int stopFirst, int stopLast);
    bool shortKeyEquals() const;
    bool longKeyEquals() const;
    bool givenStartsShort() const;
    bool givenStartsLong() const;
    bool surnameStartsShort() const;
    bool surnameStartsLong() const;
    bool always() const;
    bool refEquals() const;
    void prepareOlwenMask();
    void prepareOlwenMaskLong();
    void prepareTollandMask();
    void prepareTollandMaskLong();
    void prepareLastMaskOnly();
    void prepareLastMaskOnlyLong();
    void altScan(bool (SelectF::*matches)(const std::string&));
    bool altOlwen(const std::string& text);
    bool altOlwenLong(const std::string& text);
    bool altTolland(const std::string& text);
    bool altTollandLong(const std::string& text);
    bool altFirstLast(const std::string& text);
    bool altFirstLastLong(const std::string& text);
    bool altMask(const std::string& text);
    std::string yearText();

    // Details (select_details.cpp).
    void printNameLine();
    void printEventRows();
    void printEventRow(int type);
    void printPersonEvent(int type);
    void printPersonFact(int type);
    void printNumberAndSex(int32_t person);
    void showFlagButtons();
    void printParents();
    void printMarriages(int32_t shown, const std::vector<std::string>& marriages, const std::string& sexCode);
    void printMarriageLine(int32_t shown, const std::string& sexCode);
    void completeMarriageDate();
    void FitNameToColumn(double limit);
    std::string marriageLabel() const;

    // Lines of List1 not yet handed to it.
    LineBatch pendingLines_;
    void flushLines();
    bool answered_ = false;
    // Where the next page continues: the last person line of the batch (not
    // an alternate-name line after it), and whether the batch was full with
    // more persons to read.
    int32_t continueFrom_ = 0;
    bool batchFull_ = false;
};

} // namespace kw
