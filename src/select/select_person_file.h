#pragma once
// The selection window reads the person file directly: one positioning call
// per search, then Get Next along the same key, with the full record length.

#include <cstdint>

namespace kw {

// One record-manager call on the person file of the main set with the key
// buffer and KeyNumber as they stand, into PersonRec; the status (also in BtrStatus).
int16_t CallPersonFile(int16_t op);

// The number of the person in PersonRec, also into ncode: the person a list line is made for.
int32_t ListedPerson();

} // namespace kw
