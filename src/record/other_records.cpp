#include "record/other_records.h"

#include "common/error_trap.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/access_state.h"
#include "record/btr_reports.h"
#include "record/file_specs.h"
#include "record/next_numbers.h"
#include "record/person_records.h"
#include "record/record_call.h"
#include "record/record_ops.h"

#include <limits>
#include <utility>
#include <vector>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";

constexpr const char* InternalTextFile = "(internal textfile)";
constexpr int16_t PrintWhenAskedFor1 = 5;
constexpr int32_t HighestSequence = 999;

// Every field but the end mark, which is the last character of the record.
static_assert(OtherRecord::Fields[std::size(OtherRecord::Fields) - 1].offset == OtherRecord::Size - 1);
constexpr std::size_t OtherFieldsBeforeEndMark = OtherRecord::Size - 1;

int16_t PrintWhereOf(const OtherRecord& record)
{
    return static_cast<int16_t>(FieldNumber(record.PrintWhere().view()));
}

bool BelongsToWalk(char ownerKind, int32_t ownerNumber, char recordType)
{
    return BtrStatus == B_OK && OtherRec.OwnerKind().view()[0] == ownerKind &&
           OtherRec.RecordType().view()[0] == recordType && FieldNumber(OtherRec.OwnerNumber().view()) == ownerNumber;
}

// Fills entries 1, 2, ... through `fill` with the items of one owner and
// record type. With an over-limit message an item beyond the limit brings
// the message and ends the walk; without one the walk ends at the limit.
void ListOwnerItems(char ownerKind, int32_t ownerNumber, char recordType, int limit, const char* overLimitMessage,
                    const std::function<void(int)>& fill)
{
    int count = 0;
    WalkOtherItems(ownerKind, ownerNumber, recordType, [&] {
        if (count == limit) {
            ui().msgBox(overLimitMessage, vbOKOnly);
            return false;
        }
        fill(++count);
        return overLimitMessage != nullptr || count < limit;
    });
}

// The three lists of file names, print-where codes and record numbers that
// the text-file, picture and media builders fill.
template <std::size_t N>
struct FileLists {
    std::array<std::string, N>& files;
    std::array<int16_t, N>& where;
    std::array<int32_t, N>& numbers;

    void clear()
    {
        for (std::size_t i = 1; i < N; ++i) {
            files[i].clear();
            where[i] = 0;
            numbers[i] = 0;
        }
    }
    void fill(int entry, std::string file)
    {
        const auto i = static_cast<std::size_t>(entry);
        where[i] = PrintWhereOf(OtherRec);
        files[i] = std::move(file);
        numbers[i] = FieldNumber(OtherRec.RecordNumber().view());
    }
};

using TextFileLists = FileLists<MaxTextFiles + 1>;
using PictureLists = FileLists<MaxPictures + 1>;

TextFileLists PersonTextFiles() { return {TextFileList, TextFileWhereList, TextFileNumberList}; }
TextFileLists FamilyTextFiles() { return {FamilyTextFileList, FamilyTextFileWhereList, FamilyTextFileNumberList}; }
PictureLists PersonPictures() { return {PictureFileList, PictureWhereList, PictureNumberList}; }
PictureLists FamilyPictures() { return {FamilyPictureFileList, FamilyPictureWhereList, FamilyPictureNumberList}; }

// The file name of a text-file row; an internal text carries its note number.
std::string TextFileName()
{
    std::string name = RTrim(OtherRec.Text().view());
    if (name == InternalTextFile)
        name += OtherRec.NoteNumber().str();
    return name;
}

void ListTextFiles(char ownerKind, int32_t ownerNumber, TextFileLists lists, const std::string& overLimitMessage)
{
    lists.clear();
    ListOwnerItems(ownerKind, ownerNumber, OtherTextFile, MaxTextFiles, overLimitMessage.c_str(),
                   [&](int entry) { lists.fill(entry, TextFileName()); });
}

void ListPictureFiles(char ownerKind, int32_t ownerNumber, char recordType, PictureLists lists,
                      const char* overLimitMessage)
{
    lists.clear();
    ListOwnerItems(ownerKind, ownerNumber, recordType, MaxPictures, overLimitMessage,
                   [&](int entry) { lists.fill(entry, RTrim(OtherRec.Text().view())); });
}

// PickedName := the name of PersonNumber that print-where code 5 marks, else
// the first printable name of the first preferred type that has one.
void PickPreferredName(std::initializer_list<int16_t> preferredTypes)
{
    PickedName.clear();
    std::vector<std::pair<int16_t, std::string>> gathered;
    bool marked = false;
    WalkOtherItems(OwnerPerson, PersonNumber, OtherAltName, [&] {
        const int16_t where = PrintWhereOf(OtherRec);
        if (where == PrintWhenAskedFor1) {
            PickedName = RTrim(OtherRec.Text().view());
            marked = true;
            return false;
        }
        if (where != NeverPrint && gathered.size() < static_cast<std::size_t>(MaxAltNames))
            gathered.emplace_back(static_cast<int16_t>(FieldNumber(OtherRec.TypeCode().view())),
                                  RTrim(OtherRec.Text().view()));
        return true;
    });
    if (marked)
        return;
    for (int16_t type : preferredTypes)
        for (const auto& [nameType, name] : gathered)
            if (nameType == type) {
                PickedName = name;
                return;
            }
}

} // namespace

int32_t FieldNumber(std::string_view field)
{
    std::size_t i = field.find_first_not_of(' ');
    int64_t value = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
        value = value * 10 + (field[i] - '0');
        if (value > std::numeric_limits<int32_t>::max())
            return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(value);
}

// ---- Buffers -----------------------------------------------------------------------

void SaveOtherBuffer()
{
    ProcTrace trace("-SaveOtherBuffer", ALLNEEDW);
    SpareOtherRec.field(0, OtherFieldsBeforeEndMark) = OtherRec.field(0, OtherFieldsBeforeEndMark).view();
}

void RestoreOtherBuffer()
{
    ProcTrace trace("-RestoreOtherBuffer", ALLNEEDW);
    OtherRec.field(0, OtherFieldsBeforeEndMark) = SpareOtherRec.field(0, OtherFieldsBeforeEndMark).view();
}

void UpdateOther()
{
    ProcTrace trace("-UpdateOther", ALLNEEDW);
    CallRecordManager(B_UPDATE, MainSet.access(DbFile::Other));
}

bool InsertNumberedRecord(DbFile file, int32_t& nextNumber, FieldRef numberField, std::optional<FieldRef> sequence)
{
    const DatabaseFile& fileInfo = DatabaseFileOf(file);
    if (!NextNumberKnown(nextNumber, fileInfo.displayName))
        return false;
    numberField.setRight(std::to_string(nextNumber));
    ++nextNumber;
    FileAccess access = MainSet.access(file);
    KeyNumber = 0;
    for (;;) {
        access.dataLength = access.recordLength;
        if (CallRecordManager(B_INSERT, access) == B_OK)
            return true;
        if (BtrStatus != B_DUPLICATE_KEY || !sequence)
            break;
        const int32_t next = FieldNumber(sequence->view()) + 1;
        if (next > HighestSequence)
            break;
        sequence->setRight(std::to_string(next));
    }
    ErrorFile = fileInfo.errorCode;
    BtrErr(BtrStatus);
    return false;
}

bool InsertOther()
{
    ProcTrace trace("-InsertOther", ALLNEEDW);
    return InsertNumberedRecord(DbFile::Other, nOTHERmax, OtherRec.RecordNumber(), OtherRec.Sequence());
}

// ---- Owner walk ----------------------------------------------------------------------

std::string OtherOwnerKey(char ownerKind, int32_t ownerNumber, char recordType)
{
    return std::string(1, ownerKind) + RSet(std::to_string(ownerNumber), 8) + recordType + "   ";
}

void WalkOtherItems(char ownerKind, int32_t ownerNumber, char recordType, const std::function<bool()>& visit)
{
    OtherKey = OtherOwnerKey(ownerKind, ownerNumber, recordType);
    ReadOtherPlus();
    while (BelongsToWalk(ownerKind, ownerNumber, recordType)) {
        if (!visit())
            return;
        ReadOtherNext();
    }
}

// ---- Lists ---------------------------------------------------------------------------

void ListAltNames()
{
    ProcTrace trace("-ListAltNames", ALLNEEDW);
    for (std::size_t i = 1; i <= MaxAltNames; ++i) {
        AltNameList[i].clear();
        AltNameWhereList[i] = 0;
        AltNameTypeList[i] = 0;
        AltNameNumberList[i] = 0;
    }
    ListOwnerItems(OwnerPerson, PersonNumber, OtherAltName, MaxAltNames, nullptr, [](int entry) {
        const auto i = static_cast<std::size_t>(entry);
        AltNameTypeList[i] = static_cast<int16_t>(FieldNumber(OtherRec.TypeCode().view()));
        AltNameWhereList[i] = PrintWhereOf(OtherRec);
        AltNameList[i] = RTrim(OtherRec.Text().view());
        AltNameNumberList[i] = FieldNumber(OtherRec.RecordNumber().view());
    });
}

void PickAltName()
{
    ProcTrace trace("-PickAltName", ALLNEEDW);
    PickPreferredName({60, 30, 1, 15});
}

void PickCurrentName()
{
    ProcTrace trace("-PickCurrentName", ALLNEEDW);
    PickPreferredName({60, 30});
}

void ListPersonTextFiles()
{
    ProcTrace trace("-ListPersonTextFiles", ALLNEEDW);
    ListTextFiles(OwnerPerson, PersonNumber, PersonTextFiles(),
                  "over 100 messages for one person #" + Str(PersonNumber));
}

void ListFamilyTextFiles()
{
    ProcTrace trace("-ListFamilyTextFiles", ALLNEEDW);
    ListTextFiles(OwnerFamily, MarriageNumber, FamilyTextFiles(),
                  "over 100 messages for one marriage  " + Str(MarriageNumber));
}

void ListPersonPictures()
{
    ProcTrace trace("-ListPersonPictures", ALLNEEDW);
    ListPictureFiles(OwnerPerson, PersonNumber, OtherPicture, PersonPictures(), "over 999 pictures for one person");
}

void ListPersonMedia()
{
    ProcTrace trace("-ListPersonMedia", ALLNEEDW);
    ListPictureFiles(OwnerPerson, PersonNumber, OtherMedia, PersonPictures(), "over 999 media files for one person");
}

void ListFamilyPictures()
{
    ProcTrace trace("-ListFamilyPictures", ALLNEEDW);
    ListPictureFiles(OwnerFamily, MarriageNumber, OtherPicture, FamilyPictures(), "over 999 pictures for one marriage");
}

void ListFamilyMedia()
{
    ProcTrace trace("-ListFamilyMedia", ALLNEEDW);
    ListPictureFiles(OwnerFamily, MarriageNumber, OtherMedia, FamilyPictures(), "over 999 media files for one family");
}

} // namespace kw
