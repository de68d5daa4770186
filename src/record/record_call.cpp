#include "record/record_call.h"

#include "platform/runtime.h"
#include "record/btr_reports.h"
#include "record/file_specs.h"

namespace kw {

void SetKeyBuffer(std::string& keyBuffer, std::string_view key) { keyBuffer = Fixed(key, KeyBufferSize); }

int16_t CallRecordManager(int16_t op, FileAccess file, void* data, int16_t& dataLength)
{
    // A caller may have assigned a shorter key text to the buffer itself.
    file.keyBuffer.resize(KeyBufferSize, ' ');
    file.keyLength = KeyBufferSize;
    BtrStatus = BTRCALL(op, file.position, data, dataLength, file.keyBuffer.data(), file.keyLength, KeyNumber);
    return BtrStatus;
}

int16_t CallRecordManager(int16_t op, FileAccess file)
{
    return CallRecordManager(op, file, file.record, file.dataLength);
}

void PerformOperation(FileAccess file, const RecordOperation& operation)
{
    if (operation.dataLength == DataLength::Record)
        file.dataLength = file.recordLength;
    if (operation.keyNumber)
        KeyNumber = *operation.keyNumber;
    if (operation.keyText)
        SetKeyBuffer(file.keyBuffer, *operation.keyText);
    if (CallRecordManager(operation.op, file) == B_OK)
        return;

    switch (operation.onFailure) {
    case OnFailure::StatusOnly:
        return;
    case OnFailure::ReportUnlessQuiet:
        if (QuietNotFound != 0 && BtrStatus == B_KEY_NOT_FOUND)
            return;
        [[fallthrough]];
    case OnFailure::Report:
        ErrorFile = DatabaseFileOf(file.file).errorCode;
        BtrErr(BtrStatus);
        return;
    }
}

bool SetFileNameKey(std::string& keyBuffer, const std::string& path)
{
    if (path.size() + 1 > static_cast<std::size_t>(KeyBufferSize)) {
        keyBuffer.assign(KeyBufferSize, ' ');
        return false;
    }
    keyBuffer = path;
    keyBuffer += '\0';
    keyBuffer.resize(KeyBufferSize, ' ');
    return true;
}

int16_t CallWithFileName(int16_t op, FileAccess file, const std::string& path, void* data, int16_t& dataLength)
{
    if (!SetFileNameKey(file.keyBuffer, path)) {
        BtrStatus = B_INVALID_FILE_NAME;
        return BtrStatus;
    }
    return CallRecordManager(op, file, data, dataLength);
}

} // namespace kw
