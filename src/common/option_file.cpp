#include "common/option_file.h"

#include "common/file_utils.h"
#include "common/globals.h"
#include "common/option_compare.h"
#include "common/options.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"

#include <variant>

namespace kw {

namespace {

constexpr int16_t NumberSignCode = 35;
constexpr int16_t MenuOn = 6;

struct PlainValueText {
    const OptionField& field;
    std::size_t width;

    std::string operator()(std::monostate) const { return Space(static_cast<int64_t>(width)); }
    std::string operator()(const int16_t* value) const { return FormatOptionNumber(*value, field.form, width); }
    std::string operator()(const int32_t* value) const { return FormatOptionNumber(*value, field.form, width); }
    std::string operator()(const double* value) const { return Fixed(LTrim(Str(*value)), width); }
    std::string operator()(const std::string* value) const
    {
        if (field.form == ValueForm::TextRight)
            return RSet(Left(*value, static_cast<int64_t>(width)), width);
        return Fixed(*value, width);
    }
};

std::string PlainValue(const OptionField& field, std::size_t width)
{
    if (field.form == ValueForm::Blank)
        return Space(static_cast<int64_t>(width));
    return std::visit(PlainValueText{field, width}, field.value);
}

// The first default family event: an empty choice is stored as 600, and 600
// in memory means the same empty choice.
std::string FirstFamilyEventValue(const OptionField& field, std::size_t width)
{
    int16_t& event = DefaultEvents[7];
    const std::string text = FormatOptionNumber(event == 0 ? NoFamilyEventCode : event, field.form, width);
    if (event == NoFamilyEventCode)
        event = 0;
    return text;
}

std::string BirthDeathMarriageValue()
{
    std::string marks;
    for (std::size_t mark = 1; mark <= 3; ++mark) {
        if (Trim(BDMSymbols[mark]).empty())
            BDMSymbols[mark] = DefaultBDMSymbols[mark];
        marks += BDMSymbols[mark];
    }
    return marks + " ";
}

std::string ScreenFontValue()
{
    if (UseScreenFont == 1 && !Trim(ScreenFontName).empty())
        return "X" + ScreenFontName;
    return ScreenFontRecordText;
}

} // namespace

std::filesystem::path OptionsFilePath() { return FindFile(ProgramPath, "KWOPTION.P6"); }

std::string SavedOptionValue(const OptionField& field)
{
    const std::size_t width = OptionValueWidth(field.length);
    switch (field.special) {
    case OptionSpecial::NumberMark:
        if (NumberMark == 0)
            NumberMark = NumberSignCode;
        break;
    case OptionSpecial::FirstFamilyEvent:
        return FirstFamilyEventValue(field, width);
    case OptionSpecial::MenuSwitch:
        return FormatOptionNumber(MenuSwitch != 0 ? MenuOn : 0, field.form, width);
    case OptionSpecial::Background:
        return Fixed(BackgColor == GreyBackground ? "1" : "0", width);
    case OptionSpecial::ScreenFont:
        return Fixed(ScreenFontValue(), width);
    case OptionSpecial::LanguageName:
        return Fixed(InStr(LanguageFile, ".KWW") > 0 ? LanguageFile : "", width);
    case OptionSpecial::BirthDeathMarriage:
        return Fixed(BirthDeathMarriageValue(), width);
    case OptionSpecial::Compare:
        return PackCompareRecord(field.record);
    default:
        break;
    }
    return PlainValue(field, width);
}

void WriteOptionRecord(int length, int record, const std::string& key)
{
    FileImage image(OptionsFilePath());
    const OptionField* field = FindOptionField(length, record);
    const std::string value = field ? SavedOptionValue(*field) : "";
    image.put(static_cast<std::size_t>(length), record,
              OptionRecordText(length, key.empty() ? OptionRecordKey(length, record) : key, value));
    image.save();
}

} // namespace kw
