#include "common/ctrl_keys.h"

#include "common/error_trap.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";
constexpr std::size_t RecordLength = 81;
constexpr int64_t TextWidth = 78;
constexpr int16_t RecordCount = 38;
constexpr int16_t FirstDigitRecord = 27;
constexpr int16_t LastKeyRecord = 36;

std::string CtrlKeyRecordText(const std::string& text) { return Fixed(text + "<", TextWidth) + "*\r\n"; }

// The macro of a record: its text before the first end mark, none when the
// mark is missing or first.
std::string MacroText(const std::string& record)
{
    const std::string field = Left(record, TextWidth);
    const int64_t mark = InStr(field, "<");
    return mark >= 2 ? Left(field, mark - 1) : std::string();
}

// The file with its 38 records. The complete records of a short file are
// kept; from the first incomplete one on the records are empty.
FileImage PreparedCtrlKeysFile()
{
    FileImage image(CtrlKeysFilePath());
    if (image.size() >= RecordLength * RecordCount)
        return image;
    const auto complete = static_cast<int16_t>(image.size() / RecordLength);
    for (int16_t record = static_cast<int16_t>(complete + 1); record <= RecordCount; ++record)
        image.put(RecordLength, record, CtrlKeyRecordText(""));
    image.save();
    return image;
}

char KeyCharacter(int16_t record)
{
    return record < FirstDigitRecord ? static_cast<char>('A' + record - 1)
                                     : static_cast<char>('0' + record - FirstDigitRecord);
}

} // namespace

std::filesystem::path CtrlKeysFilePath()
{
    const bool workFolder = ReadOnlyState == 1 || ReadOnlyState == 2;
    return FindFile(workFolder ? WorkPath : ProgramPath, "CTRLKEYS.DTA");
}

int16_t CtrlKeyRecordNumber(int keyCode)
{
    if (keyCode >= 'A' && keyCode <= 'Z')
        return static_cast<int16_t>(keyCode - 64);
    if (keyCode >= '0' && keyCode <= '9')
        return static_cast<int16_t>(keyCode - 21);
    return 0;
}

void GetCtrlKeyText()
{
    ProcTrace trace("-GetCtrlKeyText", ALLNEEDW);
    ReturnText.clear();
    const FileImage image = PreparedCtrlKeysFile();
    const int16_t record = CtrlKeyRecordNumber(MacroKeyCode);
    MacroKeyCode = 0;
    ReturnText = MacroText(image.record(RecordLength, record == 0 ? 1 : record));
}

void StoreCtrlKeyText(int16_t record, const std::string& text)
{
    FileImage image = PreparedCtrlKeysFile();
    image.put(RecordLength, record, CtrlKeyRecordText(Left(text, CtrlKeyTextLimit)));
    image.save();
}

std::vector<std::string> CtrlKeyListing()
{
    const FileImage image = PreparedCtrlKeysFile();
    std::vector<std::string> lines;
    for (int16_t record = 1; record <= LastKeyRecord; ++record) {
        const std::string text = MacroText(image.record(RecordLength, record));
        if (!text.empty())
            lines.push_back(std::string(1, KeyCharacter(record)) + "   " + text);
    }
    return lines;
}

} // namespace kw
