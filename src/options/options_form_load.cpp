#include "options/options_form.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/messages.h"
#include "common/option_table.h"
#include "common/options.h"
#include "platform/codepage.h"
#include "platform/control_kit.h"
#include "platform/geometry.h"
#include "platform/runtime.h"
#include "platform/main_window_geometry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>
#include <variant>

namespace kw {

namespace {

constexpr const char* OPTIONSF = "OPTIONSF";
constexpr double TabMoveWidth = 10000;
constexpr double TabMoveHeight = 7600;
constexpr double TabDesignWidth = 9600;
constexpr double TabDropOnTallWindow = 400;
constexpr double TabHeight = 7000;
constexpr int SaveWord = 84;

// The ranges the dialog can show; a stored value outside its range takes the
// option's default before the dialog shows it (length, record, low, high).
struct ShownRange {
    int16_t length;
    int16_t record;
    int low;
    int high;
};
constexpr std::array ShownRanges{
    ShownRange{11, 4, 0, 12},    // "Date "
    ShownRange{11, 52, 0, 3},    // "Month"
    ShownRange{11, 54, 0, 255},  // "NUMBR"
    ShownRange{22, 125, 1, 999}, // "AgeM "
    ShownRange{11, 28, 1, 2},    // "InCM "
    ShownRange{11, 29, 1, 4},    // "Tabs "
    ShownRange{11, 143, 0, 5},   // "Edito"
    ShownRange{11, 148, 0, 6},   // "Edit "
    ShownRange{11, 161, 0, 3},   // "TxtIs"
    ShownRange{11, 162, 0, 3},   // "PicIs"
    ShownRange{11, 138, 0, 3},   // "MedIS"
    ShownRange{11, 150, 40, 180}, // "Zoom "
    ShownRange{11, 159, 75, 125}, // "Space"
    ShownRange{11, 160, 14, 22},  // "Centu"
    ShownRange{11, 105, 0, 99},   // "Label"
    ShownRange{11, 146, 0, 5},    // "FullS"
    ShownRange{11, 31, 0, 2},     // "WitNT"
};

void FallBackToDefaults()
{
    for (const ShownRange& range : ShownRanges) {
        const OptionField* field = FindOptionField(range.length, range.record);
        if (field == nullptr)
            continue;
        if (const auto* value = std::get_if<int16_t*>(&field->value))
            if (**value < range.low || **value > range.high)
                SetOptionDefault(*field);
    }
    for (std::size_t n = 1; n < LabelLines.size(); ++n)
        if (LabelLines[n] < 0 || LabelLines[n] > 10)
            LabelLines[n] = 0;
}

QString Number(int64_t value) { return QString::number(value); }

template <std::size_t N>
void Select(std::array<QRadioButton*, N>& buttons, int index)
{
    if (index >= 0 && index < static_cast<int>(N))
        buttons[static_cast<std::size_t>(index)]->setChecked(true);
}

void ShowFolderGroup(std::array<QRadioButton*, 4>& options, QLineEdit* below, QLineEdit* anywhere, int16_t mode,
                     const std::string& folder)
{
    Select(options, mode);
    if (mode == 2)
        SetCaption(below, folder);
    else if (mode == 3)
        SetCaption(anywhere, folder);
}

} // namespace

void OptionsFRM::Form_Load()
{
    ProcTrace trace("+Form_Load", OPTIONSF, ProcTrace::WithHandler);
    const bool loaded = RunTrapped(trace, [this] {
        SavedFlag = 0;
        placeWindow();
        showOptions();
        CheckSymbols->setEnabled(!(ShortWords[67] == "*" && ShortWords[68] == DefaultBDMSymbols[2] &&
                                   ShortWords[69] == "&"));
        if (!ShortWords[SaveWord].empty())
            SetCaption(SaveCMD, ShortWords[SaveWord]);
    });
    if (!loaded)
        return;
    if (LanguageLoaded == 1)
        SkippingErrors(trace, [this] { ApplyLanguageTexts(); });
    SkippingErrors(trace, [this] { DrawMarriedSymbol(); });
}

void OptionsFRM::placeWindow()
{
    const MainGeometry main = MainWindowGeometry();
    const WindowPlace place = PlaceOverMainWindow(main);
    const DialogSize size = SizeAfterMainWindow(main);
    SetTwips(this, place.left, place.top, size.width, size.height);
    if (size.width > TabMoveWidth)
        SetTwipsLeft(SSIndexTab1, TwipsLeft(SSIndexTab1) + RoundHalfEven((size.width - TabDesignWidth) / 2));
    if (size.height > TabMoveHeight)
        SetTwipsTop(SSIndexTab1, TwipsTop(SSIndexTab1) + TabDropOnTallWindow);
    SetTwipsHeight(SSIndexTab1, TabHeight);
}

void OptionsFRM::showOptions()
{
    FallBackToDefaults();
    measureUnitBefore_ = MeasureUnit;
    Select(DateOpt, DateFormat);
    Select(OptionMonth, MonthStyle);
    SetCaption(numsign, std::string(1, static_cast<char>(NumberMark == 0 ? '#' : NumberMark)));
    labtot->setText(Number(LabelSize));
    for (std::size_t n = 1; n < MailTXT.size(); ++n)
        MailTXT[n]->setText(Number(LabelLines[n]));
    OptionCHK[0]->setChecked(WifeKeepsMaidenName == 1);
    OptionCHK[1]->setChecked(RightJustifyRef == 1);
    OptionCHK[2]->setChecked(LargeSelectList != 1);
    OptionCHK[3]->setChecked(AuditOption == 1);
    OptionCHK[4]->setChecked(ShowDateChanged == 1);
    showStartSize();
    OptionCHK[9]->setChecked(EndDocEachPage == 1);
    OptionCHK[16]->setChecked(AutoResizeOff != 1);
    showScreenFontAndScript();
    OptionCHK[12]->setChecked(KeepPrintJob == 1);
    OptionCHK[13]->setChecked(SaveOrientationPerReport == 1);
    OptionCHK[14]->setChecked(BirthOrder == 1);
    OptionCHK[15]->setChecked(LandscapeOption == 1);
    text1->setText(Number(SortMethod));
    OptionCHK[6]->setChecked(ShowAllKidsOption == 1);
    DateValidCHK->setChecked(CheckDates == 1);
    ZoomPercent->setText(Number(kw::ZoomPercent));
    CentTXT->setText(Number(DefaultCentury));
    PauseAfter->setText(Number(PausePages));
    AgeTXT->setText(Number(MaxAge));
    SpacingWarned = 1;
    SpacePercent->setText(Number(kw::SpacePercent));
    DoEvents();
    SpacingWarned = 0;
    Select(OptionEditor, EditorChoice);
    if (EditorChoice >= 2)
        SetCaption(EditorName[static_cast<std::size_t>(EditorChoice - 1)], EditorPath);
    Select(EOption, StartPersonOption);
    EPerson->setText(Number(StartPersonNumber));
    checkstart->setChecked(StartInEditScreen == 1);
    ShowFolderGroup(OPTtext, TextTXT1, TextTXT2, TextFolderMode, TextFolderName);
    ShowFolderGroup(OPTpicture, PictureTXT1, PictureTXT2, PictureFolderMode, PictureFolderName);
    ShowFolderGroup(OPTmedia, MediaTXT1, MediaTXT2, MediaFolderMode, MediaFolderName);
    CheckItalic->setChecked(OptionItalic == 1);
    CheckParen->setChecked(OptionParen == 1);
    CheckPage->setChecked(OptionPage == 1);
    CheckStop->setChecked(BackupReminder == 1);
    CheckButtons->setChecked(ShortcutButtonsOption == 1);
    CheckWitness->setChecked(WitnessNoteMode == 1 || WitnessNoteMode == 2);
    CheckWitNeverPrint->setChecked(WitnessNoteMode == 1);
    {
        // Showing the stored choice is no change of it.
        const QSignalBlocker blocker(CheckSymbols);
        CheckSymbols->setChecked(SymbolsOption == 1);
    }
    for (std::size_t i = 1; i <= 3; ++i)
        SetCaption(TextBDM[i], BDMSymbols[i]);
    {
        const QSignalBlocker blocker(ComboBoldTabs);
        ComboBoldTabs->clear();
        ComboBoldTabs->addItem(toQt(MSG[5624]));
        ComboBoldTabs->addItem(toQt(MSG[5625]));
        ComboBoldTabs->addItem(toQt(MSG[5626] + " " + MSG[5627]));
        ComboBoldTabs->addItem(toQt(MSG[5628] + " " + MSG[5629]));
        ComboBoldTabs->setCurrentIndex(TabBoldMode - 1);
    }
    {
        const QSignalBlocker blocker(comboinchescm);
        comboinchescm->clear();
        comboinchescm->addItem(toQt(MSG[5815]));
        comboinchescm->addItem(toQt(MSG[5816]));
        comboinchescm->setCurrentIndex(MeasureUnit - 1);
    }
}

void OptionsFRM::showStartSize()
{
    OptionCHK[19]->setChecked(false);
    if (StartSize == 5) {
        StartSizeLoading = 1;
        OptionCHK[19]->setChecked(true);
        DoEvents();
        StartSizeLoading = 0;
    }
    static constexpr std::array<std::pair<int, int>, 5> SizeBoxes{{{5, 1}, {8, 2}, {10, 3}, {17, 0}, {18, 4}}};
    for (const auto& [box, size] : SizeBoxes)
        OptionCHK[static_cast<std::size_t>(box)]->setChecked(StartSize == size);
}

void OptionsFRM::showScreenFontAndScript()
{
    if (UseScreenFont == 1) {
        LoadingFlag = 1;
        OptionCHK[11]->setChecked(true);
        SetCaption(SFont, ScreenFontName);
        LoadingFlag = 0;
    } else {
        OptionCHK[11]->setChecked(false);
        SFont->clear();
    }
    if (ScriptCharset != 0) {
        LoadingFlag = 1;
        OptionCHK[7]->setChecked(true);
        SetCaption(scrpt, ScriptNameText(ScriptCharset));
        LoadingFlag = 0;
    }
}

// The hint beside the married symbol: " & = " and two raised rings that
// overlap like joined rings, the sign the "&" stands for on reports.
void OptionsFRM::DrawMarriedSymbol()
{
    QPixmap picture(Picture4->size());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(Picture4->font());
    const QFontMetrics metrics(Picture4->font());
    const int baseline = TwipsToPixels(30) + metrics.ascent();
    const QString text = QStringLiteral(" & = ");
    painter.drawText(0, baseline, text);
    const int x0 = metrics.horizontalAdvance(text);
    const int raised = baseline - RoundHalfEven(metrics.height() / 7.0);
    painter.drawText(x0, raised, QStringLiteral("o"));
    painter.drawText(x0 + RoundHalfEven(metrics.horizontalAdvance(QLatin1Char('o')) * 2 / 3.0), raised,
                     QStringLiteral("o"));
    painter.end();
    Picture4->setPixmap(picture);
}

std::string ScriptNameText(int charset)
{
    switch (charset) {
    case 161: return MSG[139];
    case 162: return MSG[140];
    case 177: return MSG[141];
    case 186: return MSG[142];
    case 204: return MSG[143];
    case 238: return MSG[144];
    case 178:
    case 179:
    case 180: return MSG[1362];
    default: return {};
    }
}

const std::vector<int>& OfferedCharsets()
{
    static const std::vector<int> charsets{0, 161, 162, 177, 178, 186, 204, 238};
    return charsets;
}

} // namespace kw
