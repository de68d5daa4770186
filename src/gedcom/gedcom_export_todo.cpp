#include "gedcom/gedcom_export_run.h"

#include "gedcom/gedcom_export_reading.h"
#include "platform/runtime.h"
#include "record/other_records.h"

namespace kw {

namespace {

int CodeOf(ConstFieldRef field) { return FieldNumber(field.view()); }

std::string StatusWord(int code)
{
    switch (code) {
    case 1: return "Plan";
    case 2: return "Started";
    case 3: return "Progress";
    case 9: return "Completed";
    default: return "";
    }
}

std::string TypeValue(int code)
{
    switch (code) {
    case 1: return "0";
    case 2: return "1";
    case 9: return "2";
    default: return "";
    }
}

std::string PriorityValue(int code)
{
    switch (code) {
    case 1: return "1";
    case 2: return "5";
    case 3: return "8";
    default: return "";
    }
}

} // namespace

// The to-do items of a person, each under "1 _TODO".
void GedcomExport::writePersonToDoItems(int32_t owner, int level)
{
    for (const OtherRecord& item : ownItems(OwnerPerson, owner, OtherToDo)) {
        out_.line(std::to_string(level - 1) + " _TODO");
        WriteToDoItem(item, level);
    }
}

void GedcomExport::WriteToDoItem(const OtherRecord& item, int k)
{
    const std::string level = std::to_string(k) + " ";
    if (!RTrim(item.Text().view()).empty())
        out_.line(level + "DESC " + RTrim(oneLine(item.Text().view())));
    const std::string second = item.SecondText().str();
    const std::string location = second.substr(0, 7);
    if (!Trim(location).empty()) {
        const auto loc = ReadLocationCopy(location);
        if (loc && !loc->PlaceName().isBlank())
            out_.line(level + "_LOCL " + RTrim(oneLine(loc->PlaceName().view())));
    }
    if (!item.Date().isBlank())
        out_.line(level + "DATE " + date(item.Date().view()));
    if (!item.SecondDate().isBlank())
        out_.line(level + "_CDATE " + date(item.SecondDate().view()));
    for (const auto& [head, word] : {std::pair{"STAT ", StatusWord(CodeOf(item.Status()))},
                                     std::pair{"TYPE ", TypeValue(CodeOf(item.TypeCode()))},
                                     std::pair{"PRTY ", PriorityValue(CodeOf(item.Priority()))}})
        if (!word.empty())
            out_.line(level + head + word);
    const int32_t repository = FieldNumber(Mid(second, 8, 7));
    if (MarkRepository(repository))
        out_.line(level + "REPO @R" + std::to_string(repository) + "@");
    writeLongText(level + "NOTE ", ReadNoteText(FieldNumber(item.NoteNumber().view())), k + 1);
}

} // namespace kw
