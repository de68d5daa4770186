#pragma once
// Events and facts of a GEDCOM import. A level-1 event line (BIRT, DEAT,
// EVEN, ...) becomes an EventRecord of its owner, a fact line (OCCU, RELI,
// REFN, ...) an OtherRecord of record type "0"; witnesses named under either
// become witness links. The writers serve the persons and the families.

#include "gedcom/gedcom_dates.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

// Type numbers the event and fact readers give a meaning of their own.
constexpr int DeathEvent = 13;
constexpr int AdoptionEvent = 23;
constexpr int PersonEvenEvent = 140;
constexpr int ResidenceEvent = 215;
constexpr int NotLivingEvent = 381;
constexpr int NeverMarriedEvent = 385;
constexpr int ReferenceNumberFact = 450;
constexpr int DeathCauseFact = 570;
constexpr int AncestorInterestFact = 590;
constexpr int DescendantInterestFact = 600;

// Widths the readers cut an event's or fact's texts to.
constexpr int64_t EventPlaceWidth = 120;
constexpr int64_t EvenTextWidth = 200;
constexpr int64_t FactTextWidth = 120;
constexpr int64_t CoordinateWidth = 30;
constexpr int64_t EventTypeTextWidth = 30;
constexpr int64_t PictureTitleWidth = 150;

// A line of levels 2 to 4, that belongs to the event or fact above it.
bool IsDeeperLine(std::string_view line);

// At most this many witnesses of one event or fact are kept.
constexpr std::size_t MaxWitnesses = 99;

// The four- and five-character tags of a level-1 line (characters 3-6 and
// 3-7, "1 CHR" giving "CHR "), with the spellings of other programs read as
// ours: MILI, MILT and _MILI as _MILT, _MDCL as _MEDC, _FUN as _FNRL.
struct GedcomTags {
    std::string tag4;
    std::string tag5;
};
GedcomTags TagsOfLine(std::string_view line);

// The event being read, as the event writer stores it.
struct GedcomEventState {
    int EventType = 0;
    GedcomItemDate date;
    // The place, from the event's PLAC line only.
    std::string EventPlace;
    // The text on the line of an EVEN event ("1 EVEN Lived in the mill"),
    // stored as the event's description note.
    std::string Description;
    std::string EventLatitude;
    std::string EventLongitude;
    // The free name of an EVEN event ("2 TYPE").
    std::string EventTypeText;
    std::string DeathCause;
    // The "_EVN" id that witness associations name this event or fact by.
    std::string EvnId;
    // Person numbers of the witnesses, in file order.
    std::vector<int32_t> Witnesses;
};

// Stores the event in EventRec (cleared here) under nEVENTmax for the owner
// (owner kind "0" person or "1" family) with the owner's next sequence: type,
// date, the place as a location (found or added; coordinates only for a
// place that is the location added last), the free name for the owner's
// EVEN type. True when the event was stored.
bool WriteEvent(const GedcomEventState& event, char ownerKind, int32_t ownerNumber, int& sequence, int evenType);

// The location number in EventRec when FindOrAddLoc added that place, that
// is when the next location number moved from `nextPlaceBefore`; else 0.
int32_t PlaceAddedSince(int32_t nextPlaceBefore);

// Stores one witness link per witness under the event or fact stored last
// (owner kind "3" an event, "4" a fact, with its record number).
void WriteWitnessLinks(const std::vector<int32_t>& witnesses, char ownerKind, int32_t ownerNumber);

} // namespace kw
