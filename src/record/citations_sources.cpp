#include "record/citations_sources.h"

#include "common/error_trap.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/access_state.h"
#include "record/next_numbers.h"
#include "record/other_records.h"
#include "record/record_ops.h"

#include <string_view>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";

// A sub-kind that no citation has: the walk finds nothing.
const std::string NoSubKind;

char KindOf(const std::string& kind) { return kind.empty() ? ' ' : kind[0]; }

// The edit screen hands a fact over as the negative of its number.
void MakeOwnerNumberPositive()
{
    if (OwnerNumber < 0)
        OwnerNumber = static_cast<int32_t>(-static_cast<int64_t>(OwnerNumber));
}

template <typename Number>
void ClearEntries(std::array<Number, ListEntries>& list)
{
    for (int i = 1; i <= MaxListed; ++i)
        list[static_cast<std::size_t>(i)] = 0;
}

bool CitationBelongs(char citedKind, int32_t citedNumber, std::string_view subKind)
{
    return BtrStatus == B_OK && SourPtRec.CitedKind().view()[0] == citedKind && SourPtRec.SubKind() == subKind &&
           FieldNumber(SourPtRec.CitedNumber().view()) == citedNumber;
}

// CitationList := the numbers of the first 99 citations of one item and sub-kind.
void ListItemCitations(char citedKind, int32_t citedNumber, const std::string& subKind, const char* overLimitMessage)
{
    ClearEntries(CitationList);
    CitationKey = CitationOwnerKey(citedKind, citedNumber, subKind);
    ReadSourcePointPlus();
    int count = 0;
    while (CitationBelongs(citedKind, citedNumber, subKind)) {
        if (count == MaxListed) {
            ui().msgBox(overLimitMessage, vbOKOnly);
            return;
        }
        CitationList[static_cast<std::size_t>(++count)] = FieldNumber(SourPtRec.RecordNumber().view());
        ReadSourcePointNext();
    }
}

// The note links or witnesses (record type "0") of one owner. Note lists
// have a type list for the print-where codes and pass over the links that
// are never printed.
void ListLinks(char ownerKind, int32_t ownerNumber, std::array<int32_t, ListEntries>& numbers,
               std::array<int16_t, ListEntries>* printWhere, const char* overLimitMessage)
{
    ClearEntries(numbers);
    if (printWhere)
        ClearEntries(*printWhere);
    int count = 0;
    WalkOtherItems(ownerKind, ownerNumber, OtherFactOrLink, [&] {
        const auto where = static_cast<int16_t>(FieldNumber(OtherRec.PrintWhere().view()));
        if (printWhere && where == NeverPrint)
            return true;
        if (count == MaxListed) {
            ui().msgBox(overLimitMessage, vbOKOnly);
            return false;
        }
        const auto entry = static_cast<std::size_t>(++count);
        numbers[entry] = FieldNumber(OtherRec.RecordNumber().view());
        if (printWhere)
            (*printWhere)[entry] = where;
        return true;
    });
}

// The general or the name citations of CitationOwnerKind and OwnerNumber.
void ListOwnerCitations(const std::string& subKind)
{
    MakeOwnerNumberPositive();
    OwnerNumberText = std::to_string(OwnerNumber);
    ListItemCitations(KindOf(CitationOwnerKind), OwnerNumber, subKind, "over 99 citations for one event");
}

} // namespace

std::string CitationOwnerKey(char citedKind, int32_t citedNumber, const std::string& subKind)
{
    return std::string(1, citedKind) + RSet(std::to_string(citedNumber), 8) + subKind + "   ";
}

// ---- Builders ------------------------------------------------------------------------

void ListCitations()
{
    ProcTrace trace("-ListCitations", ALLNEEDW);
    ListOwnerCitations(" 0");
}

void ListCitationsSubKind()
{
    ProcTrace trace("-ListCitationsSubKind", ALLNEEDW);
    ListOwnerCitations(CitationVariant == 0 ? " 0" : CitationVariant == 1 ? " 1" : NoSubKind);
}

void ListChildCitations()
{
    ProcTrace trace("-ListChildCitations", ALLNEEDW);
    ListItemCitations(CitedChildLink, OwnerNumber, CitationVariant == 1 ? " 2" : " 0",
                      "over 99 citations for one child");
}

void ListNoteCitations()
{
    ProcTrace trace("-ListNoteCitations", ALLNEEDW);
    ListItemCitations(CitedTextFile, OwnerNumber, " 0", "over 99 citations for one note");
}

void ListNameCitations()
{
    ProcTrace trace("-ListNameCitations", ALLNEEDW);
    ListItemCitations(CitedAltName, OwnerNumber, " 0", "over 99 citations for one name");
}

void ListEventNotes()
{
    ProcTrace trace("-ListEventNotes", ALLNEEDW);
    MakeOwnerNumberPositive();
    ListLinks(KindOf(NoteOwnerKind), OwnerNumber, NoteList, &NoteTypeList, "over 99 notes for one event");
}

void ListNameNotes()
{
    ProcTrace trace("-ListNameNotes", ALLNEEDW);
    ListLinks(OwnerNameNote, OwnerNumber, NoteList, &NoteTypeList, "over 99 notes for one name");
}

void ListLocationNotes()
{
    ProcTrace trace("-ListLocationNotes", ALLNEEDW);
    ListLinks(OwnerLocationNote, NoteLocationNumber, LocationNoteList, &LocationNoteTypeList,
              "over 99 notes for one event");
}

void ListEventWitnesses()
{
    ProcTrace trace("-ListEventWitnesses", ALLNEEDW);
    MakeOwnerNumberPositive();
    ListLinks(KindOf(WitnessOwnerKind), OwnerNumber, WitnessList, nullptr, "over 99 witnesses for one event");
}

// ---- Inserters -----------------------------------------------------------------------

bool InsertSource()
{
    ProcTrace trace("-InsertSource", ALLNEEDW);
    return InsertNumberedRecord(DbFile::Source, NextSourceNumber, SourceRec.RecordNumber());
}

bool InsertSourcePoint()
{
    ProcTrace trace("-InsertSourcePoint", ALLNEEDW);
    return InsertNumberedRecord(DbFile::Citation, NextCitationNumber, SourPtRec.RecordNumber(),
                                SourPtRec.Sequence());
}

} // namespace kw
