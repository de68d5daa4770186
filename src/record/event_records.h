#pragma once
// Writing event records (KWEVENT.DT6): the rewrite of the current event and
// the store of a new one. ClearEvent (record_clear.h) blanks the buffer.

namespace kw {

// Writes EventRec over the current event (read through PosEvent just before)
// with the data length and key buffer as the last event call left them, key
// number 0. Status only: the caller decides what a failure means (a changed
// owner key that is taken gives 5).
void UpdateEvent();

// Stores EventRec (owner, sequence and content filled by the caller) as a new
// event under the number nEVENTmax, which is advanced before the insert, so a
// failed insert does not give it back. Nothing is stored while the next number
// is unknown. A failure is reported; true when the event was stored.
bool InsertEvent();

} // namespace kw
