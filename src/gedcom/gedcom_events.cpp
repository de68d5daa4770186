// Events and facts of an individual, and the event and witness writers.

#include "gedcom/gedcom_events.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/text_positions.h"
#include "gedcom/gedcom_import_tags.h"
#include "gedcom/gedcom_individual.h"
#include "gedcom/gedcom_notes.h"
#include "gedcom/gedcom_objects.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/citations_sources.h"
#include "record/event_records.h"
#include "record/locations.h"
#include "record/next_numbers.h"
#include "record/other_records.h"
#include "record/record_clear.h"

namespace kw {

namespace {

constexpr const char* GEDCOM = "GEDCOM";
constexpr std::size_t FactTextField = 150;
constexpr int64_t RefNumberWidth = 30;
// The place word the import gives every event: "in".
constexpr const char* PlaceWordIn = "1";

void SetNumber(FieldRef field, int64_t number)
{
    field.setRight(std::to_string(number));
}

} // namespace

// ---- Lines ----

bool IsDeeperLine(std::string_view line)
{
    return line.starts_with("2 ") || line.starts_with("3 ") || line.starts_with("4 ");
}

// ---- Tags ------------------------------------------------------------------------------------

GedcomTags TagsOfLine(std::string_view line)
{
    GedcomTags tags{TagAfterLevel(line, 4), TagAfterLevel(line, 5)};
    if (tags.tag5 == "_MILI")
        tags.tag5 = "_MILT";
    if (tags.tag4 == "MILT" || tags.tag4 == "MILI")
        tags.tag4 = "_MILT";
    if (tags.tag5 == "_MDCL")
        tags.tag5 = "_MEDC";
    if (tags.tag4 == "_FUN")
        tags.tag5 = "_FNRL";
    return tags;
}

// ---- Writers -----------------------------------------------------------------------------

int32_t PlaceAddedSince(int32_t nextPlaceBefore)
{
    if (NextLocNumber == nextPlaceBefore || EventRec.LocationNumber().isBlank())
        return 0;
    return FieldNumber(EventRec.LocationNumber().view());
}

bool WriteEvent(const GedcomEventState& event, char ownerKind, int32_t ownerNumber, int& sequence, int evenType)
{
    ProcTrace trace("-WriteEvent", GEDCOM);
    ClearEvent();
    StoreItemDate(event.date, EventRec);
    SetNumber(EventRec.EventType(), event.EventType);
    const std::string place = RTrim(event.EventPlace);
    if (!place.empty()) {
        ReturnText = place;
        const int32_t nextPlace = NextLocNumber;
        FindOrAddLoc();
        // Coordinates belong to a place this event just added, never to one the user keeps.
        if (PlaceAddedSince(nextPlace) != 0 && !Trim(event.EventLatitude).empty() &&
            !Trim(event.EventLongitude).empty()) {
            LocRec.Latitude() = Trim(event.EventLatitude);
            LocRec.Longitude() = Trim(event.EventLongitude);
            UpdateLoc();
        }
    }
    if (!event.EventTypeText.empty() && event.EventType == evenType)
        EventRec.CustomEventName() = event.EventTypeText;
    EventRec.OwnerKind() = std::string(1, ownerKind);
    SetNumber(EventRec.OwnerNumber(), ownerNumber);
    EventRec.PlaceWordCode().setRight(PlaceWordIn);
    SetNumber(EventRec.Sequence(), sequence++);
    return InsertEvent();
}

void WriteWitnessLinks(const std::vector<int32_t>& witnesses, char ownerKind, int32_t ownerNumber)
{
    ProcTrace trace("-WriteWitnessLinks", GEDCOM);
    int sequence = 1;
    for (const int32_t witness : witnesses) {
        ClearOther();
        OtherRec.OwnerKind() = std::string(1, ownerKind);
        SetNumber(OtherRec.OwnerNumber(), ownerNumber);
        OtherRec.RecordType() = std::string(1, OtherFactOrLink);
        SetNumber(OtherRec.Sequence(), sequence++);
        OtherRec.Text() = std::to_string(witness);
        InsertOther();
    }
}

// ---- The reader's events and facts ----------------------------------------------------------

bool IndividualReader::ReadEventOrFact()
{
    GedcomTags tags = TagsOfLine(GedLine);
    if (const int fact = FindEventTag(PersonFactTags, tags.tag4, tags.tag5)) {
        ReadFact(fact, GedEventTag[static_cast<std::size_t>(fact)] == tags.tag4);
        return true;
    }
    // Some programs write their own events under this line.
    if (GedLine == "1 GEDCOM TAG") {
        GedcomTagSeen = 1;
        GedLine = "1 EVEN";
        tags = TagsOfLine(GedLine);
    }
    const int event = FindEventTag(PersonEventTags, tags.tag4, tags.tag5);
    if (event == 0)
        return false;
    ReadEvent(event);
    return true;
}

void IndividualReader::ReadFact(int factType, bool tag4Matched)
{
    ProcTrace trace("-ReadFact", GEDCOM);
    // Interest lines that point to a submitter say nothing about the person.
    if ((factType == AncestorInterestFact || factType == DescendantInterestFact) && CharAt(GedLine, 8) == '@') {
        NextLine();
        return;
    }
    StartOtherItem(factType);
    PlaceNoteIgnored = false;
    itemText_ = LTrim(Mid(GedLine, tag4Matched ? 7 : 8, FactTextWidth));
    if (factType == ReferenceNumberFact && PersonRec.RefNumber().isBlank())
        PersonRec.RefNumber() = Mid(GedLine, 8, RefNumberWidth);
    ReadFactLines();
    WriteItemFact(factType);
}

// A person's fact keeps its place, and a type when it has no text, in its text.
bool IndividualReader::TakeFactLine()
{
    if (Starts("2 PLAC")) {
        const std::string place = LTrim(Mid(GedLine, 8, EventPlaceWidth));
        itemText_ = Trim(itemText_).empty() ? place : Left(Trim(itemText_) + "  Location: " + place, FactTextField);
        return true;
    }
    if (Starts("2 TYPE") && Trim(itemText_).empty()) {
        itemText_ = LTrim(Mid(GedLine, 8, FactTextWidth));
        return true;
    }
    return false;
}

void IndividualReader::ReadEvent(int eventType)
{
    ProcTrace trace("-ReadEvent", GEDCOM);
    StartEventItem(eventType, PersonEvenEvent);
    PlaceNoteIgnored = false;
    NextLine();
    for (;;) {
        switch (ReadEventLine(false)) {
        case EventStep::Taken:
            continue;
        case EventStep::EventDropped:
            return;
        case EventStep::EventEnds:
            StoreEvent();
            return;
        }
    }
}

// One line under an event. `afterAdoption`: the line follows an adoption's
// family line, and only a date line is read as at the start.
IndividualReader::EventStep IndividualReader::ReadEventLine(bool afterAdoption)
{
    if (AtEnd())
        return EventStep::EventEnds;
    const int type = item_.EventType;
    if (Starts("2 DATE")) {
        item_.date = ConvertedItemDate(GedLine);
    } else if (afterAdoption) {
        return ReadLaterEventLine();
    } else if (Starts("2 PLAC")) {
        item_.EventPlace = Mid(GedLine, 8, EventPlaceWidth);
    } else if (Starts("2 OCCU") && GedcomTagSeen == 1) {
        // After "1 GEDCOM TAG" an occupation under an event is the person's;
        // the event it stood under is not kept.
        GedLine.replace(0, 6, "1 OCCU");
        return EventStep::EventDropped;
    } else if (Starts("2 CAUS") && type == DeathEvent) {
        item_.DeathCause = Mid(GedLine, 8, FactTextWidth);
    } else if (Starts("2 FAMC") && type == AdoptionEvent && (HasChildRelationTags == 1 || Starts("2 FAMC @"))) {
        if (HasChildRelationTags == 1) {
            // The families say how each child relates to its parents.
            NextLine();
            return EventStep::Taken;
        }
        return ReadAdoption();
    } else {
        return ReadLaterEventLine();
    }
    NextLine();
    return EventStep::Taken;
}

IndividualReader::EventStep IndividualReader::ReadLaterEventLine()
{
    const int type = item_.EventType;
    if ((Starts("3 ADOP HUSB") || Starts("3 ADOP WIFE") || Starts("3 ADOP BOTH")) && type == AdoptionEvent &&
        HasChildRelationTags == 1) {
        // The families say who adopted the child.
    } else if (Starts("2 _EVN")) {
        item_.EvnId = Trim(Mid(GedLine, 8));
    } else if (Starts("3 NOTE") && !item_.EventPlace.empty() && !PlaceNoteIgnored) {
        // The note of a place the database has already is not read again;
        // that of a new place is kept for the place the event adds.
        if (PlaceIsStored()) {
            PlaceNoteIgnored = true;
            return ReadLaterEventLine();
        }
        placeNotes_.push_back(ReadNoteHere(3));
        return EventStep::Taken;
    } else if (TakeCoordinateLine()) {
        // The place's map and coordinates.
    } else if (Starts("2 ASSO")) {
        ReadWitness();
        return EventStep::Taken;
    } else if (IsCitationLine(GedLine, 2)) {
        itemCitations_.push_back(ReadCitationHere());
        return EventStep::Taken;
    } else if (Starts("2 ADDR") && type == ResidenceEvent && !AddressStored) {
        ReadRecordAddress(AddressForm::ResidenceAddress, PersonAddressOwner());
        return EventStep::Taken;
    } else if (Starts("2 NOTE") || Starts("2 ADDR")) {
        // Any other address under an event is kept as a note of the event.
        itemNotes_.push_back(ReadNoteHere(2));
        return EventStep::Taken;
    } else if (type == PersonEvenEvent && StartsUpper("2 TYPE ") &&
               !(StartsUpper("2 TYPE PHOTO") && ObjectFileMode == 1)) {
        item_.EventTypeText = Mid(GedLine, 8, EventTypeTextWidth);
    } else if (type == PersonEvenEvent && ObjectFileMode == 1 && StartsUpper("2 TYPE PHOTO")) {
        return ReadPictureEvent();
    } else if (!TakeSourceLine()) {
        if (!IsDeeperLine(GedLine))
            return EventStep::EventEnds;
        PassOver();
    }
    NextLine();
    return EventStep::Taken;
}

// An EVEN event of type PHOTO, as some programs write a person's picture:
// an optional "2 NOTE" line with the picture's title, then a "2 OBJE" line
// pointing to the object record that names the file. With that line (and
// picture names wanted) the picture is stored instead of the event, and the
// dispatch goes on after the object line; without it the event is read on
// as an ordinary one, its next line taken as any line not read at first.
IndividualReader::EventStep IndividualReader::ReadPictureEvent()
{
    ProcTrace trace("-ReadPictureEvent", GEDCOM);
    NextLine();
    std::string title;
    if (StartsUpper("2 NOTE")) {
        title = Trim(Mid(GedLine, 8, PictureTitleWidth));
        NextLine();
    }
    if (StartsUpper("2 OBJE @") && PictureNamesWanted()) {
        const std::string id = lines_[pos_].pointer();
        if (StorePictureOfObjectRecord(run_, id, title, ownerNumber_) == 0)
            PassOver();
        NextLine();
        return EventStep::EventDropped;
    }
    if (AtEnd() || !IsDeeperLine(GedLine))
        return EventStep::EventEnds;
    PassOver();
    NextLine();
    return EventStep::Taken;
}

// "2 FAMC @" under an adoption: the adopting side of that parent family.
// An adoption by a family that is not one of the person's first two parent
// families is not kept, and its family line goes back to the dispatch.
IndividualReader::EventStep IndividualReader::ReadAdoption()
{
    ProcTrace trace("-ReadAdoption", GEDCOM);
    const auto id = PointerIdOf(GedLine, "ERROR IN   2 FAMC    LINE");
    std::size_t slot = 0;
    if (id) {
        const std::string family = RSet(std::to_string(run_.Ids().LookUpFamilyId(*id)), 7);
        slot = PersonRec.ParentFamily(1) == family ? 1 : PersonRec.ParentFamily(2) == family ? 2 : 0;
    }
    if (slot == 0)
        return EventStep::EventDropped;
    NextLine();
    const char* code = "1";
    if (Starts("3 ADOP")) {
        const std::string side = Mid(GedLine, 8, 4);
        code = side == "HUSB" ? "2" : side == "WIFE" ? "3" : "1";
        NextLine();
    }
    PersonRec.ParentRelation(slot) = code;
    return ReadEventLine(true);
}

// An event is kept when it says anything: a date, a place, or, for a death,
// a person not living and a person never married, the mere line.
void IndividualReader::StoreEvent()
{
    ProcTrace trace("-StoreEvent", GEDCOM);
    const int type = item_.EventType;
    // A cited or annotated event is kept even without a date or place: its citations and notes need it.
    const bool worthStoring = item_.date.present || !item_.EventPlace.empty() || !item_.Description.empty() ||
                              !itemCitations_.empty() || !itemNotes_.empty() ||
                              type == DeathEvent || type == NotLivingEvent || type == NeverMarriedEvent;
    const int32_t stored = worthStoring ? WriteItemEvent(PersonEvenEvent) : 0;
    if (!item_.DeathCause.empty()) {
        ClearOther();
        SetNumber(OtherRec.TypeCode(), DeathCauseFact);
        OtherRec.Text() = item_.DeathCause;
        InsertRecordFact();
    }
    // Witnesses and citations of an event that was not kept have nothing to name.
    StoreItemLinks(ItemKind::Event, stored);
}

} // namespace kw
