#pragma once
// Copies of the records an export writes, read through the record layer.
// Each reader returns what it read, so the caller keeps its own record
// whatever later look-ups do to the record layer's buffers.

#include "record/record_layouts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

std::optional<PersonRecord> ReadPersonCopy(int32_t number);
std::optional<MarriageRecord> ReadFamilyCopy(int32_t number);
std::optional<SourceRecord> ReadSourceCopy(int32_t number);
std::optional<EventRecord> ReadEventCopy(int32_t number);
std::optional<OtherRecord> ReadOtherCopy(int32_t number);
std::optional<SourcePointerRecord> ReadCitationCopy(int32_t number);
// The repository (address record) by its record number.
std::optional<MailRecord> ReadMailCopy(int32_t number);
// The first address (sequence "001") of a person or family.
std::optional<MailRecord> ReadAddressCopy(char ownerKind, int32_t owner);
// The location by its 7-character number as stored.
std::optional<LocationRecord> ReadLocationCopy(const std::string& key7);
// The text of a note by its number; nullopt when it cannot be read.
std::optional<std::string> ReadNoteText(int32_t number);

// The items of one owner and record type in key order, at most `limit`.
std::vector<OtherRecord> OtherItems(char ownerKind, int32_t owner, char recordType, std::size_t limit = 999);
// Every item of a person or family, all record types, in key order.
std::vector<OtherRecord> AllOtherItems(char ownerKind, int32_t owner);
// The events of a person ("0") or family ("1") in sequence order.
std::vector<EventRecord> EventItems(char ownerKind, int32_t owner);
// The citations of an item of one sub-kind in key order, at most 99.
std::vector<SourcePointerRecord> CitationItems(char citedKind, int32_t cited, const std::string& subKind);
// The family numbers of the person's marriages by sequence (entries 1 to 100; 0 none).
std::vector<int32_t> MarriagesOf(const PersonRecord& person);

// The owners (kind and number) that hold at least one record of a file,
// gathered in one walk, so that the many owners without one need no search.
class RecordOwners {
public:
    RecordOwners() = default;
    explicit RecordOwners(std::vector<uint64_t> owners);
    bool has(char kind, int32_t number) const;

private:
    std::vector<uint64_t> owners_; // kind and number in one value, ascending
};
// Every owner of a citation.
RecordOwners CitationOwners();
// Every owner of an other record that is neither a person nor a family
// (events, facts, names, places, pictures and media with their links).
RecordOwners LinkOwners();

} // namespace kw
