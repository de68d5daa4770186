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

// The hourglass for as long as the object lives.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace kw
