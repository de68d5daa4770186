#pragma once
// Addresses of a GEDCOM import: the first address structure of a person or
// family record (its "1 ADDR" line, or the "2 ADDR" line of its residence
// event) with the phone, e-mail, fax and web lines and the mailing-list marks
// becomes the owner's one address record.

#include "gedcom/gedcom_citations.h"

#include <cstdint>
#include <string>

namespace kw {

// Which lines an address reads: those of a level-1 ADDR line, or those of
// the "2 ADDR" line of a residence event (one level deeper, with the
// structured parts ADR1 ... CTRY taken as address lines).
enum class AddressForm { RecordAddress, ResidenceAddress };

struct AddressOwner {
    // MailOwnerPerson or MailOwnerFamily, and the owner's number.
    char kind;
    int32_t number;
    // A person's full name, which stands in line 1 unless the address names
    // someone else; empty for a family.
    std::string personName;
};

// Reads the address whose ADDR line is the cursor's current line and stores
// it; the cursor is left on the line that ends the address. Lines that the
// address does not take go to passOver. The address record's number, or 0
// when it could not be stored.
int32_t ReadAddress(GedcomLineCursor& cursor, AddressForm form, const AddressOwner& owner,
                    const GedcomPassOver& passOver);

} // namespace kw
