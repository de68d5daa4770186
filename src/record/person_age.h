#pragma once
// The age of the person in PersonRec, which reports and the GEDCOM export
// print beside the name.

#include <cstdint>

namespace kw {

// The age in whole years that ComputeAge last computed.
inline int16_t PersonAge = 0;

// PersonAge := the age of the person in PersonRec from the born date
// (principal date 1) to the died date (principal date 4) or today, as
// AgeInYears counts it.
void ComputeAge();

} // namespace kw
