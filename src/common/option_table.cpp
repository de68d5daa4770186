#include "common/option_table.h"

#include "common/globals.h"
#include "common/options.h"
#include "platform/runtime.h"

#include <algorithm>
#include <vector>

namespace kw {

namespace {

using F = ValueForm;

constexpr int64_t LightYellow = 0xC0FFFF;
constexpr int64_t ButtonFaceSystemColor = -2147483633; // 0x8000000F as a signed 32-bit number
constexpr int64_t Blue = 0xFF8000;
constexpr int64_t Red = 0x0000FF;
constexpr int64_t Green = 0x00FF00;
constexpr int64_t Orange = 0x0080FF;
constexpr int64_t Violet = 0xFF0080;
constexpr int64_t PaleBlue = 0xFAE4BE;
constexpr OptionDefault NotPreset{};

ValueRule Outside(int64_t low, int64_t high, int64_t replacement) { return {ValueRule::Outside, low, high, replacement}; }
ValueRule Below(int64_t low, int64_t replacement) { return {ValueRule::Below, low, 0, replacement}; }
ValueRule Above(int64_t high, int64_t replacement) { return {ValueRule::Above, 0, high, replacement}; }
ValueRule Equals(int64_t value, int64_t replacement) { return {ValueRule::Equals, value, 0, replacement}; }

OptionField NumberOption(int16_t length, int16_t record, const char* key, ValueForm form, OptionValue value,
                   OptionDefault fallback, ValueRule rule = {}, OptionSpecial special = OptionSpecial::None)
{
    return {length, record, key, form, value, fallback, rule, TextRead::AsStored, special};
}

OptionField TextOption(int16_t length, int16_t record, const char* key, ValueForm form, std::string* value,
                 OptionDefault fallback, TextRead read, OptionSpecial special = OptionSpecial::None)
{
    return {length, record, key, form, value, fallback, {}, read, special};
}

OptionField SpecialOption(int16_t length, int16_t record, const char* key, ValueForm form, OptionValue value,
                    OptionDefault fallback, OptionSpecial special)
{
    return {length, record, key, form, value, fallback, {}, TextRead::AsStored, special};
}

// A record without an option whose key is a label rather than its number.
OptionField Labelled(int16_t length, int16_t record, const char* key)
{
    return {length, record, key, F::Blank, std::monostate{}, NotPreset, {}, TextRead::AsStored, OptionSpecial::None};
}

std::vector<OptionField> BuildTable()
{
    using S = OptionSpecial;
    using R = TextRead;
    std::vector<OptionField> table{
        // Region 1: records 1-54 of 11 bytes.
        NumberOption(11, 1, "FormF", F::Right, &ReservedFormF, 3),
        SpecialOption(11, 2, "FormB", F::Sign, &ReservedFormB, 1, S::FormB),
        NumberOption(11, 3, "DataF", F::Sign, &ReservedDataF, 7),
        NumberOption(11, 4, "Date ", F::Sign, &DateFormat, 2),
        NumberOption(11, 5, "Langb", F::Left, &LanguageButtonsOn, 1),
        NumberOption(11, 6, "DEvn1", F::Digits, &DefaultEvents[0], 1),
        NumberOption(11, 7, "DEvn2", F::Digits, &DefaultEvents[1], 5),
        NumberOption(11, 8, "DEvn3", F::Digits, &DefaultEvents[2], 13),
        NumberOption(11, 9, "DEvn4", F::Digits, &DefaultEvents[3], 0),
        NumberOption(11, 10, "DEvn5", F::Digits, &DefaultEvents[4], 0),
        NumberOption(11, 11, "DEvn6", F::Digits, &DefaultEvents[5], 0),
        NumberOption(11, 12, "DEvn7", F::Digits, &DefaultEvents[6], 0),
        NumberOption(11, 13, "Size1", F::Digits, &EventColumnWidths[0], 150),
        NumberOption(11, 14, "Size2", F::Digits, &EventColumnWidths[1], 190),
        NumberOption(11, 15, "Size3", F::Digits, &EventColumnWidths[2], 60),
        NumberOption(11, 16, "Size4", F::Digits, &EventColumnWidths[3], 360),
        NumberOption(11, 17, "Size5", F::Digits, &EventColumnWidths[4], 30),
        NumberOption(11, 18, "Size6", F::Digits, &EventColumnWidths[5], 30),
        NumberOption(11, 19, "Size7", F::Digits, &EventColumnWidths[6], 30),
        NumberOption(11, 20, "Even1", F::Digits, &SelectPanelEvents[0], 1),
        NumberOption(11, 21, "Even2", F::Digits, &SelectPanelEvents[1], 5),
        NumberOption(11, 22, "Even3", F::Digits, &SelectPanelEvents[2], 9),
        NumberOption(11, 23, "Even4", F::Digits, &SelectPanelEvents[3], 13),
        NumberOption(11, 24, "Even5", F::Digits, &SelectPanelEvents[4], 16),
        NumberOption(11, 25, "Even6", F::Digits, &SelectPanelEvents[5], 450),
        NumberOption(11, 26, "Scrpt", F::Digits, &ScriptCharset, 0),
        NumberOption(11, 27, "Boff1", F::Digits, &ReservedBoff1, NotPreset),
        NumberOption(11, 28, "InCM ", F::Digits, &MeasureUnit, 1, Outside(1, 2, 1)),
        NumberOption(11, 29, "Tabs ", F::Digits, &TabBoldMode, 1, Outside(1, 4, 1)),
        NumberOption(11, 30, "CBack", F::Digits, &ReservedCBack, 2),
        NumberOption(11, 31, "WitNT", F::Digits, &WitnessNoteMode, 1),
        NumberOption(11, 32, "Buttn", F::Digits, &ShortcutButtonsOption, 1),
        NumberOption(11, 33, "ParSb", F::Digits, &ParentsOrSibling, 2),
        NumberOption(11, 34, "Grfsp", F::Sign, &ReservedGrfsp, 18),
        NumberOption(11, 35, "Pause", F::Sign, &ReservedPause, 0),
        SpecialOption(11, 36, "Caplk", F::Sign, &ReservedCaplk, 0, S::PassedOver),
        NumberOption(11, 37, "Bo/cm", F::Sign, &ReservedBoCm, 1),
        NumberOption(11, 38, "Bcksp", F::Sign, &ReservedBcksp, 1),
        NumberOption(11, 39, "CRw/o", F::Sign, &ReservedCRwo, 1),
        NumberOption(11, 40, "CR&LF", F::Sign, &ReservedCRLF, 0),
        NumberOption(11, 41, "Horz ", F::Digits, &TimeLineHorizontalChar, 196),
        NumberOption(11, 42, "Vert ", F::Digits, &TreeVerticalChar, 179),
        NumberOption(11, 43, "Cor. ", F::Digits, &ReservedCorner, 192),
        NumberOption(11, 44, "Right", F::Digits, &TimeLineBranchChar, 195),
        NumberOption(11, 45, "Down ", F::Digits, &ReservedDown, 194),
        NumberOption(11, 46, "ShoGN", F::Sign, &DescendantLayoutChoice, 0),
        NumberOption(11, 47, "LPT", F::Sign, &ReservedLPT, 1),
        NumberOption(11, 48, "HEAD ", F::Sign, &ReservedHEAD, 1),
        SpecialOption(11, 49, "CHECK", F::Sign, &ReservedCHECK, 0, S::PassedOver),
        NumberOption(11, 50, "Efcts", F::Sign, &ReservedEfcts, 1),
        NumberOption(11, 51, "Outpt", F::Sign, &ReservedOutpt, 1),
        NumberOption(11, 52, "Month", F::Sign, &MonthStyle, 1),
        NumberOption(11, 53, "Enter", F::Sign, &SiblingTabReturn, 0),
        NumberOption(11, 54, "NUMBR", F::Digits, &NumberMark, 35, Equals(0, 35), S::NumberMark),

        // Region 2: records 28-36 of 22 bytes.
        TextOption(22, 28, "Othr1", F::Text, &ReportLabels[1], "Baptized:", R::AsStored),
        TextOption(22, 29, "Othr2", F::Text, &ReportLabels[2], "  Buried:", R::AsStored),
        TextOption(22, 30, "Othr3", F::Text, &ReportLabels[3], "   Other:", R::AsStored),
        TextOption(22, 31, "Othr4", F::Text, &ReportLabels[4], "     Ref:", R::AsStored),
        TextOption(22, 32, "Othr5", F::Text, &ReportLabels[5], "Occupation:", R::AsStored),
        TextOption(22, 33, "OthrM", F::Text, &ReportLabelM, "   Other:", R::AsStored),
        NumberOption(22, 34, "Color", F::Left, &SourceEditColor, NotPreset, Equals(0, LightYellow)),
        NumberOption(22, 35, "EPers", F::Left, &StartPersonNumber, 1),
        SpecialOption(22, 36, "Fonts", F::Left, &PFontSize, NotPreset, S::FontSize),

        // Region 3: records 13-17 of 66 bytes.
        TextOption(66, 13, "Path ", F::Text, &StoredDataPath, "", R::TrimRight),
        SpecialOption(66, 14, "Init1", F::Text, &ScreenFontRecordText, "", S::ScreenFont),
        SpecialOption(66, 15, "Init2", F::Text, &PFontName, NotPreset, S::PrinterFontName),
        SpecialOption(66, 16, "Init3", F::Text, &LanguageFile, NotPreset, S::LanguageName),
        SpecialOption(66, 17, "Othr ", F::Blank, std::monostate{}, NotPreset, S::OldEditorPath),

        // Region 4: records 103-168 of 11 bytes.
        TextOption(11, 103, "Last1", F::TextRight, &SurnameMarks[1], "[", R::TrimBoth),
        TextOption(11, 104, "Last2", F::TextRight, &SurnameMarks[2], "]", R::TrimBoth),
        NumberOption(11, 105, "Label", F::Sign, &LabelSize, 6),
        NumberOption(11, 106, "Labl1", F::Sign, &LabelLines[1], 1),
        NumberOption(11, 107, "Labl2", F::Sign, &LabelLines[2], 2),
        NumberOption(11, 108, "Labl3", F::Sign, &LabelLines[3], 3),
        NumberOption(11, 109, "Labl4", F::Sign, &LabelLines[4], 4),
        NumberOption(11, 110, "Labl5", F::Sign, &LabelLines[5], 5),
        NumberOption(11, 111, "Labl6", F::Sign, &LabelLines[6], 0),
        NumberOption(11, 112, "Vbar ", F::Digits, &CollapsedBarChar, 124),
        TextOption(11, 113, "NoMes", F::TextRight, &NoPrintMark, "#", R::TrimBoth),
        NumberOption(11, 114, "Supr1", F::Digits, &ReservedSupr[1], 27),
        NumberOption(11, 115, "Supr2", F::Digits, &ReservedSupr[2], 38),
        NumberOption(11, 116, "Supr3", F::Digits, &ReservedSupr[3], 97),
        NumberOption(11, 117, "Supr4", F::Digits, &ReservedSupr[4], 45),
        NumberOption(11, 118, "Supr5", F::Digits, &ReservedSupr[5], 51),
        NumberOption(11, 119, "Supr6", F::Digits, &ReservedSupr[6], 48),
        NumberOption(11, 120, "Supr7", F::Digits, &ReservedSupr[7], 86),
        SpecialOption(11, 121, "DEvm1", F::Digits, &DefaultEvents[7], 701, S::FirstFamilyEvent),
        NumberOption(11, 122, "DEvm2", F::Digits, &DefaultEvents[8], 0, Below(600, 0)),
        NumberOption(11, 123, "DEvm3", F::Digits, &DefaultEvents[9], 0, Below(600, 0)),
        NumberOption(11, 124, "Labl7", F::Sign, &LabelLines[7], 0, Above(10, 0)),
        NumberOption(11, 125, "Labl8", F::Sign, &LabelLines[8], 0, Above(10, 0)),
        NumberOption(11, 126, "Labl9", F::Sign, &LabelLines[9], 0, Above(10, 0)),
        NumberOption(11, 127, "Labl0", F::Sign, &LabelLines[10], 0, Above(10, 0)),
        NumberOption(11, 128, "Audit", F::Sign, &AuditOption, 0),
        NumberOption(11, 129, "DateM", F::Sign, &ShowDateChanged, 0),
        NumberOption(11, 130, "Srch ", F::Sign, &ConfirmNameChanges, 0),
        SpecialOption(11, 131, "Menu ", F::Sign, &MenuSwitch, 0, S::MenuSwitch),
        NumberOption(11, 132, "Esc", F::Sign, &ReservedEsc, 1),
        NumberOption(11, 133, "F1", F::Sign, &LargeSelectList, 1),
        NumberOption(11, 134, "Rjust", F::Sign, &RightJustifyRef, NotPreset),
        NumberOption(11, 135, "Wlast", F::Sign, &WifeKeepsMaidenName, 0),
        NumberOption(11, 136, "SrchA", F::Sign, &AltNameSearch, NotPreset),
        NumberOption(11, 137, "Redy1", F::Digits, &AltNamesWhenAdding, NotPreset),
        NumberOption(11, 138, "MedIS", F::Digits, &MediaFolderMode, 1, Outside(0, 3, 0)),
        NumberOption(11, 139, "NRed1", F::Digits, &LocationBlinkOption, 999, Equals(0, 999)),
        NumberOption(11, 140, "NRed2", F::Digits, &ReservedNRed2, 999, Equals(0, 999)),
        NumberOption(11, 141, "NBstr", F::Digits, &ReservedNBstr, 13),
        NumberOption(11, 142, "NAstr", F::Digits, &ReservedNAstr, 8),
        NumberOption(11, 143, "Edito", F::Left, &EditorChoice, 0),
        NumberOption(11, 144, "FontB", F::Left, &PFontBold, NotPreset),
        NumberOption(11, 145, "FontI", F::Left, &PFontItalic, NotPreset),
        NumberOption(11, 146, "FullS", F::Left, &StartSize, 1),
        NumberOption(11, 147, "AllKi", F::Left, &ShowAllKidsOption, 0),
        NumberOption(11, 148, "Edit ", F::Left, &StartPersonOption, 5),
        NumberOption(11, 149, "Start", F::Left, &StartInEditScreen, 0),
        NumberOption(11, 150, "Zoom ", F::Left, &ZoomPercent, 90),
        NumberOption(11, 151, "Valid", F::Left, &CheckDates, 0),
        SpecialOption(11, 152, "Backg", F::Text, &BackgColor, 0xFFFF00, S::Background),
        NumberOption(11, 153, "Endoc", F::Left, &EndDocEachPage, 0),
        NumberOption(11, 154, "x800 ", F::Left, &ReservedX800, 0),
        NumberOption(11, 155, "Clear", F::Left, &KeepPrintJob, 0),
        NumberOption(11, 156, "PLsav", F::Left, &SaveOrientationPerReport, 0),
        NumberOption(11, 157, "Order", F::Left, &BirthOrder, 0),
        NumberOption(11, 158, "Sort ", F::Left, &SortMethod, 9),
        NumberOption(11, 159, "Space", F::Left, &SpacePercent, 83, Below(70, 83)),
        NumberOption(11, 160, "Centu", F::Left, &DefaultCentury, 19, Outside(14, 22, 19)),
        NumberOption(11, 161, "TxtIs", F::Left, &TextFolderMode, 1),
        NumberOption(11, 162, "PicIs", F::Left, &PictureFolderMode, 1),
        NumberOption(11, 163, "Ital ", F::Left, &OptionItalic, 1),
        NumberOption(11, 164, "Paren", F::Left, &OptionParen, 1),
        NumberOption(11, 165, "Page ", F::Left, &OptionPage, 1),
        NumberOption(11, 166, "LandP", F::Left, &LandscapeOption, 1),
        NumberOption(11, 167, "Backu", F::Left, &BackupReminder, 1),
        NumberOption(11, 168, "Pause", F::Left, &PausePages, 0),

        // Region 5: records 15-19 of 132 bytes.
        TextOption(132, 15, "Path ", F::Text, &StoredDataPath, "", R::TrimRight),
        TextOption(132, 16, "Text ", F::Text, &TextFolderName, NotPreset, R::AsStored),
        TextOption(132, 17, "Pict ", F::Text, &PictureFolderName, NotPreset, R::AsStored),
        TextOption(132, 18, "Media", F::Text, &MediaFolderName, NotPreset, R::AsStored),
        Labelled(132, 19, "Init6"),

        // Region 6: records 115-132 of 22 bytes.
        NumberOption(22, 115, "Colr2", F::Left, &GridColor, LightYellow),
        NumberOption(22, 116, "Colr3", F::Left, &NoteBackColor, LightYellow),
        NumberOption(22, 117, "Colr4", F::Left, &SourcePictureColor, ButtonFaceSystemColor,
               Equals(LightYellow, ButtonFaceSystemColor)),
        NumberOption(22, 118, "Colr5", F::Left, &ReservedColr5, LightYellow),
        NumberOption(22, 119, "Colr6", F::Left, &ReservedColr6, LightYellow),
        NumberOption(22, 120, "ColrA", F::Left, &AncestorChartColor, Blue),
        NumberOption(22, 125, "AgeM ", F::Left, &MaxAge, 125, Outside(1, 999, 125)),
        NumberOption(22, 126, "AutoP", F::Left, &AutoResizeOff, 0),
        NumberOption(22, 127, "SourP", F::Left, &ShowMasterPictureButton, 0),
        SpecialOption(22, 128, "Width", F::Left, &FrameWidth, 0, S::WindowSize),
        SpecialOption(22, 129, "Heigh", F::Left, &FrameHeight, 0, S::WindowSize),
        NumberOption(22, 130, "Symb ", F::Left, &SymbolsOption, 0),
        Labelled(22, 132, "132  "),

        // Region 7: records 23-50 of 132 bytes.
        SpecialOption(132, 23, "WP", F::Text, &EditorPath, "", S::EditorPath),
        TextOption(132, 24, "LFT", F::Text, &LastCompareMainPath, "", R::AsStored),
        TextOption(132, 25, "CMP", F::Text, &LastComparePath, "", R::AsStored),
        TextOption(132, 26, "Nam1 ", F::Text, &NameNotTexts[1], "", R::TrimBoth),
        TextOption(132, 27, "Nam2 ", F::Text, &NameNotTexts[2], "", R::TrimBoth),
        TextOption(132, 28, "Nam3 ", F::Text, &NameNotTexts[3], "", R::TrimBoth),
        Labelled(132, 31, "G1"),
        Labelled(132, 32, "G2"),
        Labelled(132, 33, "G3"),
        Labelled(132, 34, "G4"),
        Labelled(132, 35, "G5"),

        // Region 8: records 301-360 of 22 bytes.
        NumberOption(22, 301, "Colrf", F::Left, &FlagColors[1], Blue),
        NumberOption(22, 302, "Colrf", F::Left, &FlagColors[2], Red),
        NumberOption(22, 303, "Colrf", F::Left, &FlagColors[3], Green),
        NumberOption(22, 304, "Colrf", F::Left, &FlagColors[4], Orange),
        NumberOption(22, 305, "Colrf", F::Left, &FlagColors[5], Violet),
        NumberOption(22, 311, "ColMF", F::Left, &SexColors[1], Blue),
        NumberOption(22, 312, "ColMF", F::Left, &SexColors[2], Red),
        NumberOption(22, 314, "Colbg", F::Left, &BoxBackColor, PaleBlue),
        SpecialOption(22, 315, "BDM", F::Text, std::monostate{}, NotPreset, S::BirthDeathMarriage),
        NumberOption(22, 316, "Child", F::Left, &ChildTabReturn, 0),
        NumberOption(22, 317, "FNT12", F::Left, &SmallerFont, 0),
        NumberOption(22, 318, "ColE1", F::Left, &ButtonColors[1], NotPreset),
        NumberOption(22, 319, "ColE2", F::Left, &ButtonColors[2], NotPreset),
        NumberOption(22, 320, "Mothr", F::Left, &MotherOnOwnLine, 0),
        SpecialOption(22, 321, "comp1", F::Text, std::monostate{}, NotPreset, S::Compare),
        SpecialOption(22, 322, "comp2", F::Text, std::monostate{}, NotPreset, S::Compare),
        SpecialOption(22, 323, "comp3", F::Text, std::monostate{}, NotPreset, S::Compare),
        SpecialOption(22, 324, "comp4", F::Text, std::monostate{}, NotPreset, S::Compare),
        SpecialOption(22, 325, "comp5", F::Text, std::monostate{}, NotPreset, S::Compare),
        SpecialOption(22, 326, "comp6", F::Text, std::monostate{}, NotPreset, S::Compare),
        SpecialOption(22, 327, "comp7", F::Text, std::monostate{}, NotPreset, S::Compare),
        NumberOption(22, 328, "ComBx", F::Left, &HideCommentBoxes, NotPreset),
        SpecialOption(22, 329, "comp8", F::Text, std::monostate{}, NotPreset, S::Compare),
    };
    return table;
}

template <typename T>
void Assign(T* target, int64_t value)
{
    *target = static_cast<T>(value);
}

} // namespace

void SetOptionDefault(const OptionField& field)
{
    if (field.special == OptionSpecial::BirthDeathMarriage)
        std::copy(DefaultBDMSymbols.begin(), DefaultBDMSymbols.end(), BDMSymbols.begin());
    if (const auto* number = std::get_if<int64_t>(&field.fallback)) {
        if (auto* const* target = std::get_if<int16_t*>(&field.value))
            Assign(*target, *number);
        else if (auto* const* target32 = std::get_if<int32_t*>(&field.value))
            Assign(*target32, *number);
        else if (auto* const* decimal = std::get_if<double*>(&field.value))
            **decimal = static_cast<double>(*number);
    } else if (const auto* text = std::get_if<const char*>(&field.fallback)) {
        if (auto* const* target = std::get_if<std::string*>(&field.value))
            **target = *text;
    }
}

std::size_t OptionValueWidth(int length)
{
    switch (length) {
    case 11:
        return 3;
    case 22:
        return 11;
    case 66:
        return 42;
    default:
        return 124;
    }
}

std::span<const OptionField> OptionTable()
{
    static const std::vector<OptionField> table = BuildTable();
    return table;
}

const OptionField* FindOptionField(int length, int record)
{
    const auto table = OptionTable();
    const auto found = std::find_if(table.begin(), table.end(), [&](const OptionField& field) {
        return field.length == length && field.record == record;
    });
    return found == table.end() ? nullptr : &*found;
}

std::string OptionRecordKey(int length, int record)
{
    const OptionField* field = FindOptionField(length, record);
    return field ? field->key : std::to_string(record);
}

std::string OptionRecordText(int length, std::string_view key, std::string_view value)
{
    const std::size_t width = OptionValueWidth(length);
    const std::size_t fill = static_cast<std::size_t>(length) - 5 - 1 - width - 2;
    return Fixed(key, 5) + "=" + Fixed(value, width) + Space(static_cast<int64_t>(fill)) + "\r\n";
}

std::string FormatOptionNumber(int64_t value, ValueForm form, std::size_t width)
{
    switch (form) {
    case F::Right:
        return RSet(LTrim(Str(value)), width);
    case F::Sign:
        return Fixed(Str(value), width);
    case F::Blank:
        return Space(static_cast<int64_t>(width));
    default:
        return Fixed(LTrim(Str(value)), width);
    }
}

void SetOptionDefaults()
{
    for (const OptionField& field : OptionTable())
        SetOptionDefault(field);
    UseScreenFont = 0;
    ScreenFontName.clear();
}

} // namespace kw
