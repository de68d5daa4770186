#include "common/options.h"

#include "common/error_trap.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/option_compare.h"
#include "common/option_file.h"
#include "common/option_read.h"
#include "common/option_table.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"
#include "platform/ui.h"

#include <array>
#include <exception>
#include <system_error>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";

// Defaults that follow the languages installed in the program folder.
struct LanguageDefaults {
    const char* file;
    bool eventsAndColumns; // second default event and second selection column 9
    bool wifeKeepsName;
    bool sourcePictureButton;
};

// Every language here also gives the date format 8, the born/died symbols and centimetres.
constexpr std::array<LanguageDefaults, 18> LanguageDefaultFiles{{
    {"NORWAY.KWW", true, true, true},
    {"NY-NORSK.KWW", true, true, false},
    {"DANSK.KWW", true, false, false},
    {"DEUTSCH.KWW", true, false, false},
    {"FRENCH.KWW", true, false, false},
    {"BEFRENCH.KWW", true, false, false},
    {"DUTCH2.KWW", true, false, false},
    {"BEDUTCH.KWW", true, false, false},
    {"SLOV.KWW", false, false, false},
    {"SLOVAK.KWW", false, false, false},
    {"SWEDISH.KWW", true, false, false},
    {"ICELAND.KWW", false, false, false},
    {"CZECH.KWW", true, false, false},
    {"RUSSIAN.KWW", false, false, false},
    {"POLISH.KWW", true, false, false},
    {"CATALAN.KWW", true, false, false},
    {"PORTUGAL.KWW", false, false, false},
    {"ESPA\xC3\x91OL.KWW", true, false, false}, // the file system spells names in UTF-8
}};

constexpr int16_t DayMonthYearWithNames = 8;
constexpr int16_t Centimetres = 2;
constexpr int16_t SecondEventInLanguages = 9;

void ApplyLanguageDefaults()
{
    for (const LanguageDefaults& language : LanguageDefaultFiles) {
        if (!FileExists(FindFile(ProgramPath, language.file)))
            continue;
        DateFormat = DayMonthYearWithNames;
        SymbolsOption = 1;
        MeasureUnit = Centimetres;
        if (language.eventsAndColumns) {
            DefaultEvents[1] = SecondEventInLanguages;
            SelectPanelEvents[1] = SecondEventInLanguages;
        }
        if (language.wifeKeepsName)
            WifeKeepsMaidenName = 1;
        if (language.sourcePictureButton)
            ShowMasterPictureButton = 1;
    }
}

// The save leaves these records as they are: the window size once the
// options dialog may have stored it, and a screen-font record whose switch
// holds neither of its values.
bool SaveLeavesRecord(const OptionField& field)
{
    if (field.special == OptionSpecial::WindowSize)
        return OptionsJustCreated != OptionsJustCreatedCode;
    if (field.special == OptionSpecial::ScreenFont)
        return UseScreenFont != 0 && UseScreenFont != 1 && !Trim(ScreenFontName).empty();
    return false;
}

std::string SavedRecord(int length, int record)
{
    const OptionField* field = FindOptionField(length, record);
    std::string value;
    if (field && field->special != OptionSpecial::WindowSize)
        value = SavedOptionValue(*field);
    return OptionRecordText(length, OptionRecordKey(length, record), value);
}

void WriteRegions(FileImage& image, int length)
{
    for (const OptionRegion& region : OptionRegions) {
        if (region.length != length)
            continue;
        for (int record = region.first; record <= region.last; ++record) {
            const OptionField* field = FindOptionField(length, record);
            if (field && SaveLeavesRecord(*field))
                continue;
            image.put(static_cast<std::size_t>(length), record, SavedRecord(length, record));
        }
    }
}

} // namespace

void SaveOptions()
{
    ProcTrace trace("-SaveOptions", ALLNEEDW);
    LineEnd = "\r\n";
    CloseNumbered(OptionsFileNumber);
    FileImage image(OptionsFilePath());
    for (int length : OptionRecordLengthOrder)
        WriteRegions(image, length);
    image.save();
    DataPath = RTrim(StoredDataPath);
    DoEvents();
}

void CreateOptionsFile()
{
    ProcTrace trace("-CreateOptionsFile", ALLNEEDW);
    OptionsJustCreated = OptionsJustCreatedCode;
    if (FirstStartMark == FirstStartCode &&
        ui().msgBox("Create new option file: " + ProgramPath + "KWOPTION.P6", vbYesNo) != vbYes) {
        if (OptionsFileDeclined)
            OptionsFileDeclined();
        return;
    }
    FirstStartMark = FirstStartCode;
    SetOptionDefaults();
    ApplyLanguageDefaults();
    SetNewFileCompareDefaults();

    CloseNumbered(OptionsFileNumber);
    std::error_code ignored;
    std::filesystem::remove(OptionsFilePath(), ignored);
    StoredDataPath.clear();
    try {
        SaveOptions();
    } catch (const std::exception&) {
        // Reading back a file that could not be written would only ask for it again.
        UseDefaultOptions("written");
        return;
    }
    DoEvents();
    DoEvents();
    ReadOptions();
    for (int i = 0; i < 6; ++i)
        DoEvents();
}

} // namespace kw
