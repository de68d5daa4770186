#include "domain/report_fields.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "record/name_forms.h"
#include "common/text_positions.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/access_state.h"
#include "record/event_readers.h"
#include "record/key_texts.h"
#include "record/locations.h"
#include "record/marriage_records.h"
#include "record/person_records.h"

#include <algorithm>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";
constexpr int PrincipalEvents = 5;
constexpr int LastRelationCode = 24;
// A one-person sheet prints no family.
constexpr const char* SinglePersonSheet = "single";
constexpr int MarriagesOfASheet = 100;

// The fields that LoadPersonFields and its custom variant share.
void LoadCommonFields()
{
    ReportPersonFields& person = ReportPerson;
    person.Name = PersonRec.FullName();
    person.GivenNames = PersonRec.GivenNames();
    person.NameAsTyped = PersonRec.FullName();
    person.Born = PersonRec.PrincipalDate(1);
    person.AltName.clear();
    person.Baptized = PersonRec.PrincipalDate(2);
    person.Died = PersonRec.PrincipalDate(4);
    person.Buried = PersonRec.PrincipalDate(5);
    person.Christened = PersonRec.PrincipalDate(3);
    person.Sex = PersonRec.Sex();
    person.BothRoles = PersonRec.EitherRoleMark();
    person.Occupation = OccupationText;
    person.RefFact = RefNumberText;
    person.ParentFamily = PersonRec.ParentFamily(1);
    // The relation code is stored as the character "0" + code.
    const int relation = static_cast<unsigned char>(PersonRec.ParentRelation(1).view()[0]) - '0';
    person.ParentRelation = static_cast<int16_t>(relation < 0 || relation > LastRelationCode ? 0 : relation);

    NameIn = person.Name;
    NameWidth = 100;
    FormatName();
    person.Name = NameOut;
}

void LoadNumber(int32_t personNumber)
{
    KeyText = PersonRec.RecordNumber();
    KeyToNumber();
    ReportPerson.NumberText = Trim(Str(static_cast<int64_t>(ncode)));
    ReportPerson.Number = ncode;
    ncode = personNumber;
    xcode = ncode;
}

// Entries 1 to 100 of MarriageList blank, so a one-person sheet shows no family.
void ClearMarrListG()
{
    std::fill(MarriageList.begin() + 1, MarriageList.begin() + 1 + MarriagesOfASheet, std::string(7, ' '));
}

// ---- ShortenPlace ----------------------------------------------------------------

// The short place of the location named by ReturnText, when it has one.
bool FindShortPlace(std::string& shortPlace)
{
    FindLoc();
    if (BtrStatus != B_OK)
        return false;
    const std::string stored = LocRec.ShortPlaceName();
    if (Trim(stored).empty() || stored == std::string(stored.size(), '\0'))
        return false;
    shortPlace = RTrim(stored);
    return true;
}

// How far in front of the last word the kept part begins: a region name of
// two words ("North Carolina", "West Virginia", "New York") stays whole.
int StartOfRegion(const std::string& place, int blankBefore)
{
    while (blankBefore > 6) {
        const std::string five = UCase(Mid(place, blankBefore - 5, 5));
        if (five == "NORTH" || five == "SOUTH" || five == "RHODE")
            blankBefore -= 6;
        else if (five == " WEST")
            blankBefore -= 5;
        else if (UCase(Mid(place, blankBefore - 3, 3)) == "NEW")
            blankBefore -= 4;
        else
            break;
    }
    return blankBefore;
}

// The last part of the place after as much of its front as fits.
std::string ShortenedPlace(const std::string& place, int width)
{
    int p = static_cast<int>(place.size());
    while (CharAt(place, p) == ' ' && p > 2)
        --p;
    const int end = p;
    while (CharAt(place, p) != ' ' && p > 1)
        --p;
    p = StartOfRegion(place, p);
    if (p <= 1)
        return Left(place, width);

    const std::string tail = Mid(place, p + 1, end - p);
    const bool afterComma = p > 2 && CharAt(place, p - 1) == ',';
    const int tailLength = static_cast<int>(RTrim(tail).size());
    int q = std::min(p, width - tailLength);
    if (q < 1)
        return Left(tail, width);
    if (q < 3)
        return tail;
    while (CharAt(place, q) != ' ' && q > 1)
        --q;
    if (q < 2)
        return Left(place, 3) + ". " + tail;
    if (q + tailLength < width && afterComma && CharAt(place, q - 1) != ',')
        return Left(place, q - 1) + ", " + tail;
    return Left(place, q) + tail;
}

} // namespace

void LoadPersonFields()
{
    ProcTrace trace("-LoadPersonFields", ALLNEEDW);
    const int32_t personNumber = PersonNumber;
    ncode = personNumber;
    LoadCommonFields();
    ReportPerson.Reference = PersonRec.RefNumber();
    ReportPerson.Title = PersonRec.Title();
    LoadNumber(personNumber);
    for (std::size_t slot = 1; slot <= PrincipalEvents; ++slot) {
        ReportPerson.Places[slot] = PersonEventPlace[slot];
        ReportPerson.PlaceWords[slot] = PersonEventPlaceWord[slot];
    }
    ListMarriages();
    if (ReportKind == SinglePersonSheet)
        ClearMarrListG();
    ncode = personNumber;
}

void LoadPersonFieldsCustom()
{
    ProcTrace trace("-LoadPersonFieldsCustom", ALLNEEDW);
    const int32_t personNumber = PersonNumber;
    ncode = personNumber;
    LoadCommonFields();
    ReportPerson.Reference = PersonRec.RefNumber();
    LoadNumber(personNumber);
    for (std::size_t slot = 1; slot <= PrincipalEvents; ++slot)
        ReportPerson.Places[slot] = PersonEventPlace[slot];
}

void ShortenPlace()
{
    ProcTrace trace("-ShortenPlace", ALLNEEDW);
    std::string place = RTrim(ReturnText);
    NameIn = place;
    if (static_cast<int>(place.size()) > NameWidth) {
        std::string shortPlace;
        if (FindShortPlace(shortPlace))
            place = shortPlace;
        if (static_cast<int>(place.size()) > NameWidth)
            place = ShortenedPlace(place, NameWidth);
    }
    ReturnText = place;
}

void LoadFPlace()
{
    ProcTrace trace("-LoadFPlace", ALLNEEDW);
    ui().msgBox("should not call loadfplace", vbOKOnly);
    ReadVitalPlaces();
    for (std::size_t slot = 1; slot <= PrincipalEvents; ++slot)
        PersonEventPlace[slot] = VitalPlaceNames[slot];
}

} // namespace kw
