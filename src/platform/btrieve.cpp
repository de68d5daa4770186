// The record manager's call entry: open positions, the operations, and the
// transactions that span every open file. Layout and cursor rules in btrieve.h.

#include "platform/btrieve.h"

#include "platform/btrieve_file.h"
#include "platform/file_lookup.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>

namespace kw {
namespace {

using btrieve_detail::FolderOf;
using btrieve_detail::KeyValue;
using btrieve_detail::Reached;
using btrieve_detail::RecordFile;
using btrieve_detail::Seek;
using btrieve_detail::Transaction;
namespace fs = std::filesystem;

// ---- Position blocks ---------------------------------------------------------

// An open position block: mark, slot in the table of open positions, serial
// number of the opening (never reused, so a stale block names nothing).
constexpr char BlockMark[4] = {'K', 'W', 'p', 'b'};
constexpr int SlotAt = 4;
constexpr int SerialAt = 8;
static_assert(SerialAt + sizeof(uint64_t) <= PositionBlockSize, "the handle fits the position block");

struct Handle {
    uint32_t slot = 0;
    uint64_t serial = 0;
};

std::optional<Handle> HandleIn(const PositionBlock& pos)
{
    if (std::memcmp(pos.data(), BlockMark, sizeof BlockMark) != 0)
        return std::nullopt;
    Handle handle;
    std::memcpy(&handle.slot, pos.data() + SlotAt, sizeof handle.slot);
    std::memcpy(&handle.serial, pos.data() + SerialAt, sizeof handle.serial);
    return handle;
}

void WriteHandle(PositionBlock& pos, const Handle& handle)
{
    pos.fill(0);
    std::memcpy(pos.data(), BlockMark, sizeof BlockMark);
    std::memcpy(pos.data() + SlotAt, &handle.slot, sizeof handle.slot);
    std::memcpy(pos.data() + SerialAt, &handle.serial, sizeof handle.serial);
}

// ---- Little helpers of the call ------------------------------------------------

// The path in a key buffer: up to the first NUL, without the trailing blanks
// that fill the buffer (a folder whose name holds a blank stays whole).
fs::path PathInKeyBuffer(const char* keyBuf)
{
    std::string_view text(keyBuf, strnlen(keyBuf, KeyBufferSize));
    const size_t end = text.find_last_not_of(' ');
    return fs::path(std::string(text.substr(0, end == std::string_view::npos ? 0 : end + 1)));
}

std::string FileKey(const fs::path& path)
{
    std::error_code ignored;
    return fs::weakly_canonical(path, ignored).string();
}

void PutKeyBuffer(char* keyBuf, std::string_view keyBytes)
{
    std::memcpy(keyBuf, keyBytes.data(), keyBytes.size());
    std::memset(keyBuf + keyBytes.size(), ' ', KeyBufferSize - keyBytes.size());
}

void PutPosition(char* data, int64_t position)
{
    const auto value = static_cast<uint32_t>(position);
    for (int i = 0; i < 4; ++i)
        data[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

int64_t GetPosition(const char* data)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(static_cast<uint8_t>(data[i])) << (8 * i);
    return value;
}

constexpr int PositionSize = 4;

// ---- Open positions and open files -------------------------------------------

// Where an open position stands; btrieve.h says what each state answers.
enum class CursorState : uint8_t {
    NoCurrentRecord, // just opened
    OnRecord,        // key, position and keyValue name the current record
    AfterDelete,     // the current record was deleted here; walks go on from where it stood
};

struct Cursor {
    uint64_t serial = 0;
    std::string fileKey;
    RecordFile* file = nullptr;
    int walk = 0;
    bool readOnly = false;
    bool accelerated = false;
    CursorState state = CursorState::NoCurrentRecord;
    int key = 0;
    int64_t position = 0;
    KeyValue keyValue;
};

struct OpenFile {
    std::unique_ptr<RecordFile> file;
    int users = 0;
};

// The arguments of one call, as the operations use them.
struct Call {
    int16_t op;
    PositionBlock& pos;
    char* data;
    int16_t& dataLen;
    char* keyBuf;
    int16_t keyNum;
};

class RecordManager {
public:
    // At the end of the program whatever stop has not closed is closed as stop would.
    ~RecordManager() { stop(); }
    int16_t call(Call& c);
    void beginGuard();
    bool endGuard(bool commit);
    bool commitGuarded();
    void beginReading() { ++readingDepth_; }
    void endReading();

private:
    Cursor* cursorOf(const PositionBlock& pos);
    int16_t open(Call& c);
    int16_t close(Call& c, Cursor& cursor);
    int16_t create(Call& c);
    int16_t insert(Call& c, Cursor& cursor);
    int16_t update(Call& c, Cursor& cursor);
    int16_t store(Call& c, Cursor& cursor, const std::function<int16_t(int64_t&)>& write);
    int16_t remove(Cursor& cursor);
    int16_t get(Call& c, Cursor& cursor, Seek seek);
    int16_t getPosition(Call& c, Cursor& cursor);
    int16_t getDirect(Call& c, Cursor& cursor);
    int16_t stat(Call& c, Cursor& cursor);
    int16_t stop();

    void beforeRead(Cursor& cursor);
    int16_t reachRecord(Call& c, Cursor& cursor, int16_t status);
    void standOn(Cursor& cursor, int key, int64_t position, const char* image);
    int16_t beforeWrite(Cursor& cursor);
    int16_t afterWrite(Cursor& cursor, int16_t status);
    int16_t closeCursor(uint32_t slot);
    void releaseIdleFiles();

    std::vector<std::unique_ptr<Cursor>> cursors_;
    std::map<std::string, OpenFile> files_;
    uint64_t nextSerial_ = 1;
    int guardDepth_ = 0;
    bool guardDoomed_ = false;
    int readingDepth_ = 0;
    KeyValue search_;
    Reached reached_;
};

RecordManager& Manager()
{
    static RecordManager manager;
    return manager;
}

Cursor* RecordManager::cursorOf(const PositionBlock& pos)
{
    const std::optional<Handle> handle = HandleIn(pos);
    if (!handle || handle->slot >= cursors_.size())
        return nullptr;
    Cursor* cursor = cursors_[handle->slot].get();
    return cursor != nullptr && cursor->serial == handle->serial ? cursor : nullptr;
}

int16_t RecordManager::call(Call& c)
{
    if (c.op == B_STOP)
        return stop();
    if (c.op == B_OPEN)
        return open(c);
    if (c.op == B_CREATE)
        return create(c);
    Cursor* cursor = cursorOf(c.pos);
    if (cursor == nullptr)
        return B_FILE_NOT_OPEN;
    switch (c.op) {
    case B_CLOSE:
        return close(c, *cursor);
    case B_INSERT:
        return insert(c, *cursor);
    case B_UPDATE:
        return update(c, *cursor);
    case B_DELETE:
        return remove(*cursor);
    case B_GET_EQUAL:
        return get(c, *cursor, Seek::Equal);
    case B_GET_NEXT:
        return get(c, *cursor, Seek::Next);
    case B_GET_PREVIOUS:
        return get(c, *cursor, Seek::Previous);
    case B_GET_GE:
        return get(c, *cursor, Seek::GreaterOrEqual);
    case B_GET_FIRST:
        return get(c, *cursor, Seek::First);
    case B_GET_LAST:
        return get(c, *cursor, Seek::Last);
    case B_STAT:
        return stat(c, *cursor);
    case B_GET_POSITION:
        return getPosition(c, *cursor);
    case B_GET_DIRECT:
        return getDirect(c, *cursor);
    default:
        return B_INVALID_OPERATION;
    }
}

int16_t RecordManager::open(Call& c)
{
    if (c.keyNum != B_MODE_NORMAL && c.keyNum != B_MODE_ACCELERATED && c.keyNum != B_MODE_READ_ONLY)
        return B_INVALID_OPERATION;
    if (cursorOf(c.pos) != nullptr)
        closeCursor(HandleIn(c.pos)->slot);
    const fs::path path = PathInKeyBuffer(c.keyBuf);
    if (!path.has_filename())
        return B_INVALID_FILE_NAME;
    const std::optional<fs::path> found = FindExistingFile(FolderOf(path), path.filename().string());
    if (!found)
        return B_FILE_NOT_FOUND;

    const std::string key = FileKey(*found);
    OpenFile& open = files_[key];
    if (!open.file) {
        const int16_t status = RecordFile::Open(*found, open.file);
        if (status != B_OK) {
            files_.erase(key);
            return status;
        }
    }
    auto cursor = std::make_unique<Cursor>();
    cursor->serial = nextSerial_++;
    cursor->fileKey = key;
    cursor->file = open.file.get();
    cursor->walk = open.file->openWalk();
    cursor->readOnly = c.keyNum == B_MODE_READ_ONLY || !open.file->writable();
    cursor->accelerated = c.keyNum == B_MODE_ACCELERATED;
    ++open.users;

    Handle handle{0, cursor->serial};
    while (handle.slot < cursors_.size() && cursors_[handle.slot])
        ++handle.slot;
    if (handle.slot == cursors_.size())
        cursors_.push_back(std::move(cursor));
    else
        cursors_[handle.slot] = std::move(cursor);
    WriteHandle(c.pos, handle);
    return B_OK;
}

int16_t RecordManager::close(Call& c, Cursor&)
{
    const int16_t status = closeCursor(HandleIn(c.pos)->slot);
    c.pos.fill(' ');
    return status;
}

// Ends an open position; an accelerated one commits its batch first and
// answers the failure that lost a batch since, so that the loss of writes
// answered with B_OK is not kept from the caller. The file stays open while
// another position or a guarded transaction uses it.
int16_t RecordManager::closeCursor(uint32_t slot)
{
    Cursor& cursor = *cursors_[slot];
    int16_t status = B_OK;
    if (cursor.accelerated && cursor.file->transaction() == Transaction::Batch)
        status = cursor.file->commit();
    if (cursor.accelerated) {
        const int16_t loss = cursor.file->takeBatchLoss();
        if (status == B_OK)
            status = loss;
    }
    cursor.file->closeWalk(cursor.walk);
    --files_[cursor.fileKey].users;
    cursors_[slot].reset();
    releaseIdleFiles();
    return status;
}

void RecordManager::releaseIdleFiles()
{
    for (auto it = files_.begin(); it != files_.end();) {
        RecordFile& file = *it->second.file;
        if (it->second.users > 0 || file.transaction() == Transaction::Guarded) {
            ++it;
            continue;
        }
        if (file.transaction() == Transaction::Batch)
            file.commit();
        it = files_.erase(it);
    }
}

int16_t RecordManager::create(Call& c)
{
    BtrFileSpec spec;
    const int16_t specStatus = btrieve_detail::DecodeSpecBlock(c.data, c.dataLen, spec);
    if (specStatus != B_OK)
        return specStatus;
    const fs::path path = PathInKeyBuffer(c.keyBuf);
    if (!path.has_filename())
        return B_INVALID_FILE_NAME;
    std::error_code error;
    if (!fs::is_directory(FolderOf(path), error))
        return B_DIRECTORY_INVALID;

    // A file of the same name in any letter case is the one being replaced.
    if (const std::optional<fs::path> existing = FindExistingFile(FolderOf(path), path.filename().string())) {
        if (c.keyNum == -1)
            return B_FILE_ALREADY_EXISTS;
        if (files_.count(FileKey(*existing)) != 0)
            return B_FILE_LOCKED;
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            fs::remove(existing->string() + suffix, error);
            if (error)
                return B_PERMISSION_ERROR;
        }
    }
    return RecordFile::Create(path, spec);
}

// ---- Writes ------------------------------------------------------------------

// Opens the transaction a write belongs to: the guarded one while a
// RecordTransaction lives, else the batch of an accelerated opening. A read
// snapshot ends first: a write kept inside it would be kept only as long as
// the snapshot.
int16_t RecordManager::beforeWrite(Cursor& cursor)
{
    if (cursor.readOnly)
        return B_READ_ONLY;
    RecordFile& file = *cursor.file;
    if (file.transaction() == Transaction::Reading) {
        const int16_t status = file.commit();
        if (status != B_OK)
            return status;
    }
    if (file.transaction() != Transaction::None)
        return B_OK;
    if (guardDepth_ > 0)
        return file.begin(Transaction::Guarded);
    if (cursor.accelerated)
        return file.begin(Transaction::Batch);
    return B_OK;
}

// Statuses of writes the file refused without failing: the unit they belong
// to may go on.
bool IsRefusal(int16_t status)
{
    return status == B_DUPLICATE_KEY || status == B_INVALID_POSITIONING || status == B_NON_MODIFIABLE_KEY;
}

int16_t RecordManager::afterWrite(Cursor& cursor, int16_t status)
{
    RecordFile& file = *cursor.file;
    if (file.transaction() == Transaction::Guarded && status != B_OK && !IsRefusal(status))
        guardDoomed_ = true;
    if (file.lostTransaction()) {
        // SQLite undid the whole transaction after a failed write (I/O error).
        file.abandon(status);
        return status;
    }
    if (status == B_OK && file.transaction() == Transaction::Batch && file.countBatchWrite())
        return file.commit();
    return status;
}

void RecordManager::standOn(Cursor& cursor, int key, int64_t position, const char* image)
{
    cursor.state = CursorState::OnRecord;
    cursor.key = key;
    cursor.position = position;
    cursor.file->keyOf(key, image, cursor.keyValue);
}

int16_t RecordManager::insert(Call& c, Cursor& cursor)
{
    return store(c, cursor, [&](int64_t& position) { return cursor.file->insert(c.data, c.dataLen, position); });
}

int16_t RecordManager::update(Call& c, Cursor& cursor)
{
    if (cursor.state != CursorState::OnRecord)
        return B_INVALID_POSITIONING;
    return store(c, cursor, [&](int64_t& position) {
        position = cursor.position;
        return cursor.file->update(position, c.data, c.dataLen);
    });
}

// Stores the data buffer as the record at a position (insert or update); the
// record becomes current in the key of the call, whose value goes to the key buffer.
int16_t RecordManager::store(Call& c, Cursor& cursor, const std::function<int16_t(int64_t&)>& write)
{
    RecordFile& file = *cursor.file;
    if (cursor.readOnly)
        return B_READ_ONLY;
    if (!file.validKey(c.keyNum))
        return B_INVALID_KEY_NUMBER;
    if (!file.acceptsLength(c.dataLen))
        return B_DATA_BUFFER_LENGTH;
    int16_t status = beforeWrite(cursor);
    if (status != B_OK)
        return status;
    int64_t position = 0;
    status = afterWrite(cursor, write(position));
    if (status != B_OK)
        return status;
    standOn(cursor, c.keyNum, position, c.data);
    const BtrKeySpec& key = file.spec().keys[static_cast<size_t>(c.keyNum)];
    PutKeyBuffer(c.keyBuf, std::string_view(c.data + key.position - 1, static_cast<size_t>(key.length)));
    return B_OK;
}

int16_t RecordManager::remove(Cursor& cursor)
{
    if (cursor.readOnly)
        return B_READ_ONLY;
    if (cursor.state != CursorState::OnRecord)
        return B_INVALID_POSITIONING;
    int16_t status = beforeWrite(cursor);
    if (status != B_OK)
        return status;
    status = afterWrite(cursor, cursor.file->remove(cursor.position));
    if (status == B_OK)
        cursor.state = CursorState::AfterDelete;
    return status;
}

// ---- Reads -------------------------------------------------------------------

// While a RecordSnapshot lives, a file outside any transaction starts its read
// transaction. Should that fail, the read goes on by itself.
void RecordManager::beforeRead(Cursor& cursor)
{
    if (readingDepth_ > 0 && cursor.file->transaction() == Transaction::None)
        cursor.file->begin(Transaction::Reading);
}

// Makes the record a read reached current and hands back its key and length.
int16_t RecordManager::reachRecord(Call& c, Cursor& cursor, int16_t status)
{
    if (status != B_OK)
        return status;
    cursor.state = CursorState::OnRecord;
    cursor.key = c.keyNum;
    cursor.position = reached_.position;
    std::swap(cursor.keyValue, reached_.keyValue);
    PutKeyBuffer(c.keyBuf, reached_.keyBytes);
    const bool fits = reached_.length <= c.dataLen;
    if (fits)
        c.dataLen = static_cast<int16_t>(reached_.length);
    return fits ? B_OK : B_DATA_BUFFER_LENGTH;
}

int16_t RecordManager::get(Call& c, Cursor& cursor, Seek seek)
{
    RecordFile& file = *cursor.file;
    if (!file.validKey(c.keyNum))
        return B_INVALID_KEY_NUMBER;
    const bool continues = seek == Seek::Next || seek == Seek::Previous;
    if (continues) {
        if (cursor.state == CursorState::NoCurrentRecord || cursor.keyValue.null)
            return B_INVALID_POSITIONING;
        if (c.keyNum != cursor.key)
            return B_DIFFERENT_KEY_NUMBER;
    }
    if (seek == Seek::Equal || seek == Seek::GreaterOrEqual)
        file.searchValueOf(c.keyNum, c.keyBuf, search_);
    const KeyValue& from = continues ? cursor.keyValue : search_;
    beforeRead(cursor);
    const int16_t status = file.read(cursor.walk, c.keyNum, seek, from, cursor.position, c.data, c.dataLen, reached_);
    return reachRecord(c, cursor, status);
}

int16_t RecordManager::getPosition(Call& c, Cursor& cursor)
{
    if (cursor.state != CursorState::OnRecord)
        return B_INVALID_POSITIONING;
    if (c.dataLen < PositionSize)
        return B_DATA_BUFFER_LENGTH;
    PutPosition(c.data, cursor.position);
    c.dataLen = PositionSize;
    return B_OK;
}

int16_t RecordManager::getDirect(Call& c, Cursor& cursor)
{
    RecordFile& file = *cursor.file;
    if (!file.validKey(c.keyNum))
        return B_INVALID_KEY_NUMBER;
    if (c.dataLen < PositionSize)
        return B_DATA_BUFFER_LENGTH;
    beforeRead(cursor);
    const int16_t status = file.readAt(GetPosition(c.data), c.keyNum, c.data, c.dataLen, reached_);
    return reachRecord(c, cursor, status);
}

// The statistics: the file layout block with the record count in the file part.
int16_t RecordManager::stat(Call& c, Cursor& cursor)
{
    int64_t records = 0;
    beforeRead(cursor);
    const int16_t status = cursor.file->count(records);
    if (status != B_OK)
        return status;
    std::vector<char> block = EncodeFileSpec(cursor.file->spec());
    for (int i = 0; i < 4; ++i)
        block[StatRecordCountOffset + i] = static_cast<char>((static_cast<uint64_t>(records) >> (8 * i)) & 0xFF);
    const int size = static_cast<int>(block.size());
    const int copied = size < c.dataLen ? size : c.dataLen;
    std::memcpy(c.data, block.data(), static_cast<size_t>(copied > 0 ? copied : 0));
    c.dataLen = static_cast<int16_t>(copied > 0 ? copied : 0);
    return copied == size ? B_OK : B_DATA_BUFFER_LENGTH;
}

// Ends everything: guarded work is undone, accelerated batches are kept.
int16_t RecordManager::stop()
{
    for (auto& [key, open] : files_) {
        if (open.file->transaction() == Transaction::Guarded)
            open.file->rollback();
        else if (open.file->transaction() == Transaction::Batch)
            open.file->commit();
    }
    cursors_.clear();
    files_.clear();
    guardDoomed_ = guardDepth_ > 0;
    return B_OK;
}

// ---- Transactions ------------------------------------------------------------

void RecordManager::beginGuard()
{
    if (guardDepth_++ > 0)
        return;
    guardDoomed_ = false;
    for (auto& [key, open] : files_) {
        if (open.file->transaction() == Transaction::Batch)
            open.file->commit();
    }
}

bool RecordManager::endGuard(bool commit)
{
    if (!commit)
        guardDoomed_ = true;
    if (--guardDepth_ > 0)
        return !guardDoomed_;
    const bool committed = !guardDoomed_ && commitGuarded();
    for (auto& [key, open] : files_) {
        if (open.file->transaction() == Transaction::Guarded)
            open.file->rollback();
    }
    guardDoomed_ = false;
    releaseIdleFiles();
    return committed;
}

// Commits the unit in two steps over its files (btrieve.h says why); false at
// the first failure, which leaves the files not yet committed to be rolled back.
bool RecordManager::commitGuarded()
{
    for (auto& [key, open] : files_) {
        if (open.file->transaction() == Transaction::Guarded && open.file->writeOut() != B_OK)
            return false;
    }
    for (auto& [key, open] : files_) {
        if (open.file->transaction() == Transaction::Guarded && open.file->markCommitted() != B_OK)
            return false;
    }
    return true;
}

void RecordManager::endReading()
{
    if (--readingDepth_ > 0)
        return;
    for (auto& [key, open] : files_) {
        if (open.file->transaction() == Transaction::Reading)
            open.file->commit();
    }
}

} // namespace

PositionBlock BlankPositionBlock()
{
    PositionBlock pos;
    pos.fill(' ');
    return pos;
}

int16_t BTRCALL(int16_t op, PositionBlock& pos, void* data, int16_t& dataLen, char* keyBuf, int16_t keyLen,
                int16_t keyNum)
{
    if (keyLen < KeyBufferSize)
        return B_KEY_BUFFER_TOO_SHORT;
    Call call{op, pos, static_cast<char*>(data), dataLen, keyBuf, keyNum};
    return Manager().call(call);
}

RecordTransaction::RecordTransaction()
{
    Manager().beginGuard();
}

RecordTransaction::~RecordTransaction()
{
    if (!done_)
        Manager().endGuard(false);
}

bool RecordTransaction::commit()
{
    if (done_)
        return false;
    done_ = true;
    return Manager().endGuard(true);
}

ScopedWriteFault::ScopedWriteFault(const Fault& fault) : fault_(fault), outer_(innermost_)
{
    innermost_ = this;
}

ScopedWriteFault::~ScopedWriteFault()
{
    innermost_ = outer_;
}

const ScopedWriteFault::Fault* ScopedWriteFault::count(WriteFaultPoint point)
{
    if (struck_ || point != fault_.point || ++seen_ < fault_.nth)
        return nullptr;
    struck_ = true;
    return &fault_;
}

RecordSnapshot::RecordSnapshot()
{
    Manager().beginReading();
}

RecordSnapshot::~RecordSnapshot()
{
    Manager().endReading();
}

} // namespace kw
