#pragma once
// The one-operation procedures of the database files: each makes exactly one
// record-manager call on one file and leaves its status in BtrStatus. The
// caller puts a number into xcode, a key text into KeyText, EventKey,
// OtherKey or CitationKey, or the key itself into the file's key buffer,
// calls the procedure and tests BtrStatus. After a successful read the record
// is in the file's record buffer and is the file's current record, from which
// the Next procedures walk on in key order and on which the deletes act.
//
// Unless noted, a procedure shows nothing and leaves the test to the caller.
// The Z procedures do the same on the second set.

namespace kw {

// ---- Marriages ---------------------------------------------------------------------

// By number in xcode (also into ncode and MarriageNumber). A failure is reported
// (not "not found" under QuietNotFound); without QuietNotFound MarrRec is then blanked.
void ReadMarr();
// By husband (or wife) and sequence, preset in KeyBufMarr.
void ReadMarrHusband();
void ReadMarrWife();
// Deletes the current marriage; every failure is reported.
void DeleteMarr();

// ---- Locations ---------------------------------------------------------------------

// By the key text in KeyText. A failure is reported (not "not found" under
// QuietNotFound) and LocRec is blanked after every failure.
void ReadLoc();

// ---- Sources -----------------------------------------------------------------------

// By number in xcode (ReadSource) or by the key text in KeyText
// (ReadSourceByKey); failures as ReadMarr, with ClearSource.
void ReadSource();
void ReadSourceByKey();
// By abbreviation in OtherKey.
void ReadSourceByTitle();
// First source at or after the abbreviation preset in KeyBufSource.
void ReadSourcePlus();
// Next in abbreviation order (ReadSourceNext) or in number order
// (ReadSourceNextNumber), with the data length as left.
void ReadSourceNext();
void ReadSourceNextNumber();

// ---- Addresses and repositories ------------------------------------------------------

// By owner key (ReadMail) or record number (ReadMailRecord) preset in KeyBufMail.
void ReadMail();
void ReadMailRecord();
void DeleteMail();

// ---- Other records -------------------------------------------------------------------

// By record number in OtherKey (ReadOther) or owner key (ReadOtherByOwner);
// ReadOtherPlus starts an owner's walk, ReadOtherNext continues it in key 1.
void ReadOther();
void ReadOtherByOwner();
void ReadOtherPlus();
void ReadOtherNext();
// Deletes the current other record.
void DeleteOther();

// ---- Events --------------------------------------------------------------------------

void ReadEvent();
void ReadEventByOwner();
void ReadEventPlus();
void ReadEventNext();
void DeleteEvent();

// ---- Citations -----------------------------------------------------------------------

void ReadSourcePointNumber();
void ReadSourcePointByOwner();
void ReadSourcePointPlus();
void ReadSourcePointNext();
// Walks in citation-number order; ReadSourcePointFirst starts at the lowest number.
void ReadSourcePointNextNumber();
void ReadSourcePointFirst();
// Deletes the current citation with the key number and lengths as they stand.
void DeleteSourcePoint();

// ---- The second database -------------------------------------------------------------

void ZReadMarrHusband();
void ZReadMarrWife();
void ZReadOther();
void ZReadOtherPlus();
void ZReadOtherNext();
void ZReadEventPlus();
void ZReadEventNext();

// ---- Record counts -------------------------------------------------------------------

// The file's record count into xcode; a failed count shows its message and
// still takes the count from the statistics buffer. The data length is the
// record length afterwards (67, the fixed part, for the note file).
void CountPersons();
void CountMarriages();
void CountLocations();
void CountSources();
void CountMail();
void CountOthers();
void CountEvents();
void CountSourcePoints();
void CountMessages();

} // namespace kw
