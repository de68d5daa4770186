#pragma once
// The individual records of a GEDCOM import (level-0 INDI): the person's
// family links, sex, associations and flag groups, names, events and facts.
// The run hands each record over whole and stores the person (PersonRec)
// when the reader returns; the reader fills PersonRec and writes the
// person's events, facts, alternate names and witness links at once.
//
// A reader walks the record's lines with one current line (GedLine); a
// reader of a sub-structure that reads ahead leaves the first line it does
// not take as the current line, and the dispatch judges that line next.

#include "gedcom/gedcom_addresses.h"
#include "gedcom/gedcom_citations.h"
#include "gedcom/gedcom_dates.h"
#include "gedcom/gedcom_events.h"
#include "gedcom/gedcom_import_run.h"
#include "gedcom/gedcom_notes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

// 1 once the line "1 GEDCOM TAG" was met in this run: from then on an
// occupation written under an event ("2 OCCU") is the person's occupation.
inline int16_t GedcomTagSeen = 0;

// The state a run starts from: the per-run flags cleared, the flag-group
// names of the file and the last judged line emptied.
void StartIndividualImport(GedcomImportRun& run);
// Reads one INDI record into PersonRec and the person's other records.
void ImportIndividual(GedcomImportRun& run, GedcomRecordLines record);

// The id of the first pointer in a line: the text between its first two "@"
// signs. A line without a pointer is shown to the user as errorHead and the
// line; none is returned then, nor for a pointer that is not closed.
std::optional<std::string> PointerIdOf(std::string_view line, std::string_view errorHead);

// ---- Relation of a child to its parents ----------------------------------------

// How a parent relates to a child: 0 natural (or not given), 1 adopted, 2
// step, 3 foster, 4 other.
inline int16_t FatherRelation = 0;
inline int16_t MotherRelation = 0;
// The child whose relations are pending, and the family as 7-character key text.
inline int32_t RelationChild = 0;
inline std::string RelationFamilyText;

// The one-character relation code of a child to a parent family, from the
// father's and the mother's relation (each 0 to 4): "0" natural, "1" adopted
// by both, ... "7" foster parents, up to "H".
char ChildRelationCode(int father, int mother);
// Stores the pending relation code in the parent-family slot of
// RelationChild that holds RelationFamilyText, then clears the two relations.
// A child that cannot be read, or that does not list the family, is left alone.
void ApplyChildRelation();

// ---- The reader of one individual record ----------------------------------------

class IndividualReader {
public:
    IndividualReader(GedcomImportRun& run, GedcomRecordLines record);
    void Read();

private:
    // Where the dispatch of a line starts: at its first test, or at the NAME
    // test (a line left by an association without its TYPE line).
    enum class DispatchFrom { Start, NameTest };

    // ---- Lines (gedcom_individual.cpp) ----
    bool AtEnd() const;
    void NextLine();
    bool Starts(std::string_view prefix) const;
    bool StartsUpper(std::string_view upperPrefix) const;
    // The line goes to the test of lines passed over.
    void PassOver();
    // Passes the current line and every deeper line after it over; the first
    // line at its level or above becomes the current line.
    void PassOverBlock();
    void Dispatch(DispatchFrom from);
    // The current line as a cursor for the readers of sub-structures, and
    // the line such a reader stopped at made the current one.
    GedcomLineCursor Cursor() const;
    void Resume(const GedcomLineCursor& cursor);
    // Hands a line a sub-structure reader does not take to the lines passed over.
    GedcomPassOver PassOverFunction();
    // Reads the citation whose SOUR line is the current line; the line after it becomes current.
    GedcomCitation ReadCitationHere();
    // Reads the note whose NOTE line (at `level`) is the current line; the line that ends it becomes current.
    GedcomNote ReadNoteHere(int level);
    // A level-1 NOTE line: the person's note, and the citations of the note that follow it.
    void ReadPersonNote();
    // The person's address from the current ADDR line; the line that ends it becomes current.
    void ReadPersonAddress(AddressForm form);

    // ---- Links, sex, associations, flags (gedcom_individual.cpp) ----
    // The id of the current line's pointer; none after telling the user of a
    // line without one.
    std::optional<std::string> PointerId(const char* errorTag) const;
    void ReadSpouseFamily();
    void ReadParentFamily();
    void ReadPedigree();
    void ReadSex();
    void ReadAssociation();
    void ReadFlags();
    bool TakeFlagLine();

    // ---- Names (gedcom_names.cpp) ----
    void ReadName();
    void ReadNameText();
    void ReadNameSubLines();
    GedcomCitation ReadNameCitation();
    void ReadAltNameOfNameLine();
    void ReadAliasLine();
    void ReadTitle();
    void ShortenLongName();
    // The alternate name's record number, 0 when it was not stored.
    int32_t InsertAltName(int type, const std::string& text, const GedcomItemDate& date, bool fromNameLine);

    // ---- Events and facts (gedcom_events.cpp) ----
    // Reads the event or fact the current level-1 line starts; false when it is neither.
    bool ReadEventOrFact();
    void ReadFact(int factType, bool tag4Matched);
    void StoreFact(int factType);
    void ReadEvent(int eventType);
    // What a line under an event did: it was taken, it ends the event (which
    // is then stored), or the event is given up and the line goes back to the dispatch.
    enum class EventStep { Taken, EventEnds, EventDropped };
    EventStep ReadEventLine(bool afterAdoption);
    EventStep ReadLaterEventLine();
    EventStep ReadAdoption();
    EventStep ReadPictureEvent();
    // A line of a source given as text under the event or fact; false for any other line.
    bool TakeSourceLine();
    bool PlaceIsStored() const;
    // A witness association under the event or fact.
    void ReadWitness();
    void StoreEvent();
    // Stores the notes read under the event or fact stored as `item`.
    void StoreItemNotes(char noteKind, int32_t item);

    GedcomImportRun& run_;
    GedcomRecordLines lines_;
    std::size_t pos_ = 0;
    // The current line; a reader may rewrite its head ("2 ADDR" read as "2 NOTE").
    std::string GedLine;

    // Per record.
    int EventSeq = 1;
    int AltNameSeq = 1;
    bool PlaceNoteIgnored = false;
    // Only the first address structure of a person is read.
    bool AddressStored = false;
    std::string SlashSurname;
    std::string NameText;

    // The event or fact being read, the text of a fact, and whether a source
    // without a record was opened under it.
    GedcomEventState item_;
    std::string itemText_;
    // Citations of the event or fact being read, stored once the item is.
    std::vector<GedcomCitation> itemCitations_;
    // Notes of the event or fact being read, stored once the item is, and
    // the notes of the event's place, stored when the event adds the place.
    std::vector<GedcomNote> itemNotes_;
    std::vector<GedcomNote> placeNotes_;
    bool inlineSourceOpen_ = false;
};

} // namespace kw
