// Multimedia objects of a GEDCOM import.

#include "gedcom/gedcom_objects.h"

#include "common/conversions.h"
#include "common/error_trap.h"
#include "gedcom/gedcom_notes.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/next_numbers.h"
#include "record/other_records.h"
#include "record/record_clear.h"

#include <map>
#include <vector>

namespace kw {

namespace {

constexpr const char* GEDCOM = "GEDCOM";
constexpr int64_t FileNameWidth = 120;
constexpr int64_t TitleWidth = 100;
// The file name of a picture written as an event may be longer than that of an object.
constexpr int64_t PictureEventFileWidth = 150;
// GedOptions entries for picture names and media file names, and the value that switches them on.
constexpr std::size_t PictureNamesOption = 1;
constexpr std::size_t MediaNamesOption = 3;
constexpr int16_t OptionOn = 22;
constexpr char NoteOfPicture = '7';
constexpr char NoteOfMedia = '2';

struct GedcomObject {
    std::string file;
    std::string title;
    // Each NOTE line under the object is a note of its own, an empty one written in the line included.
    std::vector<GedcomNote> notes;
    bool primary = false;
};

std::map<std::string, int32_t>& NextSequences()
{
    static std::map<std::string, int32_t> sequences;
    return sequences;
}

// A web address is never a picture of the database, whatever its ending.
bool IsPicture(const std::string& file)
{
    return UCase(Left(file, 4)) != "HTTP" && IsPictureFile(file);
}

// The object's lines below `level`: a FILE, FORM, TITL, NOTE or "_PRIM Y"
// line from one to `depth` levels down is taken, any other deeper line passed over.
GedcomObject ReadObjectLines(GedcomImportRun& run, GedcomLineCursor& cursor, int level, int depth,
                             const GedcomPassOver& passOver)
{
    GedcomObject object;
    const char first = static_cast<char>('0' + level + 1);
    const char last = static_cast<char>('0' + level + depth);
    const auto is = [first, last](std::string_view line, std::string_view tag) {
        return line.size() > 2 && line[0] >= first && line[0] <= last && line[1] == ' ' &&
               line.substr(2).starts_with(tag);
    };
    while (!cursor.atEnd()) {
        const std::string_view line = cursor.text();
        if (line.empty() || line[0] <= static_cast<char>('0' + level) || line[0] > '9')
            break;
        if (is(line, "FILE")) {
            object.file = Trim(Mid(line, 8, FileNameWidth));
        } else if (is(line, "TITL")) {
            object.title = Trim(Mid(line, 8, TitleWidth));
        } else if (is(line, "NOTE")) {
            object.notes.push_back(ReadNote(run, cursor, line[0] - '0'));
            continue;
        } else if (is(line, "_PRIM Y")) {
            object.primary = true;
        } else if (!is(line, "FORM") && !is(line, "TYPE")) {
            passOver(line);
        }
        cursor.next();
    }
    return object;
}

int32_t WriteObject(const GedcomObject& object, char ownerKind, int32_t owner)
{
    ProcTrace trace("-WriteObject", GEDCOM);
    const bool picture = IsPicture(object.file);
    const char recordType = picture ? OtherPicture : OtherMedia;
    int32_t& sequence = NextSequences().try_emplace(OtherOwnerKey(ownerKind, owner, recordType), 1).first->second;
    ClearOther();
    OtherRec.OwnerKind() = std::string(1, ownerKind);
    OtherRec.OwnerNumber().setRight(std::to_string(owner));
    OtherRec.RecordType() = std::string(1, recordType);
    OtherRec.Sequence().setRight(std::to_string(sequence));
    OtherRec.Text() = object.file;
    OtherRec.SecondText() = Left(object.title, TitleWidth);
    if (picture && object.primary)
        OtherRec.PrintWhere().setRight(std::to_string(PrimaryPicture));
    const int32_t number = nOTHERmax;
    if (!InsertOther())
        return 0;
    sequence = FieldNumber(OtherRec.Sequence().view()) + 1;
    for (const GedcomNote& note : object.notes)
        StoreReadNote(note, picture ? NoteOfPicture : NoteOfMedia, number);
    return number;
}

} // namespace

void StartObjectImport()
{
    NextSequences().clear();
}

bool ObjectsWanted()
{
    return PictureNamesWanted() || GedOptions[MediaNamesOption] == OptionOn;
}

bool PictureNamesWanted()
{
    return GedOptions[PictureNamesOption] == OptionOn;
}

int32_t StorePictureOfObjectRecord(GedcomImportRun& run, std::string_view id, const std::string& title,
                                   int32_t owner, char ownerKind)
{
    ProcTrace trace("-StorePictureOfObjectRecord", GEDCOM);
    const auto record = run.ReadIndexedRecord(id);
    if (!record || record->size() < 2 || record->front().tag != "OBJE" || !(*record)[1].startsWith("1 FILE"))
        return 0;
    GedcomObject object;
    object.file = Trim(Mid((*record)[1].text, 8, PictureEventFileWidth));
    object.title = title;
    if (!IsPicture(object.file))
        return 0;
    return WriteObject(object, ownerKind, owner);
}

int32_t ReadObject(GedcomImportRun& run, GedcomLineCursor& cursor, char ownerKind, int32_t owner,
                   const GedcomPassOver& passOver)
{
    ProcTrace trace("-ReadObject", GEDCOM);
    const GedcomLine& head = cursor.lines[cursor.pos];
    const int level = head.level;
    cursor.next();
    GedcomObject object;
    if (const std::string id = head.pointer(); !id.empty()) {
        const auto record = run.ReadIndexedRecord(id);
        if (record && !record->empty() && record->front().tag == "OBJE") {
            GedcomLineCursor recordCursor{*record, 1};
            // The level-0 record's other lines are not this owner's, so they are not logged under it.
            object = ReadObjectLines(run, recordCursor, 0, 2, [](std::string_view) {});
        }
    } else {
        object = ReadObjectLines(run, cursor, level, 1, passOver);
    }
    if (object.file.empty())
        return 0;
    return WriteObject(object, ownerKind, owner);
}

} // namespace kw
