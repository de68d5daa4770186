#pragma once
// Master sources and repositories of a GEDCOM import. A level-0 SOUR record
// becomes a master source of the database the first time a citation points
// to it, and a level-0 REPO record becomes a repository (an address of owner
// kind "2") the first time such a source or a to-do item names it; records
// nobody points to are not imported. Both are read through the run's record
// index, so a pointer never makes the file be read from its start.

#include "gedcom/gedcom_citations.h"
#include "gedcom/gedcom_import_run.h"

#include <string>
#include <string_view>
#include <vector>

namespace kw {

// A level-0 SOUR record as read from the file.
struct GedcomSource {
    std::string abbreviation;
    std::string title;
    std::string author;
    std::string publisher;
    std::string callNumber;
    // The one-character media code; blank when no MEDI line named a known medium.
    char mediaCode = ' ';
    // Id of the repository a "1 REPO @..@" line names.
    std::string repositoryId;
    // "1 _PAREN N": the publisher is not printed in parentheses.
    bool noParentheses = false;
    // The collected TEXT lines and NOTE texts.
    std::string text;
    std::string note;
    // The files of its "1 OBJE" structures.
    std::vector<GedcomPicture> pictures;
};

// Clears the sources and repositories this run has made (called at every run start).
void StartSourceImport();

// The media code of a MEDI value (any letter case); none for a value not known.
std::optional<char> MediaCodeOf(std::string_view medi);

// Reads a SOUR record's lines (head line first).
GedcomSource ReadSourceRecord(GedcomImportRun& run, GedcomRecordLines lines);

// The master source number (digits) for the source id, the source, its
// repository and its pictures being stored at its first use; empty when the
// file has no source of that id, after telling the user unless asked not to.
std::string FindCitedSource(GedcomImportRun& run, std::string_view sourceId);

// The repository number right-aligned in 7 characters for the repository id,
// the repository being stored at its first use, unless the database has one
// with the same ten lines, which is reused; empty, with a log line, when the
// file has no such repository.
std::string FindCitedRepository(GedcomImportRun& run, std::string_view repositoryId);

} // namespace kw
