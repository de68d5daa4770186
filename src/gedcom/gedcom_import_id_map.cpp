#include "gedcom/gedcom_import_id_map.h"

#include "gedcom/gedcom_import_run.h"
#include "platform/runtime.h"
#include "record/next_numbers.h"

#include <algorithm>
#include <utility>

namespace kw {

namespace {

// Persons and families share one key space: an id that starts with neither
// "I" nor "F" gets the letter of its kind in front, so that "12" as a person
// and "12" as a family stay apart while "I12" and "F12" keep their own names.
std::string IdKey(std::string_view id, char kindLetter)
{
    std::string key;
    if (id.empty() || (id.front() != 'I' && id.front() != 'F'))
        key.push_back(kindLetter);
    key.append(id);
    return key;
}

// The number written in a kept GEDCOM id: "I123" and "123" give 123; an id
// without leading digits after its first character gives 0.
int32_t NumberInId(std::string_view id)
{
    if (id.empty())
        return 0;
    const bool digitFirst = id.front() >= '0' && id.front() <= '9';
    const double value = Val(digitFirst ? id : id.substr(1));
    if (value < 0 || value > 9999999)
        return 0;
    return static_cast<int32_t>(value);
}

// A new person takes the next free number, or with KeepGedcomNumbers the
// number its id carries.
int32_t NewPersonNumber(std::string_view id)
{
    if (KeepGedcomNumbers == 1)
        return NumberInId(id);
    return NCODEMAX++;
}

} // namespace

GedcomIdMap::Entry& GedcomIdMap::lookUp(std::string_view id, bool family)
{
    auto [it, added] = entries_.try_emplace(IdKey(id, family ? 'F' : 'I'));
    if (added) {
        it->second.number = family ? nmarrmax++ : NewPersonNumber(id);
        it->second.family = family;
        it->second.id = id;
    }
    return it->second;
}

std::vector<GedcomIdMap::MissingFamily> GedcomIdMap::MissingFamilies() const
{
    std::vector<MissingFamily> missing;
    for (const auto& [key, entry] : entries_) {
        if (entry.family && !entry.headSeen)
            missing.push_back({entry.id, entry.number, entry.children});
    }
    std::sort(missing.begin(), missing.end(),
              [](const MissingFamily& a, const MissingFamily& b) { return a.number < b.number; });
    return missing;
}

int32_t GedcomIdMap::LookUpPersonId(std::string_view id) { return lookUp(id, false).number; }

int32_t GedcomIdMap::LookUpFamilyId(std::string_view id) { return lookUp(id, true).number; }

void GedcomIdMap::SetMarriageOrder(std::string_view familyId, char sex, int order)
{
    Entry& entry = lookUp(familyId, true);
    if (sex == '1')
        entry.orders.husband = order;
    else if (sex == '2')
        entry.orders.wife = order;
}

void GedcomIdMap::NoteChildLink(std::string_view familyId, int32_t person)
{
    lookUp(familyId, true).children.push_back(person);
}

GedcomIdMap::MarriageOrders GedcomIdMap::MarriageOrderOf(std::string_view familyId) const
{
    const auto it = entries_.find(IdKey(familyId, 'F'));
    return it == entries_.end() ? MarriageOrders{} : it->second.orders;
}

bool GedcomIdMap::ClaimPersonHead(std::string_view id) { return !std::exchange(lookUp(id, false).headSeen, true); }

bool GedcomIdMap::ClaimFamilyHead(std::string_view id) { return !std::exchange(lookUp(id, true).headSeen, true); }

void GedcomIdMap::StoreEventId(std::string_view evnId, char kind, int32_t number)
{
    // The first event that carried the id keeps it.
    events_.try_emplace(std::string(evnId), EventEntry{kind, number});
}

std::optional<GedcomIdMap::EventEntry> GedcomIdMap::FindEventId(std::string_view evnId) const
{
    const auto it = events_.find(std::string(evnId));
    if (it == events_.end())
        return std::nullopt;
    return it->second;
}

} // namespace kw
