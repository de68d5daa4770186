#include "options/options_form.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/main_window_view.h"
#include "common/messages.h"
#include "common/option_file.h"
#include "common/options.h"
#include "platform/child_window.h"
#include "platform/codepage.h"
#include "platform/control_kit.h"
#include "platform/geometry.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "platform/window_registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <limits>

namespace kw {

namespace {

constexpr const char* OPTIONSF = "OPTIONSF";
constexpr const char* DefaultScreenFont = "MS Sans Serif";
constexpr std::array<std::size_t, 6> StartSizeBoxes{5, 8, 10, 17, 18, 19};
constexpr std::array<double, 5> TabHeights{7000, 6255, 7455, 7300, 6255};
constexpr int16_t WidthRecord = 128;
constexpr int16_t HeightRecord = 129;
// The character sets whose answer names one on the label.
constexpr std::array LabelledCharsets{161, 162, 177, 178, 179, 180, 186, 204, 238};
constexpr int WesternName = 138;
constexpr int ScriptPrompt = 109;

bool IsStartSizeBox(int index)
{
    return std::find(StartSizeBoxes.begin(), StartSizeBoxes.end(), static_cast<std::size_t>(index)) !=
           StartSizeBoxes.end();
}

// The script number typed: a number that fits no option is taken as no answer.
int16_t TypedCharset(const std::string& answer)
{
    const double value = RoundHalfEven(Val(answer));
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        return 0;
    return static_cast<int16_t>(value);
}

} // namespace

void OptionsFRM::OptionCHK_Click(int index)
{
    if (LoadingFlag != 0)
        return;
    ProcTrace trace("+OptionCHK_Click", OPTIONSF);
    const bool ticked = OptionCHK[static_cast<std::size_t>(index)]->isChecked();
    if (index == 11 && ticked)
        chooseScreenFont();
    else if (index == 7 && ticked)
        chooseFontScript();
    else if (index == 7)
        ScriptCharset = 0;
    else if (IsStartSizeBox(index) && ticked)
        keepOneStartSize(index);
}

void OptionsFRM::chooseScreenFont()
{
    if (!OptionLine(2345).empty())
        ui().msgBox(OptionLine(2345) + " " + OptionLine(2346), vbOKOnly);
    else
        ui().msgBox("It is recommended that you only change the screen font if you must use a font that has different "
                    "characters that are not available in the normal Windows default font.\r"
                    "If you have problems with the Edit screen, change this option back to MS Sans Serif",
                    vbOKOnly);
    const auto chosen = ui().chooseFont(FontChoice{DefaultScreenFont, 10, false, false});
    if (!chosen || Trim(chosen->name).empty())
        return;
    ScreenFontName = chosen->name;
    UseScreenFont = ScreenFontName == DefaultScreenFont ? 0 : 1;
    SetCaption(SFont, ScreenFontName);
}

void OptionsFRM::chooseFontScript()
{
    std::string prompt = MSG[ScriptPrompt];
    for (const int charset : OfferedCharsets())
        prompt += "\r" + std::to_string(charset) + " = " + (charset == 0 ? MSG[WesternName] : ScriptNameText(charset));
    ReturnText = Trim(ui().inputBox(prompt).value_or(""));
    if (Val(ReturnText) == 0)
        SetCaption(scrpt, MSG[WesternName]);
    for (const int charset : LabelledCharsets)
        if (ReturnText == std::to_string(charset))
            SetCaption(scrpt, ScriptNameText(charset));
    ScriptCharset = TypedCharset(ReturnText);
}

void OptionsFRM::keepOneStartSize(int index)
{
    if (index == 19 && StartSizeLoading == 1)
        return;
    for (const std::size_t box : StartSizeBoxes)
        if (box != static_cast<std::size_t>(index))
            OptionCHK[box]->setChecked(false);
    if (index == 19)
        storeWindowSize();
}

// The frame's size is the start size "as it is right now"; it is stored at
// once, whether or not the dialog is saved.
void OptionsFRM::storeWindowSize()
{
    const QWidget* frame = windows().find("MDIForm1");
    if (frame == nullptr)
        return;
    FrameWidth = static_cast<int32_t>(TwipsWidth(frame));
    FrameHeight = static_cast<int32_t>(TwipsHeight(frame));
    WriteOptionRecord(22, WidthRecord);
    WriteOptionRecord(22, HeightRecord);
}

void OptionsFRM::CheckSymbols_Click() { SymbolsOption = CheckSymbols->isChecked() ? 1 : 0; }

void OptionsFRM::ComboBoldTabs_Change()
{
    const int mode = ComboBoldTabs->currentIndex() + 1;
    TabBoldMode = static_cast<int16_t>(mode < 1 || mode > 4 ? 1 : mode);
}

void OptionsFRM::SpacePercent_Change()
{
    if (SpacingWarned != 0 || Val(fromQt(SpacePercent->text())) <= 95)
        return;
    const std::string& line = OptionLine(2352);
    ui().msgBox(line.empty() ? "If text on preview screen overfills the page, then make the spacing percent smaller."
                             : line,
                vbOKOnly);
    SpacingWarned = 1;
}

void OptionsFRM::SSIndexTab1_Click()
{
    const int tab = SSIndexTab1->currentIndex();
    if (tab >= 0 && tab < static_cast<int>(TabHeights.size()))
        SetTwipsHeight(SSIndexTab1, TabHeights[static_cast<std::size_t>(tab)]);
}

void OptionsFRM::MailTXT_GotFocus(int index) { MailTXT[static_cast<std::size_t>(index)]->selectAll(); }

void OptionsFRM::Form_Activate()
{
    const std::string caption = fromQt(windowTitle());
    OnMainWindow([&caption](MainWindowView& view) { view.setFrameCaption(caption); });
}

bool OptionsFRM::Form_KeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key == Qt::Key_F10 && held == Qt::NoModifier) {
        SaveCloseopt_Click();
        return true;
    }
    if (key == Qt::Key_F8 && held == Qt::ShiftModifier) {
        ui().msgBox("Will change [  ] to {  }", vbOKOnly);
        SurnameMarks[1] = "{";
        SurnameMarks[2] = "}";
        Saveopt_Click();
        return true;
    }
    return false;
}

bool OptionsFRM::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat() && Form_KeyUp(key->key(), key->modifiers()))
            return true;
    } else if (event->type() == QEvent::FocusIn) {
        for (std::size_t n = 1; n < MailTXT.size(); ++n)
            if (watched == MailTXT[n])
                MailTXT_GotFocus(static_cast<int>(n));
    } else if (event->type() == QEvent::WindowActivate && watched == this) {
        Form_Activate();
    }
    return QDialog::eventFilter(watched, event);
}

void ShowOptionsForm()
{
    OnMainWindow([](MainWindowView& view) { view.setBusyPointer(true); });
    ShowOnlyChildWindow("OptionsFRM", &OptionsFRM::Form_Activate);
    DoEvents();
    OnMainWindow([](MainWindowView& view) { view.setBusyPointer(false); });
}

} // namespace kw
