#pragma once
// The recovery file KWFIXFLE.SAV of the data folder: one fixed record per
// person number with the person's name, sex, parents and first five
// marriages, outside the record manager, from which a damaged person file
// can be rebuilt.

#include "record/record_layouts.h"

#include <cstdint>
#include <vector>

namespace kw {

// One person's record of the recovery file; numbers right-aligned.
#define KW_RECOVERY_FIELDS(F, A)                                                       \
    F(PersonNumber, 0, 7)                                                              \
    F(Name, 7, 50)                                                                     \
    F(Sex, 57, 1)                                                                      \
    F(Father, 58, 7)                                                                   \
    F(Mother, 65, 7)                                                                   \
    F(ParentFamily, 72, 7)                                                             \
    A(Marriage, 79, 7, 5)                                                              \
    F(LineEnd, 114, 2)

class RecoveryRecord : public FixedRecord<116> {
public:
    KW_RECORD_FIELDS(KW_RECOVERY_FIELDS)
};
static_assert(FieldsCoverRecord(RecoveryRecord::Fields, RecoveryRecord::Size));

// The recovery file's marks, in one struct so that they go back to their start values
// in one assignment.
struct RecoveryFileState {
    // 1 while the recovery file of the open database is open and may be written.
    int16_t RecoveryFileOpen = 0;
    // 1 while CreateRecoveryFile runs; the main window's load waits for it.
    int16_t RecoveryBuilding = 0;
};

inline RecoveryFileState RecoveryFileStatus;

// The historic names.
inline auto& RecoveryFileOpen = RecoveryFileStatus.RecoveryFileOpen;
inline auto& RecoveryBuilding = RecoveryFileStatus.RecoveryBuilding;

// Opens the recovery file of the open database, building it (after asking,
// for a large database) when it is missing or shorter than one record. Does
// nothing when no database is open, the database is read-only, or
// "norecov.kw" is in the current folder or the data folder.
void CreateRecoveryFile();

// While the recovery file is open: writes the record of the person in
// PersonRec as record personNumber, with the parents of parent family 1 and
// the person's first five marriages (ReadMarr and ListMarriages, so MarrRec,
// MarriageList and xcode change). A failed write throws the run-time error.
void WriteRecoveryRecord(int32_t personNumber);

// While the recovery file is open: writes the records of these persons
// (numbers in ascending order) as WriteRecoveryRecord does, reading the
// family file once and the person file from the first of them on, instead of
// a few keyed reads per person. Persons that cannot be read are passed over.
// PersonRec and MarrRec change. A failed write throws the run-time error.
void WriteRecoveryRecords(const std::vector<int32_t>& persons);

} // namespace kw
