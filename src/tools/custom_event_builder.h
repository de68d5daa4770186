#pragma once
// The custom-event files CustomEvents.kw and CustomEventsFamily.kw of the
// program folder are rebuilt from the names typed on events of the generic
// types 140 (individual) and 810 (family); and events whose type number has
// no name are searched for.
//
// Each file holds one name per line (CR LF), trimmed, without repeats (names
// are the same when equal in upper case); its first 40 (family: 20) names
// are the custom event numbers 341-380 (831-850) at the next start.

namespace kw {

// The command "Create CustomEvents.KW file": after asking, reads every event
// in record-number order and writes both files anew (a file whose kind has no
// name is left as it was). The in-memory custom events slots get the new
// names; the other tables follow at the next start, which the closing message
// asks for. A file that cannot be written is reported, and then no "Done".
void CreateCustomEventsMNU_Click();

// The command "Search for invalid Event numbers": a message for each event
// (persons first, then families, in owner order) whose type has no name.
void EventSearchMNU_Click();

} // namespace kw
