#pragma once
// The cross-reference id map of one import run: GEDCOM records name each
// other by ids ("I12" in "@I12@"); the database names persons and families by
// number. The first time an id is seen, at its own record head or in a line
// that points to it, the map gives it the next free number; every later sight
// gets the same number. It also keeps, for each family, its place among the
// husband's and the wife's spouse-family lines, and the record numbers of
// events and facts that carry an "_EVN" id, for the witness links.
//
// Ids are kept whole: two ids that differ anywhere are two records.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kw {

class GedcomIdMap {
public:
    // A family's place among its husband's and its wife's spouse-family lines; 0 when not known.
    struct MarriageOrders {
        int husband = 0;
        int wife = 0;
    };
    // An "_EVN" id: 'E' an event (EventRecord) or 'O' a fact (OtherRecord), and its record number.
    struct EventEntry {
        char kind = 'E';
        int32_t number = 0;
    };

    // The person number of the id (without its "@" signs). A new id takes
    // NCODEMAX, which then advances; with KeepGedcomNumbers 1 it takes the
    // number written in the id ("I123" and "123" give 123, an id without
    // digits gives 0) and NCODEMAX stays.
    int32_t LookUpPersonId(std::string_view id);
    // The family number of the id; a new id takes nmarrmax, which then advances.
    int32_t LookUpFamilyId(std::string_view id);
    // Notes the family's place among the spouse-family lines of the person
    // being read: sex "1" the husband's, "2" the wife's; other sexes note nothing.
    void SetMarriageOrder(std::string_view familyId, char sex, int order);
    MarriageOrders MarriageOrderOf(std::string_view familyId) const;
    // Notes that the person took the family as a parent family, so that the
    // link can be taken back should the family never come.
    void NoteChildLink(std::string_view familyId, int32_t person);

    // The record head of this person (or family) id was met. Returns false
    // when a head with the same id was met before in this run.
    bool ClaimPersonHead(std::string_view id);
    bool ClaimFamilyHead(std::string_view id);

    // Remembers the record number of the event or fact that carried the "_EVN" id.
    void StoreEventId(std::string_view evnId, char kind, int32_t number);
    std::optional<EventEntry> FindEventId(std::string_view evnId) const;

    // How many ids the map holds.
    std::size_t size() const { return entries_.size(); }

    // A family id that lines pointed to but whose record head never came.
    struct MissingFamily {
        std::string id;
        int32_t number = 0;
        std::vector<int32_t> children; // persons that took it as a parent family
    };
    // Those ids, by number.
    std::vector<MissingFamily> MissingFamilies() const;

private:
    struct Entry {
        int32_t number = 0;
        MarriageOrders orders;
        bool headSeen = false;
        bool family = false;
        std::vector<int32_t> children;
        std::string id; // as the file wrote it
    };
    Entry& lookUp(std::string_view id, bool family);

    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, EventEntry> events_;
};

} // namespace kw
