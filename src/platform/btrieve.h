#pragma once
// The record manager: one call entry with operation codes, position blocks,
// key buffers and status codes, stored in SQLite.
//
// Each database file is one SQLite database under the file's own name. A file
// holds a table of record images and one index per key of its specification;
// key values are kept in their collated form so that the index order is the
// key order. The caller's position block names the open file and its current
// record; nothing but this layer changes it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kw {

// Operation codes.
enum BtrOp : int16_t {
    B_OPEN = 0,
    B_CLOSE = 1,
    B_INSERT = 2,
    B_UPDATE = 3,
    B_DELETE = 4,
    B_GET_EQUAL = 5,
    B_GET_NEXT = 6,
    B_GET_PREVIOUS = 7,
    B_GET_GREATER = 8,
    B_GET_GE = 9,
    B_GET_LESS = 10,
    B_GET_LE = 11,
    B_GET_FIRST = 12,
    B_GET_LAST = 13,
    B_CREATE = 14,
    B_STAT = 15,
    B_GET_POSITION = 22,
    B_GET_DIRECT = 23,
    B_STOP = 25,
};

// Open modes, passed in the key number of the open call.
enum BtrOpenMode : int16_t {
    B_MODE_NORMAL = 0,
    B_MODE_ACCELERATED = -1, // writes are batched into large transactions until close
    B_MODE_READ_ONLY = -2,
};

// Status codes the program tests. The numbers never change.
enum BtrStatusCode : int16_t {
    B_OK = 0,
    B_INVALID_OPERATION = 1,
    B_IO_ERROR = 2,
    B_FILE_NOT_OPEN = 3,
    B_KEY_NOT_FOUND = 4,
    B_DUPLICATE_KEY = 5,
    B_INVALID_KEY_NUMBER = 6,
    B_DIFFERENT_KEY_NUMBER = 7,
    B_INVALID_POSITIONING = 8,
    B_END_OF_FILE = 9,
    B_NON_MODIFIABLE_KEY = 10,
    B_INVALID_FILE_NAME = 11,
    B_FILE_NOT_FOUND = 12,
    B_DISK_FULL = 18,
    B_RECORD_MANAGER_INACTIVE = 20,
    B_DATA_BUFFER_LENGTH = 22,
    B_INVALID_RECORD_LENGTH = 28,
    B_NOT_A_RECORD_MANAGER_FILE = 30,
    B_DIRECTORY_INVALID = 35,
    B_INVALID_RECORD_ADDRESS = 43,
    B_READ_ONLY = 46,
    B_VARIABLE_RECORD_DAMAGE = 54,
    B_COMPRESSION_BUFFER_SHORT = 58,
    B_FILE_ALREADY_EXISTS = 59,
    B_PERMISSION_ERROR = 94,
};

constexpr int KeyBufferSize = 128;
constexpr int PositionBlockSize = 128;

using PositionBlock = std::array<char, PositionBlockSize>;

// A position block that has never been opened: 128 blanks.
PositionBlock BlankPositionBlock();

// The one call entry.
//   op        operation code (BtrOp)
//   pos       the file's position block
//   data      record buffer (or specification / statistics buffer)
//   dataLen   in: bytes the buffer offers; out: bytes returned
//   keyBuf    KeyBufferSize bytes: key value in and out; the path for open and create
//   keyLen    always KeyBufferSize
//   keyNum    key number; the open mode for open; 0 for create replaces, -1 refuses an existing file
int16_t BTRCALL(int16_t op, PositionBlock& pos, void* data, int16_t& dataLen, char* keyBuf, int16_t keyLen,
                int16_t keyNum);

// ---- File specification (the create call's data buffer, decoded) ----------

struct BtrKeySpec {
    int16_t position = 1;   // 1-based offset in the record
    int16_t length = 0;
    int16_t flags = 0;      // KeyFlag bits
    uint8_t nullValue = 0;  // byte that makes a key "null" when every byte of it has this value
};

enum KeyFlag : int16_t {
    KF_DUPLICATES = 0x001,
    KF_MODIFIABLE = 0x002,
    KF_NULL = 0x008,
    KF_ALT_COLLATE = 0x020,
    KF_EXTENDED = 0x100,
};

enum FileFlag : int16_t {
    FF_VARIABLE = 0x01,
    FF_PREALLOCATE = 0x04,
    FF_COMPRESS = 0x08,
    FF_FREE10 = 0x40,
};

struct BtrFileSpec {
    int16_t recordLength = 0; // the fixed part for variable-length files
    int16_t pageSize = 1024;
    int16_t fileFlags = 0;
    int16_t preallocatePages = 0;
    std::vector<BtrKeySpec> keys;
    std::vector<uint8_t> collatingSequence; // 265 bytes (signature, 8-byte name, 256-byte table) or empty
};

// Encodes a specification into the create call's byte layout, and back.
std::vector<char> EncodeFileSpec(const BtrFileSpec& spec);
bool DecodeFileSpec(const char* data, int dataLen, BtrFileSpec& spec);

// Byte offset of the record count in a stat buffer (4 bytes, low byte first).
constexpr int StatRecordCountOffset = 6;

// ---- Transactions -----------------------------------------------------------

// Groups every write made while it lives, on every open file, into one unit:
// commit() keeps them all; leaving the scope without commit() undoes them all.
// Guards nest; only the outermost one commits or rolls back.
class RecordTransaction {
public:
    RecordTransaction();
    ~RecordTransaction();
    RecordTransaction(const RecordTransaction&) = delete;
    RecordTransaction& operator=(const RecordTransaction&) = delete;
    // Returns false (and rolls everything back) when the commit fails.
    bool commit();

private:
    bool done_ = false;
};

} // namespace kw
