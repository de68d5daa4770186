// The events and facts of a family record, and its status lines: marriage,
// divorce, annulment, separation, common law and "not married".

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/text_positions.h"
#include "gedcom/gedcom_addresses.h"
#include "gedcom/gedcom_family.h"
#include "gedcom/gedcom_import_tags.h"
#include "gedcom/gedcom_individual.h"
#include "gedcom/gedcom_notes.h"
#include "gedcom/gedcom_objects.h"
#include "gedcom/gedcom_passed_over.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/addresses.h"
#include "record/citations_sources.h"
#include "record/other_records.h"
#include "record/record_clear.h"

namespace kw {

namespace {

constexpr const char* GEDCOM = "GEDCOM";

// Family event and fact types the reader gives a meaning of its own.
constexpr int MarriageEvent = 701;
constexpr int CivilMarriageEvent = 703;
constexpr int ReligiousMarriageEvent = 705;
constexpr int DivorceEvent = 710;
constexpr int SeparationEvent = 770;
constexpr int AnnulmentEvent = 780;
constexpr int EngagementEvent = 790;
constexpr int FamilyResidenceEvent = 805;
constexpr int FamilyEvenEvent = 810;
constexpr int NotMarriedFact = 910;
constexpr int CommonLawFact = 920;

// Partner-status lines of other programs that say the couple is not married.
bool IsNotMarriedLine(std::string_view line)
{
    return line.starts_with("1 _MSTAT Partners") || line.starts_with("1 _MARRSTAT Partners") ||
           line.starts_with("1 _MSTAT Friends") || line.starts_with("1 _MARRIED N");
}

} // namespace

// ---- Dispatch of the second walk -----------------------------------------------------------

const FamilyReader::Handler FamilyReader::DetailHandlers[] = {
    {"", &FamilyReader::SkipLinkLine},
    {"1 _STAT ANNULLED", &FamilyReader::ReadAnnulment, true},
    {"1 OBJE", &FamilyReader::ReadFamilyObject},
    {"1 ", &FamilyReader::ReadEventOrFact},
    {"", &FamilyReader::ReadFamilyCitation},
    {"1 ADDR", &FamilyReader::ReadFamilyAddress},
    {"1 NOTE", &FamilyReader::ReadFamilyNote},
};

void FamilyReader::ReadDetails()
{
    ProcTrace trace("-ReadFamilyDetails", GEDCOM);
    GoToLine(1);
    while (!AtEnd() && !EndsFamily())
        DispatchDetail();
}

void FamilyReader::DispatchDetail()
{
    if (HandleLine<FamilyReader>(DetailHandlers))
        return;
    PassOver();
    NextLine();
}

// Spouses and children were read by the first walk; "DIV N" says there was no divorce.
bool FamilyReader::SkipLinkLine()
{
    if (!IsLinkLine() && !Starts("1 DIV N"))
        return false;
    NextLine();
    return true;
}

bool FamilyReader::ReadAnnulment()
{
    ReadEvent(AnnulmentEvent, "1 ANUL Y");
    return true;
}

// An object the family points to is not read: the line goes on to the log.
bool FamilyReader::ReadFamilyObject()
{
    if (Starts("1 OBJE @") || !ObjectsWanted())
        return false;
    ReadRecordObject();
    return true;
}

bool FamilyReader::ReadFamilyAddress()
{
    if (AddressStored)
        return false;
    ReadFamilyAddress(AddressForm::RecordAddress);
    return true;
}

// The family's one address: that of its first "1 ADDR" line or of its residence's "2 ADDR" line.
void FamilyReader::ReadFamilyAddress(AddressForm form)
{
    ReadRecordAddress(form, AddressOwner{MailOwnerFamily, FamilyNumber, {}});
}

bool FamilyReader::ReadFamilyCitation()
{
    if (!IsCitationLine(GedLine, 1))
        return false;
    MakeGedCitation(ReadCitationHere(), CitedFamily, FamilyNumber);
    return true;
}

// The family's own note, and the citations that follow it, which cite the note.
bool FamilyReader::ReadFamilyNote()
{
    ImportNoteLevel1(NoteOfFamily);
    return true;
}

bool FamilyReader::OpensItem() const
{
    if (Starts("1 DIV N"))
        return false;
    if (StartsUpper("1 _STAT ANNULLED") || IsNotMarriedLine(GedLine))
        return true;
    const std::string tag4 = TagAfterLevel(GedLine, 4);
    const std::string tag5 = TagAfterLevel(GedLine, 5);
    return FindEventTag(FamilyEventTags, tag4, tag5) != 0 || FindEventTag(FamilyFactTags, tag4, tag5) != 0;
}

bool FamilyReader::ReadEventOrFact()
{
    const int event = FindEventTag(FamilyEventTags, TagAfterLevel(GedLine, 4), TagAfterLevel(GedLine, 5));
    if (event != 0) {
        ReadEvent(event, RTrim(GedLine));
        return true;
    }
    return ReadFact();
}

// ---- Events ----------------------------------------------------------------------------------

void FamilyReader::ReadEvent(int eventType, std::string headLine)
{
    ProcTrace trace("-ReadFamilyEvent", GEDCOM);
    StartEventItem(eventType, FamilyEvenEvent);
    eventHeadLine_ = std::move(headLine);
    NextLine();
    EventStep step = EventStep::Taken;
    while (step == EventStep::Taken)
        step = ReadEventLine();
    if (step == EventStep::EventDropped)
        return;
    const int type = item_.EventType;
    if (type == CommonLawFact || type == NotMarriedFact) {
        // An EVEN line whose type says so is a fact of the family, its text the
        // fact's text; a place is kept there when the line has no text.
        itemText_ = item_.Description.empty() ? item_.EventPlace : item_.Description;
        StoreFact(type);
    } else if (EventWorthStoring()) {
        StoreItemLinks(ItemKind::Event, WriteItemEvent(FamilyEvenEvent));
    }
}

// One line under an event.
FamilyReader::EventStep FamilyReader::ReadEventLine()
{
    if (AtEnd())
        return EventStep::EventEnds;
    if (Starts("2 DATE")) {
        item_.date = ConvertedItemDate(GedLine);
    } else if (Starts("2 PLAC")) {
        item_.EventPlace = Mid(GedLine, 8, EventPlaceWidth);
    } else if (Starts("3 NOTE") && !item_.EventPlace.empty()) {
        // A note on a place the database does not have yet becomes the new
        // location's note; the place the user keeps is not changed.
        if (PlaceIsStored()) {
            PassOver();
        } else {
            placeNotes_.push_back(ReadNoteHere(3));
            return EventStep::Taken;
        }
    } else if (TakeCoordinateLine()) {
        // The place's map and coordinates.
    } else if (Starts("2 _EVN")) {
        item_.EvnId = Trim(Mid(GedLine, 8));
    } else if (Starts("2 ASSO")) {
        ReadWitness();
        return EventStep::Taken;
    } else if (ReadItemAttachment()) {
        return EventStep::Taken;
    } else if (Starts("2 ADDR") && item_.EventType == FamilyResidenceEvent && !AddressStored) {
        ReadFamilyAddress(AddressForm::ResidenceAddress);
        return EventStep::Taken;
    } else {
        return ReadEventTypeLine();
    }
    NextLine();
    return EventStep::Taken;
}

// The TYPE lines that make a marriage civil or religious, an EVEN a
// common-law or not-married fact or a separation, a divorce an annulment or
// a separation; then the source lines and the lines passed over.
FamilyReader::EventStep FamilyReader::ReadEventTypeLine()
{
    int& type = item_.EventType;
    if (type == MarriageEvent && StartsUpper("2 TYPE CIVIL")) {
        type = CivilMarriageEvent;
    } else if (type == MarriageEvent && StartsUpper("2 TYPE RELIGIOUS")) {
        type = ReligiousMarriageEvent;
    } else if (type == FamilyEvenEvent && StartsUpper("2 TYPE COMMON LAW")) {
        type = CommonLawFact;
    } else if (type == FamilyEvenEvent && StartsUpper("2 TYPE SEPARATION")) {
        type = SeparationEvent;
    } else if (type == FamilyEvenEvent && GedLine == "2 TYPE MYHERITAGE:REL_PARTNERS") {
        if (NotMarriedStored == 0)
            type = NotMarriedFact;
    } else if (type == FamilyEvenEvent && ObjectFileMode == 1 && StartsUpper("2 TYPE PHOTO") &&
               ReadFamilyPhotoObject()) {
        return EventStep::EventDropped;
    } else if (type == FamilyEvenEvent && StartsUpper("2 TYPE ")) {
        item_.EventTypeText = Mid(GedLine, 8, EventTypeTextWidth);
    } else if (type == DivorceEvent && StartsUpper("2 TYPE ANNULMENT")) {
        type = AnnulmentEvent;
    } else if (type == DivorceEvent && StartsUpper("2 TYPE SEPARATION")) {
        type = SeparationEvent;
    } else if (type == DivorceEvent && StartsUpper("2 DEATH OF SPOUSE")) {
        // Not a divorce: this line and the rest of the event go to the log.
        return EventStep::EventDropped;
    } else if (!TakeSourceLine()) {
        if (!IsDeeperLine(GedLine))
            return EventStep::EventEnds;
        PassOver();
    }
    NextLine();
    return EventStep::Taken;
}

// An EVEN event of type PHOTO, as some programs write a family's picture:
// an optional "2 NOTE" line with the picture's title, then a "2 OBJE" line
// pointing to the object record that names the file. With that line (and
// picture names wanted) the picture is stored instead of the event and the
// line after it becomes current; without it nothing is read and the event
// is an ordinary one, of that type.
bool FamilyReader::ReadFamilyPhotoObject()
{
    std::size_t at = pos_ + 1;
    std::string title;
    if (at < lines_.size() && lines_[at].startsWithUpper("2 NOTE")) {
        title = Trim(Mid(lines_[at].text, 8, PictureTitleWidth));
        ++at;
    }
    if (at >= lines_.size() || !lines_[at].startsWithUpper("2 OBJE @") || !PictureNamesWanted())
        return false;
    ProcTrace trace("-ReadFamilyPhotoObject", GEDCOM);
    GoToLine(at);
    if (StorePictureOfObjectRecord(run_, lines_[pos_].pointer(), title, FamilyNumber, OwnerFamily) == 0)
        PassOver();
    NextLine();
    return true;
}

// A divorce or annulment line on its own says it happened; a separation, a
// marriage of any kind and an engagement are kept on their own too; other
// events when they have a date or a place.
bool FamilyReader::EventWorthStoring() const
{
    const int type = item_.EventType;
    const std::string& head = eventHeadLine_;
    if ((head == "1 DIV Y" || head == "1 DIV") && type == DivorceEvent)
        return true;
    if ((head == "1 ANUL Y" || head == "1 ANUL") && type == AnnulmentEvent)
        return true;
    return type == SeparationEvent || type == MarriageEvent || type == CivilMarriageEvent ||
           type == ReligiousMarriageEvent || type == EngagementEvent || item_.date.present ||
           !item_.EventPlace.empty() || !item_.Description.empty() || !itemCitations_.empty() || !itemNotes_.empty();
}

// ---- Facts -----------------------------------------------------------------------------------

// A fact line (NCHI, RFN, REFN, _NMR, _COML) and the partner-status lines
// read as "not married"; false for any other line.
bool FamilyReader::ReadFact()
{
    if (NotMarriedFlag == 0 && IsNotMarriedLine(GedLine))
        GedLine = "1 _NMR";
    const std::string tag4 = TagAfterLevel(GedLine, 4);
    const int fact = FindEventTag(FamilyFactTags, tag4, TagAfterLevel(GedLine, 5));
    if (fact == 0)
        return false;
    ProcTrace trace("-ReadFamilyFact", GEDCOM);
    if (fact == NotMarriedFact)
        NotMarriedFlag = 1;
    StartOtherItem(fact);
    itemText_ = LTrim(Mid(GedLine, GedEventTag[static_cast<std::size_t>(fact)] == tag4 ? 7 : 8, FactTextWidth));
    ReadFactLines();
    StoreFact(fact);
    return true;
}

// The place is the fact's text when it has none; otherwise it has no place to go.
bool FamilyReader::TakeFactLine()
{
    if (!Starts("2 PLAC"))
        return false;
    if (Trim(itemText_).empty())
        itemText_ = LTrim(Mid(GedLine, 8, EventPlaceWidth));
    else
        PassOver();
    return true;
}

// One not-married fact at most is kept per family.
void FamilyReader::StoreFact(int factType)
{
    if (factType == NotMarriedFact) {
        if (NotMarriedStored == 1)
            return;
        NotMarriedStored = 1;
    }
    ProcTrace trace("-StoreFamilyFact", GEDCOM);
    WriteItemFact(factType);
}

} // namespace kw
