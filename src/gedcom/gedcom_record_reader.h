#pragma once
// What every reader of a level-0 record of a GEDCOM import stands on: the
// walk over the record's lines with one current line (GedLine), the
// readers of sub-structures (citations, notes, addresses, objects,
// witnesses) started at the current line, the event or fact being read
// with what is kept until it is stored, and a table from a line's start to
// the reader's handler of it. A reader of a record kind adds its own
// handlers and says how a line it does not take is judged.
//
// A reader of a sub-structure that reads ahead leaves the first line it
// does not take as the current line, and the dispatch judges that line next.

#include "gedcom/gedcom_addresses.h"
#include "gedcom/gedcom_citations.h"
#include "gedcom/gedcom_events.h"
#include "gedcom/gedcom_import_run.h"
#include "gedcom/gedcom_line.h"
#include "gedcom/gedcom_notes.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

// One row of a reader's dispatch table: a line that starts with `start`
// (compared in capitals when `anyCase`; an empty start matches every line)
// goes to `handle`, which leaves the next line to judge as the current one.
// A handler that finds the line is not its after all returns false without
// moving, and the rows after it judge the line.
template <class Reader>
struct GedcomLineHandler {
    std::string_view start;
    bool (Reader::*handle)();
    bool anyCase = false;
};

class GedcomRecordReader {
public:
    GedcomRecordReader(const GedcomRecordReader&) = delete;
    GedcomRecordReader& operator=(const GedcomRecordReader&) = delete;

protected:
    // `ownerKind`: the owner kind of the record's events, facts and
    // objects; the record's number is the run's current number.
    GedcomRecordReader(GedcomImportRun& run, GedcomRecordLines record, char ownerKind);
    ~GedcomRecordReader() = default;

    // Judges a line no reader takes (it goes to the log unless it carries nothing).
    virtual void PassOverLine(std::string_view line) = 0;

    // Hands the current line to the first row of the table that takes it;
    // false when none does.
    template <class Reader>
    bool HandleLine(std::span<const GedcomLineHandler<Reader>> table);

    // ---- Lines ----
    bool AtEnd() const;
    void NextLine();
    // Makes the record's line `pos` the current one (the walk starts again at 0).
    void GoToLine(std::size_t pos);
    bool Starts(std::string_view prefix) const;
    bool StartsUpper(std::string_view upperPrefix) const;
    // The current line goes to the test of lines passed over.
    void PassOver();
    // Passes the current line and every deeper line after it over; the first
    // line at its level or above becomes the current line.
    void PassOverBlock();
    // The current line as a cursor for the readers of sub-structures, and
    // the line such a reader stopped at made the current one.
    GedcomLineCursor Cursor() const;
    void Resume(const GedcomLineCursor& cursor);
    // Hands a line a sub-structure reader does not take to PassOverLine.
    GedcomPassOver PassOverFunction();

    // ---- Sub-structures at the current line ----
    // The citation whose SOUR line is the current line; the line after it becomes current.
    GedcomCitation ReadCitationHere();
    // The note whose NOTE line (at `level`) is the current line; the line that ends it becomes current.
    GedcomNote ReadNoteHere(int level);
    // A level-1 NOTE line: the record's own note (of kind `noteKind`), and
    // the citations that follow it, which cite the note.
    void ImportNoteLevel1(char noteKind);
    // The record's address from the current ADDR line; only the first one is read.
    void ReadRecordAddress(AddressForm form, const AddressOwner& owner);
    // The object of the current OBJE line, kept for the record.
    void ReadRecordObject();

    // ---- The event or fact being read ----
    // Starts reading a fact (an item built as an other record) of this
    // type, or an event: what the last item kept is dropped.
    void StartOtherItem(int type);
    // The text of the record's EVEN line (type `evenType`) is taken for the event's place.
    void StartEventItem(int type, int evenType);
    // Reads the lines under the fact whose line is the current one, up to
    // the first line not of the fact, which becomes current.
    void ReadFactLines();
    // A line under a fact that the record kind reads its own way; false for any other line.
    virtual bool TakeFactLine() = 0;
    // The coordinates of the event's place; false for any other line.
    bool TakeCoordinateLine();
    // A line of a source given as text under the item; false for any other line.
    bool TakeSourceLine();
    // True when the item's place is a location the database already holds.
    bool PlaceIsStored() const;
    // A witness association under the item.
    void ReadWitness();
    // A citation or note under the item, kept until the item is stored;
    // false for any other line.
    bool ReadItemAttachment();
    // Stores the item as an event of the record (`evenType`: the record's
    // EVEN type, whose free name is kept), with its "_EVN" id and the notes
    // of the place it added; the event's number, or 0 when it was not stored.
    int32_t WriteItemEvent(int evenType);
    // Stores OtherRec, filled with the fact's type, text and date, as a fact
    // of the record with the next sequence; its number, or 0 when it was not stored.
    int32_t InsertRecordFact();
    // Stores the item as a fact of the record with its text (itemText_),
    // its "_EVN" id, witnesses, citations and notes.
    void WriteItemFact(int factType);
    // Stores the witnesses, citations and notes read under the item, stored
    // as event or fact `item`; nothing of an item that was not stored (0).
    enum class ItemKind { Event, Fact };
    void StoreItemLinks(ItemKind kind, int32_t item);

    GedcomImportRun& run_;
    GedcomRecordLines lines_;
    std::size_t pos_ = 0;
    // The current line; a reader may rewrite its head ("2 ADDR" read as "2 NOTE").
    std::string GedLine;
    const char ownerKind_;
    const int32_t ownerNumber_;

    // The sequence the record's next event or fact takes.
    int EventSeq = 1;
    // Only the first address structure of a record is read.
    bool AddressStored = false;
    // The event or fact being read, the text of a fact, and whether a source
    // without a record was opened under it.
    GedcomEventState item_;
    std::string itemText_;
    bool inlineSourceOpen_ = false;
    // Citations and notes of the item, stored once the item is, and the
    // notes of the event's place, stored when the event adds the place.
    std::vector<GedcomCitation> itemCitations_;
    std::vector<GedcomNote> itemNotes_;
    std::vector<GedcomNote> placeNotes_;
};

template <class Reader>
bool GedcomRecordReader::HandleLine(std::span<const GedcomLineHandler<Reader>> table)
{
    auto& reader = static_cast<Reader&>(*this);
    for (const GedcomLineHandler<Reader>& row : table) {
        const bool matches = row.anyCase ? StartsUpper(row.start) : Starts(row.start);
        if (matches && (reader.*row.handle)())
            return true;
    }
    return false;
}

} // namespace kw
