#pragma once
// Locations (KWLOCATE.DT6): every place is stored once under its number and
// found by its name (key 1, unique, compared without regard to letter case
// over all 100 characters, so trailing blanks do not matter and leading ones
// do). Events, the person record's five vital places and to-do items refer to
// a place by its 7-character location number.

#include <array>
#include <string>

namespace kw {

// The names of the five vital-event places of PersonRec (born, baptized,
// christened, died, buried), entries 1 to 5, 100 characters each.
inline std::array<std::string, 6> VitalPlaceNames;

// Looks up the place named by ReturnText. Found: LocRec holds it. Otherwise
// only LocRec's location number is blanked. Status in BtrStatus; nothing shown.
void FindLoc();
// Makes sure the place named by ReturnText exists and puts its number into
// EventRec's location number. A new place gets NextLocNumber (advanced
// first; the new number is also left in ncode). When it cannot be stored the
// failure is reported and the event's location number is left blank.
void FindOrAddLoc();
// Writes LocRec over the location last read through PosLocate; a failure is reported.
void UpdateLoc();
// VitalPlaceNames from the five vital location numbers of PersonRec; a place
// that cannot be read is reported and its entry stays blank.
void ReadVitalPlaces();

} // namespace kw
