#pragma once
// The record manager: one call entry with operation codes, position blocks,
// key buffers and status codes, stored in SQLite.
//
// Each database file is one SQLite database under the file's own name. A file
// holds a table of record images and one index per key of its layout;
// key values are kept in their collated form so that the index order is the
// key order. The caller's position block names the open file and its current
// record; nothing but this layer changes it.
//
// Storage. One SQLite database per file (WAL journal, synchronous NORMAL):
//   kw_file     one row: a signature and the file layout block the file was
//               created with (collating sequence included);
//   kw_records  pos INTEGER PRIMARY KEY AUTOINCREMENT, image BLOB, k0..kN BLOB.
// Column kN holds key N of the image: its bytes mapped through the collating
// sequence when the key has the alternate-collate flag, NULL when the key is a
// null key and every byte of it is the null value (so the record is absent from
// that key). Each key has one index on kN (UNIQUE for keys without
// duplicates); SQLite orders equal index values by rowid, so duplicates come in
// insertion order. Positions are rowids; AUTOINCREMENT never hands out a
// position twice, so a position kept from get position never names a later
// record. Every key value is a bound parameter.
//
// Opening. The path is the key buffer up to its first NUL, without trailing
// blanks; the file name is matched without regard to letter case. Position
// blocks that open the same file share one SQLite connection, so a write
// through one is read through the other at once. Open modes: 0 normal;
// -1 accelerated (writes are gathered into transactions of
// AcceleratedCommitInterval writes, committed when full and when the block is
// closed: a crash loses at most one uncommitted batch; writes through other
// blocks on the same file while a batch is open join it. A write of a batch
// that fails stores nothing and the batch goes on; when the failure undoes the
// whole batch (or its commit fails), the close of an accelerated block answers
// that status, so writes answered with B_OK are never lost unsaid); -2 read-only (writes
// answer B_READ_ONLY). A file that the system does not let us write opens in
// any mode and answers B_READ_ONLY to writes. A missing file answers
// B_FILE_NOT_FOUND, a file without our signature B_NOT_A_RECORD_MANAGER_FILE.
// Create with key number -1 refuses an existing file (B_FILE_ALREADY_EXISTS);
// with any other key number it replaces it, unless a position block has it
// open (B_FILE_LOCKED). Stop closes every file: accelerated batches are kept,
// the writes of a live RecordTransaction undone.
//
// The position block holds only a handle (slot and serial number) of an open
// position kept inside this layer; a block that names no open position
// (128 blanks, closed, or closed by stop) answers B_FILE_NOT_OPEN. Opening
// through a block that is still open closes what it named first.
//
// Cursor states of an open position:
//   no current record  right after open. Get next, get previous, get position,
//                      update and delete answer B_INVALID_POSITIONING.
//   on a record        after a successful get, insert or update: the record is
//                      current, reached through one key (the key number of
//                      that call) and remembered as (key value, position).
//                      Get next / previous continue from there in that key and
//                      answer B_DIFFERENT_KEY_NUMBER when called with another.
//                      A get next after a get of the same block steps the SQLite
//                      statement that read the record; any write to the file
//                      (through any block) stops those statements, and the next
//                      move seeks afresh from (key value, position). So a write
//                      through another block never spoils this one: when the
//                      other block changed or deleted the current record, get
//                      next continues from where the record stood.
//                      A record reached by get direct, insert or update whose
//                      key in that key number is null has no place in that
//                      key: get next / previous answer B_INVALID_POSITIONING.
//   after a delete     the current record was deleted through this block: get
//                      next / previous continue from where it stood; update,
//                      delete and get position answer B_INVALID_POSITIONING.
// A call that fails changes neither the position nor the buffers nor the
// lengths (a get or stat answering B_DATA_BUFFER_LENGTH is the exception,
// below). In particular
// a get equal that answers B_KEY_NOT_FOUND, or a get next that answers
// B_END_OF_FILE, leaves the previous record current: a following get next
// continues after that record, and an update still checks against it (a key
// that is not modifiable refuses the change with B_NON_MODIFIABLE_KEY, which
// keeps a record image read under another number from overwriting it).
//
// Buffers. Gets copy the record into the data buffer and set the data length
// to the record's length; when the buffer is shorter, as much as fits is
// copied, the data length says how much, the record becomes current all the
// same, and the status is B_DATA_BUFFER_LENGTH. The key buffer receives the
// record's key value in the key of the call, in its stored (uncollated) bytes,
// blank-filled to KeyBufferSize. Insert and update take the record's length
// from the data length: exactly the record length for fixed-length files, the
// fixed part plus 0 to MaxVariablePartLength bytes for variable-length files;
// any other length answers B_DATA_BUFFER_LENGTH. Stat copies as much of the
// statistics as fits and answers B_DATA_BUFFER_LENGTH when not all did.
// Get greater (8), get less (10) and get less or equal (11) are not offered
// and answer B_INVALID_OPERATION.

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
    B_KEY_BUFFER_TOO_SHORT = 21,
    B_DATA_BUFFER_LENGTH = 22,
    B_INVALID_KEY_POSITION = 27, // a key of a create call lies outside the record or is not a plain string key
    B_INVALID_RECORD_LENGTH = 28,
    B_NOT_A_RECORD_MANAGER_FILE = 30,
    B_DIRECTORY_INVALID = 35,
    B_INVALID_RECORD_ADDRESS = 43,
    B_READ_ONLY = 46,
    B_INVALID_ALT_SEQUENCE = 48, // the collating sequence of a create call is missing or lacks its signature
    B_VARIABLE_RECORD_DAMAGE = 54,
    B_COMPRESSION_BUFFER_SHORT = 58,
    B_FILE_ALREADY_EXISTS = 59,
    B_FILE_LOCKED = 85, // the file is open here (create) or locked by another program
    B_PERMISSION_ERROR = 94,
};

constexpr int KeyBufferSize = 128;
constexpr int PositionBlockSize = 128;

// Longest text part of a variable-length record after its fixed part.
constexpr int MaxVariablePartLength = 22000;
// Writes gathered into one transaction by an accelerated opening.
constexpr int AcceleratedCommitInterval = 50000;

using PositionBlock = std::array<char, PositionBlockSize>;

// A position block that has never been opened: 128 blanks.
PositionBlock BlankPositionBlock();

// The one call entry.
//   op        operation code (BtrOp)
//   pos       the file's position block
//   data      record buffer (or file layout / statistics buffer)
//   dataLen   in: bytes the buffer offers; out: bytes returned
//   keyBuf    KeyBufferSize bytes: key value in and out; the path for open and create
//   keyLen    always KeyBufferSize
//   keyNum    key number; the open mode for open; 0 for create replaces, -1 refuses an existing file
int16_t BTRCALL(int16_t op, PositionBlock& pos, void* data, int16_t& dataLen, char* keyBuf, int16_t keyLen,
                int16_t keyNum);

// ---- File layout (the create call's data buffer, decoded) ----------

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

// The collating sequence block: signature byte, 8-byte name, 256-byte table in
// which byte n is the value the character of code n compares as.
constexpr int CollatingSequenceSize = 265;
constexpr uint8_t CollatingSignature = 0xAC;
constexpr int CollatingTableOffset = 9;

// Encodes a file layout into the create call's byte layout, and back.
// Decoding refuses what the record manager cannot keep: keys that lie outside
// the record, segmented or non-string keys, key flags it does not know, keys
// longer than the key buffer, and a collate key without its collating block.
std::vector<char> EncodeFileSpec(const BtrFileSpec& spec);
bool DecodeFileSpec(const char* data, int dataLen, BtrFileSpec& spec);

// The statistics of a file are its file layout block (file part, key parts,
// collating sequence) with the record count in the file part at this offset
// (4 bytes, low byte first).
constexpr int StatRecordCountOffset = 6;

// ---- Transactions -----------------------------------------------------------

// Groups every write made while it lives, on every open file, into one unit:
// commit() keeps them all; leaving the scope without commit() undoes them all.
// Guards nest; only the outermost one commits or rolls back. An inner guard
// left without commit() dooms the unit: the outermost commit() then rolls
// everything back and returns false. A file joins the unit at its first write;
// open accelerated batches are committed when the outermost guard starts, so
// a rollback undoes the guarded writes only. A write that the storage fails
// (full disk, I/O error: any status but a refusal such as a duplicate key)
// dooms the unit as well, so a command that goes on after it keeps nothing.
// The commit has two steps: every file first writes its changes into its
// journal, which is where a full disk or a failing device shows, and a failure
// there rolls every file back; only then does each file mark its commit. A
// failure while marking (one page per file) keeps the files already marked
// and rolls back the rest.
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

// ---- Read snapshots -----------------------------------------------------------

// Keeps one read transaction on every file read while it lives, so that a long
// run of reads (an export) takes each file's lock once rather than at every
// read, and sees one state of each file. A file joins at its first read.
// Never across a write: a write first ends the file's read transaction and is
// then stored exactly as without the guard (on its own, in a batch, or in a
// RecordTransaction); the file's next read starts a new snapshot. Guards nest;
// only the outermost one ends the reading.
class RecordSnapshot {
public:
    RecordSnapshot();
    ~RecordSnapshot();
    RecordSnapshot(const RecordSnapshot&) = delete;
    RecordSnapshot& operator=(const RecordSnapshot&) = delete;
};

// ---- Failures on purpose -------------------------------------------------------

// Where an injected failure strikes.
enum class WriteFaultPoint : uint8_t {
    Write,  // an insert, update or delete that reaches the file (not one refused before)
    Commit, // a file's commit of its writes: a RecordTransaction's unit or a batch
};

// For tests: while the guard lives, the nth write or commit (counted from the
// guard's start over every file, 1 the next one) fails with `status`, as a
// full disk or a failing device would: nothing of it is stored. With
// losesTransaction the file's open transaction is undone too, as SQLite does
// after some I/O errors. The failure strikes once. Guards nest: the innermost
// one counts and strikes, an outer one waits until it ends. With no guard the
// record manager pays one pointer test per write.
class ScopedWriteFault {
public:
    struct Fault {
        WriteFaultPoint point = WriteFaultPoint::Write;
        int nth = 1;
        int16_t status = B_DISK_FULL;
        bool losesTransaction = false;
    };
    explicit ScopedWriteFault(const Fault& fault);
    ~ScopedWriteFault();
    ScopedWriteFault(const ScopedWriteFault&) = delete;
    ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
    // Whether the failure has struck.
    bool struck() const { return struck_; }

    // The record manager asks at each write and commit: the failure to give
    // now, or nullptr.
    static const Fault* StrikesAt(WriteFaultPoint point)
    {
        return innermost_ == nullptr ? nullptr : innermost_->count(point);
    }

private:
    const Fault* count(WriteFaultPoint point);

    Fault fault_;
    int seen_ = 0;
    bool struck_ = false;
    ScopedWriteFault* outer_;
    static inline ScopedWriteFault* innermost_ = nullptr;
};

} // namespace kw
