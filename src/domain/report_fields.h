#pragma once
// The report-person fields: one person in the printable form that reports
// and charts work from (the name without surname marks, the five principal
// dates and places, and a few more fields), and the fitting of place names
// into a column.

#include <array>
#include <cstdint>
#include <string>

namespace kw {

// Filled by LoadPersonFields for the person just read. Arrays of the five
// principal events are indexed 1 born, 2 baptized, 3 christened, 4 died,
// 5 buried.
struct ReportPersonFields {
    int32_t Number = 0;
    std::string NumberText;  // the number without blanks
    std::string Name;        // 100 characters: the name with its first pair of surname marks taken out
    std::string NameAsTyped; // 100 characters, marks included
    std::string GivenNames;
    std::string AltName;     // filled later by the writers that print an alternate name
    std::string Born;
    std::string Baptized;
    std::string Christened;
    std::string Died;
    std::string Buried;
    std::array<std::string, 6> Places;     // 100 characters each
    std::array<std::string, 6> PlaceWords; // the place preposition of each event
    std::string Reference;
    std::string Title;
    std::string Occupation;
    std::string RefFact;
    std::string Sex;
    std::string BothRoles;    // "1": the person's marriages are looked up as husband and as wife
    std::string ParentFamily; // the first parent family's number as stored (7 characters)
    int16_t ParentRelation = 0; // 0 to 24
};

inline ReportPersonFields ReportPerson;

// ReportPerson from the person in PersonRec and the summary of the person's
// principal events (ReadPersonEvents has run), and MarriageList for the
// person; a one-person sheet (ReportKind "single") gets an empty list.
// ncode and xcode hold PersonNumber afterwards.
void LoadPersonFields();
// The same for the custom report, without Title, PlaceWords and MarriageList.
void LoadPersonFieldsCustom();

// ReturnText := the place in ReturnText fitted into NameWidth characters: the
// place as it is, else the location's short place, else the last part of the
// place (a two-word region such as "North Carolina" kept whole) after as much
// of the front as fits. NameIn is used as working storage; the location
// lookup leaves the location found in LocRec and its status in BtrStatus.
void ShortenPlace();

// PersonEventPlace 1 to 5 := the places of PersonRec's five principal place
// numbers; a place that cannot be read is reported and stays blank.
void LoadFPlace();

} // namespace kw
