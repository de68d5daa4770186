#include "dialogs/error_report_form.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/language_file.h"
#include "common/messages.h"
#include "platform/codepage.h"
#include "platform/control_kit.h"
#include "platform/geometry.h"
#include "platform/printer_device.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "platform/window_openers.h"
#include "platform/window_registry.h"
#include "record/access_state.h"

#include <QApplication>
#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>

#include <memory>

namespace kw {

namespace {

constexpr const char* FormName = ErrorReportWindow;
constexpr char CR = '\r';
constexpr const char* Mark = ">>";

// The window's block in the language file: separator line and last line.
constexpr int CloseCaptionWord = 172;

// "+" or "-" of an entry text ("-" shown as a blank), a tab, then the rest.
std::string ShownEntry(const std::string& entry)
{
    const std::string kind = Left(entry, 1);
    return (kind == "-" ? std::string(" ") : kind) + "\t" + Mid(entry, 2);
}

// Rows scroll one at a time, so the scroll position is the first visible row.
int FirstVisibleRow(const QListWidget& list) { return list.verticalScrollBar()->value(); }

void ScrollToRow(QListWidget& list, int row)
{
    if (QListWidgetItem* item = list.item(row))
        list.scrollToItem(item, QAbstractItemView::PositionAtTop);
}

double ScreenWidthTwips(const QWidget& window) { return PixelsToTwips(window.screen()->geometry().width()); }

double ScreenHeightTwips(const QWidget& window) { return PixelsToTwips(window.screen()->geometry().height()); }

void CentreVertically(QWidget& window)
{
    SetTwipsTop(&window, (ScreenHeightTwips(window) - TwipsHeight(&window)) / 2);
}

void CentreOnScreen(QWidget& window)
{
    SetTwipsLeft(&window, (ScreenWidthTwips(window) - TwipsWidth(&window)) / 2);
    CentreVertically(window);
}

std::string Caption(const QLabel& label) { return fromQt(label.text()); }

// ---- advice after the report ------------------------------------------------------

void Advise(const std::string& text) { ui().msgBox(text, vbOKOnly); }

std::string AtLocation() { return "happened at program location " + Str(ProgramLocation); }

std::string NameWas() { return std::string(1, CR) + "Name was: " + PersonRec.FullName().str(); }

void AdviseWordProcessorPath() { Advise(MSG[1203] + CR + MSG[1204] + CR + MSG[1205]); }

void AdviseFileNotFound()
{
    if (ProgramLocation == 3000) {
        AdviseWordProcessorPath();
    } else if (FileBeingOpened.empty()) {
        Advise("'File not found' error " + AtLocation());
    } else {
        Advise("File name is: " + FileBeingOpened + CR + "'File not found' error " + AtLocation());
    }
    ProgramLocation = 0;
}

void AdvisePathNotFound()
{
    if (ProgramLocation == 3000) {
        AdviseWordProcessorPath();
    } else {
        Advise("'Path not found' error " + AtLocation());
        if (WorkPath != DataPath)
            Advise("TempPath = " + WorkPath);
    }
    ProgramLocation = 0;
}

// The program's advice for the errors it knows a cause of; several can
// follow one error. Each message that quotes the program location clears it.
void ShowAdvice(int16_t errorNumber)
{
    const auto adviseAtLocation = [](const std::string& message) {
        Advise(message);
        ProgramLocation = 0;
    };
    if (errorNumber == 5 && ProgramLocation > 0)
        adviseAtLocation("Illegal function " + AtLocation() + NameWas());
    if (errorNumber == 384 && ProgramLocation > 0)
        adviseAtLocation("The form error " + AtLocation());
    if (errorNumber == 6) {
        if (ProgramLocation > 0)
            Advise("Overflow " + AtLocation());
        ProgramLocation = 0;
    }
    if (errorNumber == 9 && ProgramLocation > 0)
        adviseAtLocation("'Out of Range' error " + AtLocation() + NameWas());
    if (errorNumber == 52 && ProgramLocation > 0)
        adviseAtLocation("'Bad File Name' error " + AtLocation());
    if (errorNumber == 68 && ProgramLocation > 0)
        adviseAtLocation("'Device Unavailable' error " + AtLocation());
    if (errorNumber == 76 && ProgramLocation > 0)
        AdvisePathNotFound();
    if (errorNumber == 53)
        AdviseFileNotFound();
    if (errorNumber == 14 && SignalCode == 22222) {
        Advise(std::string("This error will happen if the gedcom file does not have a carriage return after each "
                           "line.") +
               CR + "A line feed alone is not enough." + CR +
               "Load gedcom file into your word processor and then pick File, Save AS, and set file type to ascii "
               "or text with carriage returns.");
        SignalCode = 0;
    }
    if (errorNumber == 380)
        Advise(MSG[1276] + " " + MSG[1277] + " " + MSG[1278]);
    if (ProgramLocation == -444)
        adviseAtLocation(MSG[6132] + " " + CreatedFileName + CR + MSG[6133]);
}

// Runs one step of the report; an error inside it is shown by the internal
// error report, and the report goes on with its next step.
template <typename Step>
void CarryOn(int16_t errorNumber, const std::string& errorText, const std::string& fileName,
             const std::string& procName, Step&& step)
{
    try {
        step();
    } catch (const std::exception& e) {
        ReportInternalError(ErrorNumberOf(e), e.what(), "ShowError", errorNumber, errorText, fileName, procName);
    }
}

} // namespace

// ---- the window -----------------------------------------------------------------------

ErrorReportForm::ErrorReportForm()
{
    windows().add(FormName, this);
    createControls();
    connectEvents();
    Form_Load();
}

void ErrorReportForm::createControls()
{
    SetTwipsWidth(this, 9000);
    SetTwipsHeight(this, 4545); // the cascade section below lies outside until it is needed
    CreateControls(this, {
                             {lblError, "Error:", {120, 120, 700, 255}},
                             {lblErr, "(error)", {840, 120, 900, 255}},
                             {lblErrMsg, "(error message)", {1800, 120, 7080, 735}, ControlFlags::WordWrap},
                             {Label1, "(Note:  If the mouse pointer is an hourglass, you may still close all screens)",
                              {120, 960, 8760, 255}},
                             {lblStack1, "Procedure", {120, 1440, 1200, 255}},
                             {lblStack2, "Stack", {120, 1680, 1200, 255}},
                             {cmdPrint, "Print", {120, 2160, 1200, 375}},
                             {cmdClose, "&Close", {120, 2640, 1200, 375}},
                             {txtStack, "(headings)", {1440, 1440, 7440, 285}},
                             {lstStack, "", {1440, 1725, 7440, 2700}},
                             {lblCascade1, "Cascaded", {120, 4665, 1200, 255}},
                             {lblCascade2, "Errors", {120, 4905, 1200, 255}},
                             {txtCascade, "", {1440, 4665, 7440, 285}},
                             {lstCascade, "", {1440, 4950, 7440, 1200}},
                         });
    lblErrMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLineEdit* headings : {txtStack, txtCascade})
        headings->setReadOnly(true);
    for (QListWidget* list : {lstStack, lstCascade})
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    lstStack->setSelectionMode(QAbstractItemView::MultiSelection);
}

void ErrorReportForm::connectEvents()
{
    connect(cmdPrint, &QPushButton::clicked, this, &ErrorReportForm::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, &ErrorReportForm::cmdClose_Click);
    connect(lstStack, &QListWidget::itemSelectionChanged, this, &ErrorReportForm::lstStack_Click);
    connect(lstCascade, &QListWidget::itemSelectionChanged, this, &ErrorReportForm::lstCascade_Click);
    lstStack->installEventFilter(this);
    lstCascade->installEventFilter(this);
}

bool ErrorReportForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == lstStack)
            lstStack_GotFocus();
        else if (watched == lstCascade)
            lstCascade_GotFocus();
    }
    return QDialog::eventFilter(watched, event);
}

void ErrorReportForm::Form_Load()
{
    ui().beep();
    if (LanguageLoaded != 1)
        return;
    const LanguageBlock& lines = LanguageBlockOf("ErrorReportForm");
    const auto block = ReadLanguageBlock(lines.separatorLine, lines.lastLine);
    if (!block)
        return;
    LanguageTexts = *block;
    const auto line = [&](int number) -> const std::string& { return LanguageTexts[number - lines.firstLine()]; };
    SetCaption(cmdPrint, line(2172));
    SetCaption(Label1, line(2175));
    SetCaption(lblStack1, line(2178));
    SetCaption(lblStack2, line(2179));
    SetCaption(lblError, line(2180));
    SetCaption(cmdClose, ShortWords[CloseCaptionWord]);
}

void ErrorReportForm::FillStackList(const std::vector<std::string>& list, int topSlot, int trapSlot)
{
    lstStack->clear();
    for (int slot = 1; slot <= topSlot; ++slot) {
        const bool origin = slot == topSlot;
        const bool trap = slot == trapSlot;
        const std::string row = std::string(origin ? Mark : " ") + "\t" + (trap ? Mark : " ") + "\t" +
                                ShownEntry(list[slot]);
        auto* item = new QListWidgetItem(toQt(row));
        item->setData(Qt::UserRole, origin || trap ? -1 : 0);
        // Added without its selection event; the click below settles the selection once.
        const QSignalBlocker quiet(lstStack);
        lstStack->addItem(item);
    }
    if (trapSlot > 0)
        ScrollToRow(*lstStack, trapSlot - 1);
    if (lstStack->count() > 0) {
        {
            const QSignalBlocker quiet(lstStack);
            lstStack->item(0)->setSelected(true);
        }
        lstStack_Click();
    }
    SetCaption(txtStack, "Origin\tTrap\t \tProcedure");
}

void ErrorReportForm::AddCascadeRow(int16_t errorNumber, const std::string& entryText)
{
    const bool firstRow = lstCascade->count() == 0;
    lstCascade->addItem(toQt(std::to_string(errorNumber) + "\t" + ShownEntry(entryText)));
    if (!firstRow)
        return;
    const double cascadeSection = TwipsTop(lstCascade) + TwipsHeight(lstCascade) - TwipsTop(txtCascade);
    const double spaceBelowStack = TwipsHeight(this) - (TwipsTop(lstStack) + TwipsHeight(lstStack));
    SetTwipsHeight(this, TwipsHeight(this) + cascadeSection + spaceBelowStack);
    CentreVertically(*this);
    SetCaption(txtCascade, "Error\t \tProcedure");
}

int ErrorReportForm::ItemData(int row) const { return lstStack->item(row)->data(Qt::UserRole).toInt(); }

void ErrorReportForm::cmdPrint_Click()
{
    auto& printer = Printer();
    printer.Print(fromQt(QDate::currentDate().toString(Qt::ISODate)));
    printer.Print("error   " + Caption(*lblErr) + " " + Left(Caption(*lblErrMsg), 50));
    printer.Print(" ");
    for (int row = 0; row < lstStack->count(); ++row)
        printer.Print(fromQt(lstStack->item(row)->text()));
    printer.EndDoc();
}

void ErrorReportForm::cmdClose_Click()
{
    hide();
    windows().unload("printing");
}

void ErrorReportForm::lstStack_Click()
{
    if (stackClickRunning_)
        return;
    const QScopedValueRollback running(stackClickRunning_, true);
    const int firstVisible = FirstVisibleRow(*lstStack);
    for (int row = 0; row < lstStack->count(); ++row)
        lstStack->item(row)->setSelected(ItemData(row) == -1);
    lstStack->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    ScrollToRow(*lstStack, firstVisible);
}

void ErrorReportForm::lstCascade_Click()
{
    if (cascadeClickRunning_)
        return;
    const QScopedValueRollback running(cascadeClickRunning_, true);
    const int firstVisible = FirstVisibleRow(*lstCascade);
    lstCascade->clearSelection();
    lstCascade->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    ScrollToRow(*lstCascade, firstVisible);
}

void ErrorReportForm::lstStack_GotFocus()
{
    if (isVisible())
        cmdClose->setFocus();
}

void ErrorReportForm::lstCascade_GotFocus()
{
    if (isVisible())
        cmdClose->setFocus();
}

// ---- the report -------------------------------------------------------------------------

void ShowError(int16_t errorNumber, const std::string& errorText, const std::string& fileName,
               const std::string& procName)
{
    if (ReportOpen) {
        if (auto* open = qobject_cast<ErrorReportForm*>(windows().find(FormName)))
            open->AddCascadeRow(errorNumber, StackEntryText(fileName, procName));
        return;
    }
    // "Object was unloaded" comes from windows closing under a running handler; it is never reported.
    if (errorNumber == 364)
        return;

    ReportOpen = true;
    const auto step = [&](auto&& body) { CarryOn(errorNumber, errorText, fileName, procName, body); };
    std::unique_ptr<ErrorReportForm> form;
    step([&] {
        form = std::make_unique<ErrorReportForm>();
        CentreOnScreen(*form);
        form->setWindowTitle(toQt("- Error report -"));
        form->lblErr->setText(toQt(std::to_string(errorNumber)));
        form->lblErrMsg->setText(toQt(errorText));
    });
    step([&] {
        std::vector<std::string> list;
        std::string joined;
        ProcStack(8, fileName, joined, list);
        int top = 0;
        int trap = 0;
        FindStackEntry(fileName, procName, list, top, trap);
        if (form)
            form->FillStackList(list, top, trap);
    });
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    step([&] {
        if (form)
            ui().showModal(*form);
        form.reset();
    });
    step([&] { ShowAdvice(errorNumber); });
    step([&] { Printer().EndDoc(); });
    QApplication::restoreOverrideCursor();
    ReportOpen = false;
    if (errorNumber == 482)
        windows().unload("printing");
}

void ShowErrorReport(const ShowRequest& request)
{
    ShowError(static_cast<int16_t>(std::stoi(request.input(ErrorNumberInput))), request.input(ErrorTextInput),
              request.input(FileNameInput), request.input(ProcNameInput));
}

} // namespace kw
