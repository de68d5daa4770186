#include "record/file_specs.h"

#include "platform/runtime.h"

#include <array>

namespace kw {

namespace {

constexpr int16_t KeyFlags(int16_t bits) { return static_cast<int16_t>(KF_EXTENDED | bits); }
constexpr int16_t Unique = KeyFlags(0);
constexpr int16_t Modifiable = KeyFlags(KF_MODIFIABLE);
constexpr int16_t ModifiableDuplicates = KeyFlags(KF_MODIFIABLE | KF_DUPLICATES);
constexpr int16_t NameKey = KeyFlags(KF_ALT_COLLATE | KF_MODIFIABLE | KF_DUPLICATES);
constexpr int16_t UniqueNameKey = KeyFlags(KF_ALT_COLLATE | KF_MODIFIABLE);
constexpr int16_t OptionalNameKey = KeyFlags(KF_ALT_COLLATE | KF_NULL | KF_MODIFIABLE | KF_DUPLICATES);
constexpr int16_t OptionalUniqueKey = KeyFlags(KF_NULL | KF_MODIFIABLE);
constexpr uint8_t Blank = ' ';

// Key 0 of every file is the record number: unique and not modifiable.
constexpr BtrKeySpec RecordNumber7{1, 7, Unique, 0};
constexpr BtrKeySpec RecordNumber8{1, 8, Unique, 0};

constexpr BtrKeySpec PersonKeys[] = {
    RecordNumber7,
    {8, 10, NameKey, 0},            // short name-search key
    {18, 100, NameKey, 0},          // full name
    {118, 30, OptionalNameKey, Blank}, // reference number
    {148, 20, NameKey, 0},          // long name-search key
};
constexpr BtrKeySpec MarriageKeys[] = {
    RecordNumber7,
    {8, 10, OptionalUniqueKey, Blank},  // husband and his sequence
    {18, 10, OptionalUniqueKey, Blank}, // wife and her sequence
};
constexpr BtrKeySpec LocationKeys[] = {RecordNumber7, {8, 100, UniqueNameKey, 0}};
constexpr BtrKeySpec SourceKeys[] = {RecordNumber7, {8, 120, NameKey, 0}};
constexpr BtrKeySpec MailKeys[] = {RecordNumber7, {8, 11, ModifiableDuplicates, 0}};
constexpr BtrKeySpec OtherKeys[] = {RecordNumber8, {9, 13, Modifiable, 0}};
constexpr BtrKeySpec EventKeys[] = {RecordNumber8, {9, 11, Modifiable, 0}};
constexpr BtrKeySpec CitationKeys[] = {RecordNumber8, {9, 14, Modifiable, 0}};
constexpr BtrKeySpec NoteKeys[] = {RecordNumber8, {9, 11, Unique, 0}};

constexpr int16_t Compressed = FF_COMPRESS;
constexpr int16_t VariableNotes = FF_FREE10 | FF_COMPRESS | FF_PREALLOCATE | FF_VARIABLE;

const std::array<DatabaseFile, DbFileCount> DatabaseFiles = {{
    {DbFile::Person, "kwperson.dt6", "KWPERSON.DT6", 1, 975, 1024, Compressed, 0, PersonKeys, true,
     "KWPERSON.DT6  STAT="},
    {DbFile::Marriage, "kwmarr.dt6", "KWMARR.DT6", 3, 787, 2560, Compressed, 0, MarriageKeys, false,
     "KWMARR.DT6  STAT="},
    {DbFile::Location, "kwlocate.dt6", "KWLOCATE.DT6", 4, 403, 1024, Compressed, 0, LocationKeys, true,
     "KWLOCATE.DT6  STAT="},
    {DbFile::Source, "kwsource.dt6", "KWSOURCE.DT6", 5, 901, 2048, Compressed, 0, SourceKeys, true,
     "KWSOURCE.DT6  STAT="},
    {DbFile::Mail, "kwmail.dt6", "KWMAIL.DT6", 6, 878, 1024, Compressed, 0, MailKeys, false,
     "KWMAIL.DT6  STAT="},
    {DbFile::Other, "kwother.dt6", "KWOTHER.DT6", 7, 385, 1024, Compressed, 0, OtherKeys, false,
     "KWOther.DT6  STAT="},
    {DbFile::Event, "kwevent.dt6", "KWEVENT.DT6", 8, 139, 1024, Compressed, 0, EventKeys, false,
     "KWEvent.DT6  STAT="},
    {DbFile::Citation, "KWSOURPT.dt6", "KWSOURPT.DT6", 9, 234, 1024, Compressed, 0, CitationKeys, false,
     "KWSOURPT.DT6  STAT="},
    {DbFile::Note, "KWMESSG.DT6", "KWMESSG.DT6", 10, 67, 4096, VariableNotes, 3, NoteKeys, false,
     "KWMESSG.DT6  STAT="},
}};

constexpr char CollatingName[] = "KINWELL ";

} // namespace

const DatabaseFile& DatabaseFileOf(DbFile file) { return DatabaseFiles[static_cast<std::size_t>(file)]; }

const DatabaseFile* DatabaseFileByErrorCode(int16_t code)
{
    for (const DatabaseFile& f : DatabaseFiles)
        if (f.errorCode == code)
            return &f;
    return nullptr;
}

std::vector<uint8_t> BuildCollatingSequence()
{
    std::vector<uint8_t> block;
    block.reserve(CollatingSequenceSize);
    block.push_back(CollatingSignature);
    block.insert(block.end(), CollatingName, CollatingName + 8);
    for (int n = 0; n < 256; ++n)
        block.push_back(UpperByte(static_cast<unsigned char>(n)));
    // Æ and Ø sort right after Z, before Å, as the Danish and Norwegian alphabets want.
    uint8_t* table = block.data() + CollatingTableOffset;
    table[198] = table[230] = '[';
    table[216] = table[248] = ']';
    return block;
}

BtrFileSpec FileSpecOf(DbFile file)
{
    const DatabaseFile& f = DatabaseFileOf(file);
    BtrFileSpec spec;
    spec.recordLength = f.recordLength;
    spec.pageSize = f.pageSize;
    spec.fileFlags = f.fileFlags;
    spec.preallocatePages = f.preallocatePages;
    spec.keys.assign(f.keys.begin(), f.keys.end());
    if (f.collatingSequence)
        spec.collatingSequence = BuildCollatingSequence();
    return spec;
}

} // namespace kw
