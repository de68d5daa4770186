#pragma once
// Master sources (KWSOURCE.DT6) and citations (KWSOURPT.DT6), and the list
// builders that gather the citations, note links or witnesses of one item.
//
// A citation ties one master source to one cited item; its key 1 is cited
// kind + cited number (8 characters, right-aligned) + sub-kind + sequence, so
// an item's citations of one sub-kind follow each other in sequence order.
// The builders take no arguments: they read the input globals below, clear
// entries 1 to 99 of their lists, fill them in key order (an entry 0 after the
// last item means none) and leave CitationKey or OtherKey, the record buffer
// and the file's position where their walk stopped.

#include <array>
#include <cstdint>
#include <string>

namespace kw {

// ---- Cited kinds -------------------------------------------------------------------

constexpr char CitedPerson = '0';
constexpr char CitedFamily = '1';
constexpr char CitedEvent = '2';
constexpr char CitedFact = '3';
constexpr char CitedTextFile = '4';
constexpr char CitedPicture = '5';
constexpr char CitedAltName = '6';
constexpr char CitedChildLink = '7';
constexpr char CitedWitness = '8';
constexpr char CitedMedia = '9';

// The key-1 text that starts an item's citations of one sub-kind: cited kind,
// cited number right-aligned in 8 characters, sub-kind (2 characters), three blanks.
std::string CitationOwnerKey(char citedKind, int32_t citedNumber, const std::string& subKind);

// ---- Inputs of the builders ----------------------------------------------------------

// The inputs of the builders, in one struct so that they go back to their start values
// in one assignment.
struct CitationListInputState {
    // Cited kind for ListCitations and ListCitationsSubKind.
    std::string CitationOwnerKind;
    // The item listed; an event list may get a fact as its negative number.
    int32_t OwnerNumber = 0;
    // 0 ordinary citations; 1 the person's name (ListCitationsSubKind) or the
    // second parent family (ListChildCitations).
    int16_t CitationVariant = 0;
    // Owner kind of note links for ListEventNotes: "5" an event, "6" a fact.
    std::string NoteOwnerKind;
    // Owner kind of witnesses for ListEventWitnesses: "3" an event, "4" a fact.
    std::string WitnessOwnerKind;
    // The location for ListLocationNotes.
    int32_t NoteLocationNumber = 0;
};

inline CitationListInputState CitationListInputs;

// The historic names.
inline auto& CitationOwnerKind = CitationListInputs.CitationOwnerKind;
inline auto& OwnerNumber = CitationListInputs.OwnerNumber;
inline auto& CitationVariant = CitationListInputs.CitationVariant;
inline auto& NoteOwnerKind = CitationListInputs.NoteOwnerKind;
inline auto& WitnessOwnerKind = CitationListInputs.WitnessOwnerKind;
inline auto& NoteLocationNumber = CitationListInputs.NoteLocationNumber;

// ---- Outputs -------------------------------------------------------------------------

constexpr int ListEntries = 200;
constexpr int MaxListed = 99;

// The lists the builders fill, in one struct so that they go back to their start values
// in one assignment.
struct CitationListOutputState {
    std::array<int32_t, ListEntries> CitationList{};
    // Note links of an event, a fact or a name, with their print-where codes.
    std::array<int32_t, ListEntries> NoteList{};
    std::array<int16_t, ListEntries> NoteTypeList{};
    std::array<int32_t, ListEntries> LocationNoteList{};
    std::array<int16_t, ListEntries> LocationNoteTypeList{};
    std::array<int32_t, ListEntries> WitnessList{};
    // The owner number (made positive) in digits, left by ListCitations and
    // ListCitationsSubKind for the procedures that add a citation to the same item.
    std::string OwnerNumberText;
};

inline CitationListOutputState CitationListOutputs;

// The historic names.
inline auto& CitationList = CitationListOutputs.CitationList;
inline auto& NoteList = CitationListOutputs.NoteList;
inline auto& NoteTypeList = CitationListOutputs.NoteTypeList;
inline auto& LocationNoteList = CitationListOutputs.LocationNoteList;
inline auto& LocationNoteTypeList = CitationListOutputs.LocationNoteTypeList;
inline auto& WitnessList = CitationListOutputs.WitnessList;
inline auto& OwnerNumberText = CitationListOutputs.OwnerNumberText;

// ---- Builders ------------------------------------------------------------------------

// Citations of CitationOwnerKind and OwnerNumber (made positive) of sub-kind
// " 0"; ListCitationsSubKind takes sub-kind " 1" when CitationVariant is 1.
void ListCitations();
void ListCitationsSubKind();
// Citations of the child OwnerNumber's link to its first (" 0") or, when
// CitationVariant is 1, its second parent family (" 2").
void ListChildCitations();
// Citations of the text file or note link OwnerNumber.
void ListNoteCitations();
// Citations of the alternate name OwnerNumber.
void ListNameCitations();
// Note links of NoteOwnerKind and OwnerNumber (made positive), without those
// that are never printed.
void ListEventNotes();
// Note links of the alternate name OwnerNumber (not made positive).
void ListNameNotes();
// Note links of the location NoteLocationNumber into the location lists.
void ListLocationNotes();
// Witnesses of WitnessOwnerKind and OwnerNumber (made positive).
void ListEventWitnesses();

// ---- Inserters -----------------------------------------------------------------------

// SourceRec as filled by the caller, stored under NextSourceNumber.
bool InsertSource();
// SourPtRec as filled by the caller (cited kind, number, sub-kind, sequence
// and content), stored under NextCitationNumber; while its key is taken the
// sequence is raised. Both report a failure and return whether the record was stored.
bool InsertSourcePoint();

} // namespace kw
