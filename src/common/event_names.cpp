#include "common/event_names.h"

#include "common/error_trap.h"
#include "common/language_file.h"
#include "platform/runtime.h"
#include "platform/ui.h"

#include <array>
#include <utility>

namespace kw {

namespace {

constexpr const char* KWMAIN = "KWMAIN";

struct NumberedName {
    int number;
    const char* name;
};

constexpr std::array EnglishEventNames{
    // Individual events.
    NumberedName{1, "Born"}, NumberedName{5, "Baptized"}, NumberedName{9, "Christened"},
    NumberedName{13, "Died"}, NumberedName{16, "Buried"}, NumberedName{19, "Cremated"},
    NumberedName{23, "Adopted by both"}, NumberedName{30, "Adopted by father"},
    NumberedName{40, "Adopted by mother"}, NumberedName{50, "Baptized LDS"}, NumberedName{60, "Bar Mitzvah"},
    NumberedName{70, "Bat Mitzvah"}, NumberedName{80, "Blessing"}, NumberedName{82, "Brit Mila"},
    NumberedName{85, "Census"}, NumberedName{90, "Christened (adult)"}, NumberedName{100, "Confirmation"},
    NumberedName{110, "Confirmation LDS"}, NumberedName{120, "Emigrated"}, NumberedName{130, "Endowment LDS"},
    NumberedName{140, "Event "}, NumberedName{150, "First Communion"}, NumberedName{155, "Funeral"},
    NumberedName{160, "Graduated"}, NumberedName{170, "Immigrated"}, NumberedName{174, "Interred"},
    NumberedName{180, "Naturalized"}, NumberedName{190, "Ordination"}, NumberedName{200, "Probate"},
    NumberedName{210, "Retirement"}, NumberedName{215, "Resided"}, NumberedName{220, "Sealed child LDS"},
    NumberedName{230, "Will signed"}, NumberedName{233, "Yartzeit"},
    NumberedName{235, "Verify home christening"}, NumberedName{236, "Churching of woman"},
    NumberedName{237, "Memorial service"},
    // Individual status.
    NumberedName{381, "Not living"}, NumberedName{385, "Never married"},
    NumberedName{388, "No children from this person"},
    // Individual facts.
    NumberedName{401, "Occupation"}, NumberedName{405, "Military"}, NumberedName{410, "Religion"},
    NumberedName{420, "Education"}, NumberedName{430, "Nationality"}, NumberedName{440, "Caste"},
    NumberedName{450, "Ref number"}, NumberedName{460, "AFN number"}, NumberedName{470, "Social Security num"},
    NumberedName{480, "Permanent number"}, NumberedName{490, "ID number"}, NumberedName{502, "Legal name change"},
    NumberedName{510, "Height"}, NumberedName{520, "Weight"}, NumberedName{530, "Eye color "},
    NumberedName{540, "Hair color"}, NumberedName{550, "Description"}, NumberedName{555, "Property"},
    NumberedName{560, "Medical condition"}, NumberedName{570, "Cause of death"},
    NumberedName{580, "Number of children"}, NumberedName{590, "Ancestor interest"},
    NumberedName{600, "Descendant interest"},
    // Family events.
    NumberedName{701, "Married"}, NumberedName{703, "Married (civil)"}, NumberedName{705, "Married (religious)"},
    NumberedName{710, "Divorced"}, NumberedName{720, "Marriage Bann"}, NumberedName{725, "Marriage Bond"},
    NumberedName{730, "Marriage contract"}, NumberedName{740, "Marriage license"},
    NumberedName{750, "Marriage settlement"}, NumberedName{753, "Marriage intention"},
    NumberedName{760, "Divorce filed"}, NumberedName{770, "Separated"}, NumberedName{780, "Annulled"},
    NumberedName{790, "Engaged"}, NumberedName{800, "Sealed to spouse LDS"}, NumberedName{805, "Resided (family)"},
    NumberedName{810, "Event (family)"}, NumberedName{814, "Census (family)"},
    // Family status.
    NumberedName{910, "Not married"}, NumberedName{920, "Common law"},
    NumberedName{930, "No children from this marriage"},
    // Family facts.
    NumberedName{940, "Number of children"}, NumberedName{960, "Marr ID number"},
    NumberedName{970, "Marr Ref number"},
};

constexpr std::array DividerNumbers{340, 399, 660, 860, 936};

constexpr std::array EnglishAltNameTypes{
    NumberedName{1, "Also known as"}, NumberedName{5, "Nickname"}, NumberedName{10, "Short name (for reports)"},
    NumberedName{15, "Adopted name"}, NumberedName{20, "Hebrew name"}, NumberedName{25, "Census name"},
    NumberedName{30, "Married name"}, NumberedName{35, "German name"}, NumberedName{40, "Farm name"},
    NumberedName{45, "Birth name"}, NumberedName{50, "Indian name"}, NumberedName{55, "Formal name"},
    NumberedName{60, "Current name"}, NumberedName{65, "Soldier name"}, NumberedName{68, "Formerly known as"},
    NumberedName{70, "Religious name"}, NumberedName{80, "Called"}, NumberedName{85, "Indigenous name"},
    NumberedName{95, "Other name"},
};

constexpr std::array EnglishPlaceWords{"in", "on", "near", "from", "at", "to"};

// Custom event names longer than this are reported; they are kept in full.
constexpr std::size_t CustomNameWarningLength = 18;

// One of the two custom event files and the range of numbers it fills.
struct CustomEventFile {
    const char* fileName;
    int first;
    int last;
    std::vector<int16_t>& list;
    int16_t& count;
    const char* overLongText;
    const char* tooManyText;
};

bool AlreadyLoaded(const CustomEventFile& file, const std::string& name)
{
    for (int i = 1; i <= file.count; ++i) {
        const int number = file.list[static_cast<std::size_t>(i)];
        if (number > 0 && UCase(Trim(EventName[static_cast<std::size_t>(number)])) == name)
            return true;
    }
    return false;
}

int LowestFreeNumber(const CustomEventFile& file)
{
    for (int number = file.first; number <= file.last; ++number)
        if (EventName[static_cast<std::size_t>(number)].empty())
            return number;
    return 0;
}

void LoadCustomEvents(const CustomEventFile& file)
{
    const auto path = ProgramFolderFile(file.fileName);
    if (!path)
        return;
    SequentialFile in(*path, FileMode::Input);
    while (!in.eof()) {
        const std::string line = in.lineInput();
        const std::string name = Trim(line);
        // A line without a name is no event: it takes no number and does not
        // count, so blank lines can neither use up the range nor overrun the list.
        if (name.empty())
            continue;
        if (line.size() > CustomNameWarningLength)
            ui().msgBox(file.overLongText + line + "\r" + "In file: " + file.fileName, vbOKOnly);
        if (AlreadyLoaded(file, UCase(name)))
            continue;
        const int number = LowestFreeNumber(file);
        if (number == 0) {
            ui().msgBox(file.tooManyText, vbOKOnly);
            return;
        }
        EventName[static_cast<std::size_t>(number)] = name;
        EventShown[static_cast<std::size_t>(number)] = 1;
        ++file.count;
        file.list[static_cast<std::size_t>(file.count)] = static_cast<int16_t>(number);
    }
}

} // namespace

void LoadEnglishEvents()
{
    ProcTrace trace("-LoadEnglishEvents", KWMAIN);
    for (int number = 1; number <= 999; ++number)
        EventName[static_cast<std::size_t>(number)].clear();
    for (const auto& [number, name] : EnglishEventNames)
        EventName[static_cast<std::size_t>(number)] = name;
    for (const int number : DividerNumbers)
        EventName[static_cast<std::size_t>(number)] = EventDivider;
    for (const auto& [number, name] : EnglishAltNameTypes)
        AltNameType[static_cast<std::size_t>(number)] = name;
    for (std::size_t code = 1; code <= EnglishPlaceWords.size(); ++code)
        PlaceWord[code] = EnglishPlaceWords[code - 1];

    CustomEventCount = 0;
    FamilyCustomEventCount = 0;
    LoadCustomEvents({"CustomEvents.kw", FirstCustomEvent, LastCustomEvent, CustomEventList, CustomEventCount,
                      "This custom event is over 18 characters long: ", "too many Individual custom events"});
    LoadCustomEvents({"CustomEventsFamily.kw", FirstFamilyCustomEvent, LastFamilyCustomEvent,
                      FamilyCustomEventList, FamilyCustomEventCount,
                      "This family custom event is over 18 characters long: ", "too many Family custom events"});
}

} // namespace kw
