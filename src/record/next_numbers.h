#pragma once
// The next free record number of each database file: one more than the
// highest record number in use, 1 for an empty file. Inserters take the
// file's number for the new record and advance it before inserting.

#include <cstdint>

namespace kw {

// The number no file has yet: its next number is not known (its last record
// could not be read), so nothing may be inserted into it until
// FindNextNumbers has read it again.
constexpr int32_t NextNumberUnknown = 0;

// The next free number of each file, in one struct so that all go back to 1 in one
// assignment.
struct NextNumberState {
    int32_t NCODEMAX = 1;           // KWPERSON.DT6
    int32_t nmarrmax = 1;           // KWMARR.DT6
    int32_t NextLocNumber = 1;      // KWLOCATE.DT6
    int32_t NextSourceNumber = 1;   // KWSOURCE.DT6
    int32_t NextMailNumber = 1;     // KWMAIL.DT6
    int32_t nOTHERmax = 1;          // KWOTHER.DT6
    int32_t nEVENTmax = 1;          // KWEVENT.DT6
    int32_t NextCitationNumber = 1; // KWSOURPT.DT6
    int32_t nMessMax = 1;           // KWMESSG.DT6
};

inline NextNumberState NextNumbers;

// The historic names.
inline auto& NCODEMAX = NextNumbers.NCODEMAX;
inline auto& nmarrmax = NextNumbers.nmarrmax;
inline auto& NextLocNumber = NextNumbers.NextLocNumber;
inline auto& NextSourceNumber = NextNumbers.NextSourceNumber;
inline auto& NextMailNumber = NextNumbers.NextMailNumber;
inline auto& nOTHERmax = NextNumbers.nOTHERmax;
inline auto& nEVENTmax = NextNumbers.nEVENTmax;
inline auto& NextCitationNumber = NextNumbers.NextCitationNumber;
inline auto& nMessMax = NextNumbers.nMessMax;

// Reads the last record of each of the nine open files and sets the nine next
// numbers from them, counts the records of each file, and shows both on the
// main window. A file whose last record cannot be read keeps its next number
// unknown (NextNumberUnknown).
void FindNextNumbers();

// For inserters: true when the next number of the file is known; otherwise the
// user is told that nothing can be added to the file (named as messages name
// it, e.g. "KWPERSON.DT6") until the database is opened again.
bool NextNumberKnown(int32_t nextNumber, const char* fileName);

} // namespace kw
