#pragma once
// The event readers: they walk all events (and some facts) of one person or
// one family and condense them into the summary that windows, reports and
// charts work from. They take no arguments: the owner is PersonNumber,
// ZPersonNumber or MarriageNumber, and the results are the globals below, the
// principal dates of the person buffer and the marriage summary fields of
// MarrRec. Each reader first clears what it fills and keeps its results until
// its next call.
//
// Readers overwrite EventKey, KeyNumber, the event buffer and the event file's
// position; ReadPersonEvents and ReadFamilyEvents also the other-record
// buffer, OtherKey and (for places) KeyText and the location buffer. A caller
// that holds one of these records reads it again afterwards.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kw {

// What the event readers read and find, in one struct so that they go back to their
// start values in one assignment.
struct EventReaderState {
    // The second-database person of ZReadPersonEvents and ZReadBirthDates.
    int32_t ZPersonNumber = 0;

    // Entries 0 to 199: a positive entry is an event record number, a negative
    // one minus a fact (other record) number, 0 none.
    //   1-5  the events behind principal dates 1 to 5     6  minus the first ref-number fact
    //   7    minus the occupation fact taken              8  the marriage event (701)
    //   10   minus the last not-married fact (910)        11 the event that ended the marriage
    //   14   the first civil marriage (703)               15 the first religious marriage (705)
    // The list readers put every event of the owner into 1 to 99 instead.
    std::array<int32_t, 200> EventList{};

    // Person summary, entries 1 to 5 by principal date (1 born, 2 baptized,
    // 3 christened, 4 died, 5 buried): place name (100 characters), location
    // number (7 characters) and place word of the event behind each date.
    std::vector<std::string> PersonEventPlace = std::vector<std::string>(6, std::string(100, ' '));
    std::vector<std::string> PersonEventLocation = std::vector<std::string>(6, std::string(7, ' '));
    std::vector<std::string> PersonEventPlaceWord = std::vector<std::string>(6);
    // 1 when the person has a "not living" event (381).
    int16_t NotLivingFlag = 0;
    // The 150-character texts of the person's ref-number (450) and occupation (401) facts.
    std::string RefNumberText;
    std::string OccupationText;

    // Family summary, entries 1 marriage, 2 end of marriage, 3 civil marriage,
    // 4 religious marriage: place name, location number and place word.
    std::vector<std::string> FamilyEventPlace = std::vector<std::string>(5, std::string(100, ' '));
    std::vector<std::string> FamilyEventLocation = std::vector<std::string>(5, std::string(7, ' '));
    std::vector<std::string> FamilyEventPlaceWord = std::vector<std::string>(5);
    // Dates without trailing blanks.
    std::string CivilMarriageDate;
    std::string ReligiousMarriageDate;
    std::string BannDate;
    std::string ContractDate;
    std::string BondDate;
    // 1 when the family has a marriage event (701, 703 or 705).
    int16_t MarriageEventFound = 0;
    // 1 when the family has an engagement (790) and no marriage event.
    int16_t EngagedFlag = 0;
    // The family's common-law mark (a "common law" family fact was found and no
    // marriage event); ClearMarr resets it.
    int16_t CommonLawFlag = 0;
    // The last common-law fact of the family (kept also when a marriage event clears the mark).
    int32_t CommonLawRecord = 0;
};

inline EventReaderState EventReaders;

// The historic names.
inline auto& ZPersonNumber = EventReaders.ZPersonNumber;
inline auto& EventList = EventReaders.EventList;
inline auto& PersonEventPlace = EventReaders.PersonEventPlace;
inline auto& PersonEventLocation = EventReaders.PersonEventLocation;
inline auto& PersonEventPlaceWord = EventReaders.PersonEventPlaceWord;
inline auto& NotLivingFlag = EventReaders.NotLivingFlag;
inline auto& RefNumberText = EventReaders.RefNumberText;
inline auto& OccupationText = EventReaders.OccupationText;
inline auto& FamilyEventPlace = EventReaders.FamilyEventPlace;
inline auto& FamilyEventLocation = EventReaders.FamilyEventLocation;
inline auto& FamilyEventPlaceWord = EventReaders.FamilyEventPlaceWord;
inline auto& CivilMarriageDate = EventReaders.CivilMarriageDate;
inline auto& ReligiousMarriageDate = EventReaders.ReligiousMarriageDate;
inline auto& BannDate = EventReaders.BannDate;
inline auto& ContractDate = EventReaders.ContractDate;
inline auto& BondDate = EventReaders.BondDate;
inline auto& MarriageEventFound = EventReaders.MarriageEventFound;
inline auto& EngagedFlag = EventReaders.EngagedFlag;
inline auto& CommonLawFlag = EventReaders.CommonLawFlag;
inline auto& CommonLawRecord = EventReaders.CommonLawRecord;

// The five principal dates of PersonRec, the person summary, EventList 1 to
// 99 and the ref-number and occupation facts of PersonNumber. The first event
// of a type with a date gives its principal date; dateless ones before it
// leave their record number, place word and place. ncode := PersonNumber.
void ReadPersonEvents();
// The principal dates of ZPersonRec, EventList 1 to 5 and NotLivingFlag for
// ZPersonNumber in the second database; no places, no facts.
void ZReadPersonEvents();
// Only the born, baptized and christened dates of PersonRec (the others blank);
// the walk ends at the first birth event with a date.
void ReadBirthDates();
// The same for ZPersonRec; the first birth event ends the walk, dated or not.
void ZReadBirthDates();
// The record numbers of the first 99 events of PersonNumber into EventList 1 to 99.
void ListPersonEventNumbers();

// The family summary of MarriageNumber, the marriage date, not-married mark,
// end kind and end date of MarrRec and EventList 8 to 15. ncode is not changed.
void ReadFamilyEvents();
// The record numbers of the first 99 events of MarriageNumber into EventList
// 1 to 99; ncode := MarriageNumber.
void ListFamilyEventNumbers();

} // namespace kw
