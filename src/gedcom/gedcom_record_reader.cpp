// The line layer of the record readers, their sub-structure readers and
// the storing of the event or fact being read.

#include "gedcom/gedcom_record_reader.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/text_positions.h"
#include "gedcom/gedcom_objects.h"
#include "gedcom/gedcom_witness_lines.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/citations_sources.h"
#include "record/locations.h"
#include "record/next_numbers.h"
#include "record/other_records.h"
#include "record/record_clear.h"

namespace kw {

namespace {

constexpr const char* GEDCOM = "GEDCOM";
// Owner kinds of a witness link: the witness of an event or of a fact.
constexpr char WitnessOfEvent = '3';
constexpr char WitnessOfFact = '4';

} // namespace

GedcomRecordReader::GedcomRecordReader(GedcomImportRun& run, GedcomRecordLines record, char ownerKind)
    : run_(run), lines_(record), ownerKind_(ownerKind), ownerNumber_(run.CurrentNumber)
{
    if (!lines_.empty())
        GedLine = lines_.front().text;
}

// ---- Lines -----------------------------------------------------------------------------

bool GedcomRecordReader::AtEnd() const
{
    return pos_ >= lines_.size();
}

void GedcomRecordReader::NextLine()
{
    GoToLine(AtEnd() ? pos_ : pos_ + 1);
}

void GedcomRecordReader::GoToLine(std::size_t pos)
{
    pos_ = pos;
    GedLine = AtEnd() ? std::string() : lines_[pos_].text;
}

bool GedcomRecordReader::Starts(std::string_view prefix) const
{
    return std::string_view(GedLine).starts_with(prefix);
}

bool GedcomRecordReader::StartsUpper(std::string_view upperPrefix) const
{
    return StartsWithUpper(GedLine, upperPrefix);
}

void GedcomRecordReader::PassOver()
{
    PassOverLine(GedLine);
}

void GedcomRecordReader::PassOverBlock()
{
    const char level = CharAt(GedLine, 1);
    do {
        PassOver();
        NextLine();
    } while (!AtEnd() && CharAt(GedLine, 1) > level && CharAt(GedLine, 1) <= '9');
}

GedcomLineCursor GedcomRecordReader::Cursor() const
{
    return GedcomLineCursor{lines_, pos_};
}

void GedcomRecordReader::Resume(const GedcomLineCursor& cursor)
{
    GoToLine(cursor.pos);
}

GedcomPassOver GedcomRecordReader::PassOverFunction()
{
    return [this](std::string_view line) { PassOverLine(line); };
}

// ---- Sub-structures ----------------------------------------------------------------------

GedcomCitation GedcomRecordReader::ReadCitationHere()
{
    GedcomLineCursor cursor = Cursor();
    GedcomCitation citation = ReadCitation(run_, cursor, PassOverFunction());
    Resume(cursor);
    return citation;
}

GedcomNote GedcomRecordReader::ReadNoteHere(int level)
{
    GedcomLineCursor cursor = Cursor();
    GedcomNote note = ReadNote(run_, cursor, level);
    Resume(cursor);
    return note;
}

void GedcomRecordReader::ImportNoteLevel1(char noteKind)
{
    ProcTrace trace("-ImportNoteLevel1", GEDCOM);
    const int32_t link = StoreReadNote(ReadNoteHere(1), noteKind, ownerNumber_);
    while (IsCitationLine(GedLine, 2)) {
        const GedcomCitation citation = ReadCitationHere();
        if (link != 0)
            MakeGedCitation(citation, CitedTextFile, link);
    }
}

void GedcomRecordReader::ReadRecordAddress(AddressForm form, const AddressOwner& owner)
{
    AddressStored = true;
    GedcomLineCursor cursor = Cursor();
    ReadAddress(cursor, form, owner, PassOverFunction());
    Resume(cursor);
}

void GedcomRecordReader::ReadRecordObject()
{
    GedcomLineCursor cursor = Cursor();
    ReadObject(run_, cursor, ownerKind_, ownerNumber_, PassOverFunction());
    Resume(cursor);
}

// ---- The event or fact being read --------------------------------------------------------

void GedcomRecordReader::StartOtherItem(int type)
{
    item_ = GedcomEventState{};
    item_.EventType = type;
    itemCitations_.clear();
    itemNotes_.clear();
    inlineSourceOpen_ = false;
}

void GedcomRecordReader::StartEventItem(int type, int evenType)
{
    StartOtherItem(type);
    placeNotes_.clear();
    if (type == evenType && RTrim(GedLine).size() > 7)
        item_.Description = Trim(Mid(GedLine, 7, EvenTextWidth));
}

void GedcomRecordReader::ReadFactLines()
{
    NextLine();
    while (!AtEnd()) {
        if (Starts("2 DATE")) {
            item_.date = ConvertedItemDate(GedLine);
        } else if (TakeFactLine()) {
            // A line the record kind reads its own way.
        } else if (Starts("2 _EVN")) {
            item_.EvnId = Trim(Mid(GedLine, 8));
        } else if (Starts("2 ASSO")) {
            ReadWitness();
            continue;
        } else if (ReadItemAttachment()) {
            continue;
        } else if (!TakeSourceLine()) {
            if (!IsDeeperLine(GedLine))
                break;
            PassOver();
        }
        NextLine();
    }
}

bool GedcomRecordReader::TakeCoordinateLine()
{
    // "3 MAP" carries nothing: its coordinates follow on their own lines.
    if (Starts("4 LONG"))
        item_.EventLongitude = Mid(GedLine, 8, CoordinateWidth);
    else if (Starts("4 LATI"))
        item_.EventLatitude = Mid(GedLine, 8, CoordinateWidth);
    else if (!Starts("3 MAP"))
        return false;
    return true;
}

bool GedcomRecordReader::TakeSourceLine()
{
    return TakeInlineSourceLine(GedLine, inlineSourceOpen_);
}

bool GedcomRecordReader::PlaceIsStored() const
{
    ReturnText = RTrim(item_.EventPlace);
    FindLoc();
    return !LocRec.RecordNumber().isBlank();
}

void GedcomRecordReader::ReadWitness()
{
    GedcomLineCursor cursor = Cursor();
    ReadWitnessLines(run_, cursor, PassOverFunction(), item_.Witnesses);
    Resume(cursor);
}

bool GedcomRecordReader::ReadItemAttachment()
{
    if (IsCitationLine(GedLine, 2))
        itemCitations_.push_back(ReadCitationHere());
    else if (Starts("2 NOTE"))
        itemNotes_.push_back(ReadNoteHere(2));
    else
        return false;
    return true;
}

int32_t GedcomRecordReader::WriteItemEvent(int evenType)
{
    const int32_t number = nEVENTmax;
    const int32_t nextPlace = NextLocNumber;
    const bool stored = WriteEvent(item_, ownerKind_, ownerNumber_, EventSeq, evenType);
    if (stored && !item_.EvnId.empty())
        run_.Ids().StoreEventId(item_.EvnId, 'E', number);
    // The notes of a new place belong to the place the event added.
    if (const int32_t place = PlaceAddedSince(nextPlace)) {
        for (const GedcomNote& note : placeNotes_)
            StoreReadNote(note, NoteOfPlace, place);
    }
    return stored ? number : 0;
}

int32_t GedcomRecordReader::InsertRecordFact()
{
    OtherRec.OwnerKind() = std::string(1, ownerKind_);
    OtherRec.OwnerNumber().setRight(std::to_string(ownerNumber_));
    OtherRec.RecordType() = std::string(1, OtherFactOrLink);
    OtherRec.Sequence().setRight(std::to_string(EventSeq++));
    const int32_t number = nOTHERmax;
    return InsertOther() ? number : 0;
}

void GedcomRecordReader::WriteItemFact(int factType)
{
    ClearOther();
    OtherRec.TypeCode().setRight(std::to_string(factType));
    OtherRec.Text() = itemText_;
    StoreItemDate(item_.date, OtherRec);
    const int32_t number = InsertRecordFact();
    if (number != 0 && !item_.EvnId.empty())
        run_.Ids().StoreEventId(item_.EvnId, 'O', number);
    StoreItemLinks(ItemKind::Fact, number);
}

void GedcomRecordReader::StoreItemLinks(ItemKind kind, int32_t item)
{
    if (item == 0)
        return;
    const bool event = kind == ItemKind::Event;
    if (event && !item_.Description.empty())
        StoreNote(item_.Description, NoteOfEvent, item, DescriptionNoteLink);
    if (!item_.Witnesses.empty())
        WriteWitnessLinks(item_.Witnesses, event ? WitnessOfEvent : WitnessOfFact, item);
    for (const GedcomCitation& citation : itemCitations_)
        MakeGedCitation(citation, event ? CitedEvent : CitedFact, item);
    for (const GedcomNote& note : itemNotes_)
        StoreReadNote(note, event ? NoteOfEvent : NoteOfFact, item);
}

} // namespace kw
