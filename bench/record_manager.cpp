// The record manager against raw SQLite on the same schema, and the opening
// of a large database through the record layer.
//
// 100,000 person records (975 bytes, five keys, the upper-case collating
// sequence) are inserted through BTRCALL in one accelerated opening, read back
// by key 0, walked in name order (key 2) and read by the long name key (key 4).
// The same work is done on a second file with hand-written prepared statements
// on the same schema and settings: one transaction for the inserts, one
// statement per read, and one streaming scan for the walk. Each line prints
// the best of a few runs of both and their ratio.
//
// Then two databases of generated families, of 1,000 and of 100,000 persons,
// are opened, counted and closed (OpenFiles, CountPersons, CloseFiles). None
// of it walks the records, so a hundred times the persons must come nowhere
// near a hundred times the time.
//
//   bench_record_manager [records]

#include "bench/common/bench_database.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/open_close.h"
#include "record/record_ops.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace kw;

constexpr int RecordLength = 975;
struct Field {
    int offset;
    int width;
};
constexpr Field NumberField{0, 7};
constexpr Field ShortKeyField{7, 10};
constexpr Field NameField{17, 100};
constexpr Field ReferenceField{117, 30};
constexpr Field LongKeyField{147, 20};

// ---- The person file and its records ------------------------------------------------

std::vector<uint8_t> CollatingSequence()
{
    std::vector<uint8_t> block(CollatingSequenceSize);
    block[0] = CollatingSignature;
    std::memcpy(block.data() + 1, "KINWELL ", 8);
    for (int n = 0; n < 256; ++n)
        block[CollatingTableOffset + n] = UpperByte(static_cast<unsigned char>(n));
    block[CollatingTableOffset + 198] = block[CollatingTableOffset + 230] = '[';
    block[CollatingTableOffset + 216] = block[CollatingTableOffset + 248] = ']';
    return block;
}

BtrFileSpec PersonSpec()
{
    BtrFileSpec spec;
    spec.recordLength = RecordLength;
    spec.pageSize = 1024;
    spec.fileFlags = FF_COMPRESS;
    spec.keys = {{1, 7, 0x100, 0}, {8, 10, 0x123, 0}, {18, 100, 0x123, 0}, {118, 30, 0x12B, ' '}, {148, 20, 0x123, 0}};
    spec.collatingSequence = CollatingSequence();
    return spec;
}

void Put(std::string& image, Field field, std::string_view text)
{
    image.replace(static_cast<size_t>(field.offset), static_cast<size_t>(field.width), Fixed(text, field.width));
}

// Names built from syllables, Danish letters included, with some repeats so
// that the name keys hold duplicates.
std::vector<std::string> MakePersons(int count)
{
    const char* given[] = {"Anna", "Bo", "Carl", "Dorte", "Erik", "Frida", "Gustav", "Hanne", "Ib", "J\xF8rgen",
                           "Karen", "Lars", "Mette", "Niels", "Ole", "Pia", "S\xF8ren", "Tove", "Ulla", "\xC5se"};
    const char* first[] = {"Han", "Pe", "Jen", "Ras", "Niel", "Ander", "Kri", "S\xF8", "\xC6r", "\xD8st",
                           "Mad", "Chri", "Lar", "Jo", "Ol", "Tho", "Fre", "Mik", "Ste", "\xC5s"};
    const char* second[] = {"sen", "der", "berg", "gaard", "strup", "holm", "lund", "bech", "dal", "vig"};
    std::vector<std::string> persons;
    persons.reserve(static_cast<size_t>(count));
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    for (int number = 1; number <= count; ++number) {
        const std::string surname = std::string(first[next(20)]) + second[next(10)] + first[next(20)] + second[next(10)];
        const std::string givenName = given[next(20)];
        std::string image(RecordLength, ' ');
        Put(image, NumberField, RSet(std::to_string(number), 7));
        Put(image, ShortKeyField, UCase(surname.substr(0, 5) + givenName.substr(0, 5)));
        Put(image, NameField, givenName + " " + surname);
        Put(image, ReferenceField, number % 3 == 0 ? "R" + std::to_string(number) : "");
        Put(image, LongKeyField, UCase(surname.substr(0, 10) + givenName.substr(0, 10)));
        persons.push_back(std::move(image));
    }
    return persons;
}

std::string KeyBuffer(std::string_view value)
{
    return Fixed(value, KeyBufferSize);
}

// ---- Timing ----------------------------------------------------------------------

double Milliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The best of a few runs, so that a busy machine disturbs the figures less.
constexpr int Runs = 5;

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "bench_record_manager: %s failed\n", what);
        std::exit(1);
    }
}

// ---- Through BTRCALL ------------------------------------------------------------------

class RecordManagerSide {
public:
    explicit RecordManagerSide(const std::vector<std::string>& persons) : persons_(persons) {}

    double insertAll(const fs::path& file)
    {
        std::vector<char> spec = EncodeFileSpec(PersonSpec());
        int16_t specLen = static_cast<int16_t>(spec.size());
        key_ = KeyBuffer(file.string());
        Check(BTRCALL(B_CREATE, pos_, spec.data(), specLen, key_.data(), KeyBufferSize, 0) == B_OK, "create");
        return Milliseconds([&] {
            key_ = KeyBuffer(file.string());
            Check(call(B_OPEN, B_MODE_ACCELERATED) == B_OK, "open accelerated");
            for (const std::string& image : persons_) {
                std::memcpy(buffer_.data(), image.data(), RecordLength);
                len_ = RecordLength;
                Check(call(B_INSERT, 0) == B_OK, "insert");
            }
            Check(call(B_CLOSE, 0) == B_OK, "close");
        });
    }
    void open(const fs::path& file)
    {
        key_ = KeyBuffer(file.string());
        Check(call(B_OPEN, B_MODE_NORMAL) == B_OK, "open");
    }
    void getByNumber()
    {
        for (const std::string& image : persons_) {
            key_ = KeyBuffer(std::string_view(image).substr(NumberField.offset, NumberField.width));
            len_ = RecordLength;
            Check(call(B_GET_EQUAL, 0) == B_OK, "get equal on key 0");
        }
    }
    void walkByName()
    {
        size_t walked = 0;
        len_ = RecordLength;
        for (int16_t status = call(B_GET_FIRST, 2); status == B_OK; status = call(B_GET_NEXT, 2)) {
            ++walked;
            len_ = RecordLength;
        }
        Check(walked == persons_.size(), "walk on key 2");
    }
    void getByLongKey()
    {
        for (const std::string& image : persons_) {
            key_ = KeyBuffer(std::string_view(image).substr(LongKeyField.offset, LongKeyField.width));
            len_ = RecordLength;
            Check(call(B_GET_EQUAL, 4) == B_OK, "get equal on key 4");
        }
    }

private:
    int16_t call(int16_t op, int16_t keyNum)
    {
        return BTRCALL(op, pos_, buffer_.data(), len_, key_.data(), KeyBufferSize, keyNum);
    }

    const std::vector<std::string>& persons_;
    PositionBlock pos_ = BlankPositionBlock();
    std::string key_ = KeyBuffer("");
    std::vector<char> buffer_ = std::vector<char>(RecordLength);
    int16_t len_ = RecordLength;
};

// ---- Raw SQLite, same schema and settings ------------------------------------------------

struct RawKey {
    Field field;
    bool collate;
    bool nullWhenBlank;
};
const RawKey RawKeys[] = {{NumberField, false, false},
                          {ShortKeyField, true, false},
                          {NameField, true, false},
                          {ReferenceField, true, true},
                          {LongKeyField, true, false}};

sqlite3_stmt* Prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* stmt = nullptr;
    Check(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK, sql);
    return stmt;
}

class RawSide {
public:
    explicit RawSide(const std::vector<std::string>& persons) : persons_(persons), sequence_(CollatingSequence()) {}
    ~RawSide() { close(); }

    double insertAll(const fs::path& file)
    {
        close();
        Check(sqlite3_open(file.c_str(), &db_) == SQLITE_OK, "raw open");
        Check(sqlite3_exec(db_,
                           "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA cache_size=-16384;"
                           " PRAGMA mmap_size=268435456;"
                           "CREATE TABLE kw_records(pos INTEGER PRIMARY KEY AUTOINCREMENT, image BLOB NOT NULL,"
                           " k0 BLOB, k1 BLOB, k2 BLOB, k3 BLOB, k4 BLOB);"
                           "CREATE UNIQUE INDEX kw_key0 ON kw_records(k0); CREATE INDEX kw_key1 ON kw_records(k1);"
                           "CREATE INDEX kw_key2 ON kw_records(k2); CREATE INDEX kw_key3 ON kw_records(k3);"
                           "CREATE INDEX kw_key4 ON kw_records(k4);",
                           nullptr, nullptr, nullptr) == SQLITE_OK,
              "raw schema");
        return Milliseconds([&] {
            sqlite3_stmt* insert =
                Prepare(db_, "INSERT INTO kw_records(image, k0, k1, k2, k3, k4) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
            sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
            std::string keys[5];
            for (const std::string& image : persons_) {
                sqlite3_bind_blob(insert, 1, image.data(), RecordLength, SQLITE_STATIC);
                for (int k = 0; k < 5; ++k) {
                    const RawKey& key = RawKeys[k];
                    const std::string_view bytes = std::string_view(image).substr(key.field.offset, key.field.width);
                    if (key.nullWhenBlank && bytes.find_first_not_of(' ') == std::string_view::npos) {
                        sqlite3_bind_null(insert, k + 2);
                        continue;
                    }
                    keys[k] = key.collate ? collated(bytes) : std::string(bytes);
                    sqlite3_bind_blob(insert, k + 2, keys[k].data(), static_cast<int>(keys[k].size()), SQLITE_STATIC);
                }
                Check(sqlite3_step(insert) == SQLITE_DONE, "raw insert");
                sqlite3_reset(insert);
            }
            Check(sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK, "raw commit");
            sqlite3_finalize(insert);
        });
    }
    void getByNumber()
    {
        sqlite3_stmt* byNumber =
            Prepare(db_, "SELECT pos, image FROM kw_records WHERE k0 = ?1 ORDER BY k0, pos LIMIT 1");
        for (const std::string& image : persons_) {
            sqlite3_bind_blob(byNumber, 1, image.data(), NumberField.width, SQLITE_STATIC);
            Check(copyRow(byNumber), "raw get by number");
            sqlite3_reset(byNumber);
        }
        sqlite3_finalize(byNumber);
    }
    void walkByName()
    {
        sqlite3_stmt* byName = Prepare(db_, "SELECT pos, image FROM kw_records WHERE k2 IS NOT NULL ORDER BY k2, pos");
        size_t walked = 0;
        while (copyRow(byName))
            ++walked;
        Check(walked == persons_.size(), "raw walk");
        sqlite3_finalize(byName);
    }
    void getByLongKey()
    {
        sqlite3_stmt* byLongKey =
            Prepare(db_, "SELECT pos, image FROM kw_records WHERE k4 = ?1 ORDER BY k4, pos LIMIT 1");
        for (const std::string& image : persons_) {
            const std::string key = collated(std::string_view(image).substr(LongKeyField.offset, LongKeyField.width));
            sqlite3_bind_blob(byLongKey, 1, key.data(), LongKeyField.width, SQLITE_STATIC);
            Check(copyRow(byLongKey), "raw get by long key");
            sqlite3_reset(byLongKey);
        }
        sqlite3_finalize(byLongKey);
    }

private:
    void close()
    {
        sqlite3_close(db_);
        db_ = nullptr;
    }
    std::string collated(std::string_view bytes) const
    {
        std::string out(bytes);
        for (char& c : out)
            c = static_cast<char>(sequence_[CollatingTableOffset + static_cast<uint8_t>(c)]);
        return out;
    }
    // Steps a statement that yields (pos, image) and copies the image out.
    bool copyRow(sqlite3_stmt* stmt)
    {
        if (sqlite3_step(stmt) != SQLITE_ROW)
            return false;
        const int length = sqlite3_column_bytes(stmt, 1);
        std::memcpy(buffer_.data(), sqlite3_column_blob(stmt, 1), static_cast<size_t>(length));
        return true;
    }

    const std::vector<std::string>& persons_;
    const std::vector<uint8_t> sequence_;
    sqlite3* db_ = nullptr;
    std::vector<char> buffer_ = std::vector<char>(RecordLength);
};

// ---- The table ---------------------------------------------------------------------------

struct Best {
    double ours = 1e300;
    double raw = 1e300;
    // Runs both sides, in turns first, and keeps the best time of each.
    void run(int round, const std::function<double()>& oursSide, const std::function<double()>& rawSide)
    {
        if (round % 2 == 0) {
            ours = std::min(ours, oursSide());
            raw = std::min(raw, rawSide());
        } else {
            raw = std::min(raw, rawSide());
            ours = std::min(ours, oursSide());
        }
    }
};

void PrintLine(const char* what, const Best& best)
{
    std::printf("%-44s %10.1f %10.1f %7.2f\n", what, best.ours, best.raw, best.ours / best.raw);
}

void StopRecordManager()
{
    PositionBlock any = BlankPositionBlock();
    int16_t none = 0;
    char key[KeyBufferSize] = {};
    BTRCALL(B_STOP, any, nullptr, none, key, KeyBufferSize, 0);
}

// ---- Opening a database through the record layer -------------------------------------------

constexpr int32_t SmallDatabase = 1000;

// The best times of the three steps on one database, and of the three together.
struct OpeningTimes {
    double open = 1e300;
    double count = 1e300;
    double close = 1e300;
    double total = 1e300;

    void measure(const bench::GeneratedFolder& database)
    {
        database.select();
        const double opened = Milliseconds([] { OpenFiles(); });
        Check(FilesOpen, "opening the generated database");
        const double counted = Milliseconds([] { CountPersons(); });
        Check(xcode == database.contents().persons, "counting the persons");
        const double closed = Milliseconds([] { CloseFiles(); });
        open = std::min(open, opened);
        count = std::min(count, counted);
        close = std::min(close, closed);
        total = std::min(total, opened + counted + closed);
    }
};

void PrintOpening(const bench::GeneratedFolder& database, const OpeningTimes& times)
{
    const generate::GeneratedDatabase& made = database.contents();
    std::printf("%8d %8d %8d %8.1f %9.2f %9.3f %9.2f %9.2f\n", made.persons, made.families, made.events,
                database.buildSeconds(), times.open, times.count, times.close, times.total);
}

void TimeOpenings(int32_t persons)
{
    bench::InstallNoDialogs();
    const bench::GeneratedFolder small(SmallDatabase);
    const bench::GeneratedFolder large(persons);
    OpeningTimes smallTimes, largeTimes;
    for (int round = 0; round < Runs; ++round) {
        // The sides take turns at going first.
        if (round % 2 == 0) {
            smallTimes.measure(small);
            largeTimes.measure(large);
        } else {
            largeTimes.measure(large);
            smallTimes.measure(small);
        }
    }

    std::printf("\nOpenFiles + CountPersons + CloseFiles on generated families; best of %d runs\n", Runs);
    std::printf("%8s %8s %8s %8s %9s %9s %9s %9s\n", "persons", "families", "events", "build s", "open ms",
                "count ms", "close ms", "total ms");
    PrintOpening(small, smallTimes);
    PrintOpening(large, largeTimes);
    std::printf("%d persons against %d: %.2f times the total\n", persons, SmallDatabase,
                largeTimes.total / smallTimes.total);
}

} // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    const fs::path folder = fs::temp_directory_path() / ("kw6-bench-record-manager-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::vector<std::string> persons = MakePersons(count);
    RecordManagerSide ours(persons);
    RawSide raw(persons);

    Best insert;
    for (int round = 0; round < Runs; ++round) {
        const std::string suffix = std::to_string(round);
        insert.run(
            round, [&] { return ours.insertAll(folder / ("kwperson" + suffix + ".dt6")); },
            [&] { return raw.insertAll(folder / ("raw" + suffix + ".db")); });
    }
    // The raw side reads the file it wrote last; so does the record manager.
    ours.open(folder / ("kwperson" + std::to_string(Runs - 1) + ".dt6"));
    Best byNumber, byName, byLongKey;
    for (int round = 0; round < Runs; ++round) {
        byNumber.run(
            round, [&] { return Milliseconds([&] { ours.getByNumber(); }); },
            [&] { return Milliseconds([&] { raw.getByNumber(); }); });
        byName.run(
            round, [&] { return Milliseconds([&] { ours.walkByName(); }); },
            [&] { return Milliseconds([&] { raw.walkByName(); }); });
        byLongKey.run(
            round, [&] { return Milliseconds([&] { ours.getByLongKey(); }); },
            [&] { return Milliseconds([&] { raw.getByLongKey(); }); });
    }
    StopRecordManager();
    fs::remove_all(folder);

    std::printf("%d person records of %d bytes, 5 keys, collating sequence; best of %d runs\n", count, RecordLength,
                Runs);
    std::printf("%-44s %10s %10s %7s\n", "work", "BTRCALL ms", "SQLite ms", "ratio");
    PrintLine("insert all (accelerated / one transaction)", insert);
    PrintLine("get equal on key 0 (number), each record", byNumber);
    PrintLine("walk key 2 (name): get first + get next", byName);
    PrintLine("get equal on key 4 (long name key), each", byLongKey);

    TimeOpenings(count);
    return 0;
}
