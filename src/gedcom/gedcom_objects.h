#pragma once
// Multimedia objects of a GEDCOM import: an OBJE structure of a person or a
// family names a file, stored as the owner's picture (record type "4") or
// media file (record type "7") with its title. The file name and any web
// address are kept as text only: the import never opens, copies or runs them.

#include "gedcom/gedcom_citations.h"
#include "record/other_records.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kw {

// Clears the per-owner sequence counters of pictures and media (called at every run start).
void StartObjectImport();

// True when the run reads the objects of persons and families (the options
// for picture names or for media file names are on).
bool ObjectsWanted();

// True when the run reads the names of pictures.
bool PictureNamesWanted();

// Stores the file of the level-0 object record with this id as a picture of
// the owner (owner kind "0" person or "1" family), with the title given: the
// record's FILE line must follow its head line and name a picture. The
// picture's record number, or 0 when nothing was stored.
int32_t StorePictureOfObjectRecord(GedcomImportRun& run, std::string_view id, const std::string& title,
                                   int32_t owner, char ownerKind = OwnerPerson);

// Reads the object whose "1 OBJE" line is the cursor's current line and
// stores it for the owner (owner kind "0" person or "1" family): its FILE,
// FORM, TITL, NOTE and "_PRIM Y" lines; other lines under it go to passOver.
// A pointer ("1 OBJE @O1@") is looked up in the run's record index. The
// cursor is left on the first line after the object. The record's number,
// or 0 when nothing was stored.
int32_t ReadObject(GedcomImportRun& run, GedcomLineCursor& cursor, char ownerKind, int32_t owner,
                   const GedcomPassOver& passOver);

} // namespace kw
