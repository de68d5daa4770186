#pragma once
// The call frame every procedure builds around the record manager: the data
// length, the key number and the key text are set, the call is made with the
// file's position block, record buffer and 128-character key buffer, and the
// status lands in BtrStatus. A one-operation procedure is described by a
// RecordOperation and performed on a file of either set, so the procedures of
// the second set are the same operations on other access state.

#include "record/access_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kw {

// What a one-operation procedure does when its call fails.
enum class OnFailure {
    StatusOnly,        // nothing; the caller tests BtrStatus
    Report,            // ErrorFile := the file's code, then BtrErr
    ReportUnlessQuiet, // as Report, but not for "not found" while QuietNotFound is set
};

// The data length a call offers.
enum class DataLength {
    Record, // the file's record length
    AsLeft, // as the previous call on the file left it (a walk continuing)
};

struct RecordOperation {
    DbFile file;
    int16_t op;
    std::optional<int16_t> keyNumber; // nullopt: KeyNumber as it stands
    const std::string* keyText;       // copied into the key buffer; nullptr: the key buffer as it stands
    DataLength dataLength;
    OnFailure onFailure;
};

// Left-aligned and blank-filled (or cut) to the 128 characters of a key buffer.
void SetKeyBuffer(std::string& keyBuffer, std::string_view key);

// The call itself with KeyNumber, the key length set to 128; the status is
// stored in BtrStatus and returned.
int16_t CallRecordManager(int16_t op, FileAccess file, void* data, int16_t& dataLength);
// The same with the file's own record buffer and data length.
int16_t CallRecordManager(int16_t op, FileAccess file);

// A whole one-operation frame, with the failure handling of the operation.
void PerformOperation(FileAccess file, const RecordOperation& operation);

// Open and create name the file by its full path in the key buffer. Folder
// names may hold blanks, so the path is ended by a NUL byte before the blank
// fill. A path that does not fit the key buffer is refused with status 11
// (invalid file name) without a call, rather than opening a cut-off name.
int16_t CallWithFileName(int16_t op, FileAccess file, const std::string& path, void* data, int16_t& dataLength);
// Puts the path, ended by a NUL byte, into the key buffer; false (and a blank
// key buffer) when it does not fit.
bool SetFileNameKey(std::string& keyBuffer, const std::string& path);

} // namespace kw
