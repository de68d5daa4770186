#pragma once
// What the event readers condense from the events of a person or a family.

#include <cstdint>

namespace kw {

// The family's common-law mark (a "common law" family fact was found); ClearMarr resets it.
inline int16_t CommonLawFlag = 0;

} // namespace kw
