#pragma once
// Sub-types of a note link, shared by the GEDCOM import and export.

namespace kw {

// An ordinary note of its owner.
constexpr int PlainNoteLink = 1;
// The text an event line carries after its tag ("1 EVEN Lived in the mill").
// The event record has no field for it, so it is kept as a note of the
// event; the export writes it back on the event's own line, not as a note.
constexpr int DescriptionNoteLink = 2;

} // namespace kw
