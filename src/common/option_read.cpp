#include "common/option_read.h"

#include "common/error_trap.h"
#include "common/event_names.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/option_compare.h"
#include "common/option_file.h"
#include "common/option_table.h"
#include "common/options.h"
#include "common/report_fonts.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"
#include "platform/ui.h"

#include <QDate>

#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <variant>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";

// Sizes of the files of earlier versions, each upgraded to the next.
constexpr std::size_t OldestFileSize = 2508;
constexpr std::size_t ColourFileSize = 2618;
constexpr std::size_t EditorFileSize = 5016;

constexpr int16_t EndingSignal = 31233;
constexpr int16_t InvalidPropertyValue = 380;
constexpr int32_t Cyan = 0xFFFF00;
constexpr int32_t UpgradeFemaleColor = 0xFF00FF;
constexpr double SmallestFontSize = 0.5;
constexpr double LargestFontSize = 60;
constexpr double UsualFontSize = 12;
// The married-event repair is made once per program folder; this file marks it made.
constexpr const char* MarriedEventMarker = "fixkwopt.tmp";

std::string BlankRecord(int length, int record) { return OptionRecordText(length, std::to_string(record), ""); }

template <typename T>
T ReadInteger(std::string_view field)
{
    const double value = Val(field);
    // A number too large for its option is as unreadable as no number.
    if (!(value > std::numeric_limits<T>::min() - 0.5 && value < std::numeric_limits<T>::max() + 0.5))
        return 0;
    return static_cast<T>(RoundHalfEven(value));
}

int64_t Checked(int64_t value, const ValueRule& rule)
{
    switch (rule.kind) {
    case ValueRule::Outside:
        return value < rule.low || value > rule.high ? rule.replacement : value;
    case ValueRule::Below:
        return value < rule.low ? rule.replacement : value;
    case ValueRule::Above:
        return value > rule.high ? rule.replacement : value;
    case ValueRule::Equals:
        return value == rule.low ? rule.replacement : value;
    case ValueRule::None:
        break;
    }
    return value;
}

std::string TextOf(std::string_view field, const OptionField& option)
{
    switch (option.textRead) {
    case TextRead::TrimRight:
        return RTrim(field);
    case TextRead::TrimBoth: {
        const std::string text = Trim(field);
        const auto* fallback = std::get_if<const char*>(&option.fallback);
        return text.empty() && fallback ? *fallback : text;
    }
    case TextRead::AsStored:
        break;
    }
    return std::string(field);
}

struct PlainRead {
    const OptionField& option;
    std::string_view field;

    void operator()(std::monostate) const {}
    void operator()(int16_t* value) const
    {
        *value = static_cast<int16_t>(Checked(ReadInteger<int16_t>(field), option.rule));
    }
    void operator()(int32_t* value) const
    {
        *value = static_cast<int32_t>(Checked(ReadInteger<int32_t>(field), option.rule));
    }
    void operator()(double* value) const { *value = Val(field); }
    void operator()(std::string* value) const { *value = TextOf(field, option); }
};

// Resets a run of options to their defaults when its first value is one that
// earlier versions stored by mistake.
void ResetRun(int firstRecord, int lastRecord)
{
    for (int record = firstRecord; record <= lastRecord; ++record)
        SetOptionDefault(*FindOptionField(11, record));
}

void RepairShortRecordGroups(const FileImage& image)
{
    const int16_t firstEvent = DefaultEvents[0];
    if (firstEvent == 27 || firstEvent == 15 || firstEvent == 18)
        ResetRun(6, 12);
    if (EventColumnWidths[0] < 40)
        ResetRun(13, 19);
    if (SelectPanelEvents[0] == 27)
        ResetRun(20, 25);
    // Files of an old version keep other codes in the records of label lines 7 to 10.
    if (Left(image.record(11, 127), 5) == "SupX7")
        for (std::size_t line = 7; line <= 10; ++line)
            LabelLines[line] = 0;
}

// Reads the options of one record length after another out of the image,
// rewriting in the image the few records that reading repairs.
class OptionReader {
public:
    explicit OptionReader(FileImage& image) : image_(image) {}

    void readAll()
    {
        for (int length : OptionRecordLengthOrder) {
            for (const OptionField& option : OptionTable())
                if (option.length == length)
                    read(option);
            if (length == 11)
                RepairShortRecordGroups(image_);
        }
    }

    // Repairs are kept when the file can take them; the values in memory are
    // right either way and the next save writes them.
    void keepRepairs()
    {
        if (!changed_)
            return;
        try {
            image_.save();
        } catch (const std::exception&) {
        }
    }

private:
    std::string field(const OptionField& option) const
    {
        return Mid(image_.record(static_cast<std::size_t>(option.length), option.record), OptionValueStart,
                   static_cast<int64_t>(OptionValueWidth(option.length)));
    }

    void rewrite(int length, int record, std::string_view value)
    {
        const std::string text = OptionRecordText(length, OptionRecordKey(length, record), value);
        if (image_.record(static_cast<std::size_t>(length), record) == text)
            return;
        image_.put(static_cast<std::size_t>(length), record, text);
        changed_ = true;
    }

    void read(const OptionField& option)
    {
        const std::string value = field(option);
        switch (option.special) {
        case OptionSpecial::PassedOver:
            return;
        case OptionSpecial::FormB:
            ReservedFormB = ReadInteger<int16_t>(value);
            CollapsedFormB = ReservedFormB;
            return;
        case OptionSpecial::FirstFamilyEvent:
            readFirstFamilyEvent(value);
            return;
        case OptionSpecial::MenuSwitch:
            MenuSwitch = ReadInteger<int16_t>(value) == 6 ? 1 : 0;
            return;
        case OptionSpecial::Background:
            BackgColor = ReadInteger<int16_t>(value) == 1 ? GreyBackground : Cyan;
            return;
        case OptionSpecial::FontSize:
            if (!Trim(value).empty())
                PFontSize = Val(value);
            if (!(PFontSize >= SmallestFontSize && PFontSize <= LargestFontSize))
                PFontSize = UsualFontSize;
            PFontSize = std::round(PFontSize * 10000) / 10000;
            return;
        case OptionSpecial::ScreenFont:
            readScreenFont(value);
            return;
        case OptionSpecial::PrinterFontName:
            if (!Trim(value).empty())
                PFontName = RTrim(value);
            return;
        case OptionSpecial::LanguageName:
            if (InStr(value, ".KWW") > 0)
                LanguageFile = RTrim(value);
            return;
        case OptionSpecial::OldEditorPath:
            oldEditorPath_ = RTrim(value);
            rewrite(option.length, option.record, "");
            return;
        case OptionSpecial::EditorPath:
            readEditorPath(option, value);
            return;
        case OptionSpecial::BirthDeathMarriage:
            for (std::size_t mark = 1; mark <= 3; ++mark) {
                BDMSymbols[mark] = Mid(value, static_cast<int64_t>(mark), 1);
                if (Trim(BDMSymbols[mark]).empty())
                    BDMSymbols[mark] = DefaultBDMSymbols[mark];
            }
            return;
        case OptionSpecial::Compare:
            readCompare(option.record, value);
            return;
        default:
            std::visit(PlainRead{option, value}, option.value);
        }
    }

    // An empty first family event was once stored as 0; the stored form is
    // now 600. The first reading in a program folder gives such a file the
    // married event once.
    void readFirstFamilyEvent(const std::string& value)
    {
        int16_t event = ReadInteger<int16_t>(value);
        const auto marker = FindFile(ProgramPath, MarriedEventMarker);
        if ((event == 0 || event == NoFamilyEventCode) && !FileExists(marker)) {
            event = Married;
            rewrite(11, 121, std::to_string(Married));
            try {
                SequentialFile(marker, FileMode::Output).printLine("701 married event");
            } catch (const std::exception&) {
                // Without the marker the repair is offered again at the next reading.
            }
        }
        if (event < NoFamilyEventCode)
            event = Married;
        else if (event == NoFamilyEventCode)
            event = 0;
        DefaultEvents[7] = event;
    }

    void readScreenFont(const std::string& value)
    {
        if (SignalCode == EndingSignal)
            return;
        if (Left(value, 1) != "X") {
            ScreenFontRecordText = value;
            return;
        }
        ScreenFontName = RTrim(Mid(value, 2));
        UseScreenFont = 1;
        if (!ScreenFontName.empty() && !FontIsInstalled(ScreenFontName)) {
            ui().msgBox("screen font not available: " + ScreenFontName + "  error " + Str(InvalidPropertyValue),
                        vbOKOnly);
            ScreenFontName.clear();
        }
        if (ScreenFontName.empty())
            UseScreenFont = 0;
    }

    // Old files keep the editor's path in the short record "Othr "; it moves
    // to "WP" when that is still blank.
    void readEditorPath(const OptionField& option, const std::string& value)
    {
        if (Trim(value).empty() && !oldEditorPath_.empty()) {
            rewrite(option.length, option.record, oldEditorPath_);
            EditorPath = oldEditorPath_;
            return;
        }
        EditorPath = value;
    }

    void readCompare(int record, const std::string& value)
    {
        constexpr int FirstRecord = 321;
        constexpr int LastChecked = 327;
        if (record == FirstRecord) {
            UnpackCompareRecord(record, value);
            if (CompareDateChoice == 0 || CompareDateChoice > 12)
                CompareDateChoice = 2;
            compareValid_ = CompareNameChoice >= 1 && CompareNameChoice <= 5;
            if (!compareValid_)
                SetReadCompareDefaults();
            return;
        }
        if (record > LastChecked || compareValid_)
            UnpackCompareRecord(record, value);
    }

    FileImage& image_;
    bool changed_ = false;
    std::string oldEditorPath_;
    bool compareValid_ = true;
};

// Puts the option of that record in its default and writes it into the image.
void WriteDefault(FileImage& image, int length, int record)
{
    const OptionField& option = *FindOptionField(length, record);
    SetOptionDefault(option);
    image.put(static_cast<std::size_t>(length), record, OptionRecordText(length, option.key, SavedOptionValue(option)));
}

void WriteBlankRecords(FileImage& image, int length, int first, int last)
{
    for (int record = first; record <= last; ++record)
        image.put(static_cast<std::size_t>(length), record, BlankRecord(length, record));
}

// The colours that came after the oldest files.
void AddColourRecords(FileImage& image)
{
    for (int record = 115; record <= 119; ++record)
        WriteDefault(image, 22, record);
}

// The window records, the editor path and the compare folders.
void AddEditorRecords(FileImage& image)
{
    WriteBlankRecords(image, 22, 120, 132);
    WriteBlankRecords(image, 132, 23, 38);
}

// The chart colours and the born/died/married marks.
void AddChartRecords(FileImage& image)
{
    WriteBlankRecords(image, 132, 39, 50);
    WriteBlankRecords(image, 22, 301, 360);
    for (int record : {301, 302, 303, 304, 305, 311, 314, 315})
        WriteDefault(image, 22, record);
    SexColors[2] = UpgradeFemaleColor;
    image.put(22, 312, OptionRecordText(22, "ColMF", SavedOptionValue(*FindOptionField(22, 312))));
}

// Brings a file of an earlier size up to the full size, one version after
// the other; false when it is of no size an upgrade covers.
bool UpgradeOlderFile(FileImage& image)
{
    bool upgraded = false;
    if (image.size() == OldestFileSize) {
        AddColourRecords(image);
        upgraded = true;
    }
    if (image.size() == ColourFileSize) {
        AddEditorRecords(image);
        upgraded = true;
    }
    if (image.size() == EditorFileSize) {
        AddChartRecords(image);
        upgraded = true;
    }
    return upgraded;
}

void ReplaceByNewFile(const std::string& message)
{
    ui().msgBox(message, vbOKOnly);
    DoEvents();
    CreateOptionsFile();
}

} // namespace

void DeriveOptionValues()
{
    MonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";
    if (MonthStyle == 0 || MonthStyle == 3)
        MonthNames = UCase(MonthNames);
    DayLead = MonthStyle == 0 || MonthStyle == 2 ? "0" : " ";
    DataPath = RTrim(StoredDataPath);
    if (DataPath.size() > 2 && DataPath.back() != '/' && DataPath.back() != '\\')
        DataPath += '/';
    TodayStamp = SystemDateStamp();
    LineEnd = "\r\n";
}

void UseDefaultOptions(const std::string& failure)
{
    SetOptionDefaults();
    SetNewFileCompareDefaults();
    DeriveOptionValues();
    ui().msgBox("The options file " + OptionsFilePath().string() + " could not be " + failure +
                    ". The program works with the default options until they can be saved.",
                vbOKOnly);
}

void ReadOptions()
{
    ProcTrace trace("-ReadOptions", ALLNEEDW);
    CloseNumbered(OptionsFileNumber);
    std::optional<FileImage> image;
    try {
        image.emplace(OptionsFilePath());
    } catch (const std::exception&) {
        UseDefaultOptions("read");
        return;
    }
    if (image->size() == 0) {
        CreateOptionsFile();
        return;
    }
    if (image->size() < OldestFileSize) {
        ReplaceByNewFile("option file not correct size");
        return;
    }
    if (UpgradeOlderFile(*image)) {
        try {
            image->save();
        } catch (const std::exception&) {
            // The options are read from the upgraded records all the same.
            ui().msgBox("Not able to increase size of options file", vbOKOnly);
        }
    }
    if (image->size() < OptionFileSize) {
        ReplaceByNewFile("Option file is not the correct size.");
        return;
    }
    OptionReader reader(*image);
    reader.readAll();
    reader.keepRepairs();
    DeriveOptionValues();
}

std::string SystemDateStamp()
{
    return QDate::currentDate().toString("yyyyMMdd").toStdString() + "   ";
}

} // namespace kw
