#include "gedcom/gedcom_todo.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "gedcom/gedcom_dates.h"
#include "gedcom/gedcom_passed_over.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/locations.h"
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

// Reads the lines of one item, whose tags stand at `level`, into OtherRec.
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
        OtherRec.OwnerKind() = std::string(1, OwnerPerson);
        OtherRec.OwnerNumber().setRight(std::to_string(owner));
        OtherRec.RecordType() = std::string(1, OtherToDo);
        for (++pos_; pos_ < lines_.size() && TakeLine(lines_[pos_].text); ++pos_) {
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
            OtherRec.Text() = LTrim(Mid(line, 8, DescriptionWidth));
        } else if (Is(line, "DATE")) {
            // A range keeps its first date only.
            OtherRec.Date() = ConvertedItemDate(line).date;
        } else if (Is(line, "_CDATE")) {
            // The completion date is kept as written.
            OtherRec.SecondDate() = Mid(line, 10, CompletionDateWidth);
        } else if (Is(line, "_LOCL")) {
            place_ = Mid(line, 9, PlaceWidth);
        } else if (Is(line, "STAT")) {
            SetCode(OtherRec.Status(), UCase(Trim(Mid(line, 8, StatusWidth))), StatusCodes);
        } else if (Is(line, "TYPE")) {
            SetCode(OtherRec.TypeCode(), Trim(Mid(line, 8, CodeWidth)), TypeCodes);
        } else if (Is(line, "PRTY")) {
            SetCode(OtherRec.Priority(), Trim(Mid(line, 8, CodeWidth)), PriorityCodes);
        } else if (InItem(line)) {
            // Lines of the item no reader takes, such as its repository and note.
            PassOverPersonLine(run_, line);
        } else {
            return false;
        }
        return true;
    }

    void Store(int& sequence)
    {
        const std::string place = RTrim(place_);
        if (!place.empty()) {
            ReturnText = place;
            const OtherRecord item = OtherRec;
            FindOrAddLoc();
            const std::string location = EventRec.LocationNumber().str();
            OtherRec = item;
            OtherRec.SecondText() = location;
        }
        OtherRec.Sequence().setRight(std::to_string(sequence));
        // A sequence already taken in the database is passed by the insert.
        if (InsertOther())
            sequence = FieldNumber(OtherRec.Sequence().view()) + 1;
    }

    GedcomImportRun& run_;
    GedcomRecordLines lines_;
    std::size_t pos_;
    char level_;
    std::string place_;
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
