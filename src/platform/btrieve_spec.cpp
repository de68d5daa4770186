// The file layout block of the create call (and of the stat answer): a
// 16-byte file part, 16 bytes per key and, when a key collates, the 265-byte
// collating sequence. Integers are 16 bits, low byte first.

#include "platform/btrieve.h"
#include "platform/btrieve_file.h"

namespace kw {
namespace {

constexpr int FilePartSize = 16;
constexpr int KeyPartSize = 16;

// Offsets in the file part.
constexpr int RecordLengthAt = 0;
constexpr int PageSizeAt = 2;
constexpr int KeyCountAt = 4;
constexpr int FileFlagsAt = 10;
constexpr int PreallocateAt = 14;

// Offsets in a key part.
constexpr int KeyPositionAt = 0;
constexpr int KeyLengthAt = 2;
constexpr int KeyFlagsAt = 4;
constexpr int ExtendedTypeAt = 10;
constexpr int NullValueAt = 11;

constexpr int16_t SegmentedFlag = 0x010;
constexpr int16_t KnownKeyFlags = KF_DUPLICATES | KF_MODIFIABLE | KF_NULL | KF_ALT_COLLATE | KF_EXTENDED;
constexpr uint8_t StringType = 0;

void PutInt16(std::vector<char>& block, int at, int16_t value)
{
    const auto bits = static_cast<uint16_t>(value);
    block[at] = static_cast<char>(bits & 0xFF);
    block[at + 1] = static_cast<char>(bits >> 8);
}

int16_t GetInt16(const char* data, int at)
{
    const auto low = static_cast<uint8_t>(data[at]);
    const auto high = static_cast<uint8_t>(data[at + 1]);
    return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
}

bool UsesCollatingSequence(const BtrFileSpec& spec)
{
    for (const BtrKeySpec& key : spec.keys) {
        if (key.flags & KF_ALT_COLLATE)
            return true;
    }
    return false;
}

int16_t CheckKey(const BtrKeySpec& key, uint8_t extendedType, int recordLength)
{
    const bool inRecord = key.position >= 1 && key.length >= 1 && key.position - 1 + key.length <= recordLength;
    const bool plainString = (key.flags & ~KnownKeyFlags) == 0 && extendedType == StringType;
    static_assert((KnownKeyFlags & SegmentedFlag) == 0, "segmented keys are refused by the flag mask");
    if (!inRecord || !plainString || key.length > KeyBufferSize)
        return B_INVALID_KEY_POSITION;
    return B_OK;
}

} // namespace

std::vector<char> EncodeFileSpec(const BtrFileSpec& spec)
{
    const int keyCount = static_cast<int>(spec.keys.size());
    std::vector<char> block(FilePartSize + KeyPartSize * keyCount, 0);
    PutInt16(block, RecordLengthAt, spec.recordLength);
    PutInt16(block, PageSizeAt, spec.pageSize);
    PutInt16(block, KeyCountAt, static_cast<int16_t>(keyCount));
    PutInt16(block, FileFlagsAt, spec.fileFlags);
    PutInt16(block, PreallocateAt, spec.preallocatePages);
    for (int k = 0; k < keyCount; ++k) {
        const BtrKeySpec& key = spec.keys[k];
        const int at = FilePartSize + KeyPartSize * k;
        PutInt16(block, at + KeyPositionAt, key.position);
        PutInt16(block, at + KeyLengthAt, key.length);
        PutInt16(block, at + KeyFlagsAt, key.flags);
        block[at + ExtendedTypeAt] = static_cast<char>(StringType);
        block[at + NullValueAt] = static_cast<char>(key.nullValue);
    }
    block.insert(block.end(), spec.collatingSequence.begin(), spec.collatingSequence.end());
    return block;
}

bool DecodeFileSpec(const char* data, int dataLen, BtrFileSpec& spec)
{
    return btrieve_detail::DecodeSpecBlock(data, dataLen, spec) == B_OK;
}

namespace btrieve_detail {

int16_t DecodeSpecBlock(const char* data, int dataLen, BtrFileSpec& spec)
{
    if (data == nullptr || dataLen < FilePartSize)
        return B_DATA_BUFFER_LENGTH;
    BtrFileSpec decoded;
    decoded.recordLength = GetInt16(data, RecordLengthAt);
    decoded.pageSize = GetInt16(data, PageSizeAt);
    decoded.fileFlags = GetInt16(data, FileFlagsAt);
    decoded.preallocatePages = GetInt16(data, PreallocateAt);
    const int keyCount = GetInt16(data, KeyCountAt);
    if (decoded.recordLength < 1)
        return B_INVALID_RECORD_LENGTH;
    if (keyCount < 1)
        return B_INVALID_KEY_POSITION;
    if (dataLen < FilePartSize + KeyPartSize * keyCount)
        return B_DATA_BUFFER_LENGTH;
    for (int k = 0; k < keyCount; ++k) {
        const int at = FilePartSize + KeyPartSize * k;
        BtrKeySpec key;
        key.position = GetInt16(data, at + KeyPositionAt);
        key.length = GetInt16(data, at + KeyLengthAt);
        key.flags = GetInt16(data, at + KeyFlagsAt);
        key.nullValue = static_cast<uint8_t>(data[at + NullValueAt]);
        const int16_t status = CheckKey(key, static_cast<uint8_t>(data[at + ExtendedTypeAt]), decoded.recordLength);
        if (status != B_OK)
            return status;
        decoded.keys.push_back(key);
    }
    if (UsesCollatingSequence(decoded)) {
        const int at = FilePartSize + KeyPartSize * keyCount;
        if (dataLen < at + CollatingSequenceSize || static_cast<uint8_t>(data[at]) != CollatingSignature)
            return B_INVALID_ALT_SEQUENCE;
        decoded.collatingSequence.assign(data + at, data + at + CollatingSequenceSize);
    }
    spec = std::move(decoded);
    return B_OK;
}

} // namespace btrieve_detail
} // namespace kw
