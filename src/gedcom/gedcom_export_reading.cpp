#include "gedcom/gedcom_export_reading.h"

#include "common/globals.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/addresses.h"
#include "record/citations_sources.h"
#include "record/marriage_records.h"
#include "record/notes.h"
#include "record/other_records.h"
#include "record/person_records.h"
#include "record/record_call.h"
#include "record/record_ops.h"

#include <algorithm>
#include <functional>

namespace kw {

namespace {

std::string Key(int32_t number, std::size_t width) { return RSet(std::to_string(number), width); }

uint64_t OwnerValue(char kind, int32_t number)
{
    return static_cast<uint64_t>(static_cast<unsigned char>(kind)) << 32 | static_cast<uint32_t>(number);
}

// The owners of the records a walk visits from its first read on.
RecordOwners GatherOwners(void (*first)(), void (*next)(), const std::function<uint64_t()>& ownerOfRecord)
{
    std::vector<uint64_t> owners;
    for (first(); BtrStatus == B_OK; next()) {
        const uint64_t owner = ownerOfRecord();
        if (owners.empty() || owners.back() != owner)
            owners.push_back(owner);
    }
    return RecordOwners(std::move(owners));
}

template <typename Record>
std::optional<Record> IfRead(const Record& buffer)
{
    if (BtrStatus != B_OK)
        return std::nullopt;
    return buffer;
}

// A record of the files read by number through xcode.
template <typename Record>
std::optional<Record> ReadByNumber(int32_t number, void (*read)(), const Record& buffer)
{
    if (number <= 0)
        return std::nullopt;
    xcode = number;
    read();
    return IfRead(buffer);
}

} // namespace

std::optional<PersonRecord> ReadPersonCopy(int32_t number) { return ReadByNumber(number, ReadCode, PersonRec); }

std::optional<MarriageRecord> ReadFamilyCopy(int32_t number) { return ReadByNumber(number, ReadMarr, MarrRec); }

std::optional<SourceRecord> ReadSourceCopy(int32_t number) { return ReadByNumber(number, ReadSource, SourceRec); }

std::optional<EventRecord> ReadEventCopy(int32_t number)
{
    EventKey = Key(number, 8);
    ReadEvent();
    return IfRead(EventRec);
}

std::optional<OtherRecord> ReadOtherCopy(int32_t number)
{
    OtherKey = Key(number, 8);
    ReadOther();
    return IfRead(OtherRec);
}

std::optional<SourcePointerRecord> ReadCitationCopy(int32_t number)
{
    CitationKey = Key(number, 8);
    ReadSourcePointNumber();
    return IfRead(SourPtRec);
}

std::optional<MailRecord> ReadMailCopy(int32_t number)
{
    if (number <= 0)
        return std::nullopt;
    SetKeyBuffer(KeyBufMail, Key(number, 7));
    ReadMailRecord();
    return IfRead(MailRec);
}

std::optional<MailRecord> ReadAddressCopy(char ownerKind, int32_t owner)
{
    SetKeyBuffer(KeyBufMail, AddressOwnerKey(ownerKind, owner));
    ReadMail();
    return IfRead(MailRec);
}

std::optional<LocationRecord> ReadLocationCopy(const std::string& key7)
{
    KeyText = key7;
    ReadLoc();
    return IfRead(LocRec);
}

std::optional<std::string> ReadNoteText(int32_t number)
{
    if (number <= 0)
        return std::nullopt;
    MessageKey = Key(number, 8);
    ReadMessage();
    if (BtrStatus != B_OK)
        return std::nullopt;
    return MessageText;
}

std::vector<OtherRecord> OtherItems(char ownerKind, int32_t owner, char recordType, std::size_t limit)
{
    std::vector<OtherRecord> items;
    WalkOtherItems(ownerKind, owner, recordType, [&] {
        items.push_back(OtherRec);
        return items.size() < limit;
    });
    return items;
}

std::vector<OtherRecord> AllOtherItems(char ownerKind, int32_t owner)
{
    std::vector<OtherRecord> items;
    OtherKey = std::string(1, ownerKind) + Key(owner, 8) + "    ";
    ReadOtherPlus();
    while (BtrStatus == B_OK && OtherRec.OwnerKind().view()[0] == ownerKind &&
           FieldNumber(OtherRec.OwnerNumber().view()) == owner) {
        items.push_back(OtherRec);
        ReadOtherNext();
    }
    return items;
}

std::vector<EventRecord> EventItems(char ownerKind, int32_t owner)
{
    std::vector<EventRecord> items;
    EventKey = std::string(1, ownerKind) + Key(owner, 7) + "   ";
    ReadEventPlus();
    while (BtrStatus == B_OK && EventRec.OwnerKind().view()[0] == ownerKind &&
           FieldNumber(EventRec.OwnerNumber().view()) == owner) {
        items.push_back(EventRec);
        ReadEventNext();
    }
    return items;
}

std::vector<SourcePointerRecord> CitationItems(char citedKind, int32_t cited, const std::string& subKind)
{
    std::vector<SourcePointerRecord> items;
    CitationKey = CitationOwnerKey(citedKind, cited, subKind);
    ReadSourcePointPlus();
    while (BtrStatus == B_OK && items.size() < static_cast<std::size_t>(MaxListed) &&
           SourPtRec.CitedKind().view()[0] == citedKind && FieldNumber(SourPtRec.CitedNumber().view()) == cited &&
           SourPtRec.SubKind().view() == subKind) {
        items.push_back(SourPtRec);
        ReadSourcePointNext();
    }
    return items;
}

std::vector<int32_t> MarriagesOf(const PersonRecord& person)
{
    PersonRec = person;
    xcode = FieldNumber(person.RecordNumber().view());
    ListMarriages();
    std::vector<int32_t> families;
    for (std::size_t i = 1; i <= 100; ++i)
        families.push_back(FieldNumber(MarriageList[i]));
    return families;
}

RecordOwners::RecordOwners(std::vector<uint64_t> owners) : owners_(std::move(owners))
{
    std::sort(owners_.begin(), owners_.end());
    owners_.erase(std::unique(owners_.begin(), owners_.end()), owners_.end());
}

bool RecordOwners::has(char kind, int32_t number) const
{
    return std::binary_search(owners_.begin(), owners_.end(), OwnerValue(kind, number));
}

RecordOwners CitationOwners()
{
    CitationKey.clear();
    return GatherOwners(ReadSourcePointPlus, ReadSourcePointNext, [] {
        return OwnerValue(SourPtRec.CitedKind().view()[0], FieldNumber(SourPtRec.CitedNumber().view()));
    });
}

RecordOwners LinkOwners()
{
    // Persons ("0") and families ("1") come first in the key; the walk starts after them.
    OtherKey = "2";
    return GatherOwners(ReadOtherPlus, ReadOtherNext, [] {
        return OwnerValue(OtherRec.OwnerKind().view()[0], FieldNumber(OtherRec.OwnerNumber().view()));
    });
}

} // namespace kw
