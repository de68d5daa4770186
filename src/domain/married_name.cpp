#include "domain/married_name.h"

#include <string>
#include <vector>

#include "common/messages.h"
#include "record/name_forms.h"
#include "common/options.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/event_readers.h"
#include "record/key_texts.h"
#include "record/marriage_records.h"
#include "record/other_records.h"
#include "record/person_records.h"
#include "record/record_ops.h"

// Part of the sort window's work: like the window's other procedures it makes
// no trace entries.

namespace kw {

namespace {

// Marriages looked at: the first 99 of the list.
constexpr int MarriagesLookedAt = 99;

bool IsWoman(const std::string& sex)
{
    return sex == ShortWords[11] || sex == "2" || sex == "F" || sex == "K" || sex == "V" || sex == "N";
}

int32_t NumberOfKey(const std::string& key)
{
    KeyText = key;
    return KeyToNumber();
}

// The surname of the husband of the marriage in MarrRec, or empty when the
// couple was not married, there is no husband or his name has no surname.
std::string HusbandSurname()
{
    if (MarrRec.NotMarriedMark().str() == "N")
        return {};
    const int32_t husband = NumberOfKey(MarrRec.Husband().str());
    PersonRec.FullName() = "";
    if (husband >= 1) {
        xcode = husband;
        ReadCode();
    }
    if (Trim(PersonRec.FullName().str()).empty())
        return {};
    NameIn = PersonRec.FullName().str();
    NameLastFirstLast();
    const int64_t comma = InStr(NameOut, ",");
    return comma > 2 ? Left(NameOut, comma - 1) : std::string();
}

std::string WithHusbandsSurnames(std::string name)
{
    const std::vector<std::string> marriages(MarriageList.begin() + 1, MarriageList.begin() + 101);
    for (int i = 1; i <= MarriagesLookedAt && !Trim(marriages[i - 1]).empty(); ++i) {
        xcode = NumberOfKey(marriages[i - 1]);
        ReadMarr();
        ReadFamilyEvents();
        const std::string surname = HusbandSurname();
        if (!surname.empty())
            name = RTrim(name) + " (" + surname + ")";
    }
    return name;
}

} // namespace

void SGetMarriedName()
{
    const int32_t person = xcode;
    std::string name = RTrim(PersonRec.FullName().str());
    PickCurrentName();
    if (!PickedName.empty()) {
        name = PickedName;
    } else if (WifeKeepsMaidenName == 0) {
        ListMarriages();
        if (IsWoman(PersonRec.Sex().str()) && !Trim(MarriageList[1]).empty())
            name = WithHusbandsSurnames(PersonRec.FullName().str());
    }
    xcode = person;
    ReadCode();
    ReadPersonEvents();
    PersonRec.FullName() = name;
}

} // namespace kw
