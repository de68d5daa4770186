#pragma once
// Person records: reading a person by number into PersonRec, writing the
// current person back, storing a new person, and blanking the buffer.

#include <cstdint>
#include <string>

namespace kw {

// The person whose events and lists the readers collect; ReadCode sets it to
// the number it is about to read (also when the read then fails).
inline int32_t PersonNumber = 0;
// The two name keys as MakeNameKeys last made them from PersonRec: 5 + 5 and 10 + 10 characters.
inline std::string NewShortNameKey(10, ' ');
inline std::string NewLongNameKey(20, ' ');

// Reads the person numbered xcode into PersonRec (ncode := xcode). Numbers of
// 10,000,000 or more are refused with a message and status 4. A failure is
// reported unless it is "not found" under QuietNotFound; without
// QuietNotFound the buffer is then blanked.
void ReadCode();
// Writes PersonRec over the current person with renewed name keys; a failure
// is always reported.
void UpdatePerson();
// Inserts PersonRec as a new person with the lengths and key number the
// caller left; xcode := its record number. Shows nothing on a failing status.
void bInsertPerson();
// Blanks PersonRec except its record number and short name key, and the
// entries 1 to 100 of MarriageList.
void ClearPersonRecord();

} // namespace kw
