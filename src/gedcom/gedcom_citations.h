#pragma once
// Citations of a GEDCOM import: a SOUR line that points to a master source
// ("1 SOUR @S1@", one level deeper under names, events and facts, notes)
// with its page, quality, cited text and note becomes one citation of the
// cited item. A SOUR line without a pointer makes no citation.
//
// A citation is read first and stored after its item: the item's number is
// known only once the item itself is stored, and a citation of an item that
// could not be stored is not kept.

#include "gedcom/gedcom_import_run.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

// The lines of a record and the current one, for readers of sub-structures:
// a reader starts on its first line and leaves the first line it does not
// take as the current one.
struct GedcomLineCursor {
    GedcomRecordLines lines;
    std::size_t pos = 0;

    bool atEnd() const { return pos >= lines.size(); }
    // The current line's text; empty at the end.
    std::string_view text() const;
    bool starts(std::string_view prefix) const { return text().starts_with(prefix); }
    void next();
};

// What a reader does with a line it does not take (writes it to the import log).
using GedcomPassOver = std::function<void(std::string_view line)>;

// A file a citation or a master source shows, with its title.
struct GedcomPicture {
    std::string file;
    std::string title;
};

// Reads the object whose OBJE line (at `level`) is the cursor's current line:
// its FILE and TITL lines one level down, in any order (FORM lines too,
// carrying nothing). The cursor is left on the first other line.
GedcomPicture ReadPictureLines(GedcomLineCursor& cursor, int level);

// Stores the pictures that have a file as other records of owner kind "8"
// (a citation's or a master source's), of the record type given, with the
// owner's first free sequences.
void WritePictures(const std::vector<GedcomPicture>& pictures, char recordType, int32_t owner);

struct GedcomCitation {
    // Master source number (digits); empty when the cited source is missing.
    std::string sourceNumber;
    std::string page;
    // The first character of the QUAY value; empty without one.
    std::string quality;
    std::string text;
    std::string note;
    // The objects under a citation of level 2 or 3.
    std::vector<GedcomPicture> pictures;
};

// Clears the per-item sequence counters (called at every run start).
void StartCitationImport();

// True when the line is a SOUR line with a pointer at the given level.
bool IsCitationLine(std::string_view line, int level);

// Reads the citation whose SOUR line is the cursor's current line: the page
// ("PAGE" or "TEXT PAGE" one level down), the quality (at the SOUR line's
// level or one down), the note one level down, the cited text two levels
// down, the objects (FILE and TITL lines under OBJE) one level down under a
// citation of level 2 or 3; other lines up to three levels down are passed over.
GedcomCitation ReadCitation(GedcomImportRun& run, GedcomLineCursor& cursor, const GedcomPassOver& passOver);

// The stored quality code of a QUAY character: "0" gives "3", "1" "2", "2"
// "1", "3" "0", anything else "4".
char CitationQualityCode(std::string_view quay);

// Stores the citation of the item (cited kind, number and sub-kind " 0" or
// " 1") with its texts and pictures (other records of owner kind "8"); the item's next free sequence is used, and the
// following ones while a sequence is taken. The citation's number, or 0
// when it could not be stored.
int32_t MakeGedCitation(const GedcomCitation& citation, char citedKind, int32_t citedNumber,
                        std::string_view subKind = " 0");

} // namespace kw
