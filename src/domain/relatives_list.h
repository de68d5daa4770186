#pragma once
// KWRelate.txt, the printable list of the all-relatives report: one line per
// record of the sorted relatives file, the person's name as the report's
// settings ask for it followed by the rest of the record.

#include "common/sort_workfile.h"

namespace kw {

// Writes KWRelate.txt beside the sorted file when the sort succeeded (an
// empty list for an empty file); otherwise removes any older KWRelate.txt.
// Returns the sort's result, or a failure when the list could not be written.
SortResult WriteRelativesList(const std::filesystem::path& sortedFile, SortResult sorted);

} // namespace kw
