#pragma once
// The record access state: for each database file one record buffer, one
// position block, one key buffer of 128 characters, one data length and one
// key length, in a main set for the open database and a second set (the first
// eight files) for a second database; and the globals through which callers
// and the one-operation procedures exchange numbers, key texts and status.
//
// The per-file state of a set lives in one struct with the historic names as
// members; the historic globals (PersonRec, PosPerson, ZPersonRec, ...) are
// references into MainSet and SecondSet. FileAccess is a view of one file's
// state, so that one call frame serves every file of both sets.

#include "platform/btrieve.h"
#include "record/record_layouts.h"

#include <cstdint>
#include <string>

namespace kw {

// The nine database files, in the order in which they are created, opened and closed.
enum class DbFile : int { Person, Marriage, Location, Source, Mail, Other, Event, Citation, Note };
constexpr int DbFileCount = 9;
constexpr DbFile AllDbFiles[DbFileCount] = {DbFile::Person, DbFile::Marriage, DbFile::Location,
                                             DbFile::Source, DbFile::Mail,     DbFile::Other,
                                             DbFile::Event,  DbFile::Citation, DbFile::Note};
// The second set has no note file.
constexpr int SecondSetFileCount = 8;

// One file's access state, by reference.
struct FileAccess {
    DbFile file;
    char* record;         // byte image of the record buffer
    int16_t recordLength; // size of the record buffer
    PositionBlock& position;
    std::string& keyBuffer;
    int16_t& dataLength;
    int16_t& keyLength;
};

// The files of the second set, with their record layout, buffer name and the
// suffix of their position block, key buffer and lengths.
#define KW_SECOND_SET_FILES(X)                                                         \
    X(Person, PersonRecord, PersonRec, Person)                                         \
    X(Marriage, MarriageRecord, MarrRec, Marr)                                         \
    X(Location, LocationRecord, LocRec, Locate)                                        \
    X(Source, SourceRecord, SourceRec, Source)                                         \
    X(Mail, MailRecord, MailRec, Mail)                                                 \
    X(Other, OtherRecord, OtherRec, Other)                                             \
    X(Event, EventRecord, EventRec, Event)                                             \
    X(Citation, SourcePointerRecord, SourPtRec, SourPt)
#define KW_NOTE_FILE(X) X(Note, MessageRecord, MessRec, Messg)

#define KW_FILE_STATE_MEMBERS(file, Layout, buffer, suffix)                            \
    Layout buffer;                                                                     \
    PositionBlock Pos##suffix = BlankPositionBlock();                                  \
    std::string KeyBuf##suffix = std::string(KeyBufferSize, ' ');                      \
    int16_t Len##suffix = 0;                                                           \
    int16_t KeyLen##suffix = KeyBufferSize;

// Access state of the first eight files: the second set, and the main set's base.
struct RecordAccessSet {
    KW_SECOND_SET_FILES(KW_FILE_STATE_MEMBERS)

    // The view of one of the eight files; the note file is not among them.
    FileAccess access(DbFile file);
};

// The main set: the eight files and the note file.
struct MainAccessSet : RecordAccessSet {
    KW_NOTE_FILE(KW_FILE_STATE_MEMBERS)

    FileAccess access(DbFile file);
};

#undef KW_FILE_STATE_MEMBERS

inline MainAccessSet MainSet;
inline RecordAccessSet SecondSet;

// The historic globals of both sets.
#define KW_MAIN_SET_NAMES(file, Layout, buffer, suffix)                                \
    inline Layout& buffer = MainSet.buffer;                                            \
    inline PositionBlock& Pos##suffix = MainSet.Pos##suffix;                           \
    inline std::string& KeyBuf##suffix = MainSet.KeyBuf##suffix;                       \
    inline int16_t& Len##suffix = MainSet.Len##suffix;                                 \
    inline int16_t& KeyLen##suffix = MainSet.KeyLen##suffix;
#define KW_SECOND_SET_NAMES(file, Layout, buffer, suffix)                              \
    inline Layout& Z##buffer = SecondSet.buffer;                                       \
    inline PositionBlock& ZPos##suffix = SecondSet.Pos##suffix;                        \
    inline std::string& ZKeyBuf##suffix = SecondSet.KeyBuf##suffix;                    \
    inline int16_t& ZLen##suffix = SecondSet.Len##suffix;                              \
    inline int16_t& ZKeyLen##suffix = SecondSet.KeyLen##suffix;

KW_SECOND_SET_FILES(KW_MAIN_SET_NAMES)
KW_NOTE_FILE(KW_MAIN_SET_NAMES)
KW_SECOND_SET_FILES(KW_SECOND_SET_NAMES)

#undef KW_MAIN_SET_NAMES
#undef KW_SECOND_SET_NAMES

// ---- Shared globals (one each; both sets share them) ----------------------------

// The globals of the calls, in one struct so that they go back to their start values in
// one assignment.
struct RecordCallState {
    // Status of the last record-manager call: 0 success, 4 key value not found,
    // 5 duplicate key value, 9 end of file; anything else is a failure.
    int16_t BtrStatus = 0;
    // Key number of the next call; the open mode for an open.
    int16_t KeyNumber = 0;
    // Key text of a record number (7 or 8 characters; 4 for version-5 keys).
    std::string KeyText;
    // Numeric side of the key-text conversions.
    int32_t ncode = 0;
    // Number of the record to read or write next; the counts return a record count in it.
    int32_t xcode = 0;
    // 1 while a missing record asked for by number is expected: the reporting readers stay quiet on "not found".
    int16_t QuietNotFound = 0;
    // File code of a failure report (1 person, 3 marriage, ... 10 note).
    int16_t ErrorFile = 0;
    // Key texts of the event, other-record, citation and note files, composed by callers.
    std::string EventKey;
    std::string OtherKey;
    std::string CitationKey;
    std::string MessageKey;
    // Four characters of code 0.
    std::string NullCode = std::string(4, '\0');
    // The family whose events the event readers read; ReadMarr sets it.
    int32_t MarriageNumber = 0;
};

inline RecordCallState RecordCalls;

// The historic names.
inline auto& BtrStatus = RecordCalls.BtrStatus;
inline auto& KeyNumber = RecordCalls.KeyNumber;
inline auto& KeyText = RecordCalls.KeyText;
inline auto& ncode = RecordCalls.ncode;
inline auto& xcode = RecordCalls.xcode;
inline auto& QuietNotFound = RecordCalls.QuietNotFound;
inline auto& ErrorFile = RecordCalls.ErrorFile;
inline auto& EventKey = RecordCalls.EventKey;
inline auto& OtherKey = RecordCalls.OtherKey;
inline auto& CitationKey = RecordCalls.CitationKey;
inline auto& MessageKey = RecordCalls.MessageKey;
inline auto& NullCode = RecordCalls.NullCode;
inline auto& MarriageNumber = RecordCalls.MarriageNumber;

} // namespace kw
