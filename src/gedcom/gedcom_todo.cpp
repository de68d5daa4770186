#include "gedcom/gedcom_todo.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "gedcom/gedcom_dates.h"
#include "gedcom/gedcom_notes.h"
#include "gedcom/gedcom_passed_over.h"
#include "gedcom/gedcom_sources.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/locations.h"
#include "record/notes.h"
#include "record/other_records.h"
#include "record/record_clear.h"

#include <algorithm>
#include <map>

namespace kw {

namespace {

constexpr const char* GEDCOM = "GEDCOM";
constexpr int64_t DescriptionWidth = 120;
constexpr int64_t PlaceWidth = 120;
constexpr int64_t StatusWidth = 30;
constexpr int64_t CodeWidth = 5;
constexpr int64_t CompletionDateWidth = 20;
// The second text holds the place's location number, then the repository's number.
constexpr int64_t LocationWidth = 7;
constexpr int64_t RepositoryIdWidth = 15;
// The note of an item belongs to the item's owner, a person or nobody.
constexpr char ToDoNoteKind = '0';
// The owner number of a general item.
constexpr int32_t GeneralOwner = 0;

// GEDCOM values and the codes the to-do items store.
struct CodeOf {
    const char* value;
    const char* code;
};
constexpr CodeOf StatusCodes[] = {
    {"PLAN", "1"}, {"STARTED", "2"}, {"OPEN", "2"}, {"PROGRESS", "3"}, {"COMPLETED", "9"},
};
constexpr CodeOf TypeCodes[] = {{"0", "1"}, {"1", "2"}, {"2", "9"}};
constexpr CodeOf PriorityCodes[] = {{"1", "1"}, {"5", "2"}, {"8", "3"}};

// A value outside the table leaves the field as it was.
template <std::size_t N>
void SetCode(FieldRef field, const std::string& value, const CodeOf (&table)[N])
{
    for (const CodeOf& entry : table) {
        if (value == entry.value) {
            field = entry.code;
            return;
        }
    }
}

// The next sequence of each owner's to-do items in this run.
std::map<int32_t, int>& NextSequences()
{
    static std::map<int32_t, int> sequences;
    return sequences;
}

// The owner's next sequence: on first use one past the highest the database holds.
int& NextSequenceOf(int32_t owner)
{
    auto [it, added] = NextSequences().try_emplace(owner, 1);
    if (added) {
        WalkOtherItems(OwnerPerson, owner, OtherToDo, [&] {
            it->second = std::max(it->second, FieldNumber(OtherRec.Sequence().view()) + 1);
            return true;
        });
    }
    return it->second;
}

// Reads the lines of one item, whose tags stand at `level`, and stores it.
// The item is assembled apart from OtherRec, which the readers of its place,
// repository and note use for records of their own.
class ToDoReader {
public:
    ToDoReader(GedcomImportRun& run, GedcomRecordLines record, std::size_t head, char level)
        : run_(run), lines_(record), pos_(head), level_(level)
    {
    }

    // Returns the index of the line that ended the item.
    std::size_t Read(int32_t owner)
    {
        int& sequence = NextSequenceOf(owner);
        ClearOther();
        item_ = OtherRec;
        item_.OwnerKind() = std::string(1, OwnerPerson);
        item_.OwnerNumber().setRight(std::to_string(owner));
        item_.RecordType() = std::string(1, OtherToDo);
        ++pos_;
        while (pos_ < lines_.size()) {
            const std::string& line = lines_[pos_].text;
            if (Is(line, "NOTE")) {
                ReadNote(owner);
                continue;
            }
            if (!TakeLine(line))
                break;
            ++pos_;
        }
        Store(sequence);
        return pos_;
    }

private:
    bool Is(std::string_view line, std::string_view tag) const
    {
        return line.size() >= tag.size() + 2 && line[0] == level_ && line[1] == ' ' &&
               line.substr(2, tag.size()) == tag;
    }

    // A line of the item's level or one or two below it.
    bool InItem(std::string_view line) const
    {
        return !line.empty() && line[0] >= level_ && line[0] <= level_ + 2;
    }

    // False for a line that ends the item.
    bool TakeLine(const std::string& line)
    {
        if (Is(line, "DESC")) {
            item_.Text() = LTrim(Mid(line, 8, DescriptionWidth));
        } else if (Is(line, "DATE")) {
            // The item has room for one date: of a range, the part converted last.
            DateRangeKind = " ";
            ConvertGedcomDate(line);
            item_.Date() = ReturnText;
        } else if (Is(line, "_CDATE")) {
            // The completion date is kept as written.
            item_.SecondDate() = Mid(line, 10, CompletionDateWidth);
        } else if (Is(line, "_LOCL")) {
            place_ = Mid(line, 9, PlaceWidth);
        } else if (Is(line, "STAT")) {
            SetCode(item_.Status(), UCase(Trim(Mid(line, 8, StatusWidth))), StatusCodes);
        } else if (Is(line, "REPO @")) {
            repository_ = RepositoryOf(line);
        } else if (Is(line, "TYPE")) {
            SetCode(item_.TypeCode(), Trim(Mid(line, 8, CodeWidth)), TypeCodes);
        } else if (Is(line, "PRTY")) {
            SetCode(item_.Priority(), Trim(Mid(line, 8, CodeWidth)), PriorityCodes);
        } else if (InItem(line)) {
            PassOverPersonLine(run_, line);
        } else {
            return false;
        }
        return true;
    }

    // The repository number (7 characters) of a "REPO @id@" line; empty when
    // the line names no id or the file has no such repository.
    std::string RepositoryOf(const std::string& line)
    {
        const int64_t first = InStr(line, "@");
        const int64_t second = first > 0 ? InStr(line, "@", first + 1) : 0;
        if (second <= first + 1)
            return {};
        return FindCitedRepository(run_, Mid(line, first + 1, std::min<int64_t>(second - first - 1, RepositoryIdWidth)));
    }

    // The item's note is a note record of the item's owner that only the item
    // points to: it has no note link of its own.
    void ReadNote(int32_t owner)
    {
        GedcomLineCursor cursor{lines_, pos_};
        const std::string text = ReadNoteText(run_, cursor, level_ - '0');
        pos_ = cursor.pos;
        if (Trim(text).empty())
            return;
        ReturnText = text;
        MessageOwner = owner;
        MessageKind = static_cast<int16_t>(ToDoNoteKind - '0');
        AddMessage();
        item_.NoteNumber().setRight(Trim(MessageHeader.RecordNumber().view()));
    }

    void Store(int& sequence)
    {
        std::string location;
        if (const std::string place = RTrim(place_); !place.empty()) {
            ReturnText = place;
            FindOrAddLoc();
            location = EventRec.LocationNumber().str();
        }
        if (!location.empty() || !repository_.empty())
            item_.SecondText() = Fixed(location, LocationWidth) + repository_;
        OtherRec = item_;
        OtherRec.Sequence().setRight(std::to_string(sequence));
        // A sequence already taken in the database is passed by the insert.
        if (InsertOther())
            sequence = FieldNumber(OtherRec.Sequence().view()) + 1;
    }

    GedcomImportRun& run_;
    GedcomRecordLines lines_;
    std::size_t pos_;
    char level_;
    OtherRecord item_;
    std::string place_;
    std::string repository_;
};

} // namespace

void StartToDoImport(GedcomImportRun&)
{
    NextSequences().clear();
}

std::size_t ImportPersonToDo(GedcomImportRun& run, GedcomRecordLines record, std::size_t head)
{
    ProcTrace trace("-ImportPersonToDo", GEDCOM);
    return ToDoReader(run, record, head, '2').Read(run.CurrentNumber);
}

void ImportGeneralToDo(GedcomImportRun& run, GedcomRecordLines record)
{
    ProcTrace trace("-ImportGeneralToDo", GEDCOM);
    if (record.empty())
        return;
    // Lines of the item that no reader takes are logged under the number 0.
    run.CurrentNumberText = Fixed(std::to_string(GeneralOwner), 7);
    ToDoReader(run, record, 0, '1').Read(GeneralOwner);
}

} // namespace kw
