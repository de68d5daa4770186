#pragma once
// Telling the user that a record-manager call failed: BtrErr, the one report
// of unexpected statuses, and BtrHelp, the explanation in the user's language.

#include <cstdint>

namespace kw {

// 1 once a help text or a record-manager start-up problem has been shown in
// this run; from then on a status-35 report is silent but for its beep.
inline int16_t BtrProblemShown = 0;

// Beeps, then shows "Data Base Error" with the file named by ErrorFile, the
// status text and number and xcode. Status 46 with "readonly.ok" in the work
// folder shows the read-only note instead (once); status 35 after a help text
// shows nothing. Changes neither ErrorFile, BtrStatus nor the status.
void BtrErr(const int16_t& status);

// Explains the failure in BtrStatus with lines 2220-2224 of the language file,
// or for status 35 (the folder name was refused) the folder and its fault.
void BtrHelp();

} // namespace kw
