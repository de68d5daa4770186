#pragma once
// The witness pass of a GEDCOM import: once every person and family is
// stored, the associations that named a person a witness "at event _EVN id"
// (collected by the individual reader as witness lines) become witness links
// of the event or fact that carried the same "_EVN" id, and the sources cited
// under such an association become citations of the witness link.

namespace kw {

class GedcomImportRun;

// Stores a witness link for every witness line whose event or fact is known.
// A source line without a record under the witnesses ends the pass.
void ImportWitnessLinks(GedcomImportRun& run);

} // namespace kw
