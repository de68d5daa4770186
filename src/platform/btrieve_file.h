#pragma once
// One database file of the record manager as a SQLite database: its connection,
// its file layout, its prepared statements and the reads and writes the call
// entry is made of. Used only by btrieve.cpp.

#include "platform/btrieve.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kw::btrieve_detail {

// Decodes a file layout block and says why it is refused (B_OK when it is not).
int16_t DecodeSpecBlock(const char* data, int dataLen, BtrFileSpec& spec);

// The folder a file path names ("." for a bare file name).
std::filesystem::path FolderOf(const std::filesystem::path& path);

// A prepared statement, finalized with its owner.
class Statement {
public:
    Statement() = default;
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    int prepare(sqlite3* db, const std::string& sql);
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// The ways a read finds its record in one key.
enum class Seek : uint8_t { Equal, GreaterOrEqual, First, Last, Next, Previous };

// The statements a walk runs in one key, each streaming in key order.
enum class Scan : uint8_t {
    From,       // values >= ?1, ascending
    All,        // every value, ascending
    AllBack,    // every value, descending
    SameAfter,  // value = ?1 at positions > ?2, ascending
    Beyond,     // values > ?1, ascending
    SameBefore, // value = ?1 at positions < ?2, descending
    Below,      // values < ?1, descending
};
constexpr int ScanKinds = 7;

// A key value as stored in a key column: collated bytes, or null.
struct KeyValue {
    std::string bytes;
    bool null = false;
};

// What a read brought back besides the copied image: the record's position,
// its full length (the copy may be shorter), and its value in the key of the
// read both as stored in the key column and as the record's own bytes.
struct Reached {
    int64_t position = 0;
    int length = 0;
    KeyValue keyValue;
    std::string keyBytes;
};

// Which transaction the connection is in: the writes of an accelerated
// opening, those of a RecordTransaction, or the reads of a RecordSnapshot.
enum class Transaction : uint8_t { None, Batch, Guarded, Reading };

class RecordFile {
public:
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Creates an empty file at path (which must not exist) with spec.
    static int16_t Create(const std::filesystem::path& path, const BtrFileSpec& spec);
    // Opens the file at path (which exists); the status says why it could not.
    static int16_t Open(const std::filesystem::path& path, std::unique_ptr<RecordFile>& file);

    const BtrFileSpec& spec() const { return spec_; }
    bool writable() const { return writable_; }
    int keyCount() const { return static_cast<int>(spec_.keys.size()); }
    bool validKey(int key) const { return key >= 0 && key < keyCount(); }

    // The key column value of key `key` in a record image.
    void keyOf(int key, const char* image, KeyValue& value) const;
    // The search value of key `key` from a key buffer (collated, never null).
    void searchValueOf(int key, const char* keyBuffer, KeyValue& value) const;
    // Whether a record of this length may be stored.
    bool acceptsLength(int length) const;

    // Walks: one per open position. A read leaves its statement running, so
    // that get next after a get on the same walk is one step of SQLite rather
    // than a new search. Every write and transaction step of the file stops
    // all walks first: SQLite leaves it open whether a running statement sees
    // rows changed under it, and a walk must see every write at once.
    int openWalk();
    void closeWalk(int walk);

    // Reads the record that `seek` finds in key `key` from (from, fromPosition)
    // into dest (at most capacity bytes), on walk `walk`. B_KEY_NOT_FOUND /
    // B_END_OF_FILE when there is none. A get next or previous continues the
    // walk when its last read was the record at fromPosition in the same key
    // and direction; otherwise it searches afresh from (from, fromPosition).
    int16_t read(int walk, int key, Seek seek, const KeyValue& from, int64_t fromPosition, char* dest, int capacity,
                 Reached& reached);
    // Reads the record at a position, its key values taken in key `key`;
    // B_INVALID_RECORD_ADDRESS when there is none.
    int16_t readAt(int64_t position, int key, char* dest, int capacity, Reached& reached);
    int16_t insert(const char* image, int length, int64_t& position);
    // Rewrites the record at position; refuses a change of a key that is not modifiable.
    int16_t update(int64_t position, const char* image, int length);
    int16_t remove(int64_t position);
    int16_t count(int64_t& records);

    // Transactions: the connection is in at most one.
    Transaction transaction() const { return transaction_; }
    int16_t begin(Transaction kind);
    // Both steps of a commit: writeOut, then markCommitted.
    int16_t commit();
    // The first step: the transaction's changes go into the journal, where a
    // full disk or a failing device shows. A failure rolls the file back.
    int16_t writeOut();
    // The second step: the commit itself. A failure rolls the file back.
    int16_t markCommitted();
    void rollback();
    // True when SQLite ended the transaction by itself (after a failed write).
    bool lostTransaction() const;
    // Gives up a transaction that failed with `status`; a batch that is lost
    // this way is remembered until takeBatchLoss.
    void abandon(int16_t status);
    // The status that lost a batch since the last call, or B_OK.
    int16_t takeBatchLoss() { return std::exchange(batchLoss_, int16_t{B_OK}); }
    // Counts a write of a batch; true when the batch is full.
    bool countBatchWrite() { return ++batchWrites_ >= AcceleratedCommitInterval; }

private:
    struct Walk {
        std::vector<std::array<std::unique_ptr<Statement>, ScanKinds>> statements; // prepared on first use
        sqlite3_stmt* running = nullptr;
        Scan scan = Scan::From;
        int key = 0;
        bool ascending = true;
        int64_t lastPosition = 0;
        std::string value; // the value a SameAfter / SameBefore scan hands on to Beyond / Below
    };

    RecordFile() = default;
    int16_t prepareStatements();
    int start(Walk& walk, int key, Scan scan, const KeyValue& from, int64_t fromPosition);
    int step(Walk& walk);
    void stop(Walk& walk);
    void stopWalks();
    void bindKeys(sqlite3_stmt* stmt, const char* image, int firstParameter);
    void takeRow(sqlite3_stmt* stmt, int key, char* dest, int capacity, Reached& reached) const;
    bool rowHasKey(sqlite3_stmt* stmt, int key, const KeyValue& wanted) const;
    void collated(int key, std::string_view bytes, KeyValue& value) const;
    int16_t injectedFailure(WriteFaultPoint point);

    sqlite3* db_ = nullptr;
    BtrFileSpec spec_;
    bool writable_ = false;
    std::map<int, Walk> walks_;
    int nextWalk_ = 0;
    Statement readAt_, insert_, update_, delete_, count_;
    std::vector<KeyValue> scratchKeys_;
    std::string scratchImage_;
    Reached scratchReached_;
    Transaction transaction_ = Transaction::None;
    int batchWrites_ = 0;
    int16_t batchLoss_ = B_OK;
};

} // namespace kw::btrieve_detail
