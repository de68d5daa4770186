#include "domain/relatives_list.h"

#include <system_error>

#include "domain/married_name.h"
#include "record/name_forms.h"
#include "common/options.h"
#include "domain/sort_jobs.h"
#include "platform/kw_error.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/other_records.h"
#include "record/person_records.h"

// Part of the sort window's work: like the window's other procedures it makes
// no trace entries.

namespace kw {

namespace {

namespace fs = std::filesystem;

constexpr const char* RelativesListFile = "KWRelate.txt";
constexpr std::size_t RelativesRecordLength = 200;
constexpr std::size_t NameFieldLength = 60;
constexpr int16_t NameWidthInList = 59;
// The rest of the line: columns 23 to 200 of the sorted record.
constexpr int64_t FirstCopiedColumn = 23;
constexpr int64_t CopiedColumns = 178;

bool Yes(const std::string& setting)
{
    return setting == "Y";
}

// The person's name as the report's settings ask for it.
std::string RelativeName(int32_t person)
{
    if (person < 1)
        return " ";
    xcode = person;
    ReadCode();
    const bool woman = PersonRec.Sex().str() == "2";
    const bool marriedNames = Yes(RelativesSettings.MarriedNames);
    if (marriedNames && woman)
        SGetMarriedName();
    if (Yes(RelativesSettings.AlternateName) && (!woman || !marriedNames)) {
        PickAltName();
        if (!PickedName.empty())
            PersonRec.FullName() = PickedName;
    }
    NameIn = PersonRec.FullName().str();
    if (Yes(RelativesSettings.LastNameFirst)) {
        NameLastFirstSort();
    } else {
        NameWidth = NameWidthInList;
        FormatName();
    }
    return NameOut;
}

std::string RelativesLine(const std::string& record)
{
    const int32_t person = static_cast<int32_t>(Val(Left(record, 10)));
    std::string name = RelativeName(person);
    if (Yes(RelativesSettings.CodeNumber))
        name = Trim(name) + " " + static_cast<char>(NumberMark) + std::to_string(person);
    return Fixed(name, NameFieldLength) + Mid(record, FirstCopiedColumn, CopiedColumns);
}

} // namespace

SortResult WriteRelativesList(const fs::path& sortedFile, SortResult sorted)
{
    const fs::path list = sortedFile.parent_path() / RelativesListFile;
    try {
        if (sorted.succeeded()) {
            RandomFile records(sortedFile, RelativesRecordLength);
            std::string lines;
            lines.reserve(static_cast<std::size_t>(sorted.records) * RelativesLineLength);
            for (int64_t x = 1; x <= sorted.records; ++x)
                lines += RelativesLine(records.get(x));
            records.close();
            ReplaceWorkFile(list, lines);
            return sorted;
        }
    } catch (const KwError& failure) {
        sorted.outcome = SortOutcome::Failed;
        sorted.errorNumber = failure.number();
        sorted.errorText = ErrorDescription(failure.number()) + " " + failure.what();
    }
    // A list of an earlier run must not pass for this one's.
    std::error_code ignored;
    fs::remove(list, ignored);
    return sorted;
}

} // namespace kw
