#include "common/custom_wording.h"

#include "common/error_trap.h"
#include "common/event_names.h"
#include "common/globals.h"
#include "common/language_file.h"
#include "common/messages.h"
#include "platform/runtime.h"
#include "platform/ui.h"

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";

constexpr int HighestEventType = 1000;
// Wording lines of one event: the first 16 are part 1, the next 15 part 2.
constexpr int LinesPerPart = 16;
constexpr int LastWordingLine = 31;
constexpr int WordingWidth = 100;

bool InCustomRange(int number)
{
    return (number >= FirstCustomEvent && number <= LastCustomEvent) ||
           (number >= FirstFamilyCustomEvent && number <= LastFamilyCustomEvent);
}

// The form digit of a "_1_" to "_3_" line; 1 when the line gives none above 0.
int16_t FormChoice(const std::string& line)
{
    const double digit = Val(Mid(line, 10, 1));
    return digit > 0 ? static_cast<int16_t>(RoundHalfEven(digit)) : int16_t{1};
}

} // namespace

void ShowAllEvents()
{
    ProcTrace trace("-ShowAllEvents", ALLNEEDW);
    for (int number = 1; number <= HighestEventType; ++number)
        EventShown[static_cast<std::size_t>(number)] = 1;
}

void ReadDropDownEvents()
{
    ProcTrace trace("-ReadDropDownEvents", ALLNEEDW);
    SequentialFile* file = OpenedFile(DropDownFileNumber);
    if (!file)
        throw KwError(52, ErrorDescription(52));
    for (int number = 1; number <= HighestEventType; ++number)
        if (!InCustomRange(number))
            EventShown[static_cast<std::size_t>(number)] = 0;
    while (!file->eof()) {
        const double value = Val(file->lineInput());
        if (value <= 0 || value >= HighestEventType + 1)
            continue;
        // 1000.5 and above round to 1001, past the table: such a line is ignored.
        const int number = RoundHalfEven(value);
        if (number >= 1 && number <= HighestEventType)
            EventShown[static_cast<std::size_t>(number)] = 1;
    }
}

void ReadCustomWording()
{
    ProcTrace trace("-ReadCustomWording", ALLNEEDW);
    if (WordingFile.empty())
        WordingFile = "ENGLISH-CustomWording.DTA";
    const auto path = ProgramFolderFile(WordingFile);
    if (!path) {
        ui().msgBox(MSG[68] + " " + ProgramPath + WordingFile, vbOKOnly);
        return;
    }
    SequentialFile in(*path, FileMode::Input);
    int counter = 0;
    int lastEvent = 0;
    while (!in.eof()) {
        const std::string line = in.lineInput();
        const double value = Val(Mid(line, 1, 4));
        if (!(value > 700 && value < 999))
            continue;
        const int event = RoundHalfEven(value);
        if (event != lastEvent)
            counter = 1;
        lastEvent = event;
        const std::string tag = Mid(line, 7, 3);
        const auto slot = static_cast<std::size_t>(event);
        if (tag == "_1_") {
            WordingChoice1[slot] = FormChoice(line);
        } else if (tag == "_2_") {
            WordingChoice2[slot] = FormChoice(line);
        } else if (tag == "_3_") {
            WordingChoice3[slot] = FormChoice(line);
        } else if (tag != "_4_" && tag != "_5_" && tag != "_6_") {
            const std::string text = RTrim(Mid(line, 7, WordingWidth));
            if (counter <= LinesPerPart)
                WordingText[slot][static_cast<std::size_t>(counter)][1] = text;
            else if (counter <= LastWordingLine)
                WordingText[slot][static_cast<std::size_t>(counter - LinesPerPart)][2] = text;
            ++counter;
        }
    }
}

} // namespace kw
