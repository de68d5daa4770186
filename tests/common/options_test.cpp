#include "common/option_compare.h"
#include "common/option_file.h"
#include "common/option_table.h"
#include "common/options.h"
#include "options_fixture.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"
#include "record/open_close.h"
#include "record/options_declined.h"

#include <QFontDatabase>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace kw {
namespace {

using test::FileBytes;
using test::OptionsFileTest;
using test::RecordOf;
using test::WriteBytes;

std::string Line(const std::string& keyAndValue, std::size_t length)
{
    return keyAndValue + std::string(length - 2 - keyAndValue.size(), ' ') + "\r\n";
}

// ---- The file a first start makes -------------------------------------------------

TEST_F(OptionsFileTest, FirstStartWritesTheEightRegionsOfDefaults)
{
    ReadOptions();
    EXPECT_EQ(FirstStartMark, FirstStartCode);
    EXPECT_TRUE(ui_->messages.empty());
    const std::string file = bytes();
    ASSERT_EQ(file.size(), 7920u);

    // Read as text the file is lines of one width per region.
    struct Region {
        std::size_t lines;
        std::size_t width;
        std::size_t firstByte;
    };
    const Region regions[] = {{54, 9, 0},   {9, 20, 594},   {5, 64, 792},   {66, 9, 1122},
                              {5, 130, 1848}, {18, 20, 2508}, {28, 130, 2904}, {60, 20, 6600}};
    std::size_t at = 0;
    for (const Region& region : regions) {
        EXPECT_EQ(at, region.firstByte);
        for (std::size_t i = 0; i < region.lines; ++i) {
            const std::size_t end = file.find("\r\n", at);
            ASSERT_NE(end, std::string::npos);
            EXPECT_EQ(end - at, region.width) << "line at byte " << at;
            at = end + 2;
        }
    }
    EXPECT_EQ(at, 7920u);
}

TEST_F(OptionsFileTest, FirstStartRecordsHoldTheirKeysAndDefaultsInTheirForms)
{
    const std::string file = freshFile();
    struct Case {
        std::size_t length;
        std::size_t record;
        std::string expected;
    };
    const Case cases[] = {
        {11, 1, "FormF=  3\r\n"},
        {11, 2, "FormB= 1 \r\n"},
        {11, 4, "Date = 2 \r\n"},
        {11, 5, "Langb=1  \r\n"},
        {11, 25, "Even6=450\r\n"},
        {11, 54, "NUMBR=35 \r\n"},
        {11, 103, "Last1=  [\r\n"},
        {11, 113, "NoMes=  #\r\n"},
        {11, 121, "DEvm1=701\r\n"},
        {11, 131, "Menu = 0 \r\n"},
        {11, 152, "Backg=0  \r\n"},
        {11, 158, "Sort =9  \r\n"},
        {22, 28, Line("Othr1=Baptized:", 22)},
        {22, 29, Line("Othr2=  Buried:", 22)},
        {22, 35, Line("EPers=1", 22)},
        {22, 115, Line("Colr2=12648447", 22)},
        {22, 117, "Colr4=-2147483633   \r\n"},
        {22, 121, Line("121  =", 22)},
        {22, 128, Line("Width=", 22)},
        {22, 132, Line("132  =", 22)},
        {22, 306, Line("306  =", 22)},
        {22, 312, Line("ColMF=255", 22)},
        {22, 315, Line("BDM  =*\x86&", 22)},
        {22, 321, Line("comp1=000 2 00002", 22)},
        {22, 322, Line("comp2=1111011100", 22)},
        {22, 323, Line("comp3=1110011100", 22)},
        {22, 324, Line("comp4=000", 22)},
        {22, 325, Line("comp5=00", 22)},
        {22, 329, Line("comp8=0001000000", 22)},
        {66, 13, Line("Path =", 66)},
        {66, 17, Line("Othr =", 66)},
        {132, 19, Line("Init6=", 132)},
        {132, 29, Line("29   =", 132)},
        {132, 31, Line("G1   =", 132)},
        {132, 50, Line("50   =", 132)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecordOf(file, c.length, c.record), c.expected) << c.length << "/" << c.record;
}

// ---- Writing in place ---------------------------------------------------------------

TEST_F(OptionsFileTest, WritingRecord115ChangesOnlyItsOwnBytes)
{
    const std::string before = freshFile();
    GridColor = 255;
    WriteOptionRecord(22, 115);
    const std::string after = bytes();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.substr(0, 2508), before.substr(0, 2508));
    EXPECT_EQ(after.substr(2530), before.substr(2530));
    EXPECT_EQ(after.substr(2508, 22), Line("Colr2=255", 22));
}

TEST_F(OptionsFileTest, ATailPastTheFullSizeIsKeptByEveryWrite)
{
    const std::string tail(80, 'T');
    WriteBytes(optionsFile(), freshFile() + tail);
    const std::string before = bytes();

    ReadOptions();
    EXPECT_EQ(bytes(), before);
    SaveOptions();
    EXPECT_EQ(bytes().substr(7920), tail);
    NoteBackColor = 0xFF;
    WriteOptionRecord(22, 116);
    EXPECT_EQ(bytes().size(), 8000u);
    EXPECT_EQ(bytes().substr(7920), tail);
}

TEST_F(OptionsFileTest, PictureWindowKeyCombxReadsLikeComBx)
{
    freshFile();
    HideCommentBoxes = 1;
    WriteOptionRecord(22, 328, "Combx");
    EXPECT_EQ(record(22, 328), Line("Combx=1", 22));
    HideCommentBoxes = 0;
    ReadOptions();
    EXPECT_EQ(HideCommentBoxes, 1);
}

// ---- Every option comes back as saved ----------------------------------------------

using ProbeValue = std::variant<int64_t, double, std::string>;

struct Probe {
    OptionValue target;
    ProbeValue value;
};

bool Accepted(int64_t value, const ValueRule& rule)
{
    switch (rule.kind) {
    case ValueRule::Outside:
        return value >= rule.low && value <= rule.high;
    case ValueRule::Below:
        return value >= rule.low;
    case ValueRule::Above:
        return value <= rule.high;
    case ValueRule::Equals:
        return value != rule.low;
    case ValueRule::None:
        break;
    }
    return true;
}

// A number that fits the field, passes the option's check and is not its default.
int64_t ProbeNumber(const OptionField& field)
{
    if (std::holds_alternative<int32_t*>(field.value))
        return 0x10000 + field.record;
    const int64_t limit = field.length == 11 && field.form == ValueForm::Sign ? 99 : 999;
    const auto* fallback = std::get_if<int64_t>(&field.fallback);
    // The first column width below 40 would reset all seven widths.
    const int64_t floor = field.record == 13 ? 40 : 1;
    for (int64_t step = 0; step < limit; ++step) {
        const int64_t candidate = floor + (field.record + step) % (limit - floor + 1);
        if (Accepted(candidate, field.rule) && !(fallback && *fallback == candidate))
            return candidate;
    }
    ADD_FAILURE() << "no probe for " << field.key;
    return 0;
}

std::string ProbeText(const OptionField& field)
{
    const std::size_t width = OptionValueWidth(field.length);
    const std::string text = Left("x" + std::to_string(field.record), static_cast<int64_t>(width));
    return field.textRead == TextRead::AsStored ? Fixed(text, width) : text;
}

struct SetProbe {
    const ProbeValue& value;
    void operator()(std::monostate) const {}
    void operator()(int16_t* target) const { *target = static_cast<int16_t>(std::get<int64_t>(value)); }
    void operator()(int32_t* target) const { *target = static_cast<int32_t>(std::get<int64_t>(value)); }
    void operator()(double* target) const { *target = std::get<double>(value); }
    void operator()(std::string* target) const { *target = std::get<std::string>(value); }
};

struct ProbeHolds {
    const ProbeValue& value;
    bool operator()(std::monostate) const { return true; }
    bool operator()(const int16_t* target) const { return *target == std::get<int64_t>(value); }
    bool operator()(const int32_t* target) const { return *target == std::get<int64_t>(value); }
    bool operator()(const double* target) const { return *target == std::get<double>(value); }
    bool operator()(const std::string* target) const { return *target == std::get<std::string>(value); }
};

// The plain options with a probe each; the options with a form of their own
// are probed by name below.
std::vector<Probe> PlainProbes()
{
    std::vector<Probe> probes;
    for (const OptionField& field : OptionTable()) {
        const bool plain = field.special == OptionSpecial::None || field.special == OptionSpecial::FormB ||
                           field.special == OptionSpecial::NumberMark;
        // The data folder lies in two records; it is probed below.
        if (!plain || std::holds_alternative<std::monostate>(field.value) ||
            field.value == OptionValue(&StoredDataPath))
            continue;
        if (std::holds_alternative<std::string*>(field.value))
            probes.push_back({field.value, ProbeText(field)});
        else
            probes.push_back({field.value, ProbeNumber(field)});
    }
    // The long record keeps the folder whole.
    probes.push_back({&StoredDataPath, "/home/someone/family trees/" + std::string(40, 'f') + "/Data"});
    return probes;
}

// A font family of this system whose name fits the screen-font record.
std::string AnInstalledFont()
{
    for (const QString& family : QFontDatabase::families())
        if (family.size() <= 41 && family.trimmed() == family)
            return family.toStdString();
    return {};
}

void SetSpecialProbes(const std::string& font)
{
    DefaultEvents[7] = 702;
    MenuSwitch = 1;
    BackgColor = 0x808080;
    PFontSize = 10.5;
    FrameWidth = 12000;
    FrameHeight = 9000;
    UseScreenFont = font.empty() ? 0 : 1;
    ScreenFontName = font;
    PFontName = "Probe Font";
    LanguageFile = "PROBE.KWW";
    EditorPath = Fixed("/opt/editor/probe", 124);
    BDMSymbols = {"", "#", "+", "~"};
    for (std::size_t entry = 0; entry <= 29; ++entry)
        CompareChecks[entry] = entry == 4 ? 0 : static_cast<int16_t>(entry % 10);
    for (std::size_t entry : {1, 2, 3, 5, 8, 13, 20, 51, 55, 60})
        CompareFlags[entry] = 1;
    CompareNameChoice = 3;
    CompareDateChoice = 11;
    CompareNoFlagMove = 1;
    CompareTabToDifference = 1;
    CompareEventType = 123;
}

TEST_F(OptionsFileTest, EveryOptionReadsBackAsSaved)
{
    freshFile();
    const std::vector<Probe> probes = PlainProbes();
    for (const Probe& probe : probes)
        std::visit(SetProbe{probe.value}, probe.target);
    const std::string font = AnInstalledFont();
    SetSpecialProbes(font);
    const auto checks = CompareChecks;
    const auto flags = CompareFlags;

    SaveOptions();
    // The window size is stored by the options dialog alone.
    WriteOptionRecord(22, 128);
    WriteOptionRecord(22, 129);
    SetOptionDefaults();
    CompareChecks = {};
    CompareFlags = {};
    LanguageFile.clear();
    ReadOptions();

    for (const Probe& probe : probes)
        EXPECT_TRUE(std::visit(ProbeHolds{probe.value}, probe.target))
            << "probe of " << std::visit([](const auto& v) { return ::testing::PrintToString(v); }, probe.value);
    EXPECT_EQ(CollapsedFormB, ReservedFormB);
    EXPECT_EQ(DefaultEvents[7], 702);
    EXPECT_EQ(MenuSwitch, 1);
    EXPECT_EQ(BackgColor, 0x808080);
    EXPECT_EQ(PFontSize, 10.5);
    EXPECT_EQ(FrameWidth, 12000);
    EXPECT_EQ(FrameHeight, 9000);
    EXPECT_EQ(UseScreenFont, font.empty() ? 0 : 1);
    EXPECT_EQ(ScreenFontName, font);
    EXPECT_EQ(PFontName, "Probe Font");
    EXPECT_EQ(LanguageFile, "PROBE.KWW");
    EXPECT_EQ(EditorPath, Fixed("/opt/editor/probe", 124));
    EXPECT_EQ(BDMSymbols, (std::array<std::string, 4>{"", "#", "+", "~"}));
    EXPECT_EQ(CompareChecks, checks);
    EXPECT_EQ(CompareFlags, flags);
    EXPECT_EQ(CompareNameChoice, 3);
    EXPECT_EQ(CompareDateChoice, 11);
    EXPECT_EQ(CompareNoFlagMove, 1);
    EXPECT_EQ(CompareTabToDifference, 1);
    EXPECT_EQ(CompareEventType, 123);
    EXPECT_EQ(DataPath, StoredDataPath + "/");
    EXPECT_TRUE(ui_->messages.empty());
}

TEST_F(OptionsFileTest, RecordsPassedOverKeepTheValueInMemory)
{
    freshFile();
    putValue(11, 36, " 7");
    putValue(11, 49, " 8");
    ReservedCaplk = 3;
    ReservedCHECK = 4;
    ReadOptions();
    EXPECT_EQ(ReservedCaplk, 3);
    EXPECT_EQ(ReservedCHECK, 4);
    SaveOptions();
    EXPECT_EQ(record(11, 36), "Caplk= 3 \r\n");
}

// ---- Values the reader replaces --------------------------------------------------------

struct ReadCase {
    int length;
    int record;
    std::string stored;
    std::function<int64_t()> value;
    int64_t expected;
};

TEST_F(OptionsFileTest, ReadingReplacesValuesTheProgramNoLongerAccepts)
{
    const std::string fresh = freshFile();
    const ReadCase cases[] = {
        {11, 54, "0", [] { return NumberMark; }, 35},
        {11, 160, "13", [] { return DefaultCentury; }, 19},
        {11, 160, "22", [] { return DefaultCentury; }, 22},
        {11, 159, "69", [] { return SpacePercent; }, 83},
        {11, 159, "70", [] { return SpacePercent; }, 70},
        {22, 125, "1000", [] { return MaxAge; }, 125},
        {22, 125, "999", [] { return MaxAge; }, 999},
        {22, 125, "99999", [] { return MaxAge; }, 125}, // too large for the option: as no number
        {11, 122, "599", [] { return DefaultEvents[8]; }, 0},
        {11, 122, "600", [] { return DefaultEvents[8]; }, 600},
        {11, 28, "3", [] { return MeasureUnit; }, 1},
        {11, 29, "5", [] { return TabBoldMode; }, 1},
        {11, 138, "4", [] { return MediaFolderMode; }, 0},
        {11, 139, "0", [] { return LocationBlinkOption; }, 999},
        {11, 124, "11", [] { return LabelLines[7]; }, 0},
        {11, 124, "10", [] { return LabelLines[7]; }, 10},
        {11, 131, "6", [] { return MenuSwitch; }, 1},
        {11, 131, "5", [] { return MenuSwitch; }, 0},
        {11, 152, "1", [] { return BackgColor; }, 0x808080},
        {11, 152, "0", [] { return BackgColor; }, 0xFFFF00},
        {22, 34, "0", [] { return SourceEditColor; }, 0xC0FFFF},
        {22, 117, "12648447", [] { return SourcePictureColor; }, static_cast<int32_t>(0x8000000Fu)},
        {22, 117, "-2147483633", [] { return SourcePictureColor; }, static_cast<int32_t>(0x8000000Fu)},
        {22, 35, "abc", [] { return StartPersonNumber; }, 0},
    };
    for (const ReadCase& c : cases) {
        WriteBytes(optionsFile(), fresh);
        putValue(c.length, c.record, c.stored);
        ReadOptions();
        EXPECT_EQ(c.value(), c.expected) << c.length << "/" << c.record << " \"" << c.stored << "\"";
    }
}

TEST_F(OptionsFileTest, RunsOfEarlierMistakesTakeTheirDefaults)
{
    const std::string fresh = freshFile();
    putValue(11, 6, "27");
    putValue(11, 7, "44");
    putValue(11, 13, "39");
    putValue(11, 14, "500");
    putValue(11, 20, "27");
    putValue(11, 21, "44");
    ReadOptions();
    EXPECT_EQ(DefaultEvents, (std::array<int16_t, 10>{1, 5, 13, 0, 0, 0, 0, 701, 0, 0}));
    EXPECT_EQ(EventColumnWidths, (std::array<int16_t, 7>{150, 190, 60, 360, 30, 30, 30}));
    EXPECT_EQ(SelectPanelEvents, (std::array<int16_t, 6>{1, 5, 9, 13, 16, 450}));

    WriteBytes(optionsFile(), fresh);
    for (int record = 124; record <= 127; ++record)
        putValue(11, record, "3");
    ReadOptions();
    EXPECT_EQ(LabelLines[10], 3);
    putRecord(11, 127, "SupX7= 3 \r\n");
    ReadOptions();
    EXPECT_EQ((std::array<int16_t, 4>{LabelLines[7], LabelLines[8], LabelLines[9], LabelLines[10]}),
              (std::array<int16_t, 4>{0, 0, 0, 0}));
}

TEST_F(OptionsFileTest, ThePrinterFontSizeStaysBetweenHalfAndSixtyPoints)
{
    const std::string fresh = freshFile();
    struct Case {
        std::string stored;
        double before;
        double expected;
    };
    const Case cases[] = {{"", 0, 12}, {"", 9, 9}, {".4", 9, 12}, {"60", 9, 60}, {"60.5", 9, 12}, {"10.25", 9, 10.25}};
    for (const Case& c : cases) {
        WriteBytes(optionsFile(), fresh);
        putValue(22, 36, c.stored);
        PFontSize = c.before;
        ReadOptions();
        EXPECT_EQ(PFontSize, c.expected) << "\"" << c.stored << "\" after " << c.before;
    }
}

TEST_F(OptionsFileTest, TheFirstFamilyEventIsRepairedOncePerProgramFolder)
{
    const std::string fresh = freshFile();
    const auto marker = folder_.program() / "fixkwopt.tmp";
    std::filesystem::remove(marker);

    putValue(11, 121, "0");
    ReadOptions();
    EXPECT_EQ(DefaultEvents[7], 701);
    EXPECT_EQ(record(11, 121), "DEvm1=701\r\n");
    EXPECT_EQ(FileBytes(marker), "701 married event\r\n");

    putValue(11, 121, "600");
    ReadOptions();
    EXPECT_EQ(DefaultEvents[7], 0);
    putValue(11, 121, "0");
    ReadOptions();
    EXPECT_EQ(DefaultEvents[7], 701);
    EXPECT_EQ(record(11, 121), "DEvm1=0  \r\n");
}

TEST_F(OptionsFileTest, CompareSettingsOfAnUnknownNameChoiceTakeTheirDefaults)
{
    freshFile();
    putValue(22, 321, "123 4 56787");
    putValue(22, 322, "0000000000");
    putValue(22, 324, "111");
    putValue(22, 329, "1111111111");
    ReadOptions();
    EXPECT_EQ(CompareNameChoice, 2);
    EXPECT_EQ(CompareDateChoice, 4);
    EXPECT_EQ(CompareChecks[0], 1);
    EXPECT_EQ(CompareChecks[6], 7);
    EXPECT_EQ(CompareChecks[9], 0);
    EXPECT_EQ(CompareFlags[1], 1);   // not taken from "comp2"
    EXPECT_EQ(CompareNoFlagMove, 0); // not taken from "comp4"
    EXPECT_EQ(CompareChecks[3], 0);
    EXPECT_EQ(CompareFlags[57], 1);  // "comp8" is read all the same
}

TEST_F(OptionsFileTest, TheDataFolderGetsItsSeparatorOnlyWhenItNamesAFolder)
{
    const std::string fresh = freshFile();
    const std::pair<std::string, std::string> cases[] = {
        {"/home/someone/data", "/home/someone/data/"},
        {"/home/someone/data/", "/home/someone/data/"},
        {"C:", "C:"},
        {"", ""},
    };
    for (const auto& [stored, dataPath] : cases) {
        WriteBytes(optionsFile(), fresh);
        putValue(132, 15, stored);
        ReadOptions();
        EXPECT_EQ(DataPath, dataPath) << stored;
    }
}

TEST_F(OptionsFileTest, TheLanguageFileIsTakenOnlyWithItsExtensionInCapitals)
{
    const std::string fresh = freshFile();
    putValue(66, 16, "NORWAY.KWW");
    LanguageFile.clear();
    ReadOptions();
    EXPECT_EQ(LanguageFile, "NORWAY.KWW");
    WriteBytes(optionsFile(), fresh);
    putValue(66, 16, "norway.kww");
    LanguageFile.clear();
    ReadOptions();
    EXPECT_EQ(LanguageFile, "");
}

TEST_F(OptionsFileTest, TheScreenFontIsUsedOnlyWhenTheSystemHasIt)
{
    const std::string fresh = freshFile();
    const std::string font = AnInstalledFont();
    if (!font.empty()) {
        putValue(66, 14, "X" + font);
        ReadOptions();
        EXPECT_EQ(UseScreenFont, 1);
        EXPECT_EQ(ScreenFontName, font);
    }
    putValue(66, 14, "X");
    ReadOptions();
    EXPECT_EQ(UseScreenFont, 0);

    putValue(66, 14, "XNo Such Font Anywhere");
    ReadOptions();
    EXPECT_EQ(UseScreenFont, 0);
    EXPECT_EQ(ScreenFontName, "");
    ASSERT_EQ(ui_->messages.size(), 1u);
    EXPECT_EQ(ui_->messages[0].text, "screen font not available: No Such Font Anywhere  error  380");

    // A record that holds no screen font is written back as it was read.
    WriteBytes(optionsFile(), fresh);
    putValue(66, 14, "kept as it is");
    ReadOptions();
    SaveOptions();
    EXPECT_EQ(record(66, 14), Line("Init1=kept as it is", 66));
}

TEST_F(OptionsFileTest, AnOldEditorPathMovesToItsOwnRecord)
{
    freshFile();
    putValue(66, 17, "/usr/bin/oldeditor");
    ReadOptions();
    EXPECT_EQ(RTrim(EditorPath), "/usr/bin/oldeditor");
    EXPECT_EQ(record(132, 23), Line("WP   =/usr/bin/oldeditor", 132));
    EXPECT_EQ(record(66, 17), Line("Othr =", 66));
    putValue(132, 23, "/usr/bin/neweditor");
    ReadOptions();
    EXPECT_EQ(RTrim(EditorPath), "/usr/bin/neweditor");
}

TEST_F(OptionsFileTest, TheMonthStyleGivesTheMonthNamesAndTheDayLead)
{
    const std::string fresh = freshFile();
    const struct {
        const char* style;
        const char* names;
        const char* lead;
    } cases[] = {
        {"0", "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC", "0"},
        {"1", "JanFebMarAprMayJunJulAugSepOctNovDec", " "},
        {"2", "JanFebMarAprMayJunJulAugSepOctNovDec", "0"},
        {"3", "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC", " "},
    };
    for (const auto& c : cases) {
        WriteBytes(optionsFile(), fresh);
        putValue(11, 52, c.style);
        ReadOptions();
        EXPECT_EQ(MonthNames, c.names) << c.style;
        EXPECT_EQ(DayLead, c.lead) << c.style;
    }
}

// ---- Saving --------------------------------------------------------------------------

TEST_F(OptionsFileTest, SavingWritesTheSpecialFormsAndKeepsTheirValues)
{
    freshFile();
    NumberMark = 0;
    DefaultEvents[7] = 0;
    BDMSymbols[1] = " ";
    StoredDataPath = "/data/trees";
    SaveOptions();
    EXPECT_EQ(record(11, 54), "NUMBR=35 \r\n");
    EXPECT_EQ(NumberMark, 35);
    EXPECT_EQ(record(11, 121), "DEvm1=600\r\n");
    EXPECT_EQ(DefaultEvents[7], 0);
    EXPECT_EQ(record(22, 315).substr(6, 3), "*\x86&");
    EXPECT_EQ(BDMSymbols[1], "*");
    EXPECT_EQ(DataPath, "/data/trees");

    DefaultEvents[7] = 600;
    SaveOptions();
    EXPECT_EQ(record(11, 121), "DEvm1=600\r\n");
    EXPECT_EQ(DefaultEvents[7], 0);
}

TEST_F(OptionsFileTest, TheWindowSizeIsKeptThroughLaterSaves)
{
    freshFile();
    FrameWidth = 15000;
    FrameHeight = 11000;
    WriteOptionRecord(22, 128);
    WriteOptionRecord(22, 129);
    FrameWidth = 1;
    SaveOptions();
    EXPECT_EQ(record(22, 128), Line("Width=15000", 22));
    EXPECT_EQ(record(22, 129), Line("Heigh=11000", 22));
}

TEST_F(OptionsFileTest, AReadOnlyFileIsReplacedWhenSaved)
{
    freshFile();
    std::filesystem::permissions(optionsFile(), std::filesystem::perms::owner_read);
    ZoomPercent = 75;
    SaveOptions();
    EXPECT_EQ(record(11, 150), "Zoom =75 \r\n");
    const auto perms = std::filesystem::status(optionsFile()).permissions();
    EXPECT_NE(perms & std::filesystem::perms::owner_write, std::filesystem::perms::none);
}

// ---- Creating -------------------------------------------------------------------------

TEST_F(OptionsFileTest, LanguageFilesInTheProgramFolderChangeTheDefaults)
{
    for (const char* language : {"POLISH.KWW", "NORWAY.KWW"})
        std::ofstream(folder_.program() / language) << "language\r\n";
    ReadOptions();
    EXPECT_EQ(DateFormat, 8);
    EXPECT_EQ(WifeKeepsMaidenName, 1);
    EXPECT_EQ(ShowMasterPictureButton, 1);
    EXPECT_EQ(SymbolsOption, 1);
    EXPECT_EQ(MeasureUnit, 2);
    EXPECT_EQ(DefaultEvents[1], 9);
    EXPECT_EQ(SelectPanelEvents[1], 9);
    EXPECT_EQ(record(22, 321), Line("comp1=000 8 00002", 22));
}

TEST_F(OptionsFileTest, ASecondCreationInOneRunAsksFirst)
{
    ReadOptions();
    std::filesystem::resize_file(optionsFile(), 100);
    ui_->answerMsgBox(vbOK);
    ui_->answerMsgBox(vbYes);
    ReadOptions();
    ASSERT_EQ(ui_->messages.size(), 2u);
    EXPECT_EQ(ui_->messages[0].text, "option file not correct size");
    EXPECT_EQ(ui_->messages[1].text, "Create new option file: " + ProgramPath + "KWOPTION.P6");
    EXPECT_EQ(ui_->messages[1].style, vbYesNo);
    EXPECT_EQ(bytes().size(), 7920u);
}

TEST(OptionsCreation, DecliningASecondCreationKeepsTheFileAndReopensTheDatabase)
{
    test::EnsureApp();
    test::ScopedScriptedUi ui;
    test::TempDatabase database;
    std::ofstream(database.data() / "norecov.kw") << "\r\n";
    const std::string shortFile(100, 'x');
    WriteBytes(database.program() / "KWOPTION.P6", shortFile);
    CloseFiles();
    FirstStartMark = FirstStartCode;
    ui->answerMsgBox(vbNo);
    OptionsFileDeclined = &KeepOptionsAndReopen;
    CreateOptionsFile();
    OptionsFileDeclined = nullptr;
    // Only the opening's own records of the data folder were added.
    const std::string after = FileBytes(database.program() / "KWOPTION.P6");
    EXPECT_EQ(after.substr(0, 100), shortFile);
    EXPECT_LT(after.size(), 7920u);
    EXPECT_TRUE(FilesOpen);
    EXPECT_EQ(WorkPath, DataPath);
    FirstStartMark = 0;
}

// ---- Files that cannot be used -----------------------------------------------------------

TEST_F(OptionsFileTest, AnUnreadableFileGivesDefaultsAndAMessage)
{
    std::filesystem::create_directory(optionsFile());
    ZoomPercent = 5;
    ReadOptions();
    EXPECT_EQ(ZoomPercent, 90);
    EXPECT_EQ(MonthNames, "JanFebMarAprMayJunJulAugSepOctNovDec");
    ASSERT_EQ(ui_->messages.size(), 1u);
    EXPECT_NE(ui_->messages[0].text.find("could not be read"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(optionsFile()));
}

TEST_F(OptionsFileTest, AProgramFolderThatCannotTakeTheFileGivesDefaultsAndOneMessage)
{
    ProgramPath = FolderText(folder_.root() / "missing");
    ZoomPercent = 5;
    ReadOptions();
    EXPECT_EQ(ZoomPercent, 90);
    ASSERT_EQ(ui_->messages.size(), 1u);
    EXPECT_NE(ui_->messages[0].text.find("could not be written"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder_.root() / "missing"));
}

} // namespace
} // namespace kw
