#pragma once
// Repairs of the person file made directly on its records: adding back
// deleted person numbers as empty persons, blanking the surname and sort name
// of every person so that the name keys come from the full names again, and
// re-creating missing persons from the recovery file KWFIXFLE.SAV.
//
// A deleted number is a person number below NCODEMAX that the person file
// does not hold. Every command here walks the person numbers in ascending
// order with QuietNotFound set and leaves it as it found it.

namespace kw {

// The File, Utilities command "Add back a deleted KW number": asks for a
// number (or the word for every deleted number) until the answer is empty and
// re-creates each deleted number asked for; ends by recomputing the next free
// numbers.
void AddBackMNU_Click();

// The command "Blank out the Sort name and Last name", after two confirmations.
void blankmnu_Click();

// The command "rebuild kwperson from kwfixfle.sav": every person of the
// recovery file whose number the person file does not hold is stored anew
// with its name, sex and first parent family.
void rebuildkwperson_Click();

// The defaults of a person re-created from the recovery file, in PersonRec,
// with the lengths and key number of the insert.
void FillRecoveredPersonDefaults();

} // namespace kw
