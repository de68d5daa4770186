#pragma once
// The individual records of a GEDCOM import (level-0 INDI): the person's
// family links, sex, associations and flag groups, names, events and facts.
// The run hands each record over whole and stores the person (PersonRec)
// when the reader returns; the reader fills PersonRec and writes the
// person's events, facts, alternate names and witness links at once.

#include "gedcom/gedcom_dates.h"
#include "gedcom/gedcom_import_run.h"
#include "gedcom/gedcom_record_reader.h"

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

// Puts the family (7-character key text) in the first free parent-family
// slot of PersonRec; false when both slots are taken.
bool TakeFreeParentSlot(const std::string& family);

// ---- The reader of one individual record ----------------------------------------

class IndividualReader final : public GedcomRecordReader {
public:
    IndividualReader(GedcomImportRun& run, GedcomRecordLines record);
    void Read();

private:
    using Handler = GedcomLineHandler<IndividualReader>;
    // The lines that link the person and its sex, judged before the others
    // unless the line was left by an association without its TYPE line.
    static const Handler LinkHandlers[];
    static const Handler LineHandlers[];
    enum class DispatchFrom { Start, NameTest };

    // ---- Lines (gedcom_individual.cpp) ----
    void PassOverLine(std::string_view line) override;
    void Dispatch(DispatchFrom from);
    bool ReadPersonNote();
    bool ReadPersonAddress();
    bool ReadPersonObject();
    bool ReadPersonCitation();
    bool ReadPersonToDos();
    AddressOwner PersonAddressOwner() const;

    // ---- Links, sex, associations, flags (gedcom_individual.cpp) ----
    bool ReadSpouseFamily();
    bool ReadParentFamily();
    bool ReadPedigree();
    bool ReadSex();
    bool ReadAssociation();
    bool ReadFlags();
    bool TakeFlagLine();

    // ---- Names (gedcom_names.cpp) ----
    bool ReadName();
    void ReadNameText();
    void ReadNameSubLines();
    GedcomCitation ReadNameCitation();
    void ReadAltNameOfNameLine();
    bool ReadAliasLine();
    bool ReadTitle();
    void ShortenLongName();
    // The alternate name's record number, 0 when it was not stored.
    int32_t InsertAltName(int type, const std::string& text, const GedcomItemDate& date, bool fromNameLine);

    // ---- Events and facts (gedcom_events.cpp) ----
    // Reads the event or fact the current level-1 line starts; false when it is neither.
    bool ReadEventOrFact();
    void ReadFact(int factType, bool tag4Matched);
    bool TakeFactLine() override;
    void ReadEvent(int eventType);
    // What a line under an event did: it was taken, it ends the event (which
    // is then stored), or the event is given up and the line goes back to the dispatch.
    enum class EventStep { Taken, EventEnds, EventDropped };
    EventStep ReadEventLine(bool afterAdoption);
    EventStep ReadLaterEventLine();
    EventStep ReadAdoption();
    EventStep ReadPictureEvent();
    void StoreEvent();

    // Per record.
    int AltNameSeq = 1;
    bool PlaceNoteIgnored = false;
    std::string SlashSurname;
    std::string NameText;
};

} // namespace kw
