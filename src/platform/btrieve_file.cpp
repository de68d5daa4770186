// One record-manager file as a SQLite database (layout in btrieve.h).

#include "platform/btrieve_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cassert>
#include <cctype>
#include <cstring>
#include <system_error>

namespace kw::btrieve_detail {
namespace {

namespace fs = std::filesystem;

// Written into every file we create; a database without it is not ours.
constexpr const char* FileSignature = "KW6 record manager 1";
// How long a write waits for a lock held by another program.
constexpr int BusyTimeoutMs = 5000;
// Per connection: commits reach the disk at checkpoints (WAL keeps them
// crash-safe). Reads go through a page cache of 4 MB and no memory map: a
// database has nine files open at once, and a long run over all of them (an
// export, an import) kept every mapped page it touched resident: at 100,000
// persons the export peaked at 230 MB with a map and 35 MB without. The price:
// a walk along a key reads about twice as slowly, a keyed read of one record
// 10 to 30 per cent.
constexpr const char* ConnectionSettings =
    "PRAGMA synchronous=NORMAL; PRAGMA cache_size=-4096; PRAGMA mmap_size=0";

std::string KeyColumn(int key)
{
    std::string column = std::to_string(key);
    column.insert(column.begin(), 'k');
    return column;
}

int16_t StatusOf(int rc)
{
    switch (rc & 0xFF) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return B_OK;
    case SQLITE_CONSTRAINT:
        return B_DUPLICATE_KEY; // the only constraints are the unique key indexes
    case SQLITE_FULL:
        return B_DISK_FULL;
    case SQLITE_READONLY:
        return B_READ_ONLY;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return B_FILE_LOCKED;
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN:
        return B_PERMISSION_ERROR;
    default:
        return B_IO_ERROR;
    }
}

int Execute(sqlite3* db, const std::string& sql)
{
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

// Resets a one-shot statement when the call that used it ends, so that it
// holds no read snapshot between calls.
class Use {
public:
    explicit Use(Statement& statement) : stmt_(statement.get()) {}
    ~Use() { sqlite3_reset(stmt_); }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    sqlite3_stmt* operator*() const { return stmt_; }

private:
    sqlite3_stmt* stmt_;
};

void BindBytes(sqlite3_stmt* stmt, int parameter, const std::string& bytes)
{
    sqlite3_bind_blob(stmt, parameter, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
}

std::string SchemaSql(const BtrFileSpec& spec)
{
    std::string sql = "CREATE TABLE kw_file(signature TEXT NOT NULL, spec BLOB NOT NULL);"
                      "CREATE TABLE kw_records(pos INTEGER PRIMARY KEY AUTOINCREMENT, image BLOB NOT NULL";
    for (size_t k = 0; k < spec.keys.size(); ++k)
        sql += ", " + KeyColumn(static_cast<int>(k)) + " BLOB";
    sql += ");";
    for (size_t k = 0; k < spec.keys.size(); ++k) {
        const std::string column = KeyColumn(static_cast<int>(k));
        const bool unique = (spec.keys[k].flags & KF_DUPLICATES) == 0;
        sql += std::string(unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") + "kw_key" + std::to_string(k) +
               " ON kw_records(" + column + ");";
    }
    return sql;
}

// The scans of one key. A walk moves on (key value, position), so duplicates
// come in position order; a move from a record is two scans, the rest of its
// value's duplicates and then the values beyond, because SQLite seeks a
// row-value comparison on its first column only.
std::string ScanSql(int key, Scan scan)
{
    const std::string k = KeyColumn(key);
    const std::string select = "SELECT pos, image FROM kw_records WHERE ";
    const std::string up = " ORDER BY " + k + ", pos";
    const std::string down = " ORDER BY " + k + " DESC, pos DESC";
    switch (scan) {
    case Scan::From:
        return select + k + " >= ?1" + up;
    case Scan::All:
        return select + k + " IS NOT NULL" + up;
    case Scan::AllBack:
        return select + k + " IS NOT NULL" + down;
    case Scan::SameAfter:
        return select + k + " = ?1 AND pos > ?2 ORDER BY pos";
    case Scan::Beyond:
        return select + k + " > ?1" + up;
    case Scan::SameBefore:
        return select + k + " = ?1 AND pos < ?2 ORDER BY pos DESC";
    case Scan::Below:
        return select + k + " < ?1" + down;
    }
    return {};
}

// Whether this process may write a file (or folder) by its effective ids.
bool MayWrite(const fs::path& path)
{
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// SQLite writes its journal beside the database, so the folder must be writable too.
bool Writable(const fs::path& path)
{
    return MayWrite(path) && MayWrite(FolderOf(path));
}

std::string UriPath(const fs::path& path)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string uri;
    for (const char c : fs::absolute(path).string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || std::strchr("/-._~", c) != nullptr) {
            uri += c;
        } else {
            uri += '%';
            uri += Hex[byte >> 4];
            uri += Hex[byte & 0x0F];
        }
    }
    return uri;
}

// A read-only medium cannot hold SQLite's lock files beside the database, so
// SQLite is told that nothing changes the file while we read it.
std::string ReadOnlyUri(const fs::path& path)
{
    return "file:" + UriPath(path) + (MayWrite(FolderOf(path)) ? "?mode=ro" : "?immutable=1");
}

} // namespace

fs::path FolderOf(const fs::path& path)
{
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

Statement::~Statement()
{
    sqlite3_finalize(stmt_);
}

int Statement::prepare(sqlite3* db, const std::string& sql)
{
    return sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
}

RecordFile::~RecordFile()
{
    if (transaction_ != Transaction::None)
        rollback();
    // The statements are finalized after this body; close_v2 waits for them.
    sqlite3_close_v2(db_);
}

int16_t RecordFile::Create(const fs::path& path, const BtrFileSpec& spec)
{
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK)
        rc = Execute(db, "PRAGMA journal_mode=WAL; BEGIN; " + SchemaSql(spec));
    if (rc == SQLITE_OK) {
        Statement meta;
        rc = meta.prepare(db, "INSERT INTO kw_file(signature, spec) VALUES (?1, ?2)");
        if (rc == SQLITE_OK) {
            const std::vector<char> block = EncodeFileSpec(spec);
            sqlite3_bind_text(meta.get(), 1, FileSignature, -1, SQLITE_STATIC);
            sqlite3_bind_blob(meta.get(), 2, block.data(), static_cast<int>(block.size()), SQLITE_STATIC);
            rc = sqlite3_step(meta.get());
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
        }
    }
    if (rc == SQLITE_OK)
        rc = Execute(db, "COMMIT");
    const int16_t status = StatusOf(rc);
    sqlite3_close(db);
    if (status != B_OK) {
        std::error_code ignored;
        fs::remove(path, ignored);
    }
    return status;
}

int16_t RecordFile::Open(const fs::path& path, std::unique_ptr<RecordFile>& file)
{
    std::unique_ptr<RecordFile> opened(new RecordFile);
    opened->writable_ = Writable(path);
    const int rc = opened->writable_
                       ? sqlite3_open_v2(path.c_str(), &opened->db_, SQLITE_OPEN_READWRITE, nullptr)
                       : sqlite3_open_v2(ReadOnlyUri(path).c_str(), &opened->db_,
                                         SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_CANTOPEN)
        return B_FILE_NOT_FOUND;
    if (rc != SQLITE_OK)
        return StatusOf(rc);
    sqlite3_busy_timeout(opened->db_, BusyTimeoutMs);

    // Whatever cannot be read as our signature and a valid file layout is not ours.
    Statement meta;
    if (meta.prepare(opened->db_, "SELECT signature, spec FROM kw_file") != SQLITE_OK)
        return B_NOT_A_RECORD_MANAGER_FILE;
    if (sqlite3_step(meta.get()) != SQLITE_ROW)
        return B_NOT_A_RECORD_MANAGER_FILE;
    const auto* signature = reinterpret_cast<const char*>(sqlite3_column_text(meta.get(), 0));
    const auto* block = static_cast<const char*>(sqlite3_column_blob(meta.get(), 1));
    if (signature == nullptr || std::strcmp(signature, FileSignature) != 0 ||
        DecodeSpecBlock(block, sqlite3_column_bytes(meta.get(), 1), opened->spec_) != B_OK)
        return B_NOT_A_RECORD_MANAGER_FILE;
    sqlite3_reset(meta.get());

    if (Execute(opened->db_, ConnectionSettings) != SQLITE_OK)
        return B_IO_ERROR;
    const int16_t status = opened->prepareStatements();
    if (status != B_OK)
        return status;
    file = std::move(opened);
    return B_OK;
}

int16_t RecordFile::prepareStatements()
{
    const int keys = keyCount();
    scratchKeys_.resize(static_cast<size_t>(keys));
    std::string columns, parameters, assignments;
    for (int k = 0; k < keys; ++k) {
        columns += ", " + KeyColumn(k);
        parameters += ", ?" + std::to_string(k + 2);
        assignments += ", " + KeyColumn(k) + " = ?" + std::to_string(k + 2);
    }
    const std::string at = std::to_string(keys + 2);
    const bool prepared =
        readAt_.prepare(db_, "SELECT pos, image FROM kw_records WHERE pos = ?1") == SQLITE_OK &&
        insert_.prepare(db_, "INSERT INTO kw_records(image" + columns + ") VALUES (?1" + parameters + ")") ==
            SQLITE_OK &&
        update_.prepare(db_, "UPDATE kw_records SET image = ?1" + assignments + " WHERE pos = ?" + at) ==
            SQLITE_OK &&
        delete_.prepare(db_, "DELETE FROM kw_records WHERE pos = ?1") == SQLITE_OK &&
        count_.prepare(db_, "SELECT count(*) FROM kw_records") == SQLITE_OK;
    return prepared ? B_OK : B_NOT_A_RECORD_MANAGER_FILE;
}

void RecordFile::keyOf(int key, const char* image, KeyValue& value) const
{
    const BtrKeySpec& spec = spec_.keys[static_cast<size_t>(key)];
    const std::string_view bytes(image + spec.position - 1, static_cast<size_t>(spec.length));
    const bool null = (spec.flags & KF_NULL) && bytes.find_first_not_of(static_cast<char>(spec.nullValue)) ==
                                                     std::string_view::npos;
    if (null) {
        value.null = true;
        value.bytes.clear();
        return;
    }
    collated(key, bytes, value);
}

void RecordFile::searchValueOf(int key, const char* keyBuffer, KeyValue& value) const
{
    collated(key, std::string_view(keyBuffer, static_cast<size_t>(spec_.keys[static_cast<size_t>(key)].length)),
             value);
}

// The bytes of key `key` as its column holds them: through the collating
// sequence when the key has one.
void RecordFile::collated(int key, std::string_view bytes, KeyValue& value) const
{
    value.null = false;
    value.bytes.assign(bytes);
    if (spec_.keys[static_cast<size_t>(key)].flags & KF_ALT_COLLATE) {
        const uint8_t* table = spec_.collatingSequence.data() + CollatingTableOffset;
        for (char& c : value.bytes)
            c = static_cast<char>(table[static_cast<uint8_t>(c)]);
    }
}

bool RecordFile::acceptsLength(int length) const
{
    if (spec_.fileFlags & FF_VARIABLE)
        return length >= spec_.recordLength && length <= spec_.recordLength + MaxVariablePartLength;
    return length == spec_.recordLength;
}

int RecordFile::openWalk()
{
    Walk& walk = walks_[nextWalk_];
    walk.statements.resize(static_cast<size_t>(keyCount()));
    return nextWalk_++;
}

void RecordFile::closeWalk(int walk)
{
    stop(walks_[walk]);
    walks_.erase(walk);
}

void RecordFile::stop(Walk& walk)
{
    if (walk.running != nullptr)
        sqlite3_reset(walk.running);
    walk.running = nullptr;
}

void RecordFile::stopWalks()
{
    for (auto& [id, walk] : walks_)
        stop(walk);
}

// Starts a scan on a walk; returns the SQLite code of its preparation.
int RecordFile::start(Walk& walk, int key, Scan scan, const KeyValue& from, int64_t fromPosition)
{
    stop(walk);
    std::unique_ptr<Statement>& statement = walk.statements[static_cast<size_t>(key)][static_cast<size_t>(scan)];
    if (!statement) {
        auto prepared = std::make_unique<Statement>();
        const int rc = prepared->prepare(db_, ScanSql(key, scan));
        if (rc != SQLITE_OK)
            return rc;
        statement = std::move(prepared);
    }
    walk.running = statement->get();
    walk.scan = scan;
    walk.key = key;
    walk.ascending = scan == Scan::From || scan == Scan::All || scan == Scan::SameAfter || scan == Scan::Beyond;
    // The walk keeps its own copy of the value: SQLite reads it on every step.
    if (scan == Scan::From || scan == Scan::SameAfter || scan == Scan::SameBefore)
        walk.value = from.bytes;
    if (scan != Scan::All && scan != Scan::AllBack)
        sqlite3_bind_blob(walk.running, 1, walk.value.data(), static_cast<int>(walk.value.size()), SQLITE_STATIC);
    if (scan == Scan::SameAfter || scan == Scan::SameBefore)
        sqlite3_bind_int64(walk.running, 2, fromPosition);
    return SQLITE_OK;
}

// Steps a walk; the duplicates of a value run on into the values beyond it.
int RecordFile::step(Walk& walk)
{
    int rc = sqlite3_step(walk.running);
    if (rc == SQLITE_DONE && (walk.scan == Scan::SameAfter || walk.scan == Scan::SameBefore)) {
        const Scan beyond = walk.scan == Scan::SameAfter ? Scan::Beyond : Scan::Below;
        rc = start(walk, walk.key, beyond, KeyValue{}, 0);
        if (rc == SQLITE_OK)
            rc = sqlite3_step(walk.running);
    }
    return rc;
}

int16_t RecordFile::read(int walkId, int key, Seek seek, const KeyValue& from, int64_t fromPosition, char* dest,
                         int capacity, Reached& reached)
{
    Walk& walk = walks_[walkId];
    const bool forward = seek != Seek::Last && seek != Seek::Previous;
    const bool continues = (seek == Seek::Next || seek == Seek::Previous) && walk.running != nullptr &&
                           walk.key == key && walk.ascending == forward && walk.lastPosition == fromPosition;
    int rc = SQLITE_OK;
    if (!continues) {
        const Scan scan = seek == Seek::First      ? Scan::All
                          : seek == Seek::Last     ? Scan::AllBack
                          : seek == Seek::Next     ? Scan::SameAfter
                          : seek == Seek::Previous ? Scan::SameBefore
                                                   : Scan::From;
        rc = start(walk, key, scan, from, fromPosition);
    }
    if (rc == SQLITE_OK)
        rc = step(walk);
    if (rc != SQLITE_ROW) {
        stop(walk);
        if (rc != SQLITE_DONE)
            return StatusOf(rc);
        return seek == Seek::Equal ? B_KEY_NOT_FOUND : B_END_OF_FILE;
    }
    // A get equal that lands on a greater key fails without touching the
    // caller's buffer: the row is only looked at, never copied.
    if (seek == Seek::Equal && !rowHasKey(walk.running, key, from)) {
        stop(walk);
        return B_KEY_NOT_FOUND;
    }
    takeRow(walk.running, key, dest, capacity, reached);
    walk.lastPosition = reached.position;
    return B_OK;
}

bool RecordFile::rowHasKey(sqlite3_stmt* stmt, int key, const KeyValue& wanted) const
{
    KeyValue found;
    keyOf(key, static_cast<const char*>(sqlite3_column_blob(stmt, 1)), found);
    return found.bytes == wanted.bytes;
}

// Copies the (position, image) row a statement stands on into the caller's
// buffer and takes the record's key in key `key` from the whole image.
void RecordFile::takeRow(sqlite3_stmt* stmt, int key, char* dest, int capacity, Reached& reached) const
{
    reached.position = sqlite3_column_int64(stmt, 0);
    const auto* image = static_cast<const char*>(sqlite3_column_blob(stmt, 1));
    reached.length = sqlite3_column_bytes(stmt, 1);
    const int copied = reached.length < capacity ? reached.length : capacity;
    if (copied > 0)
        std::memcpy(dest, image, static_cast<size_t>(copied));
    const BtrKeySpec& spec = spec_.keys[static_cast<size_t>(key)];
    assert(spec.position - 1 + spec.length <= reached.length && "a stored record holds every key");
    keyOf(key, image, reached.keyValue);
    reached.keyBytes.assign(image + spec.position - 1, static_cast<size_t>(spec.length));
}

int16_t RecordFile::readAt(int64_t position, int key, char* dest, int capacity, Reached& reached)
{
    Use stmt(readAt_);
    sqlite3_bind_int64(*stmt, 1, position);
    const int rc = sqlite3_step(*stmt);
    if (rc == SQLITE_DONE)
        return B_INVALID_RECORD_ADDRESS;
    if (rc != SQLITE_ROW)
        return StatusOf(rc);
    takeRow(*stmt, key, dest, capacity, reached);
    return B_OK;
}

void RecordFile::bindKeys(sqlite3_stmt* stmt, const char* image, int firstParameter)
{
    for (int k = 0; k < keyCount(); ++k) {
        KeyValue& value = scratchKeys_[static_cast<size_t>(k)];
        keyOf(k, image, value);
        if (value.null)
            sqlite3_bind_null(stmt, firstParameter + k);
        else
            BindBytes(stmt, firstParameter + k, value.bytes);
    }
}

int16_t RecordFile::insert(const char* image, int length, int64_t& position)
{
    stopWalks();
    if (const int16_t failure = injectedFailure(WriteFaultPoint::Write); failure != B_OK)
        return failure;
    Use stmt(insert_);
    sqlite3_bind_blob(*stmt, 1, image, length, SQLITE_STATIC);
    bindKeys(*stmt, image, 2);
    const int rc = sqlite3_step(*stmt);
    if (rc != SQLITE_DONE)
        return StatusOf(rc);
    position = sqlite3_last_insert_rowid(db_);
    return B_OK;
}

int16_t RecordFile::update(int64_t position, const char* image, int length)
{
    stopWalks();
    scratchImage_.resize(static_cast<size_t>(spec_.recordLength + MaxVariablePartLength));
    int16_t status = readAt(position, 0, scratchImage_.data(), static_cast<int>(scratchImage_.size()), scratchReached_);
    if (status == B_INVALID_RECORD_ADDRESS)
        return B_INVALID_POSITIONING; // deleted through another position block
    if (status != B_OK)
        return status;
    for (const BtrKeySpec& key : spec_.keys) {
        const size_t at = static_cast<size_t>(key.position - 1);
        if ((key.flags & KF_MODIFIABLE) == 0 &&
            scratchImage_.compare(at, static_cast<size_t>(key.length), image + at, static_cast<size_t>(key.length)) != 0)
            return B_NON_MODIFIABLE_KEY;
    }
    if (const int16_t failure = injectedFailure(WriteFaultPoint::Write); failure != B_OK)
        return failure;
    Use stmt(update_);
    sqlite3_bind_blob(*stmt, 1, image, length, SQLITE_STATIC);
    bindKeys(*stmt, image, 2);
    sqlite3_bind_int64(*stmt, keyCount() + 2, position);
    status = StatusOf(sqlite3_step(*stmt));
    return status;
}

int16_t RecordFile::remove(int64_t position)
{
    stopWalks();
    if (const int16_t failure = injectedFailure(WriteFaultPoint::Write); failure != B_OK)
        return failure;
    Use stmt(delete_);
    sqlite3_bind_int64(*stmt, 1, position);
    const int rc = sqlite3_step(*stmt);
    if (rc != SQLITE_DONE)
        return StatusOf(rc);
    return sqlite3_changes(db_) == 1 ? B_OK : B_INVALID_POSITIONING;
}

int16_t RecordFile::count(int64_t& records)
{
    Use stmt(count_);
    const int rc = sqlite3_step(*stmt);
    if (rc != SQLITE_ROW)
        return StatusOf(rc);
    records = sqlite3_column_int64(*stmt, 0);
    return B_OK;
}

int16_t RecordFile::begin(Transaction kind)
{
    stopWalks();
    // A write transaction takes the write lock at once, so a busy file fails
    // here rather than at a later write; a read transaction takes its snapshot
    // at its first read.
    const int16_t status = StatusOf(Execute(db_, kind == Transaction::Reading ? "BEGIN" : "BEGIN IMMEDIATE"));
    if (status == B_OK) {
        transaction_ = kind;
        batchWrites_ = 0;
    }
    return status;
}

int16_t RecordFile::commit()
{
    const int16_t status = writeOut();
    return status == B_OK ? markCommitted() : status;
}

int16_t RecordFile::writeOut()
{
    stopWalks();
    if (transaction_ == Transaction::Reading)
        return B_OK;
    int16_t status = injectedFailure(WriteFaultPoint::Commit);
    if (status == B_OK)
        status = StatusOf(sqlite3_db_cacheflush(db_));
    if (status != B_OK)
        abandon(status);
    return status;
}

int16_t RecordFile::markCommitted()
{
    stopWalks();
    const int16_t status = StatusOf(Execute(db_, "COMMIT"));
    if (status == B_OK)
        transaction_ = Transaction::None;
    else
        abandon(status);
    return status;
}

void RecordFile::abandon(int16_t status)
{
    if (transaction_ == Transaction::Batch && batchLoss_ == B_OK)
        batchLoss_ = status;
    rollback();
}

void RecordFile::rollback()
{
    stopWalks();
    if (!sqlite3_get_autocommit(db_))
        Execute(db_, "ROLLBACK");
    transaction_ = Transaction::None;
}

bool RecordFile::lostTransaction() const
{
    return transaction_ != Transaction::None && sqlite3_get_autocommit(db_);
}

// A failure a test asked for: nothing is written, and the transaction goes
// when the failure is one after which SQLite undoes it.
int16_t RecordFile::injectedFailure(WriteFaultPoint point)
{
    const ScopedWriteFault::Fault* fault = ScopedWriteFault::StrikesAt(point);
    if (fault == nullptr)
        return B_OK;
    if (fault->losesTransaction && !sqlite3_get_autocommit(db_))
        Execute(db_, "ROLLBACK");
    return fault->status;
}

} // namespace kw::btrieve_detail
