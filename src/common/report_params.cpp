#include "common/report_params.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/messages.h"
#include "common/options.h"
#include "common/report_fonts.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"
#include "platform/ui.h"

#include <algorithm>
#include <array>
#include <vector>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";

// The initial fill of a new file, by byte ranges (counted from 0).
constexpr std::size_t FirstPartEnd = 1000;  // blanks
constexpr std::size_t SecondPartEnd = 2000; // code 0: import and export options, fonts 1-19
constexpr std::size_t ThirdPartEnd = 3000;  // "0": margins
constexpr std::size_t FullSize = 6000;      // blanks

constexpr int16_t AgeRecord = 49; // the age limit of kinds "D", "a" and "T"
constexpr int16_t CalendarFontSlot = 16;
constexpr int16_t BirthdayListStart = 3320;
constexpr int16_t BirthdayListMargins = 710;
constexpr int16_t MarriedShortWord = 39;

// The block of each report kind: start byte of its one-byte block, first
// four-byte record, first word record (-1 none) and first margin record.
struct ParamBlock {
    std::vector<std::string> kinds;
    int16_t start;
    int16_t numberRecord;
    int16_t wordRecord;
    int16_t marginRecord;
};

const std::vector<ParamBlock>& ParamBlocks()
{
    static const std::vector<ParamBlock> blocks{
        {{"R"}, 1, 50, 20, 501},
        {{"I"}, 41, 59, 28, 510},
        {{"L"}, 81, 40, 36, 520},
        {{"D"}, 121, -1, -1, 530},
        {{"T"}, 3001, -1, -1, 550},
        {{"a"}, 3040, -1, -1, 570},
        {{"A", "todo", "N", "r", "l", "W", "b"}, 3080, -1, -1, 590},
        {{"B", "4"}, 3120, -1, -1, 610},
        {{"t"}, 3160, -1, -1, 630},
        {{"Z"}, 3200, -1, -1, 650},
        {{"P"}, 3240, -1, -1, 670},
        {{"M", "m", "Msource"}, 3280, -1, -1, 690},
        {{"S", "w"}, 3360, -1, -1, 730},
        {{"5"}, 3400, -1, -1, 560},
        {{"fan"}, 3440, -1, -1, 580},
        {{"timeind"}, 3480, -1, -1, 600},
        {{"allrelate"}, 3520, -1, -1, 620},
        {{"collapsebox"}, 3560, -1, -1, 640},
        {{"regfrench"}, 3600, -1, -1, 660},
    };
    return blocks;
}

bool KindIs(std::initializer_list<const char*> kinds)
{
    return std::any_of(kinds.begin(), kinds.end(), [](const char* kind) { return ReportKind == kind; });
}

// The block of the report kind; the birthday calendar keeps its own "b" block.
const ParamBlock* FindBlock()
{
    static const ParamBlock calendar{{"b"}, BirthdayListStart, -1, -1, BirthdayListMargins};
    if (ReportKind == "b" && FontSlot == CalendarFontSlot)
        return &calendar;
    for (const ParamBlock& block : ParamBlocks())
        if (std::find(block.kinds.begin(), block.kinds.end(), ReportKind) != block.kinds.end())
            return &block;
    return nullptr;
}

void UseBlock(const ParamBlock& block)
{
    ReportParams.BlockStart = block.start;
    ReportParams.NumberRecord = block.numberRecord;
    ReportParams.WordRecord = block.wordRecord;
    ReportParams.MarginRecord = block.marginRecord;
}

// True when the block holds this kind's settings: its marker is the kind's
// letter (in either case), or the kind reads whatever its block holds.
bool BlockBelongsToKind(char marker)
{
    if (KindIs({"A", "N", "r", "l", "W", "b", "fan"}))
        return true;
    static const std::array<std::pair<const char*, char>, 6> longKinds{{
        {"Msource", 'M'}, {"regfrench", 'r'}, {"collapsebox", 'c'}, {"allrelate", 'a'}, {"4", 'B'}, {"timeind", 't'},
    }};
    for (const auto& [kind, letter] : longKinds)
        if (ReportKind == kind)
            return marker == letter;
    return ReportKind.size() == 1 &&
           UpperByte(static_cast<unsigned char>(ReportKind[0])) == UpperByte(static_cast<unsigned char>(marker));
}

// ---- The one-byte block -----------------------------------------------------

using ParamMember = std::string ReportParameters::*;

// The settings kept as one plain character, by offset from the marker.
struct PlainByte {
    int16_t offset;
    ParamMember member;
};

constexpr std::array<PlainByte, 27> PlainBytes{{
    {3, &ReportParameters::ParamByte03},  {4, &ReportParameters::ParamByte04},
    {5, &ReportParameters::ParamByte05},  {6, &ReportParameters::ParamByte06},
    {7, &ReportParameters::ParamByte07},  {9, &ReportParameters::ParamByte09},
    {10, &ReportParameters::ParamByte10}, {11, &ReportParameters::ParamByte11},
    {13, &ReportParameters::ParamByte13}, {14, &ReportParameters::ParamByte14},
    {18, &ReportParameters::ParamByte18}, {19, &ReportParameters::ParamByte19},
    {20, &ReportParameters::ParamByte20}, {21, &ReportParameters::ParamByte21},
    {22, &ReportParameters::ParamByte22}, {23, &ReportParameters::ParamByte23},
    {24, &ReportParameters::ParamByte24}, {26, &ReportParameters::ParamByte26},
    {28, &ReportParameters::ParamByte28}, {29, &ReportParameters::ParamByte29},
    {30, &ReportParameters::ParamByte30}, {31, &ReportParameters::ParamByte31},
    {32, &ReportParameters::ParamByte32}, {33, &ReportParameters::ParamByte33},
    {34, &ReportParameters::ParamByte34}, {35, &ReportParameters::ParamByte35},
    {36, &ReportParameters::ParamByte36},
}};
constexpr std::array<PlainByte, 3> LastBytes{{
    {37, &ReportParameters::ParamByte37},
    {38, &ReportParameters::ParamByte38},
    {39, &ReportParameters::ParamByte39},
}};

// The descendant report's block is five bytes shorter: offsets 31 to 35 are
// left out and the last ones move up.
bool IsShortBlock() { return ReportKind == "D"; }
bool OffsetInBlock(int offset) { return !(IsShortBlock() && offset >= 31 && offset <= 35); }
int BytePosition(int offset)
{
    return ReportParams.BlockStart + (IsShortBlock() && offset >= 36 ? offset - 5 : offset);
}

// Offsets 8 and 12: a level digit with the flag "Y" is stored as the digit, with
// "N" as a letter ("A" level 1, "B" 2, ...); level "0" stores the flag itself.
// Offset 8 knows levels 1-3, offset 12 levels 1-4.
constexpr std::string_view LevelDigits = "1234";
constexpr std::string_view LevelLetters = "ABCD";

void DecodeCombined(char stored, std::size_t levels, std::string& flag, std::string& level)
{
    const auto digit = LevelDigits.substr(0, levels).find(stored);
    const auto letter = LevelLetters.substr(0, levels).find(stored);
    if (digit != std::string_view::npos) {
        flag = "Y";
        level = std::string(1, stored);
    } else if (letter != std::string_view::npos) {
        flag = "N";
        level = std::string(1, LevelDigits[letter]);
    } else {
        flag = std::string(1, stored);
        level = "0";
    }
}

std::string EncodeCombined(const std::string& flag, const std::string& level, std::size_t levels)
{
    const auto at = level.size() == 1 ? LevelDigits.substr(0, levels).find(level[0]) : std::string_view::npos;
    if (at == std::string_view::npos)
        return Left(flag, 1);
    if (flag == "Y")
        return std::string(1, LevelDigits[at]);
    if (flag == "N")
        return std::string(1, LevelLetters[at]);
    return Left(flag, 1);
}

// Generation counts from 100 to 199 keep a letter for their first two digits:
// "A" 10 to "J" 19, so that 137 is stored "D7".
std::string DecodeGenerations(const std::string& stored)
{
    const char first = stored[0];
    if (first >= 'A' && first <= 'J')
        return std::to_string(10 + (first - 'A')) + stored.substr(1, 1);
    return stored;
}

std::string EncodeGenerations()
{
    ReportParams.mgen = LTrim(ReportParams.mgen) + "  ";
    const double count = Val(ReportParams.mgen);
    if (count > 99 && count < 100)
        ui().msgBox("error in saveparam, mgen=" + ReportParams.mgen, vbOKOnly);
    if (count < 100)
        return Left(ReportParams.mgen, 2);
    const int tens = std::min(static_cast<int>(count) / 10, 19);
    return std::string(1, static_cast<char>('A' + (tens - 10))) + Mid(ReportParams.mgen, 3, 1);
}

// ---- Defaults -----------------------------------------------------------------

void SetGenerationDefault()
{
    std::string& mgen = ReportParams.mgen;
    mgen = "30";
    if (KindIs({"B", "4"}))
        mgen = "12";
    else if (KindIs({"l", "N", "A", "W", "b"}))
        mgen = "40";
    else if (KindIs({"I"}))
        mgen = "16";
    else if (KindIs({"L"}))
        mgen = "99";
    else if (KindIs({"timeind"}))
        mgen = "24";
    else if (KindIs({"allrelate"}))
        mgen = "10";
    else if (KindIs({"collapsebox"}))
        mgen = "15";
}

void SetByteDefaults()
{
    ReportParameters& p = ReportParams;
    const bool ancestry = KindIs({"a"});
    const bool chart = KindIs({"T", "B", "4"});
    p.ParamByte03 = "A";
    p.ParamByte04 = ancestry ? "0" : "N";
    p.ParamByte05 = "N";
    p.ParamByte06 = ancestry ? "2" : "N";
    p.ParamByte07 = "N";
    p.ParamByte08 = "Y";
    p.ParamByte09 = p.ParamByte10 = p.ParamByte11 = p.ParamByte12 = "N";
    p.ParamLevel12 = "1";
    p.ParamByte13 = p.ParamByte14 = "N";
    p.ParamByte15 = KindIs({"I", "L", "l"}) ? "0" : ancestry ? "1" : "C";
    p.ParamPair16 = KindIs({"R", "I", "L"}) ? "1 " : chart ? "30" : KindIs({"collapsebox"}) ? "40" : "0 ";
    p.ParamByte18 = p.ParamByte19 = " ";
    p.ParamByte20 = "Y";
    p.ParamByte21 = "2";
    p.ParamByte22 = KindIs({"regfrench"}) ? "N" : "1";
    p.ParamByte23 = ancestry ? "1" : "N";
    p.ParamByte24 = "N";
    p.ParamByte25 = KindIs({"D"}) ? "Y" : chart ? "N" : "1";
    if (KindIs({"regfrench"}))
        p.ParamByte25Alt = "N";
    p.ParamByte26 = KindIs({"regfrench"}) ? "Y" : "N";
    p.ParamByte27 = chart ? "N" : ancestry ? "5" : "Y";
    p.ParamByte27Alt = "N";
    p.ParamByte28 = "T";
    p.ParamByte29 = "Y";
    p.ParamByte30 = "N";
    p.ParamByte31 = "0";
    p.ParamByte32 = "1";
    p.ParamByte33 = "2";
    p.ParamByte34 = "0";
    p.ParamByte35 = "N";
    p.ParamByte36 = "1";
    p.ParamByte37 = p.ParamByte38 = "N";
    p.ParamByte39 = "Y";
}

void SetMarginDefaults()
{
    ReportParameters& p = ReportParams;
    p.TopMarginText = ".5";
    p.BottomMarginText = ".3";
    p.LeftMarginText = p.RightMarginText = ".5";
    if (MeasureUnit == 2)
        p.TopMarginText = p.BottomMarginText = p.LeftMarginText = p.RightMarginText = "1.0";
    if (KindIs({"T", "B", "4", "a"}))
        p.TopMarginText = p.BottomMarginText = p.LeftMarginText = p.RightMarginText = ".0";
}

// A word that follows the user's caption when the caption is not the English
// word: the caption as stored, in lower case, and blanks.
void FollowCaption(std::string& word, const std::string& caption, const char* english, int64_t blanks)
{
    const auto length = static_cast<int64_t>(std::string_view(english).size());
    if (UCase(Left(caption, length)) != english)
        word = LCase(caption) + Space(blanks);
}

void SetWordDefaults()
{
    ReportParameters& p = ReportParams;
    p.BaptizedWord = "baptized       ";
    p.BuriedWord = "buried         ";
    p.ChristenedWord = "christened  ";
    p.RefWord = "ref           ";
    p.OccupationWord = "occupation     ";
    p.MotherWord = Space(15);
    p.MarriedWord1 = ShortWords[MarriedShortWord];
    p.MarriedWord2 = Space(15);
    FollowCaption(p.BuriedWord, ReportLabels[2], "BURIED", 6);
    FollowCaption(p.RefWord, ReportLabels[4], "REF", 6);
    FollowCaption(p.OccupationWord, ReportLabels[5], "OCCUPATION", 4);
}

void SetDefaults()
{
    ReportParameters& p = ReportParams;
    p.BlockStart = 0;
    SetGenerationDefault();
    SetByteDefaults();
    SetMarginDefaults();
    if (KindIs({"a"}))
        p.ExtraEventType = 0;
    p.PageHeadingText = Space(78);
    p.PrinterLineWidth = "132 ";
    p.PrinterPageLines = "57  ";
    p.FirstPageText = "1   ";
    p.PictureHeightText = "1.0";
    p.ScreenPageLines = "22  ";
    p.AgeText = "100 ";
    p.ParamRecChar1 = p.ParamRecChar2 = "0";
    SetWordDefaults();
}

// ---- The groups of four-byte and word records ------------------------------------

constexpr std::array<ParamMember, 6> NumberGroup{
    &ReportParameters::PrinterLineWidth, &ReportParameters::PrinterPageLines, &ReportParameters::FirstPageText,
    &ReportParameters::PictureHeightText, &ReportParameters::ScreenPageLines, &ReportParameters::AgeText,
};
constexpr std::array<ParamMember, 8> WordGroup{
    &ReportParameters::BaptizedWord, &ReportParameters::BuriedWord,   &ReportParameters::ChristenedWord,
    &ReportParameters::RefWord,      &ReportParameters::OccupationWord, &ReportParameters::MotherWord,
    &ReportParameters::MarriedWord1, &ReportParameters::MarriedWord2,
};
constexpr std::array<ParamMember, 4> MarginGroup{
    &ReportParameters::TopMarginText, &ReportParameters::BottomMarginText, &ReportParameters::LeftMarginText,
    &ReportParameters::RightMarginText,
};

bool KeepsAgeAlone() { return KindIs({"D", "a", "T"}); }
bool HasFirstPageMargin() { return KindIs({"T", "D", "P", "M", "Msource"}); }
bool HasPictureHeightMargin() { return KindIs({"D", "a"}); }

// Reads and writes the kind's block in the image through records of 1, 4
// and 15 bytes.
class BlockAccess {
public:
    explicit BlockAccess(FileImage& image) : image_(image) {}

    std::string byte(int position) const { return image_.record(1, position); }
    std::string number(int record) const { return image_.record(4, record); }
    std::string word(int record) const { return image_.record(15, record); }
    void putByte(int position, const std::string& text) { image_.put(1, position, Left(text, 1)); }
    void putNumber(int record, const std::string& text) { image_.put(4, record, text); }
    void putWord(int record, const std::string& text) { image_.put(15, record, text); }

private:
    FileImage& image_;
};

void ReadBlockBytes(const BlockAccess& file)
{
    ReportParameters& p = ReportParams;
    p.mgen = DecodeGenerations(file.byte(BytePosition(1)) + file.byte(BytePosition(2)));
    for (const PlainByte& plain : PlainBytes)
        if (OffsetInBlock(plain.offset))
            p.*plain.member = file.byte(BytePosition(plain.offset));
    for (const PlainByte& plain : LastBytes)
        p.*plain.member = file.byte(BytePosition(plain.offset));
    DecodeCombined(file.byte(BytePosition(8))[0], 3, p.ParamByte08, p.ParamLevel08);
    if (ReportKind == "B")
        p.ParamByte12Box = file.byte(BytePosition(12));
    else
        DecodeCombined(file.byte(BytePosition(12))[0], 4, p.ParamByte12, p.ParamLevel12);
    p.ParamByte15 = file.byte(BytePosition(15));
    p.ParamPair16 = file.byte(BytePosition(16)) + file.byte(BytePosition(17));
    p.ParamByte25 = p.ParamByte25Alt = file.byte(BytePosition(25));
    p.ParamByte27 = p.ParamByte27Alt = file.byte(BytePosition(27));
}

void ReadBlockRecords(const BlockAccess& file)
{
    ReportParameters& p = ReportParams;
    if (p.NumberRecord > 0) {
        for (std::size_t i = 0; i < NumberGroup.size(); ++i)
            p.*NumberGroup[i] = file.number(p.NumberRecord + static_cast<int>(i));
        const std::string chars = file.number(p.NumberRecord + 6);
        p.ParamRecChar1 = chars.substr(0, 1);
        p.ParamRecChar2 = chars.substr(1, 1);
        if (p.AgeText == "900 ")
            p.AgeText = "100 ";
    }
    if (KeepsAgeAlone()) {
        p.AgeText = file.number(AgeRecord);
        if (Val(p.AgeText) < 1 || Val(p.AgeText) > 500)
            p.AgeText = "100 ";
    }
    for (std::size_t i = 0; i < MarginGroup.size(); ++i)
        p.*MarginGroup[i] = file.number(p.MarginRecord + static_cast<int>(i));
    if (HasFirstPageMargin())
        p.FirstPageText = file.number(p.MarginRecord + 4);
    if (ReportKind == "a")
        p.ExtraEventType = static_cast<int16_t>(RoundHalfEven(Val(file.number(p.MarginRecord + 4))));
    if (HasPictureHeightMargin())
        p.PictureHeightText = file.number(p.MarginRecord + 5);
    if (p.WordRecord > 0) {
        for (std::size_t i = 0; i < WordGroup.size(); ++i)
            p.*WordGroup[i] = file.word(p.WordRecord + static_cast<int>(i));
        if (Trim(p.MarriedWord1).empty())
            p.MarriedWord1 = ShortWords[MarriedShortWord];
    }
}

void WriteBlockBytes(BlockAccess& file)
{
    ReportParameters& p = ReportParams;
    const int start = p.BlockStart;
    file.putByte(start, ReportKind == "4" ? "B" : Left(ReportKind, 1));
    const std::string generations = EncodeGenerations();
    file.putByte(BytePosition(1), generations.substr(0, 1));
    file.putByte(BytePosition(2), Mid(generations, 2, 1));
    for (const PlainByte& plain : PlainBytes)
        if (OffsetInBlock(plain.offset))
            file.putByte(BytePosition(plain.offset), p.*plain.member);
    file.putByte(BytePosition(37), p.ParamByte37);
    file.putByte(BytePosition(38), p.ParamByte38);
    if (KindIs({"R", "I", "L", "D"}))
        file.putByte(BytePosition(39), p.ParamByte39);
    file.putByte(BytePosition(8), EncodeCombined(p.ParamByte08, p.ParamLevel08, 3));
    file.putByte(BytePosition(12),
                 ReportKind == "B" ? p.ParamByte12Box : EncodeCombined(p.ParamByte12, p.ParamLevel12, 4));
    const bool variant = KindIs({"I", "L", "l"}) && (p.ReportVariant == 0 || p.ReportVariant == 1);
    file.putByte(BytePosition(15), variant ? std::to_string(p.ReportVariant) : p.ParamByte15);
    file.putByte(BytePosition(16), Left(p.ParamPair16, 1));
    file.putByte(BytePosition(17), Right(p.ParamPair16, 1));
    file.putByte(BytePosition(25), KindIs({"D", "allrelate", "regfrench"}) ? p.ParamByte25Alt : p.ParamByte25);
    file.putByte(BytePosition(27), ReportKind == "R" ? p.ParamByte27Alt : p.ParamByte27);
}

void WriteBlockRecords(BlockAccess& file)
{
    ReportParameters& p = ReportParams;
    if (p.NumberRecord > 0) {
        for (std::size_t i = 0; i < NumberGroup.size(); ++i)
            file.putNumber(p.NumberRecord + static_cast<int>(i), p.*NumberGroup[i]);
        file.putNumber(p.NumberRecord + 6, Left(p.ParamRecChar1, 1) + Left(p.ParamRecChar2, 1));
    }
    if (KeepsAgeAlone())
        file.putNumber(AgeRecord, p.AgeText);
    for (std::size_t i = 0; i < MarginGroup.size(); ++i)
        file.putNumber(p.MarginRecord + static_cast<int>(i), p.*MarginGroup[i]);
    if (HasFirstPageMargin())
        file.putNumber(p.MarginRecord + 4, p.FirstPageText);
    if (ReportKind == "a")
        file.putNumber(p.MarginRecord + 4, Trim(Str(static_cast<int64_t>(p.ExtraEventType))));
    if (HasPictureHeightMargin())
        file.putNumber(p.MarginRecord + 5, p.PictureHeightText);
    if (p.WordRecord > 0)
        for (std::size_t i = 0; i < WordGroup.size(); ++i)
            file.putWord(p.WordRecord + static_cast<int>(i), p.*WordGroup[i]);
}

void SetPageGeometry()
{
    ReportParameters& p = ReportParams;
    p.PageLines = p.PrinterPageLines;
    p.LineWidth = p.PrinterLineWidth;
    if (OutputMode == "D") {
        p.PageLines = p.ScreenPageLines;
        p.LineWidth = "79";
    }
}

void TakeBackPageGeometry()
{
    ReportParameters& p = ReportParams;
    if (OutputMode == "D") {
        p.ScreenPageLines = p.PageLines;
        return;
    }
    p.PrinterPageLines = p.PageLines;
    p.PrinterLineWidth = p.LineWidth;
}

} // namespace

std::filesystem::path ReportParamFilePath() { return FindFile(WorkPath, "KWPARAM.DTA"); }

FileImage PreparedReportParamFile()
{
    FileImage image(ReportParamFilePath());
    if (image.size() >= FullSize)
        return image;
    if (image.size() < ThirdPartEnd) {
        image.fill(0, FirstPartEnd, ' ');
        image.fill(FirstPartEnd, SecondPartEnd - FirstPartEnd, '\0');
        image.fill(SecondPartEnd, ThirdPartEnd - SecondPartEnd, '0');
    }
    image.fill(ThirdPartEnd, FullSize - ThirdPartEnd, ' ');
    image.save();
    return image;
}

void ReadParam()
{
    ProcTrace trace("-ReadParam", ALLNEEDW);
    SetDefaults();
    FileImage image = PreparedReportParamFile();
    if (KindIs({"3", "unlinked"}))
        return;
    const ParamBlock* block = FindBlock();
    if (!block) {
        ui().beep();
        return;
    }
    UseBlock(*block);
    BlockAccess file(image);
    if (BlockBelongsToKind(file.byte(ReportParams.BlockStart)[0])) {
        ReadBlockBytes(file);
        ReadBlockRecords(file);
    }
    SetPageGeometry();
}

void SaveParam()
{
    ProcTrace trace("-SaveParam", ALLNEEDW);
    // The birthday calendar keeps its own block; as any other window the "b" kind uses the shared one.
    if (ReportKind == "b" && FontSlot != CalendarFontSlot)
        UseBlock(*FindBlock());
    if (ReportParams.BlockStart <= 0) {
        ui().beep();
        return;
    }
    FileImage image(ReportParamFilePath());
    BlockAccess file(image);
    WriteBlockBytes(file);
    TakeBackPageGeometry();
    WriteBlockRecords(file);
    image.save();
}

} // namespace kw
