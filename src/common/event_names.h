#pragma once
// The language tables of event types, alternate-name types and place words.
// The English names are put in at start-up and the chosen language file
// replaces them; the record layer stores and compares only the numbers and
// copies the place words.
//
// Event-type numbers: individual events 1-339, custom individual events
// 341-380, individual status 381-398, individual facts 401-659, family events
// 701-829, custom family events 831-850, family status 910-935, family facts
// 940-999; 340, 399, 660, 860 and 936 hold a divider of 19 hyphens. A number
// without a name is empty.

#include <cstdint>
#include <string>
#include <vector>

namespace kw {

// The event and fact types the program picks out by number.
enum EventTypeNumber : int32_t {
    Born = 1,
    Baptized = 5,
    Christened = 9,
    Died = 13,
    Buried = 16,
    NotLiving = 381,
    Occupation = 401,
    RefNumberFact = 450,
    Married = 701,
    MarriedCivil = 703,
    MarriedReligious = 705,
    Divorced = 710,
    MarriageBann = 720,
    MarriageBond = 725,
    MarriageContract = 730,
    Separated = 770,
    Annulled = 780,
    Engaged = 790,
    NotMarried = 910,
    CommonLaw = 920,
};

// The event names and the lists of custom events, in one struct so that they go back to
// their start values in one assignment.
struct EventNameTableState {
    // Names of event types, entries 0 to 1,000, indexed by the type number stored
    // in event records and in the type code of facts.
    std::vector<std::string> EventName = std::vector<std::string>(1001);
    // Names of the alternate-name types, entries 0 to 100 (1 to 95 in use).
    std::vector<std::string> AltNameType = std::vector<std::string>(101);
    // Words put before a place name, entries 0 to 8 (1 "in", 2 "on", 3 "near",
    // 4 "from", 5 "at", 6 "to" in English).
    std::vector<std::string> PlaceWord = std::vector<std::string>(9);

    // 1 when the event type of that number is offered in the edit screen's event
    // lists, entries 0 to 1,000.
    std::vector<int16_t> EventShown = std::vector<int16_t>(1001);

    // The custom events in the order they were loaded: their event numbers in
    // entries 1 to the count.
    int16_t CustomEventCount = 0;
    std::vector<int16_t> CustomEventList = std::vector<int16_t>(201);       // 1..200
    int16_t FamilyCustomEventCount = 0;
    std::vector<int16_t> FamilyCustomEventList = std::vector<int16_t>(101); // 1..100
};

inline EventNameTableState EventNameTables;

// The historic names.
inline auto& EventName = EventNameTables.EventName;
inline auto& AltNameType = EventNameTables.AltNameType;
inline auto& PlaceWord = EventNameTables.PlaceWord;
inline auto& EventShown = EventNameTables.EventShown;
inline auto& CustomEventCount = EventNameTables.CustomEventCount;
inline auto& CustomEventList = EventNameTables.CustomEventList;
inline auto& FamilyCustomEventCount = EventNameTables.FamilyCustomEventCount;
inline auto& FamilyCustomEventList = EventNameTables.FamilyCustomEventList;

// The divider between the groups of the event-type list.
inline const std::string EventDivider = "-------------------";

// The numbers of the custom event ranges.
constexpr int FirstCustomEvent = 341;
constexpr int LastCustomEvent = 380;
constexpr int FirstFamilyCustomEvent = 831;
constexpr int LastFamilyCustomEvent = 850;

// Sets every event name 1 to 999 to its built-in English name (empty where
// there is none) with the dividers, the English alternate-name types and place
// words, then loads the user's custom events from CustomEvents.kw and
// CustomEventsFamily.kw of the program folder.
void LoadEnglishEvents();

} // namespace kw
