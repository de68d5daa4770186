#pragma once
// The witness links: for every witness record (an other record that names a
// person as witness of an event or a fact), the witness's person number and
// the record's number, sorted by person and then by record. The person list,
// the GEDCOM export and the search for unlinked people read them.

#include <cstdint>
#include <functional>

namespace kw {

// The person list window's gauge while the links are gathered for it (report
// kind "U"); the window installs it. start shows the gauge at 0 of maximum
// with its "loading" label and gives the Cancel button short word 82;
// advance sets the gauge's value; finish fills the gauge and hides it.
struct GatheringGauge {
    std::function<void(int32_t maximum)> start;
    std::function<void(int32_t value)> advance;
    std::function<void()> finish;
};
inline GatheringGauge WitnessLinkGauge;

// Writes the links into WorkPath + "Word1.DTA" (14-character records: the
// person number and the record number, each right-aligned in 7) and sorts
// them into "Word2.DTA" through the sort window. True when Word2.DTA holds
// the sorted links. After a Cancel (StopFlag 999) or a sort that fails there
// is no Word2.DTA, so no earlier run's file can pass for the result. A file
// that cannot be written raises its run-time error.
bool SortWitnessLinks();

} // namespace kw
