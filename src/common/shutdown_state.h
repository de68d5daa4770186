#pragma once
// What the frame's shut-down reads that other windows leave for it: the
// answer of the backup question and the person the family screen showed
// last. (The backup reminder's mark is BackupPersonCount, common/globals.h.)

#include <cstdint>

namespace kw {

// The answer of the backup question at exit.
inline constexpr int16_t BackupAnswerStopWithoutBackup = 0;
inline constexpr int16_t BackupAnswerMakeBackup = 6;
inline constexpr int16_t BackupAnswerKeepRunning = 9;
// Set to "stop without a backup" before the question shows, so that closing
// the question any other way counts as that answer.
inline int16_t BackupAnswer = BackupAnswerStopWithoutBackup;

// The person the family data-entry screen shows or showed last (0 when none).
// It stays set after that screen closes; opening a database and deleting a
// person set it to 0. With start-person mode 2 the exit stores it as the start
// person.
inline int32_t FamilyPerson = 0;

} // namespace kw
