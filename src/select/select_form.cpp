#include "select/select_form.h"

#include "common/ctrl_keys.h"
#include "common/error_trap.h"
#include "common/event_names.h"
#include "common/globals.h"
#include "common/language_file.h"
#include "common/messages.h"
#include "common/options.h"
#include "platform/codepage.h"
#include "platform/control_kit.h"
#include "platform/geometry.h"
#include "platform/main_window_geometry.h"
#include "platform/picture_box.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "platform/window_registry.h"
#include "record/access_state.h"
#include "record/person_records.h"
#include "select/select_form_lines.h"
#include "select/select_person_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

namespace kw {

namespace {

constexpr const char* SELECTF = "SELECTF";
constexpr const char* WindowName = "SelectF";

constexpr int CaptionLine = 866;
constexpr int FindLine = 867;
constexpr int CancelLine = 868;
constexpr int SelectLine = 869;
constexpr int NameLabelLine = 870;
constexpr int ContinuationLine = 871;
constexpr int InstructionLine1 = 873;
constexpr int InstructionLine2 = 874;
constexpr int NewNameLabelLine = 875;
constexpr int CancelNewLine = 876;
constexpr int NewNameLine1 = 877;
constexpr int NewNameLine2 = 878;
constexpr int WitnessLine3 = 883;
constexpr int OrderCaptionLine = 2349;

constexpr int ModeNewName = -2;
constexpr int ModeWitness = -3;

constexpr int SeparatorMessageCount = 27;
// Where the options panel stands; Options puts it back there each time it shows it.
constexpr TwipsRect OptionsPanelRect{900, 200, 8540, 7320};

const std::string CR = "\r";

} // namespace

// ---- Construction ----------------------------------------------------------------------

SelectF::SelectF() : LineNumbers(MaxListLines, 0)
{
    windows().add(WindowName, this);
    createControls();
    createOptionsPanel();
    connectEvents();
    Form_Load();
}

SelectF::~SelectF() = default;

void SelectF::createControls()
{
    PlaceControl(this, "Select Person", {0, 0, 9612, 8112});
    CreateControls(this, {
                             {Label3, "&Name or number:", {240, 350, 2475, 270}},
                             {NameTXT, "", {2760, 290, 5075, 360}},
                             {SearchCMD, "&Find", {8030, 200, 1200, 525}},
                             {Label1, "", {240, 740, 8635, 895}},
                             {AlsoAlt, "Also search alternate names (click Options to save this setting)",
                              {240, 1600, 8400, 330}},
                             {Label2, "*", {60, 1630, 150, 300}, ControlFlags::Hidden},
                             {SelectCMD, "&Select", {8030, 1880, 1200, 525}},
                             {List1, "", {240, 2040, 7565, 1488}},
                             {List2, "", {360, 2020, 7565, 1488}, ControlFlags::Hidden},
                             {CancelCMD, "Cancel / New", {8030, 2540, 1200, 525}},
                             {Cancel2CMD, "&Cancel", {8030, 3200, 1200, 525}},
                         });
    Label5 = NewControl<PlainLabel>(this, " ", {300, 3600, 3930, 255});
    Label3->setBuddy(NameTXT);
    Label1->setStyleSheet(QStringLiteral("color: blue"));
    List2->setSortingEnabled(true);
    for (int i = 1; i <= 5; ++i)
        GroupCMD[i] = NewControl<QPushButton>(this, "Flag " + std::to_string(i),
                                              {240.0 + 960 * (i - 1), 3875, 900, 300}, ControlFlags::Hidden);
    NamePanel = NewControl<QWidget>(this, "", {240, 4230, 7595, 3235});
    Person[0] = NewControl<PictureBox>(NamePanel, "", {30, 30, 7475, 3165});
    Command2 = NewControl<QPushButton>(this, "Options", {8030, 5280, 1200, 525});
}

void SelectF::createOptionsPanel()
{
    OptionsEvents = NewControl<QWidget>(this, "", OptionsPanelRect, ControlFlags::Hidden);
    OptionsEvents->setAutoFillBackground(true);
    Label4 = NewControl<QLabel>(OptionsEvents, "When searching for matching names, show these events.",
                                {120, 120, 4575, 735}, ControlFlags::WordWrap);
    for (int i = 0; i < 6; ++i)
        ComboEvent[i] = NewControl<QComboBox>(OptionsEvents, "", {240, 960.0 + 480 * i, 2895, 315});
    CreateControls(OptionsEvents,
                   {
                       {AlsoAltNamesCHK, "Also search alternate names F3 ", {240, 3720, 8025, 495}},
                       {AlsoAltAddingNewchk, "Also search alternate names adding new ", {240, 4245, 8025, 495}},
                       {ShowMotherRightCHK, "Show mother name to the right of father name ", {240, 4755, 8025, 495}},
                       {OrderCHK, "Make the Select Person list show in birth year order  ", {240, 5250, 8025, 555}},
                       {AlsoLegalNameCHK, "Also search legal name change", {7200, 4440, 8025, 495},
                        ControlFlags::Hidden},
                       {Command3, "Restore Defaults", {240, 6120, 2775, 375}},
                       {Command1, "Close", {5400, 6120, 1335, 375}},
                   });
    AlsoAltAddingNewchk->setToolTip(
        QStringLiteral("This option might slow down the adding of new people if your database is very large."));
}

void SelectF::connectEvents()
{
    connect(SearchCMD, &QPushButton::clicked, this, &SelectF::SearchCMD_Click);
    connect(SelectCMD, &QPushButton::clicked, this, &SelectF::SelectCMD_Click);
    connect(CancelCMD, &QPushButton::clicked, this, &SelectF::CancelCMD_Click);
    connect(Cancel2CMD, &QPushButton::clicked, this, &SelectF::Cancel2CMD_Click);
    connect(Command1, &QPushButton::clicked, this, &SelectF::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &SelectF::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &SelectF::Command3_Click);
    for (int i = 1; i <= 5; ++i)
        connect(GroupCMD[i], &QPushButton::clicked, this, [this, i] { GroupCMD_Click(i); });
    connect(List1, &QListWidget::currentRowChanged, this, &SelectF::List1_Click);
    connect(List2, &QListWidget::currentRowChanged, this, &SelectF::List2_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &SelectF::List1_DblClick);
    connect(List2, &QListWidget::itemDoubleClicked, this, &SelectF::List2_DblClick);
    connect(AlsoAlt, &QCheckBox::toggled, this, &SelectF::AlsoAlt_Click);
    connect(AlsoAltNamesCHK, &QCheckBox::toggled, this, &SelectF::AlsoAltNamesCHK_Click);
    connect(AlsoAltAddingNewchk, &QCheckBox::toggled, this, &SelectF::AlsoAltAddingNewchk_Click);
    connect(ShowMotherRightCHK, &QCheckBox::toggled, this, &SelectF::ShowMotherRightCHK_Click);
    connect(OrderCHK, &QCheckBox::toggled, this, &SelectF::OrderCHK_Click);
    for (QWidget* w : {static_cast<QWidget*>(NameTXT), static_cast<QWidget*>(List1), static_cast<QWidget*>(List2)})
        w->installEventFilter(this);
}

// ---- Load ------------------------------------------------------------------------------

void SelectF::Form_Load()
{
    ProcTrace trace("+Form_Load", SELECTF, ProcTrace::WithHandler);
    RunTrapped(trace, [&] {
        applyScreenFont();
        AbortFlag = 0;
        ListLimit = LargeSelectList == 1 ? 4000 : 1000;
        placeWindow();
        loadOptionChecks();
        loadCaptions();
        if (LanguageLoaded == 1)
            readLanguageBlock();
        placeNameBox();
    });
}

void SelectF::applyScreenFont()
{
    if (UseScreenFont != 1)
        return;
    for (QWidget* w : {static_cast<QWidget*>(NameTXT), static_cast<QWidget*>(List1)}) {
        QFont f = w->font();
        f.setFamily(toQt(ScreenFontName));
        w->setFont(f);
    }
    Person[0]->setFontName(ScreenFontName);
}

void SelectF::setCheck(QCheckBox* box, bool checked)
{
    // A check box set from code runs its click handler, as a user's click does.
    box->setChecked(checked);
}

void SelectF::loadOptionChecks()
{
    const int16_t stored = AltNameSearch;
    setCheck(AlsoAltNamesCHK, stored == 1 || stored == 2);
    setCheck(AlsoAlt, stored == 1 || stored == 2);
    setCheck(AlsoLegalNameCHK, stored == 1);
    AltNameSearch = stored == 1 || stored == 2 ? stored : 0;
    setCheck(AlsoAltAddingNewchk, AltNamesWhenAdding == 1);
    setCheck(ShowMotherRightCHK, MotherOnOwnLine == 0);
    setCheck(OrderCHK, BirthOrder == 1);
}

void SelectF::loadCaptions()
{
    SetCaption(AlsoAlt, MSG[690]);
    if (Left(MSG[6720], SeparatorMessageCount) != "Also search alternate names") {
        SetCaption(AlsoAltNamesCHK, MSG[6720] + " " + MSG[6721]);
        SetCaption(AlsoAltAddingNewchk, MSG[6722] + " " + MSG[6723]);
    } else {
        SetCaption(AlsoAltNamesCHK, MSG[689] + " (using F3 Find from Edit or names for reports)");
        SetCaption(AlsoAltAddingNewchk, MSG[689] + " (when adding a new name from Edit and no regular names match.)");
    }
    AlsoAltAddingNewchk->setToolTip(toQt(MSG[6724] + " " + MSG[6725]));
    SetCaption(ShowMotherRightCHK, MSG[6278]);
}

void SelectF::readLanguageBlock()
{
    if (!LanguageFilePath())
        return;
    const std::optional<WindowBlock> block =
        ReadWindowBlock(LanguageBlockOf(WindowName), {BlockRules::Missing::Quiet, BlockRules::Damaged::Quiet});
    if (!block) {
        ui().beep();
        return;
    }
    for (std::size_t i = 0; i < WindowTexts.size() && i < block->lines.size(); ++i)
        WindowTexts[i] = block->lines[i];
    if (const auto order = ReadLanguageLines(OrderCaptionLine, OrderCaptionLine); order && !order->empty())
        SetCaption(OrderCHK, order->front());
    SetCaption(this, windowText(CaptionLine));
    SetCaption(SearchCMD, windowText(FindLine));
    SetCaption(SelectCMD, windowText(SelectLine));
    SetCaption(Command2, MSG[97]);
    if (MSG[97] == "Param\xe8tres")
        SetTwipsWidth(Command2, 1320);
    SetCaption(Command1, ShortWords[172]);
    SetCaption(Label4, MSG[98]);
    SetCaption(Command3, MSG[99]);
}

const std::string& SelectF::windowText(int line) const
{
    return WindowTexts.at(static_cast<std::size_t>(line - CaptionLine));
}

void SelectF::placeNameBox()
{
    const double left = TwipsLeft(Label3) + Label3->sizeHint().width() * TwipsPerPixel + 60;
    SetTwipsLeft(NameTXT, left);
    SetTwipsWidth(NameTXT, std::max(0.0, TwipsLeft(SearchCMD) - left - 180));
}

void SelectF::placeWindow()
{
    const QWidget* frame = windows().find("MDIForm1");
    const double frameLeft = frame != nullptr ? TwipsLeft(frame) : 0;
    const double frameTop = frame != nullptr ? TwipsTop(frame) : 0;
    SetTwipsTop(this, MainWindowGeometry().height > 8000 ? frameTop + 600 : frameTop);
    const double width = TwipsWidth(this);
    SetTwipsLeft(this, width < DialogLeft ? frameLeft + (DialogLeft - width) / 2 : frameLeft);
}

// ---- Activation ------------------------------------------------------------------------

void SelectF::Form_Activate()
{
    ProcTrace trace("+Form_Activate", SELECTF, ProcTrace::WithHandler);
    answered_ = false;
    RunTrapped(trace, [&] {
        if (SkipNextActivation == 1) {
            SkipNextActivation = 0;
            return;
        }
        ProgramLocation = 0;
        OpenedByFamilyEntry = SelectActivationMark == 3 ? 1 : 0;
        SelectActivationMark = 1;
        placeWindow();
        setModeCaptions();
        for (int i = 1; i <= 5; ++i)
            SetCaption(GroupCMD[i], MSG[874 + i]);
        placeNameBox();
        if (SelectResult == ModeNewName) {
            SetCaption(NameTXT, ReturnText);
            DoEvents(4);
            SearchCMD_Click();
            if (answered_)
                return;
        }
        showStartingLine();
        arrangeLists();
    });
}

void SelectF::setModeCaptions()
{
    if (SelectResult == ModeNewName) {
        SetCaption(Label3, windowText(NewNameLabelLine));
        SetCaption(CancelCMD, windowText(CancelNewLine));
        CancelCMD->setEnabled(true);
        SetCaption(Cancel2CMD, windowText(CancelLine));
        Cancel2CMD->show();
        Person[0]->Cls();
        SetCaption(Label1, windowText(NewNameLine1) + CR + windowText(NewNameLine2));
    } else if (SelectResult == ModeWitness) {
        SetCaption(Label3, windowText(NameLabelLine));
        SetCaption(CancelCMD, windowText(CancelNewLine));
        CancelCMD->setEnabled(false);
        SetCaption(Cancel2CMD, windowText(CancelLine));
        Cancel2CMD->show();
        NameTXT->clear();
        clearLists();
        ShownPerson = 0;
        Person[0]->Cls();
        NameTXT->setFocus();
        ReturnText.clear();
        const std::string third = windowText(WitnessLine3).empty()
                                      ? "If the name is not found, click New to add this person."
                                      : windowText(WitnessLine3);
        SetCaption(Label1, windowText(InstructionLine1) + CR + windowText(InstructionLine2) + CR + third);
    } else {
        SetCaption(Label3, windowText(NameLabelLine));
        SetCaption(CancelCMD, windowText(CancelLine));
        CancelCMD->setEnabled(true);
        Cancel2CMD->hide();
        SetCaption(Label1, windowText(InstructionLine1) + CR + windowText(InstructionLine2));
    }
    Label1->show();
}

void SelectF::showStartingLine()
{
    if (NameTXT->text().isEmpty()) {
        NameTXT->setFocus();
        return;
    }
    if (List1->count() > 0 && BirthOrder != 1) {
        if (List1->currentRow() < 0)
            List1->setCurrentRow(0);
        const int row = List1->currentRow();
        if (row >= 0 && row < LineCount && LineNumbers[static_cast<std::size_t>(row)] != ShownPerson) {
            ShownPerson = LineNumbers[static_cast<std::size_t>(row)];
            drawPerson(ShownPerson);
        }
        NameTXT->setFocus();
        List1->setCurrentRow(-1);
        return;
    }
    if (List2->count() > 0 && BirthOrder == 1) {
        if (List2->currentRow() < 0)
            List2->setCurrentRow(0);
        NameTXT->setFocus();
        List2->setCurrentRow(-1);
        return;
    }
    if (Val(fromQt(NameTXT->text())) > 0)
        NameTXT->setFocus();
}

void SelectF::arrangeLists()
{
    if (BirthOrder == 1) {
        SetTwipsTop(List2, TwipsTop(List1));
        SetTwipsLeft(List2, TwipsLeft(List1));
        List2->show();
        List2->raise();
    } else {
        List2->hide();
    }
}

void SelectF::Form_Deactivate()
{
    ProcTrace trace("+Form_Deactivate", SELECTF, ProcTrace::WithHandler);
    RunTrapped(trace, [&] {
        Label1->hide();
        if (OpenedByFamilyEntry == 1 && SelectResult > 0)
            SignalCode = 7;
        SelectActivationMark = 0;
    });
}

void SelectF::Form_Unload()
{
    AbortFlag = 877;
    if (SelectResult == 0)
        SelectResult = -1;
}

void SelectF::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    answered_ = true;
    event->accept();
    hide();
    deleteLater();
}

// ---- Answers ---------------------------------------------------------------------------

void SelectF::hideAnswered()
{
    answered_ = true;
    Form_Deactivate();
    hide();
}

void SelectF::SelectCMD_Click()
{
    ProcTrace trace("+SelectCMD_Click", SELECTF, ProcTrace::WithHandler);
    RunTrapped(trace, [&] {
        SelectResult = -1;
        if (const std::optional<int32_t> person = highlightedPerson(*listInUse()); person.value_or(0) != 0)
            SelectResult = *person;
        hideAnswered();
    });
}

void SelectF::List1_DblClick() { answerDoubleClick(*List1); }

void SelectF::List2_DblClick() { answerDoubleClick(*List2); }

// A double click selects the person of the line; the continuation line only beeps.
void SelectF::answerDoubleClick(const QListWidget& list)
{
    if (highlightedPerson(list) == 0)
        ui().beep();
    else
        SelectCMD_Click();
}

void SelectF::CancelCMD_Click()
{
    if (SelectResult == ModeWitness)
        ReturnText = fromQt(NameTXT->text());
    SelectResult = -1;
    hideAnswered();
    ShownPerson = 0;
}

void SelectF::Cancel2CMD_Click()
{
    if (SelectResult == ModeWitness)
        ReturnText.clear();
    SelectResult = 0;
    hideAnswered();
    ShownPerson = 0;
}

void SelectF::reject()
{
    // Esc answers with CancelCMD, except while adding a witness, where it does nothing.
    if (SelectResult == ModeWitness || !CancelCMD->isEnabled())
        return;
    CancelCMD_Click();
}

// ---- Keys ------------------------------------------------------------------------------

bool SelectF::Form_KeyDown(int key, Qt::KeyboardModifiers shift)
{
    const bool ctrlShift = (shift & Qt::ControlModifier) && (shift & Qt::ShiftModifier);
    const bool macroKey = (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
    if (!ctrlShift || !macroKey)
        return false;
    MacroKeyCode = static_cast<int16_t>(key);
    ReturnText.clear();
    GetCtrlKeyText();
    DoEvents();
    if (!ReturnText.empty()) {
        if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget()); box != nullptr && box->window() == this)
            box->insert(toQt(ReturnText));
        else if (NameTXT->hasFocus() || QApplication::focusWidget() == nullptr)
            NameTXT->insert(toQt(ReturnText));
    }
    return true;
}

bool SelectF::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (Form_KeyDown(key->key(), key->modifiers()))
            return true;
    } else if (event->type() == QEvent::FocusIn) {
        if (watched == NameTXT)
            NameTXT_GotFocus();
        else if (watched == List1)
            List1_GotFocus();
        else if (watched == List2)
            List2_GotFocus();
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Lists -----------------------------------------------------------------------------

QListWidget* SelectF::listInUse() const { return BirthOrder == 1 ? List2 : List1; }

void SelectF::drawPerson(int32_t person)
{
    DisplayForm();
    xcode = person;
    DisplayPerson();
}

void SelectF::List1_Click()
{
    ProcTrace trace("+List1_Click", SELECTF, ProcTrace::WithHandler);
    RunTrapped(trace, [&] {
        if (const std::optional<int32_t> person = highlightedPerson(*List1))
            showLinePerson(*person);
    });
}

void SelectF::List2_Click()
{
    const std::optional<int32_t> person = highlightedPerson(*List2);
    if (!person)
        return;
    if (*person != 0)
        ReturnText = fromQt(List2->currentItem()->text());
    showLinePerson(*person);
}

std::optional<int32_t> SelectF::highlightedPerson(const QListWidget& list) const
{
    const int row = list.currentRow();
    if (row < 0)
        return std::nullopt;
    if (&list == List1)
        return row < LineCount ? LineNumbers[static_cast<std::size_t>(row)] : 0;
    const QListWidgetItem& item = *list.item(row);
    return IsPersonLine(item) ? LinePerson(item) : 0;
}

void SelectF::showLinePerson(int32_t person)
{
    if (person == 0) {
        nextPage();
        return;
    }
    xcode = person;
    if (xcode != ShownPerson) {
        ShownPerson = xcode;
        drawPerson(ShownPerson);
    }
}

void SelectF::nextPage()
{
    LineCount = 0;
    clearLists();
    DisplayForm();
    xcode = continueFrom_;
    ReadCode();
    CallPersonFile(B_GET_POSITION);
    if (BtrStatus != 0) {
        ui().msgBox("get position stat=" + Str(BtrStatus));
        return;
    }
    ContinueFill();
}

void SelectF::clearLists()
{
    pendingLines_ = LineBatch();
    List1->clear();
    List2->clear();
}

void SelectF::clearListsAndPanel()
{
    clearLists();
    ShownPerson = 0;
    Person[0]->Cls();
}

void SelectF::List1_GotFocus()
{
    SearchCMD->setEnabled(false);
    SearchCMD->setDefault(false);
    SelectCMD->setEnabled(true);
    SelectCMD->setDefault(true);
}

void SelectF::List2_GotFocus() { List1_GotFocus(); }

void SelectF::focusSearch()
{
    SearchCMD->setEnabled(true);
    SearchCMD->setDefault(true);
    SelectCMD->setEnabled(false);
    SelectCMD->setDefault(false);
    if (KeepNameCaret != 1)
        NameTXT->selectAll();
    KeepNameCaret = 0;
}

void SelectF::NameTXT_GotFocus()
{
    ProcTrace trace("+NameTXT_GotFocus", SELECTF, ProcTrace::WithHandler);
    RunTrapped(trace, [&] { focusSearch(); });
}

void SelectF::EndListFill()
{
    flushLines();
    if (AbortFlag != 0)
        return;
    if (BirthOrder == 1) {
        if (List2->count() > 0)
            List2->setCurrentRow(0);
        if (batchFull_)
            AddContinuationLine(*List2, "*" + windowText(ContinuationLine));
        DoEvents();
        List2->show();
        DoEvents();
        if (!List2->isVisibleTo(this)) {
            ui().beep();
            return;
        }
        List2->setFocus();
    } else {
        if (List1->count() > 0)
            List1->setCurrentRow(0);
        if (batchFull_)
            AddContinuationLine(*List1, windowText(ContinuationLine));
        List1->setFocus();
    }
    SetCaption(Label5, Str(LineCount) + " " + ShortWords[155]);
}

void SelectF::EndMaskListFill()
{
    flushLines();
    QListWidget* list = listInUse();
    if (list->count() == 0) {
        ui().msgBox(windowText(881));
        return;
    }
    list->setCurrentRow(0);
    if (batchFull_)
        AddContinuationLine(*list, (BirthOrder == 1 ? "*" : "") + windowText(ContinuationLine));
    list->setFocus();
}

// ---- Options ---------------------------------------------------------------------------

void SelectF::AlsoAltNamesCHK_Click()
{
    const bool on = AlsoAltNamesCHK->isChecked();
    AltNameSearch = on ? 1 : 0;
    setCheck(AlsoAlt, on);
    setCheck(AlsoLegalNameCHK, on);
}

void SelectF::AlsoAlt_Click()
{
    const bool on = AlsoAlt->isChecked();
    AltNameSearch = on ? 1 : 0;
    setCheck(AlsoAltNamesCHK, on);
    setCheck(AlsoLegalNameCHK, on);
    focusSearch();
}

void SelectF::AlsoAltAddingNewchk_Click() { AltNamesWhenAdding = AlsoAltAddingNewchk->isChecked() ? 1 : 0; }

void SelectF::ShowMotherRightCHK_Click() { MotherOnOwnLine = ShowMotherRightCHK->isChecked() ? 0 : 1; }

void SelectF::OrderCHK_Click() { BirthOrder = OrderCHK->isChecked() ? 1 : 0; }

void SelectF::Command1_Click()
{
    for (int r = 0; r < 6; ++r) {
        ReturnText = fromQt(ComboEvent[r]->currentText());
        SelectPanelEvents[r] = 0;
        if (Trim(ReturnText).empty())
            continue;
        for (int j = 1; j <= 600; ++j) {
            if (EventName[static_cast<std::size_t>(j)] == ReturnText) {
                SelectPanelEvents[r] = static_cast<int16_t>(j);
                break;
            }
        }
    }
    if (AlsoAltNamesCHK->isChecked())
        AltNameSearch = AlsoLegalNameCHK->isChecked() ? 1 : 2;
    else
        AltNameSearch = 0;
    SaveOptions();
    OptionsEvents->hide();
    DisplayForm();
    if (ShownPerson != 0) {
        xcode = ShownPerson;
        DisplayPerson();
    }
    if (BirthOrder != BirthOrderAtOptions) {
        DoEvents();
        arrangeLists();
        DoEvents(2);
        NameTXT->setFocus();
        DoEvents();
        SearchCMD_Click();
        DoEvents();
    }
}

void SelectF::Command2_Click()
{
    for (int r = 0; r < 6; ++r) {
        QComboBox* combo = ComboEvent[r];
        const QSignalBlocker blocker(combo);
        combo->clear();
        for (int j = 1; j <= 600; ++j) {
            const std::string& name = EventName[static_cast<std::size_t>(j)];
            if (name.empty() || name == EventDivider)
                continue;
            combo->addItem(toQt(name));
            if (j == SelectPanelEvents[r])
                combo->setCurrentIndex(combo->count() - 1);
        }
        combo->addItem(QString());
        if (SelectPanelEvents[r] < 1)
            combo->setCurrentIndex(combo->count() - 1);
    }
    BirthOrderAtOptions = BirthOrder;
    PlaceControl(OptionsEvents, "", OptionsPanelRect);
    OptionsEvents->show();
    OptionsEvents->raise();
}

void SelectF::Command3_Click()
{
    SelectPanelEvents = {Born, Baptized, Christened, Died, Buried, RefNumberFact};
    setCheck(AlsoAltAddingNewchk, false);
    Command2_Click();
}

void SelectF::GroupCMD_Click(int)
{
    ui().msgBox(MSG[979]);
}

// ---- Showing ---------------------------------------------------------------------------

void ShowSelectF()
{
    QPointer<SelectF> window = static_cast<SelectF*>(windows().find(WindowName));
    if (window.isNull())
        window = new SelectF;
    window->Form_Activate();
    if (!window.isNull() && !window->answered())
        ui().showModal(*window);
    DoEvents();
}

} // namespace kw
