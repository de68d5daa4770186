#include "common/language_tables.h"

#include "common/error_trap.h"
#include "common/event_names.h"
#include "common/globals.h"
#include "common/language_change.h"
#include "common/language_blocks.h"
#include "common/language_file.h"
#include "common/language_tables_english.h"
#include "common/language_tables_map.h"
#include "common/main_window_view.h"
#include "common/messages.h"
#include "common/options.h"
#include "platform/runtime.h"
#include "platform/ui.h"

#include <algorithm>
#include <optional>

namespace kw {

namespace {

constexpr const char* KWMAIN = "KWMAIN";

// The English texts MSG 5-11 take together when line 1363 is empty.
constexpr std::array PageFallbackTexts{
    "Print pages", "All", "Odd", "Even", "Start with",
    "Preview will show all pages, not just odd or even.",
    "First page number must be less than the skipped to page number.",
};

// The names of events 235-237 for the Scandinavian files whose lines 3040-3042 are blank.
constexpr std::array NordicTailNames{"Stadfesting", "Introduksjon", "Jordfestet"};
constexpr std::array NordicLanguageFiles{"NORWAY.KWW", "NY-NORSK.KWW", "DANSK.KWW", "SWEDISH.KWW"};

constexpr int PrivacyTextWidth = 20;
constexpr std::size_t ShortestNoteMarker = 8;
constexpr int EnglishLabel23Width = 2890;

void SetMessages(const EnglishMessageRange& range)
{
    for (std::size_t i = 0; i < range.texts.size(); ++i)
        MSG[static_cast<std::size_t>(range.first) + i] = range.texts[i];
}

bool IsBlank(const std::string& text) { return Trim(text).empty(); }

bool EnglishFileChosen() { return LanguageFile == EnglishLanguageFile; }

// ---- Reading ------------------------------------------------------------------

// Reads the language file line by line, testing for its end where the map says.
class LineReader {
public:
    explicit LineReader(SequentialFile& file) : file_(file) {}

    // The text of line `number`, the next line of the file. nullopt when the
    // file ended before a line with an end test; then the reading stops.
    std::optional<std::string> read(int number)
    {
        if (file_.eof()) {
            if (const EndTestRun* run = endTestOf(number)) {
                reportEnd(*run, number);
                return std::nullopt;
            }
        }
        return file_.lineInput(); // past the end: run-time error 62
    }

private:
    static const EndTestRun* endTestOf(int number)
    {
        for (const auto& run : LanguageEndTests())
            if (number >= run.first && number <= run.last)
                return &run;
        return nullptr;
    }

    static void reportEnd(const EndTestRun& run, int number)
    {
        if (run.reports)
            ui().msgBox("Language file is damaged or too short. Number of lines=" + Str(number), vbOKOnly);
        // The wives and husbands headings must not stay in the previous language.
        if (number >= 6210 && number <= 6269) {
            MSG[6210] = "Wives of";
            MSG[6211] = "Husbands of";
        }
    }

    SequentialFile& file_;
};

// What one load keeps between the reading and the post-processing.
struct LoadState {
    std::array<std::string, 3> eventTail; // lines 3040-3042
};

// ---- Single lines ---------------------------------------------------------------

// The value a line gives its entry under its rule; nullopt leaves the entry as it is.
std::optional<std::string> RuledValue(const LineMapRow& row, const std::string& line)
{
    switch (row.rule) {
    case LineRule::Stored:
    case LineRule::EndsAtSeparator:
        return line;
    case LineRule::KeepsEnglish:
        return line.empty() ? std::nullopt : std::optional(line);
    case LineRule::KeepsEnglishIfBlank:
        return IsBlank(line) ? std::nullopt : std::optional(line);
    case LineRule::EmptyGivesText:
        return line.empty() ? std::string(row.text) : line;
    case LineRule::BlankGivesText:
        return IsBlank(line) ? std::string(row.text) : line;
    case LineRule::ShortGivesText:
        return line.size() < ShortestNoteMarker ? std::string(row.text) : line;
    case LineRule::NotWithEnglishFile:
        return EnglishFileChosen() ? std::nullopt : std::optional(line);
    }
    return line;
}

void StoreLine(const LineMapRow& row, int number, const std::string& line)
{
    const auto offset = static_cast<std::size_t>(number - row.first);
    const auto entry = static_cast<std::size_t>(row.entry) + offset;
    const auto value = RuledValue(row, line);
    if (!value)
        return;
    switch (row.target) {
    case LineTarget::ShortWord:
        ShortWords[entry] = *value;
        break;
    case LineTarget::MainCaption:
        MainCaptions[entry] = *value;
        break;
    case LineTarget::Message:
        MSG[entry] = *value;
        break;
    case LineTarget::IndividualSheet:
        for (std::size_t sheet = entry; sheet < entry + 4; ++sheet)
            MSG[sheet] = *value;
        break;
    case LineTarget::PlaceWords:
        PlaceWord[entry] = *value;
        break;
    case LineTarget::Caption:
        OnMainWindow([&](MainWindowView& view) { view.setControlCaption(row.text, -1, *value); });
        break;
    case LineTarget::CaptionAndMessage:
        OnMainWindow([&](MainWindowView& view) { view.setControlCaption(row.text, -1, *value); });
        MSG[entry] = *value;
        break;
    case LineTarget::AddSource:
        AddSourceCaption = *value;
        break;
    case LineTarget::MessageAndLegalName:
        MSG[entry] = *value;
        EventName[502] = *value;
        break;
    default:
        break;
    }
}

// ---- Groups -----------------------------------------------------------------------

void StorePageTexts(const LineMapRow& row, const std::vector<std::string>& lines)
{
    const bool fallback = lines.back().empty();
    for (std::size_t i = 0; i < lines.size(); ++i)
        MSG[static_cast<std::size_t>(row.entry) + i] = fallback ? PageFallbackTexts[i] : lines[i];
}

void StoreLedGroup(const LineMapRow& row, const std::vector<std::string>& lines)
{
    if (lines.front().empty())
        return;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (row.entries[i] != 0)
            MSG[static_cast<std::size_t>(row.entries[i])] = lines[i];
}

void StoreEventBlock(const std::vector<std::string>& lines, LoadState& state)
{
    const auto named = EventBlockLines();
    for (std::size_t i = 0; i < named.size(); ++i) {
        const auto [event, onlyIfNotEmpty] = named[i];
        if (event != 0 && !(onlyIfNotEmpty && lines[i].empty()))
            EventName[static_cast<std::size_t>(event)] = lines[i];
    }
    for (std::size_t i = 0; i < state.eventTail.size(); ++i)
        state.eventTail[i] = lines[named.size() + i];
    // Two languages use one word for both; the lists must tell them apart.
    if (EventName[5] == "Gedoopt" && EventName[9] == "Gedoopt")
        EventName[9] = "Gedoopt2";
    for (const int divider : {340, 399, 660, 860, 936})
        EventName[static_cast<std::size_t>(divider)] = EventDivider;
}

void StoreAltNameBlock(const std::vector<std::string>& lines)
{
    const auto types = AltNameBlockTypes();
    for (std::size_t i = 0; i < types.size(); ++i) {
        std::string name = lines[i];
        // Types added after the first language files: English when the file has no word.
        if (IsBlank(name)) {
            if (types[i] == 68)
                name = "Formerly known as";
            else if (types[i] == 80)
                name = "Called";
            else if (types[i] == 85)
                name = "Indigenous name";
        }
        AltNameType[static_cast<std::size_t>(types[i])] = name;
    }
}

void StoreWording(const std::vector<std::string>& lines)
{
    const auto types = WordingBlockTypes();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto type = static_cast<std::size_t>(types[i / WordingFormsPerType]);
        FamilyEventWording[type][i % WordingFormsPerType + 1] = lines[i];
    }
}

bool IsGroup(LineTarget target)
{
    switch (target) {
    case LineTarget::PageFallbacks:
    case LineTarget::JoinedPair:
    case LineTarget::LedGroup:
    case LineTarget::EventBlock:
    case LineTarget::AltNameBlock:
    case LineTarget::Wording:
        return true;
    default:
        return false;
    }
}

void StoreGroup(const LineMapRow& row, const std::vector<std::string>& lines, LoadState& state)
{
    switch (row.target) {
    case LineTarget::PageFallbacks:
        StorePageTexts(row, lines);
        break;
    case LineTarget::JoinedPair:
        if (!lines[0].empty())
            MSG[static_cast<std::size_t>(row.entry)] = lines[0] + " " + lines[1];
        break;
    case LineTarget::LedGroup:
        StoreLedGroup(row, lines);
        break;
    case LineTarget::EventBlock:
        StoreEventBlock(lines, state);
        break;
    case LineTarget::AltNameBlock:
        StoreAltNameBlock(lines);
        break;
    case LineTarget::Wording:
        StoreWording(lines);
        break;
    default:
        break;
    }
}

// Right after line 179: the short words that need a fixed width or a copy.
void FixShortWords()
{
    for (std::size_t word = 116; word <= 119; ++word)
        MSG[951 + word - 116] = ShortWords[word];
    ShortWords[76] = Fixed(ShortWords[76], 10);
    for (std::size_t word = 26; word <= 29; ++word)
        if (!ShortWords[word].empty())
            ShortWords[word] = Fixed(ShortWords[word], 3);
    for (std::size_t word = 102; word <= 110; ++word)
        ShortWords[word] = Fixed(ShortWords[word], 3);
}

// Right after line 407: captions that messages repeat.
void CopyMainCaptions()
{
    constexpr std::array<std::pair<int, int>, 7> Copies{
        {{186, 429}, {245, 166}, {191, 58}, {356, 96}, {360, 1492}, {361, 1493}, {362, 1494}}};
    for (const auto& [caption, message] : Copies)
        MSG[static_cast<std::size_t>(message)] = MainCaptions[static_cast<std::size_t>(caption)];
}

// Reads the lines of one row; false when the reading stops there.
bool ReadRow(LineReader& reader, const LineMapRow& row, LoadState& state)
{
    if (IsGroup(row.target)) {
        std::vector<std::string> lines;
        for (int number = row.first; number <= row.last; ++number) {
            auto line = reader.read(number);
            if (!line)
                return false;
            lines.push_back(std::move(*line));
        }
        StoreGroup(row, lines, state);
        return true;
    }
    for (int number = row.first; number <= row.last; ++number) {
        const auto line = reader.read(number);
        if (!line)
            return false;
        if (row.rule == LineRule::EndsAtSeparator && *line == BlockSeparator)
            return false;
        if (row.target != LineTarget::Skip)
            StoreLine(row, number, *line);
    }
    return true;
}

void ReadLanguageFile(SequentialFile& file, LoadState& state)
{
    LineReader reader(file);
    for (const auto& row : LanguageLineMap()) {
        if (!ReadRow(reader, row, state))
            return;
        if (row.last == 179)
            FixShortWords();
        if (row.last == 407)
            CopyMainCaptions();
    }
}

// ---- After the reading ------------------------------------------------------------

void NameTailEvents(const LoadState& state)
{
    const bool nordic = std::find(NordicLanguageFiles.begin(), NordicLanguageFiles.end(), LanguageFile) !=
                        NordicLanguageFiles.end();
    for (std::size_t i = 0; i < state.eventTail.size(); ++i) {
        std::string name = state.eventTail[i];
        if (IsBlank(name))
            name = nordic ? std::string(NordicTailNames[i]) : MSG[6264 + i];
        EventName[235 + i] = name;
    }
}

void SetPrivacyText()
{
    PrivacyText = MSG[44];
    if (PrivacyText.size() > PrivacyTextWidth) {
        PrivacyText = Left(MSG[44], PrivacyTextWidth);
        if (PrivacyText == "geen gegevens (i.v.m")
            PrivacyText = "(blanco ivm privacy)";
    }
}

// Two French texts of older files name the choices wrongly.
void FixFrenchBornDiedTexts()
{
    if (MSG[1496] == "Affiche les mots: N\xe9 D\xe9" "c\xe9" "d\xe9")
        MSG[1496] = "Affiche les mots: Naissance D\xe9" "c\xe8s";
    if (MSG[1497] == "Affiche les abr\xe9viations: b. d.")
        MSG[1497] = "Affiche les abr\xe9viations: n. d.";
}

// ---- The main window's captions ----------------------------------------------------

enum class CaptionFrom : uint8_t { MainCaption, Message };
enum class CaptionRule : uint8_t {
    Always,
    NotBlank,         // only when not empty after trailing blanks are removed
    NotBlankThenShow, // the same, and the item is then made visible
};

struct CaptionRow {
    const char* control;
    int index; // the item of a control array, -1 for a single control
    CaptionFrom from;
    int number;
    CaptionRule rule;
};

constexpr CaptionRow Captions[] = {
    {"file", -1, CaptionFrom::MainCaption, 181, CaptionRule::Always},
    {"openfile", -1, CaptionFrom::MainCaption, 182, CaptionRule::Always},
    {"openlistdatabase", -1, CaptionFrom::MainCaption, 183, CaptionRule::Always},
    {"statistics", -1, CaptionFrom::MainCaption, 184, CaptionRule::Always},
    {"Qualmenu", -1, CaptionFrom::MainCaption, 185, CaptionRule::Always},
    {"backupdata", -1, CaptionFrom::MainCaption, 186, CaptionRule::Always},
    {"RestoreMNU", -1, CaptionFrom::MainCaption, 187, CaptionRule::Always},
    {"locationM", -1, CaptionFrom::MainCaption, 188, CaptionRule::Always},
    {"locationchange", -1, CaptionFrom::MainCaption, 189, CaptionRule::Always},
    {"Delloc", -1, CaptionFrom::MainCaption, 190, CaptionRule::Always},
    {"SourceM", -1, CaptionFrom::MainCaption, 191, CaptionRule::Always},
    {"sourcechange", -1, CaptionFrom::MainCaption, 192, CaptionRule::Always},
    {"delesour", -1, CaptionFrom::MainCaption, 193, CaptionRule::Always},
    {"convertdate", -1, CaptionFrom::MainCaption, 194, CaptionRule::Always},
    {"convert45", -1, CaptionFrom::MainCaption, 195, CaptionRule::Always},
    {"gedimport", -1, CaptionFrom::MainCaption, 199, CaptionRule::Always},
    {"gimport", -1, CaptionFrom::MainCaption, 200, CaptionRule::Always},
    {"gedexport", -1, CaptionFrom::MainCaption, 201, CaptionRule::Always},
    {"split", -1, CaptionFrom::MainCaption, 202, CaptionRule::Always},
    {"merge", -1, CaptionFrom::MainCaption, 203, CaptionRule::Always},
    {"printersetup", -1, CaptionFrom::MainCaption, 204, CaptionRule::Always},
    {"optionm", -1, CaptionFrom::MainCaption, 205, CaptionRule::Always},
    {"exitMNU", -1, CaptionFrom::MainCaption, 206, CaptionRule::Always},
    {"Editmnu", -1, CaptionFrom::MainCaption, 207, CaptionRule::Always},
    {"Descend", -1, CaptionFrom::MainCaption, 208, CaptionRule::Always},
    {"tree", -1, CaptionFrom::MainCaption, 209, CaptionRule::Always},
    {"boxchart", -1, CaptionFrom::MainCaption, 210, CaptionRule::Always},
    {"descendant", -1, CaptionFrom::MainCaption, 211, CaptionRule::Always},
    {"register1480", -1, CaptionFrom::MainCaption, 212, CaptionRule::Always},
    {"indent", -1, CaptionFrom::MainCaption, 213, CaptionRule::Always},
    {"family4", -1, CaptionFrom::MainCaption, 214, CaptionRule::NotBlank},
    {"CountOfD", -1, CaptionFrom::MainCaption, 215, CaptionRule::NotBlankThenShow},
    {"ancestor", -1, CaptionFrom::MainCaption, 216, CaptionRule::Always},
    {"Anchart", -1, CaptionFrom::MainCaption, 217, CaptionRule::Always},
    {"collapsed", -1, CaptionFrom::MainCaption, 218, CaptionRule::Always},
    {"timeline", -1, CaptionFrom::MainCaption, 219, CaptionRule::Always},
    {"Ahnen", -1, CaptionFrom::MainCaption, 220, CaptionRule::Always},
    {"Ahnencustom", -1, CaptionFrom::MainCaption, 221, CaptionRule::Always},
    {"AncBoxMNU", -1, CaptionFrom::MainCaption, 222, CaptionRule::NotBlankThenShow},
    {"Lists", -1, CaptionFrom::MainCaption, 224, CaptionRule::Always},
    {"alpharep", -1, CaptionFrom::MainCaption, 225, CaptionRule::Always},
    {"numerrep", -1, CaptionFrom::MainCaption, 226, CaptionRule::Always},
    {"refrep", -1, CaptionFrom::MainCaption, 227, CaptionRule::Always},
    {"WordSearch", -1, CaptionFrom::MainCaption, 228, CaptionRule::Always},
    {"birthday", -1, CaptionFrom::MainCaption, 229, CaptionRule::Always},
    {"alpha", -1, CaptionFrom::MainCaption, 230, CaptionRule::Always},
    {"number", -1, CaptionFrom::MainCaption, 231, CaptionRule::Always},
    {"reforder", -1, CaptionFrom::MainCaption, 232, CaptionRule::Always},
    {"Location", -1, CaptionFrom::MainCaption, 233, CaptionRule::Always},
    {"sources", -1, CaptionFrom::MainCaption, 234, CaptionRule::Always},
    {"unconnect", -1, CaptionFrom::MainCaption, 235, CaptionRule::NotBlank},
    {"locevents", -1, CaptionFrom::MainCaption, 236, CaptionRule::NotBlankThenShow},
    {"otherrep", -1, CaptionFrom::MainCaption, 237, CaptionRule::Always},
    {"Group", -1, CaptionFrom::MainCaption, 238, CaptionRule::Always},
    {"computeMNU", -1, CaptionFrom::MainCaption, 239, CaptionRule::Always},
    {"reasonablemnu", -1, CaptionFrom::MainCaption, 240, CaptionRule::NotBlank},
    {"graphMNU", -1, CaptionFrom::MainCaption, 241, CaptionRule::NotBlankThenShow},
    {"TTMNU", -1, CaptionFrom::MainCaption, 242, CaptionRule::NotBlankThenShow},
    {"surnameMNU", -1, CaptionFrom::MainCaption, 243, CaptionRule::NotBlankThenShow},
    {"missingRpt", -1, CaptionFrom::MainCaption, 244, CaptionRule::NotBlankThenShow},
    {"help", -1, CaptionFrom::MainCaption, 245, CaptionRule::Always},
    {"tablecontents", -1, CaptionFrom::MainCaption, 246, CaptionRule::Always},
    {"mnuHelpSearch", -1, CaptionFrom::MainCaption, 247, CaptionRule::Always},
    {"helponhelp", -1, CaptionFrom::MainCaption, 248, CaptionRule::Always},
    {"changelang", -1, CaptionFrom::MainCaption, 249, CaptionRule::Always},
    {"set640", -1, CaptionFrom::MainCaption, 250, CaptionRule::Always},
    {"verifyvbx", -1, CaptionFrom::MainCaption, 251, CaptionRule::Always},
    {"Techsupp", -1, CaptionFrom::MainCaption, 254, CaptionRule::Always},
    {"aboutkw", -1, CaptionFrom::MainCaption, 255, CaptionRule::Always},
    {"PictureSum", -1, CaptionFrom::MainCaption, 256, CaptionRule::NotBlank},
    {"namesLBL", -1, CaptionFrom::MainCaption, 259, CaptionRule::Always},
    {"CreateCMD", -1, CaptionFrom::MainCaption, 360, CaptionRule::Always},
    {"Command2", -1, CaptionFrom::MainCaption, 361, CaptionRule::Always},
    {"Command4", -1, CaptionFrom::MainCaption, 361, CaptionRule::Always},
    {"OkOpenCMD", -1, CaptionFrom::MainCaption, 362, CaptionRule::Always},
    {"Command3", -1, CaptionFrom::MainCaption, 362, CaptionRule::Always},
    {"AboutOKcmd", -1, CaptionFrom::MainCaption, 362, CaptionRule::Always},
    {"Label13", -1, CaptionFrom::MainCaption, 363, CaptionRule::Always},
    {"Label11", -1, CaptionFrom::MainCaption, 364, CaptionRule::Always},
    {"Label1", -1, CaptionFrom::MainCaption, 364, CaptionRule::Always},
    {"NoCMD", -1, CaptionFrom::MainCaption, 366, CaptionRule::Always},
    {"CloseStat", -1, CaptionFrom::MainCaption, 366, CaptionRule::Always},
    {"YesCMD", -1, CaptionFrom::MainCaption, 367, CaptionRule::Always},
    {"EditList", -1, CaptionFrom::MainCaption, 369, CaptionRule::Always},
    {"Label12", -1, CaptionFrom::MainCaption, 370, CaptionRule::Always},
    {"Highest", 0, CaptionFrom::MainCaption, 387, CaptionRule::Always},
    {"StatLabel", 5, CaptionFrom::MainCaption, 388, CaptionRule::Always},
    {"StatLabel", 4, CaptionFrom::MainCaption, 389, CaptionRule::Always},
    {"StatLabel", 3, CaptionFrom::MainCaption, 390, CaptionRule::Always},
    {"StatLabel", 1, CaptionFrom::MainCaption, 391, CaptionRule::Always},
    {"StatLabel", 0, CaptionFrom::MainCaption, 392, CaptionRule::Always},
    {"Command3D", 1, CaptionFrom::MainCaption, 393, CaptionRule::Always},
    {"Command3D", 0, CaptionFrom::MainCaption, 394, CaptionRule::Always},
    {"Command3D", 2, CaptionFrom::MainCaption, 395, CaptionRule::Always},
    {"Command3D", 3, CaptionFrom::MainCaption, 396, CaptionRule::Always},
    {"Command3D", 4, CaptionFrom::MainCaption, 397, CaptionRule::Always},
    {"Command3D", 5, CaptionFrom::MainCaption, 398, CaptionRule::Always},
    {"Command3D", 6, CaptionFrom::MainCaption, 399, CaptionRule::Always},
    {"StatLabel", 8, CaptionFrom::MainCaption, 406, CaptionRule::Always},
    {"StatLabel", 7, CaptionFrom::MainCaption, 407, CaptionRule::Always},
    {"StatLabel", 9, CaptionFrom::Message, 7412, CaptionRule::Always},
    {"StatLabel", 6, CaptionFrom::Message, 7413, CaptionRule::Always},
    {"StatLabel", 11, CaptionFrom::Message, 7414, CaptionRule::Always},
    {"CombineSourceMNU", -1, CaptionFrom::Message, 61, CaptionRule::Always},
    {"importcommaMNU", -1, CaptionFrom::Message, 354, CaptionRule::Always},
    {"blankmnu", -1, CaptionFrom::Message, 355, CaptionRule::Always},
    {"convertlastmnu", -1, CaptionFrom::Message, 356, CaptionRule::Always},
    {"Finddt6", -1, CaptionFrom::Message, 357, CaptionRule::Always},
    {"PalmMNU", -1, CaptionFrom::Message, 358, CaptionRule::Always},
    {"GlobalREFMNU", -1, CaptionFrom::Message, 361, CaptionRule::Always},
    // Message 584 is the full-family notice, so the general to-do item keeps its own caption.
    {"todoMNU", -1, CaptionFrom::Message, 585, CaptionRule::Always},
    {"IndividualMNU", -1, CaptionFrom::Message, 750, CaptionRule::Always},
    {"AncFanMNU", -1, CaptionFrom::Message, 789, CaptionRule::Always},
    {"FlagMNU", -1, CaptionFrom::Message, 829, CaptionRule::Always},
    {"UnlinkedMNU", -1, CaptionFrom::Message, 913, CaptionRule::Always},
    {"set800", -1, CaptionFrom::Message, 1060, CaptionRule::Always},
    {"set1024", -1, CaptionFrom::Message, 1061, CaptionRule::Always},
    {"secondarymnu", -1, CaptionFrom::Message, 1070, CaptionRule::Always},
    {"GlobalNoteMNU", -1, CaptionFrom::Message, 1115, CaptionRule::Always},
    {"LimitEventsmnu", -1, CaptionFrom::Message, 1188, CaptionRule::Always},
    {"GlobalDesc2Name", -1, CaptionFrom::Message, 1196, CaptionRule::Always},
    {"TimeIndMnu", -1, CaptionFrom::Message, 1279, CaptionRule::Always},
    {"Fixpath", 1, CaptionFrom::Message, 1438, CaptionRule::Always},
    {"Fixpath", 2, CaptionFrom::Message, 5672, CaptionRule::Always},
    {"Fixpath", 0, CaptionFrom::Message, 7631, CaptionRule::Always},
    {"GlobalEventmnu", -1, CaptionFrom::Message, 1448, CaptionRule::Always},
    {"infiniteloopmnu", -1, CaptionFrom::Message, 5823, CaptionRule::Always},
    {"AllRelativesMNU", -1, CaptionFrom::Message, 5863, CaptionRule::Always},
    {"EventSearchMNU", -1, CaptionFrom::Message, 6116, CaptionRule::Always},
    {"colboxmnu", -1, CaptionFrom::Message, 6206, CaptionRule::Always},
    {"Label24", -1, CaptionFrom::Message, 6236, CaptionRule::Always},
    {"DeleteREPOX", -1, CaptionFrom::Message, 6244, CaptionRule::Always},
    {"CreateCustomEventsMNU", -1, CaptionFrom::Message, 6303, CaptionRule::Always},
    {"CompareMNU", -1, CaptionFrom::Message, 6756, CaptionRule::Always},
    {"GlobalMarriageMNU", -1, CaptionFrom::Message, 7427, CaptionRule::Always},
    {"missingSourcesrpt", -1, CaptionFrom::Message, 7448, CaptionRule::Always},
    {"DescMarrRecordsmnu", -1, CaptionFrom::Message, 7462, CaptionRule::Always},
    {"FindDupMNU", -1, CaptionFrom::Message, 7523, CaptionRule::Always},
    {"Label23", -1, CaptionFrom::Message, 5730, CaptionRule::Always},
};

const std::string& CaptionText(const CaptionRow& row)
{
    return row.from == CaptionFrom::MainCaption ? MainCaptions[static_cast<std::size_t>(row.number)]
                                                : MSG[static_cast<std::size_t>(row.number)];
}

void ApplyCaptionRow(MainWindowView& view, const CaptionRow& row)
{
    const std::string& text = CaptionText(row);
    if (row.rule != CaptionRule::Always && RTrim(text).empty())
        return;
    view.setControlCaption(row.control, row.index, text);
    if (row.rule == CaptionRule::NotBlankThenShow)
        view.setControlVisible(row.control, row.index, true);
}

// The screen-size items for 1440 and 1280 by 900 follow the language's item
// for 1024 by 768, overwritten in place so that its wording stays.
void SetWideScreenCaptions(MainWindowView& view)
{
    std::string set1440 = "set to 1440 by 900";
    std::string set1280 = "set to 1280 by 900";
    if (!EnglishFileChosen()) {
        std::string copy = MSG[1061];
        const auto width = copy.find("1024");
        const auto height = copy.find("768");
        if (width != std::string::npos && height != std::string::npos) {
            copy.replace(width, 4, "1440");
            copy.replace(height, 3, "900");
            set1440 = copy;
            if (const auto wide = copy.find("1440"); wide != std::string::npos)
                copy.replace(wide, 4, "1280");
            set1280 = copy;
        }
    }
    view.setControlCaption("set1440", -1, set1440);
    view.setControlCaption("set1280", -1, set1280);
}

void SetMainWindowCaptions(MainWindowView& view)
{
    for (const auto& row : Captions)
        ApplyCaptionRow(view, row);
    view.setControlCaption("alphafirst", -1, MainCaptions[257].empty() ? "Alphabetical display (First name)"
                                                                        : MainCaptions[257]);
    SetWideScreenCaptions(view);
    if (EnglishFileChosen()) {
        view.setControlWidth("Label23", -1, EnglishLabel23Width);
        view.setControlCaption("Label23", -1, "These buttons show just a few of the reports. " + MSG[5730]);
    }
    if (!AddSourceCaption.empty())
        view.setControlCaption("AddSourMNU", -1, AddSourceCaption);
    view.setCaption(ShortWords[145]);
    view.setFrameCaption(ShortWords[145] + " 6.6");
    view.setControlCaption("Label20", -1, MSG[1056] + " " + MSG[1057]);
}

void ShowLanguageHint(MainWindowView& view)
{
    view.setControlVisible("Command6", -1, false);
    if (LanguageFile == "RUSSIAN.KWW" || LanguageFile == "CZECH.KWW") {
        view.setControlCaption("Command6", -1, "Click to change language");
        view.setControlVisible("Command6", -1, true);
    }
}

void PostProcess(const LoadState& state)
{
    NameTailEvents(state);
    SetPrivacyText();
    FixFrenchBornDiedTexts();
    SetDateWords();
    for (std::size_t symbol = 67; symbol <= 69; ++symbol)
        EventSymbols[symbol] = ShortWords[symbol];
    OnMainWindow(SetMainWindowCaptions);
    ShowFirstUseLines();
    OnMainWindow(ShowLanguageHint);
}

} // namespace

void SetDateWords()
{
    PortraitText = ShortWords[111];
    LandscapeText = ShortWords[112];
    MonthNames = ShortWords[120];
    DayLead = " ";
    if (MonthStyle == 0 || MonthStyle == 3)
        MonthNames = UCase(MonthNames);
    if (MonthStyle == 0 || MonthStyle == 2)
        DayLead = "0";
}

void LoadEnglishMessages()
{
    ProcTrace trace("-LoadEnglishMessages", KWMAIN);
    for (const auto& range : EnglishMessageRanges())
        if (range.first >= 212 && range.last() <= 6346)
            SetMessages(range);
}

void LoadMessages()
{
    ProcTrace trace("-LoadMessages", KWMAIN);
    LoadEnglishEvents();
    for (const auto& range : EnglishMessageRanges())
        if (range.last() <= 210)
            SetMessages(range);
    LoadEnglishMessages();
    for (const auto& range : EnglishMessageRanges())
        if (range.first >= 6669)
            SetMessages(range);

    SequentialFile* file = OpenedFile(LanguageFileNumber);
    if (!file)
        throw KwError(52, ErrorDescription(52));
    LoadState state;
    ReadLanguageFile(*file, state);
    PostProcess(state);
}

} // namespace kw
