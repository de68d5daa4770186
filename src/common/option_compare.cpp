#include "common/option_compare.h"

#include "common/options.h"
#include "platform/runtime.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kw {

namespace {

// How a setting sits in its record.
enum class Layout : uint8_t {
    Digit,      // one position: the first character of its decimal form
    UpToThree,  // three positions, left-aligned
    DateChoice, // positions 4-5: one digit in 5 below 10, two digits for 10-19, nothing from 20
};

struct ComparePosition {
    int16_t record;
    int16_t position; // 1-based in the 11-character value
    int16_t* value;
    Layout layout = Layout::Digit;
};

constexpr int Comp1 = 321;
constexpr int Comp2 = 322;
constexpr int Comp3 = 323;
constexpr int Comp4 = 324;
constexpr int Comp5 = 325;
constexpr int Comp6 = 326;
constexpr int Comp7 = 327;
constexpr int Comp8 = 329;
constexpr std::size_t ValueWidth = 11;

// Ten settings of one list in positions 1-10.
void AddRun(std::vector<ComparePosition>& table, int16_t record, int16_t* first)
{
    for (int16_t i = 0; i < 10; ++i)
        table.push_back({record, static_cast<int16_t>(i + 1), first + i});
}

const std::vector<ComparePosition>& ComparePositions()
{
    static const std::vector<ComparePosition> table = [] {
        std::vector<ComparePosition> t{
            {Comp1, 1, &CompareChecks[0]},
            {Comp1, 2, &CompareChecks[1]},
            {Comp1, 3, &CompareChecks[2]},
            {Comp1, 4, &CompareDateChoice, Layout::DateChoice},
            {Comp1, 7, &CompareChecks[9]},
            {Comp1, 8, &CompareChecks[8]},
            {Comp1, 9, &CompareChecks[6]},
            {Comp1, 10, &CompareChecks[5]},
            {Comp1, 11, &CompareNameChoice},
            {Comp4, 1, &CompareNoFlagMove},
            {Comp4, 2, &CompareTabToDifference},
            {Comp4, 3, &CompareChecks[3]},
            {Comp5, 1, &CompareChecks[7]},
            {Comp5, 2, &CompareEventType, Layout::UpToThree},
        };
        AddRun(t, Comp2, &CompareFlags[1]);
        AddRun(t, Comp3, &CompareFlags[11]);
        AddRun(t, Comp6, &CompareChecks[10]);
        AddRun(t, Comp7, &CompareChecks[20]);
        AddRun(t, Comp8, &CompareFlags[51]);
        return t;
    }();
    return table;
}

std::string Digits(int16_t value) { return LTrim(Str(static_cast<int64_t>(value))); }

void Place(std::string& text, const ComparePosition& at)
{
    const std::string digits = Digits(*at.value);
    const auto index = static_cast<std::size_t>(at.position - 1);
    switch (at.layout) {
    case Layout::Digit:
        text[index] = digits[0];
        break;
    case Layout::UpToThree:
        text.replace(index, 3, Fixed(digits, 3));
        break;
    case Layout::DateChoice:
        if (*at.value < 10)
            text[index + 1] = digits[0];
        else if (*at.value < 20)
            text.replace(index, 2, Left(digits, 2));
        break;
    }
}

int16_t Take(std::string_view value, const ComparePosition& at)
{
    const int64_t width = at.layout == Layout::Digit ? 1 : at.layout == Layout::UpToThree ? 3 : 2;
    return static_cast<int16_t>(RoundHalfEven(Val(Mid(value, at.position, width))));
}

} // namespace

std::string PackCompareRecord(int record)
{
    std::string text(ValueWidth, ' ');
    for (const ComparePosition& at : ComparePositions())
        if (at.record == record)
            Place(text, at);
    return text;
}

void UnpackCompareRecord(int record, std::string_view value)
{
    for (const ComparePosition& at : ComparePositions())
        if (at.record == record)
            *at.value = Take(value, at);
}

void SetNewFileCompareDefaults()
{
    for (int entry = 0; entry <= 29; ++entry)
        if (entry != 4)
            CompareChecks[static_cast<std::size_t>(entry)] = 0;
    for (int entry : {1, 2, 3, 4, 6, 7, 8, 11, 12, 13, 16, 17, 18, 54})
        CompareFlags[static_cast<std::size_t>(entry)] = 1;
    for (int entry : {51, 52, 53, 55, 56})
        CompareFlags[static_cast<std::size_t>(entry)] = 0;
    CompareNoFlagMove = 0;
    CompareTabToDifference = 0;
    CompareEventType = 0;
    CompareNameChoice = 2;
    CompareDateChoice = DateFormat;
}

void SetReadCompareDefaults()
{
    CompareNameChoice = 2;
    for (int entry : {1, 2, 3, 4, 6, 7, 8, 11, 12, 13, 16, 17, 18})
        CompareFlags[static_cast<std::size_t>(entry)] = 1;
    for (int entry = 51; entry <= 56; ++entry)
        CompareFlags[static_cast<std::size_t>(entry)] = 0;
    CompareNoFlagMove = 0;
    CompareTabToDifference = 0;
    CompareEventType = 0;
    for (int entry : {3, 7, 8, 9})
        CompareChecks[static_cast<std::size_t>(entry)] = 0;
    for (int entry = 10; entry <= 29; ++entry)
        CompareChecks[static_cast<std::size_t>(entry)] = 0;
}

} // namespace kw
