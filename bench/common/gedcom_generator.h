#pragma once
// A realistic GEDCOM file of a given number of persons, the same for a given
// size and seed: families over generations, births, christenings, deaths and
// burials with dates and places, marriages, occupations, notes, sources with
// citations, objects (photographs of persons and families, and scanned pages
// kept as records of their own), some names with letters beyond ASCII (all of
// them Western, so that the import needs to report none). UTF-8, CR LF line
// ends.

#include <cstdint>
#include <filesystem>

namespace kw::generate {

struct GeneratedGedcom {
    int32_t persons = 0;
    int32_t families = 0;
    int32_t notes = 0;
    int32_t sources = 0;
    int32_t objects = 0; // object records of their own
    int64_t lines = 0;
};

// Writes the file; throws std::runtime_error when it cannot be written.
GeneratedGedcom WriteGeneratedGedcom(const std::filesystem::path& file, int32_t persons, uint64_t seed = 1);

} // namespace kw::generate
