#pragma once
// Other records (KWOTHER.DT6): the small items that belong to something else
// (facts, witnesses, alternate names, text files and note links, pictures,
// media, to-do items), told apart by owner kind and record type in key 1.
// Here: the spare buffer, the rewrite of the current record, the store of a
// new one, the owner walk, and the builders that gather one person's or one
// family's names, text files, pictures and media into the shared lists.
//
// The builders take no arguments: they read PersonNumber or MarriageNumber,
// clear their lists, fill them in key order and leave OtherKey, OtherRec and
// the file's position where their walk stopped. Entries after the last item
// are empty or 0; every list is overwritten by the next call of its builder.

#include "record/access_state.h"
#include "record/record_layouts.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kw {

// ---- Record types, owner kinds and print-where codes ----------------------------

// Record types (the character in front of the sequence in key 1).
constexpr char OtherFactOrLink = '0'; // facts, witnesses and note links (the owner kind tells which)
constexpr char OtherAltName = '1';
constexpr char OtherTextFile = '2';
constexpr char OtherPicture = '4';
constexpr char OtherCitationPicture = '5';
constexpr char OtherMedia = '7';
constexpr char OtherToDo = '8';

// Owner kinds. Persons and families own items of every record type; the
// other kinds own witnesses and note links (record type "0").
constexpr char OwnerPerson = '0';
constexpr char OwnerFamily = '1';
constexpr char OwnerNameNote = '8';
constexpr char OwnerLocationNote = '9';

// The print-where code of an item that no report prints.
constexpr int16_t NeverPrint = 200;
// The print-where code of the picture shown first for its person or family.
constexpr int16_t PrimaryPicture = 2;

// The decimal number of a field: leading blanks skipped, the digits that
// follow read; 0 for a field without digits.
int32_t FieldNumber(std::string_view field);

// ---- Buffers -----------------------------------------------------------------------

// A third buffer of the other-record layout, for SaveOtherBuffer and RestoreOtherBuffer.
inline OtherRecord SpareOtherRec;

// OtherRec into SpareOtherRec and back, every field but the end mark, so a
// caller can keep the record it is building while it reads other items.
void SaveOtherBuffer();
void RestoreOtherBuffer();

// Rewrites the current other record from OtherRec with the lengths, key
// buffer and KeyNumber as the last call on the file left them (the record
// must have been read through PosOther just before). Status only: 5 when the
// changed owner key is taken.
void UpdateOther();

// Stores the file's record buffer of the main set as a new record under the
// number `nextNumber`, written right-aligned into `numberField`; the number is
// advanced before the insert and not given back when it fails. With a
// sequence field, the next sequences are tried while a key is taken (status
// 5), up to 999. Nothing is stored while the file's next number is unknown.
// A failure is reported; true when the record was stored.
bool InsertNumberedRecord(DbFile file, int32_t& nextNumber, FieldRef numberField,
                          std::optional<FieldRef> sequence = std::nullopt);

// Stores OtherRec (owner kind, owner number, record type, sequence and content
// filled by the caller) as a new other record under the number nOTHERmax,
// which is advanced first. While the owner key is taken (status 5) the next
// sequences are tried, up to 999. Nothing is stored while the next number is
// unknown. A failure is reported; true when the record was stored.
bool InsertOther();

// ---- Owner walk ----------------------------------------------------------------------

// The key-1 text that starts an owner's items of one record type: owner kind,
// owner number right-aligned in 8 characters, record type, three blanks.
std::string OtherOwnerKey(char ownerKind, int32_t ownerNumber, char recordType);

// Reads the items of one owner and record type in key-1 order into OtherRec
// and hands each to `visit`, which returns false to end the walk. The walk
// also ends at a failed read or at the first record of another owner or type.
void WalkOtherItems(char ownerKind, int32_t ownerNumber, char recordType, const std::function<bool()>& visit);

// ---- Lists ---------------------------------------------------------------------------

constexpr int MaxAltNames = 100;
constexpr int MaxTextFiles = 100;
constexpr int MaxPictures = 999;

// The lists of a person's alternate names, text files and pictures, in one struct so
// that they go back to their start values in one assignment.
struct OtherListState {
    // ListAltNames: names (without trailing blanks), print-where codes, name
    // types and record numbers of the alternate names of PersonNumber, 1 to 100.
    // The number list is larger because the edit screen's names grid uses it too.
    std::array<std::string, MaxAltNames + 1> AltNameList;
    std::array<int16_t, MaxAltNames + 1> AltNameWhereList{};
    std::array<int16_t, MaxAltNames + 1> AltNameTypeList{};
    std::array<int32_t, 1000> AltNameNumberList{};

    // ListPersonTextFiles and ListFamilyTextFiles, 1 to 100.
    std::array<std::string, MaxTextFiles + 1> TextFileList;
    std::array<int16_t, MaxTextFiles + 1> TextFileWhereList{};
    std::array<int32_t, MaxTextFiles + 1> TextFileNumberList{};
    std::array<std::string, MaxTextFiles + 1> FamilyTextFileList;
    std::array<int16_t, MaxTextFiles + 1> FamilyTextFileWhereList{};
    std::array<int32_t, MaxTextFiles + 1> FamilyTextFileNumberList{};

    // Pictures or media of the person (whichever builder ran last) and of the family, 1 to 999.
    std::array<std::string, MaxPictures + 1> PictureFileList;
    std::array<int16_t, MaxPictures + 1> PictureWhereList{};
    std::array<int32_t, MaxPictures + 1> PictureNumberList{};
    std::array<std::string, MaxPictures + 1> FamilyPictureFileList;
    std::array<int16_t, MaxPictures + 1> FamilyPictureWhereList{};
    std::array<int32_t, MaxPictures + 1> FamilyPictureNumberList{};

    // The alternate name PickAltName or PickCurrentName chose, or empty.
    std::string PickedName;
};

inline OtherListState OtherLists;

// The historic names.
inline auto& AltNameList = OtherLists.AltNameList;
inline auto& AltNameWhereList = OtherLists.AltNameWhereList;
inline auto& AltNameTypeList = OtherLists.AltNameTypeList;
inline auto& AltNameNumberList = OtherLists.AltNameNumberList;
inline auto& TextFileList = OtherLists.TextFileList;
inline auto& TextFileWhereList = OtherLists.TextFileWhereList;
inline auto& TextFileNumberList = OtherLists.TextFileNumberList;
inline auto& FamilyTextFileList = OtherLists.FamilyTextFileList;
inline auto& FamilyTextFileWhereList = OtherLists.FamilyTextFileWhereList;
inline auto& FamilyTextFileNumberList = OtherLists.FamilyTextFileNumberList;
inline auto& PictureFileList = OtherLists.PictureFileList;
inline auto& PictureWhereList = OtherLists.PictureWhereList;
inline auto& PictureNumberList = OtherLists.PictureNumberList;
inline auto& FamilyPictureFileList = OtherLists.FamilyPictureFileList;
inline auto& FamilyPictureWhereList = OtherLists.FamilyPictureWhereList;
inline auto& FamilyPictureNumberList = OtherLists.FamilyPictureNumberList;
inline auto& PickedName = OtherLists.PickedName;

// The first 100 alternate names of PersonNumber in key order, every
// print-where code included; later names are left out without a message.
void ListAltNames();
// The name of PersonNumber to show as the current one: a name with
// print-where code 5 at once; otherwise, passing over code 200, the first
// name of type 60, 30, 1 or 15 in that order of preference (PickCurrentName:
// 60 or 30 only).
void PickAltName();
void PickCurrentName();
// Text files of PersonNumber / MarriageNumber; a 101st is not listed and ends
// the walk with a message. An internal text is listed as "(internal textfile)"
// followed by its number as stored (8 characters).
void ListPersonTextFiles();
void ListFamilyTextFiles();
// Pictures or media files of PersonNumber / MarriageNumber; a 1000th is not
// listed and ends the walk with a message.
void ListPersonPictures();
void ListPersonMedia();
void ListFamilyPictures();
void ListFamilyMedia();

} // namespace kw
