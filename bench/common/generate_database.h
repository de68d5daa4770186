#pragma once
// Persons, families and events made through the record layer's own
// inserters, for the test fixture builder and for the large databases of the
// benchmarks. Every function works on the database open in the main set and
// returns the number it stored, or 0 (false) when a write failed: BtrStatus
// and the record layer's own message tell why. They leave the record
// buffers, xcode, KeyText and ReturnText as their last call left them.

#include "common/event_names.h"
#include "record/record_layouts.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kw::generate {

// Sex codes as the person record stores them.
inline const std::string Male = "1";
inline const std::string Female = "2";

struct NewPerson {
    std::string fullName; // as typed, the surname possibly marked: "John [Smith]"
    std::string sex;      // as stored; blank for none
    int32_t number = 0;   // 0: the next free person number
    // Any further field, set before the name keys are made.
    std::function<void(PersonRecord&)> fill;
};

// Stores the person as the edit screen adds one (ClearPersonRecord, the name
// keys, bInsertPerson). NCODEMAX passes the number.
int32_t StorePerson(const NewPerson& person);

struct NewFamily {
    int32_t husband = 0; // 0: none
    int32_t wife = 0;
    int husbandSequence = 0; // 0: the husband's first free sequence
    int wifeSequence = 0;
    std::vector<int32_t> children; // stored persons, at most 75
};

// Stores the family through InsertMarr; each child gets it as its next parent family.
int32_t StoreFamily(const NewFamily& family);
// Adds stored persons after the family's last child, each with the family as its next parent family.
bool AddChildren(int32_t family, const std::vector<int32_t>& children);

struct NewEvent {
    char ownerKind = '0'; // "0" a person, "1" a family
    int32_t owner = 0;
    int type = 0;
    std::string date;
    std::string place; // found or added as a location
    int placeWord = 0; // the place-word code: 1 "in" to 6 "to"; 0 none
    // A location number stored as it stands, for an event that names a
    // location the file does not have; used without a place.
    int32_t locationNumber = 0;
    int sequence = 0; // 0: after the owner's last event
};

// Stores the event through InsertEvent; the place through FindOrAddLoc.
int32_t StoreEvent(const NewEvent& event);
// The number of the place named so, added when it is new (FindOrAddLoc).
int32_t StoreLocation(const std::string& place);

struct GeneratedDatabase {
    int32_t persons = 0;
    int32_t families = 0;
    int32_t events = 0;
};

// A database of families over generations: couples with one to five
// children, most of whom marry a newcomer and found the next generation's
// families; everyone born, the older generations dead, every family married,
// at places from a list of towns. The same count always gives the same
// database. Stops at `persons` persons, or at the first failed write (then
// fewer are reported).
GeneratedDatabase GenerateFamilies(int32_t persons);

} // namespace kw::generate
