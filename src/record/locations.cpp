#include "record/locations.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "platform/btrieve.h"
#include "record/access_state.h"
#include "record/file_specs.h"
#include "record/key_texts.h"
#include "record/next_numbers.h"
#include "record/record_call.h"
#include "record/record_clear.h"

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";
constexpr std::size_t PlaceNameWidth = 100;
constexpr int VitalPlaces = 5;

constexpr RecordOperation FindPlaceOp{DbFile::Location, B_GET_EQUAL, 1, &ReturnText, DataLength::Record,
                                      OnFailure::StatusOnly};
constexpr RecordOperation InsertPlaceOp{DbFile::Location, B_INSERT, 1, nullptr, DataLength::Record,
                                        OnFailure::Report};
constexpr RecordOperation UpdatePlaceOp{DbFile::Location, B_UPDATE, 0, nullptr, DataLength::AsLeft,
                                        OnFailure::Report};
constexpr RecordOperation ReadVitalPlaceOp{DbFile::Location, B_GET_EQUAL, 0, &KeyText, DataLength::Record,
                                           OnFailure::Report};

void Perform(const RecordOperation& operation) { PerformOperation(MainSet.access(DbFile::Location), operation); }

// A new place named ReturnText under the next location number (left in
// KeyText and ncode); true when it was stored.
bool AddPlace()
{
    ClearLoc();
    if (!NextNumberKnown(NextLocNumber, DatabaseFileOf(DbFile::Location).displayName))
        return false;
    ncode = NextLocNumber;
    ++NextLocNumber;
    NumberToKey7();
    LocRec.RecordNumber() = KeyText;
    LocRec.PlaceName() = ReturnText;
    LocRec.EndMark() = "*";
    Perform(InsertPlaceOp);
    return BtrStatus == B_OK;
}

} // namespace

void FindLoc()
{
    ProcTrace trace("-FindLoc", ALLNEEDW);
    Perform(FindPlaceOp);
    if (BtrStatus != B_OK)
        LocRec.RecordNumber() = "";
}

void FindOrAddLoc()
{
    ProcTrace trace("-FindOrAddLoc", ALLNEEDW);
    Perform(FindPlaceOp);
    if (BtrStatus == B_OK) {
        EventRec.LocationNumber() = LocRec.RecordNumber();
        return;
    }
    // An event must never point to a place that was not stored: the number
    // could later be given to another place.
    EventRec.LocationNumber() = "";
    if (AddPlace())
        EventRec.LocationNumber() = KeyText;
}

void UpdateLoc()
{
    ProcTrace trace("-UpdateLoc", ALLNEEDW);
    Perform(UpdatePlaceOp);
}

void ReadVitalPlaces()
{
    ProcTrace trace("-ReadVitalPlaces", ALLNEEDW);
    for (int i = 1; i <= VitalPlaces; ++i) {
        const auto entry = static_cast<std::size_t>(i);
        VitalPlaceNames[entry] = std::string(PlaceNameWidth, ' ');
        if (PersonRec.VitalLocationNumber(entry).isBlank())
            continue;
        KeyText = PersonRec.VitalLocationNumber(entry).str();
        Perform(ReadVitalPlaceOp);
        if (BtrStatus == B_OK)
            VitalPlaceNames[entry] = LocRec.PlaceName().str();
    }
}

} // namespace kw
