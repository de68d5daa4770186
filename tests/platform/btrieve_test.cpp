// The record manager's contract: what the record layer and the windows rely on.

#include "platform/btrieve.h"

#include "platform/runtime.h"

#include <sqlite3.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace kw;

// ---- Layouts of the files the tests use ---------------------------------

// The upper-case collating sequence of the database files: Windows-1252 letters
// compare as their capitals, Æ and Ø right after Z.
std::vector<uint8_t> UpperCaseCollatingSequence()
{
    std::vector<uint8_t> block(CollatingSequenceSize);
    block[0] = CollatingSignature;
    std::memcpy(block.data() + 1, "KINWELL ", 8);
    uint8_t* table = block.data() + CollatingTableOffset;
    for (int n = 0; n < 256; ++n) {
        const bool lower = (n >= 97 && n <= 122) || (n >= 224 && n <= 246) || (n >= 248 && n <= 254);
        table[n] = static_cast<uint8_t>(lower ? n - 32 : n);
    }
    table[154] = 138;
    table[156] = 140;
    table[158] = 142;
    table[255] = 159;
    table[198] = table[230] = 91;
    table[216] = table[248] = 93;
    return block;
}

BtrFileSpec PersonSpec()
{
    BtrFileSpec spec;
    spec.recordLength = 975;
    spec.pageSize = 1024;
    spec.fileFlags = FF_COMPRESS;
    spec.keys = {{1, 7, 0x100, 0}, {8, 10, 0x123, 0}, {18, 100, 0x123, 0}, {118, 30, 0x12B, 32}, {148, 20, 0x123, 0}};
    spec.collatingSequence = UpperCaseCollatingSequence();
    return spec;
}

BtrFileSpec MarriageSpec()
{
    BtrFileSpec spec;
    spec.recordLength = 787;
    spec.pageSize = 2560;
    spec.fileFlags = FF_COMPRESS;
    spec.keys = {{1, 7, 0x100, 0}, {8, 10, 0x10A, 32}, {18, 10, 0x10A, 32}};
    return spec;
}

BtrFileSpec LocationSpec()
{
    BtrFileSpec spec;
    spec.recordLength = 403;
    spec.fileFlags = FF_COMPRESS;
    spec.keys = {{1, 7, 0x100, 0}, {8, 100, 0x122, 0}};
    spec.collatingSequence = UpperCaseCollatingSequence();
    return spec;
}

constexpr int NoteFixedPart = 67;
constexpr int NoteBufferSize = NoteFixedPart + MaxVariablePartLength;

BtrFileSpec NoteSpec()
{
    BtrFileSpec spec;
    spec.recordLength = NoteFixedPart;
    spec.pageSize = 4096;
    spec.fileFlags = FF_VARIABLE | FF_PREALLOCATE | FF_COMPRESS | FF_FREE10;
    spec.preallocatePages = 3;
    spec.keys = {{1, 8, 0x100, 0}, {9, 11, 0x100, 0}};
    return spec;
}

// ---- Record images -------------------------------------------------------------

std::string Person(int number, std::string_view name, std::string_view reference = "", std::string_view shortKey = "")
{
    std::string image(975, ' ');
    image.replace(0, 7, RSet(std::to_string(number), 7));
    image.replace(7, 10, Fixed(shortKey, 10));
    image.replace(17, 100, Fixed(name, 100));
    image.replace(117, 30, Fixed(reference, 30));
    return image;
}

std::string Marriage(int number, std::string_view husbandKey, std::string_view wifeKey = "")
{
    std::string image(787, ' ');
    image.replace(0, 7, RSet(std::to_string(number), 7));
    image.replace(7, 10, Fixed(husbandKey, 10));
    image.replace(17, 10, Fixed(wifeKey, 10));
    return image;
}

std::string Location(int number, std::string_view place)
{
    std::string image(403, ' ');
    image.replace(0, 7, RSet(std::to_string(number), 7));
    image.replace(7, 100, Fixed(place, 100));
    return image;
}

std::string Note(int number, std::string_view ownerKey, std::string_view text)
{
    std::string image(NoteFixedPart, ' ');
    image.replace(0, 8, RSet(std::to_string(number), 8));
    image.replace(8, 11, Fixed(ownerKey, 11));
    image[66] = '*';
    return image + std::string(text);
}

std::string Number7(int number)
{
    return RSet(std::to_string(number), 7);
}

// ---- One file's access state, as the record layer keeps it ---------------------------

struct DbFile {
    PositionBlock pos = BlankPositionBlock();
    std::array<char, KeyBufferSize> key{};
    std::vector<char> buffer;
    int16_t len = 0;

    explicit DbFile(int bufferSize) : buffer(static_cast<size_t>(bufferSize), ' ') { key.fill(' '); }

    void setKey(std::string_view text)
    {
        key.fill(' ');
        std::memcpy(key.data(), text.data(), text.size());
    }
    int16_t call(int16_t op, int16_t keyNum)
    {
        return BTRCALL(op, pos, buffer.data(), len, key.data(), KeyBufferSize, keyNum);
    }
    int16_t create(const fs::path& path, const BtrFileSpec& spec, int16_t keyNum = 0)
    {
        std::vector<char> block = EncodeFileSpec(spec);
        int16_t blockLen = static_cast<int16_t>(block.size());
        setKey(path.string());
        return BTRCALL(B_CREATE, pos, block.data(), blockLen, key.data(), KeyBufferSize, keyNum);
    }
    int16_t open(const fs::path& path, int16_t mode = B_MODE_NORMAL)
    {
        setKey(path.string());
        return call(B_OPEN, mode);
    }
    int16_t write(int16_t op, std::string_view image, int16_t keyNum = 0)
    {
        if (image.size() > buffer.size())
            buffer.resize(image.size());
        std::memcpy(buffer.data(), image.data(), image.size());
        len = static_cast<int16_t>(image.size());
        return call(op, keyNum);
    }
    int16_t get(int16_t op, int16_t keyNum, std::string_view keyText = {})
    {
        if (!keyText.empty())
            setKey(keyText);
        len = static_cast<int16_t>(buffer.size());
        return call(op, keyNum);
    }
    std::string record() const { return std::string(buffer.data(), static_cast<size_t>(len)); }
    std::string field(int offset, int width) const { return Trim(std::string(buffer.data() + offset, width)); }
    std::string keyOut() const { return std::string(key.data(), key.size()); }
    // The values of one field over a walk of key keyNum from first to last (or back).
    std::vector<std::string> walk(int16_t keyNum, int offset, int width, bool backwards = false)
    {
        std::vector<std::string> seen;
        for (int16_t status = get(backwards ? B_GET_LAST : B_GET_FIRST, keyNum); status == B_OK;
             status = get(backwards ? B_GET_PREVIOUS : B_GET_NEXT, keyNum))
            seen.push_back(field(offset, width));
        return seen;
    }
    int64_t count()
    {
        std::vector<char> statBuffer(512);
        int16_t statLen = static_cast<int16_t>(statBuffer.size());
        if (BTRCALL(B_STAT, pos, statBuffer.data(), statLen, key.data(), KeyBufferSize, 0) != B_OK)
            return -1;
        uint32_t records = 0;
        for (int i = 0; i < 4; ++i)
            records |= static_cast<uint32_t>(static_cast<uint8_t>(statBuffer[StatRecordCountOffset + i])) << (8 * i);
        return records;
    }
};

// What a program that opens the file itself finds stored.
int64_t RowsSeenByAnotherConnection(const fs::path& file)
{
    sqlite3* db = nullptr;
    int64_t rows = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM kw_records", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            rows = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows;
}

constexpr int PersonNameAt = 17;
constexpr int PersonNameWidth = 100;

class RecordManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> serial{0};
        folder_ = fs::temp_directory_path() /
                  ("kw6-btrieve-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        DbFile any(0);
        any.call(B_STOP, 0);
        std::error_code ignored;
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder_, ignored);
    }
    fs::path path(const char* name) const { return folder_ / name; }

    // A created and opened file.
    DbFile opened(const char* name, const BtrFileSpec& spec, int bufferSize, int16_t mode = B_MODE_NORMAL)
    {
        DbFile file(bufferSize);
        EXPECT_EQ(file.create(path(name), spec), B_OK);
        EXPECT_EQ(file.open(path(name), mode), B_OK);
        return file;
    }

    fs::path folder_;
};

// ---- File layout blocks -------------------------------------------------------

TEST_F(RecordManagerTest, FileLayoutBlockHasTheCreateLayoutAndDecodesBack)
{
    const BtrFileSpec spec = PersonSpec();
    const std::vector<char> block = EncodeFileSpec(spec);
    ASSERT_EQ(block.size(), 361u);
    auto int16At = [&](int at) { return static_cast<uint8_t>(block[at]) | (static_cast<uint8_t>(block[at + 1]) << 8); };
    EXPECT_EQ(int16At(0), 975);
    EXPECT_EQ(int16At(2), 1024);
    EXPECT_EQ(int16At(4), 5);
    EXPECT_EQ(int16At(10), FF_COMPRESS);
    const int key3 = 16 + 3 * 16;
    EXPECT_EQ(int16At(key3), 118);
    EXPECT_EQ(int16At(key3 + 2), 30);
    EXPECT_EQ(int16At(key3 + 4), 0x12B);
    EXPECT_EQ(block[key3 + 10], 0);
    EXPECT_EQ(block[key3 + 11], ' ');
    EXPECT_EQ(static_cast<uint8_t>(block[96]), CollatingSignature);
    EXPECT_EQ(std::string(block.data() + 97, 8), "KINWELL ");

    BtrFileSpec decoded;
    ASSERT_TRUE(DecodeFileSpec(block.data(), static_cast<int>(block.size()), decoded));
    EXPECT_EQ(EncodeFileSpec(decoded), block);

    const BtrFileSpec note = NoteSpec();
    const std::vector<char> noteBlock = EncodeFileSpec(note);
    EXPECT_EQ(noteBlock.size(), 48u);
    EXPECT_EQ(noteBlock[10], 77);
    EXPECT_EQ(noteBlock[14], 3);
}

TEST_F(RecordManagerTest, CreateRefusesFileLayoutsItCannotKeep)
{
    struct Case {
        const char* what;
        void (*change)(BtrFileSpec&);
        int cut; // bytes taken off the end of the block
        int16_t status;
    };
    const Case cases[] = {
        {"key beyond the record", [](BtrFileSpec& s) { s.keys[1].position = 970; }, 0, B_INVALID_KEY_POSITION},
        {"key longer than the key buffer", [](BtrFileSpec& s) { s.keys[2].length = 129; }, 0, B_INVALID_KEY_POSITION},
        {"segmented key", [](BtrFileSpec& s) { s.keys[1].flags |= 0x010; }, 0, B_INVALID_KEY_POSITION},
        {"no record length", [](BtrFileSpec& s) { s.recordLength = 0; }, 0, B_INVALID_RECORD_LENGTH},
        {"collate key without sequence", [](BtrFileSpec& s) { s.collatingSequence.clear(); }, 0,
         B_INVALID_ALT_SEQUENCE},
        {"collating sequence without signature", [](BtrFileSpec& s) { s.collatingSequence[0] = 0; }, 0,
         B_INVALID_ALT_SEQUENCE},
        {"block shorter than its keys", [](BtrFileSpec& s) { s.collatingSequence.clear(); }, 40,
         B_DATA_BUFFER_LENGTH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BtrFileSpec spec = PersonSpec();
        c.change(spec);
        std::vector<char> block = EncodeFileSpec(spec);
        block.resize(block.size() - static_cast<size_t>(c.cut));
        BtrFileSpec decoded;
        EXPECT_FALSE(DecodeFileSpec(block.data(), static_cast<int>(block.size()), decoded));

        DbFile file(0);
        int16_t blockLen = static_cast<int16_t>(block.size());
        file.setKey(path("bad.dt6").string());
        EXPECT_EQ(BTRCALL(B_CREATE, file.pos, block.data(), blockLen, file.key.data(), KeyBufferSize, 0), c.status);
        EXPECT_FALSE(fs::exists(path("bad.dt6")));
    }
}

// ---- Key order --------------------------------------------------------------------

TEST_F(RecordManagerTest, CollatingSequenceOrdersAndMatchesWithoutRegardToCase)
{
    DbFile persons = opened("kwperson.dt6", PersonSpec(), 975);
    // Windows-1252: Ø = D8, Å = C5, Æ = C6, ø = F8.
    const char* names[] = {"\xD8rsted", "Zeta", "\xC5" "berg", "\xC6" "bel\xF8", "zz"};
    int number = 1;
    for (const char* name : names)
        ASSERT_EQ(persons.write(B_INSERT, Person(number++, name)), B_OK);

    const std::vector<std::string> expected = {"Zeta", "zz", "\xC6" "bel\xF8", "\xD8rsted", "\xC5" "berg"};
    EXPECT_EQ(persons.walk(2, PersonNameAt, PersonNameWidth), expected);
    EXPECT_EQ(persons.walk(2, PersonNameAt, PersonNameWidth, true),
              std::vector<std::string>(expected.rbegin(), expected.rend()));

    // Equality goes through the sequence too, and the key comes back as stored.
    ASSERT_EQ(persons.get(B_GET_EQUAL, 2, "ZETA"), B_OK);
    EXPECT_EQ(persons.keyOut(), Fixed("Zeta", KeyBufferSize));
    ASSERT_EQ(persons.get(B_GET_EQUAL, 2, "[BEL]"), B_OK);
    EXPECT_EQ(persons.field(PersonNameAt, PersonNameWidth), "\xC6" "bel\xF8");
    ASSERT_EQ(persons.get(B_GET_GE, 2, "ZF"), B_OK);
    EXPECT_EQ(persons.field(PersonNameAt, PersonNameWidth), "zz");
}

TEST_F(RecordManagerTest, DuplicatesComeInInsertionOrderAndUniqueKeysRefuseASecondValue)
{
    DbFile persons = opened("kwperson.dt6", PersonSpec(), 975);
    for (int number : {30, 10, 20})
        ASSERT_EQ(persons.write(B_INSERT, Person(number, "Hansen " + std::to_string(number))), B_OK);
    ASSERT_EQ(persons.write(B_INSERT, Person(5, "Another")), B_OK);
    for (int number : {40, 1})
        ASSERT_EQ(persons.write(B_INSERT, Person(number, "Hansen " + std::to_string(number), "", "HANSEN")), B_OK);
    for (int number : {50, 2})
        ASSERT_EQ(persons.write(B_INSERT, Person(number, "x", "", "hansen")), B_OK);

    EXPECT_EQ(persons.walk(1, 0, 7), (std::vector<std::string>{"30", "10", "20", "5", "40", "1", "50", "2"}));
    // Get equal reaches the first duplicate; get next walks the rest in insertion order.
    ASSERT_EQ(persons.get(B_GET_EQUAL, 1, "HANSEN"), B_OK);
    EXPECT_EQ(persons.field(0, 7), "40");
    EXPECT_EQ(persons.get(B_GET_NEXT, 1), B_OK);
    EXPECT_EQ(persons.field(0, 7), "1");
    EXPECT_EQ(persons.get(B_GET_PREVIOUS, 1), B_OK);
    EXPECT_EQ(persons.field(0, 7), "40");

    EXPECT_EQ(persons.write(B_INSERT, Person(10, "Same number")), B_DUPLICATE_KEY);
    EXPECT_EQ(persons.count(), 8);

    // A unique key with the collating sequence: two spellings of one place are one value.
    DbFile places = opened("kwlocate.dt6", LocationSpec(), 403);
    ASSERT_EQ(places.write(B_INSERT, Location(1, "Paris")), B_OK);
    ASSERT_EQ(places.write(B_INSERT, Location(2, "Lyon")), B_OK);
    EXPECT_EQ(places.write(B_INSERT, Location(3, "PARIS")), B_DUPLICATE_KEY);
    ASSERT_EQ(places.get(B_GET_EQUAL, 0, Number7(2)), B_OK);
    EXPECT_EQ(places.write(B_UPDATE, Location(2, "paris"), 0), B_DUPLICATE_KEY);
    ASSERT_EQ(places.get(B_GET_EQUAL, 1, "LYON"), B_OK);
    EXPECT_EQ(places.field(7, 100), "Lyon");
}

TEST_F(RecordManagerTest, NullKeysLeaveBlankValuesOutOfTheIndex)
{
    DbFile persons = opened("kwperson.dt6", PersonSpec(), 975);
    ASSERT_EQ(persons.write(B_INSERT, Person(1, "A")), B_OK);
    ASSERT_EQ(persons.write(B_INSERT, Person(2, "B", "R-17")), B_OK);
    ASSERT_EQ(persons.write(B_INSERT, Person(3, "C")), B_OK);
    ASSERT_EQ(persons.write(B_INSERT, Person(4, "D", "R-17")), B_OK);
    EXPECT_EQ(persons.walk(3, 0, 7), (std::vector<std::string>{"2", "4"}));
    EXPECT_EQ(persons.get(B_GET_EQUAL, 3, Fixed("", 30)), B_KEY_NOT_FOUND);
    EXPECT_EQ(persons.count(), 4);

    // A unique null key: any number of blank husbands, but one husband with one sequence.
    DbFile marriages = opened("kwmarr.dt6", MarriageSpec(), 787);
    ASSERT_EQ(marriages.write(B_INSERT, Marriage(1, "", "      9  1")), B_OK);
    ASSERT_EQ(marriages.write(B_INSERT, Marriage(2, "", "      8  1")), B_OK);
    ASSERT_EQ(marriages.write(B_INSERT, Marriage(3, "      7  1")), B_OK);
    EXPECT_EQ(marriages.write(B_INSERT, Marriage(4, "      7  1")), B_DUPLICATE_KEY);
    EXPECT_EQ(marriages.write(B_INSERT, Marriage(4, "      7  2")), B_OK);
    EXPECT_EQ(marriages.walk(1, 0, 7), (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(marriages.count(), 4);
}

// ---- Statuses the callers test ------------------------------------------------------

TEST_F(RecordManagerTest, AnswersEveryStatusTheCallersTest)
{
    DbFile persons = opened("kwperson.dt6", PersonSpec(), 975);
    ASSERT_EQ(persons.write(B_INSERT, Person(1, "Alpha")), B_OK);
    ASSERT_EQ(persons.write(B_INSERT, Person(2, "Beta")), B_OK);
    std::ofstream(path("notours.dt6")) << "a text file, not a database\n";
    DbFile fresh(975);
    ASSERT_EQ(fresh.create(path("fresh.dt6"), PersonSpec()), B_OK);
    ASSERT_EQ(fresh.open(path("fresh.dt6")), B_OK);

    struct Case {
        const char* what;
        std::function<int16_t()> call;
        int16_t status;
    };
    DbFile never(975);
    const Case cases[] = {
        {"get on a never-opened block", [&] { return never.get(B_GET_FIRST, 0); }, B_FILE_NOT_OPEN},
        {"insert on a never-opened block", [&] { return never.write(B_INSERT, Person(3, "C")); }, B_FILE_NOT_OPEN},
        {"close of a never-opened block", [&] { return never.call(B_CLOSE, 0); }, B_FILE_NOT_OPEN},
        {"open of a missing file", [&] { return never.open(path("missing.dt6")); }, B_FILE_NOT_FOUND},
        {"open of a file that is not ours", [&] { return never.open(path("notours.dt6")); },
         B_NOT_A_RECORD_MANAGER_FILE},
        {"open with an unknown mode", [&] { return never.open(path("fresh.dt6"), -4); }, B_INVALID_OPERATION},
        {"create over an existing file with -1", [&] { return never.create(path("KWPERSON.DT6"), PersonSpec(), -1); },
         B_FILE_ALREADY_EXISTS},
        {"create over a file that is open", [&] { return never.create(path("kwperson.dt6"), PersonSpec(), 0); },
         B_FILE_LOCKED},
        {"create in a missing folder", [&] { return never.create(path("none") / "x.dt6", PersonSpec()); },
         B_DIRECTORY_INVALID},
        {"get equal without a match", [&] { return persons.get(B_GET_EQUAL, 0, Number7(9)); }, B_KEY_NOT_FOUND},
        {"get next past the end", [&] { persons.get(B_GET_LAST, 0); return persons.get(B_GET_NEXT, 0); },
         B_END_OF_FILE},
        {"get previous before the start",
         [&] { persons.get(B_GET_FIRST, 0); return persons.get(B_GET_PREVIOUS, 0); }, B_END_OF_FILE},
        {"get first of an empty file", [&] { return fresh.get(B_GET_FIRST, 2); }, B_END_OF_FILE},
        {"get greater or equal past the last key", [&] { return persons.get(B_GET_GE, 2, "ZZZ"); }, B_END_OF_FILE},
        {"key number the file does not have", [&] { return persons.get(B_GET_FIRST, 5); }, B_INVALID_KEY_NUMBER},
        {"get next in another key", [&] { persons.get(B_GET_FIRST, 0); return persons.get(B_GET_NEXT, 2); },
         B_DIFFERENT_KEY_NUMBER},
        {"get next with no current record", [&] { return fresh.get(B_GET_NEXT, 0); }, B_INVALID_POSITIONING},
        {"update with no current record", [&] { return fresh.write(B_UPDATE, Person(1, "A")); },
         B_INVALID_POSITIONING},
        {"delete with no current record", [&] { return fresh.call(B_DELETE, 0); }, B_INVALID_POSITIONING},
        {"insert shorter than the record", [&] { return persons.write(B_INSERT, Person(3, "C").substr(0, 900)); },
         B_DATA_BUFFER_LENGTH},
        {"get direct of a position that holds nothing",
         [&] {
             std::memcpy(persons.buffer.data(), "\x63\x00\x00\x00", 4);
             persons.len = 975;
             return persons.call(B_GET_DIRECT, 0);
         },
         B_INVALID_RECORD_ADDRESS},
        {"key buffer shorter than 128",
         [&] { return BTRCALL(B_GET_FIRST, persons.pos, persons.buffer.data(), persons.len, persons.key.data(), 7, 0); },
         B_KEY_BUFFER_TOO_SHORT},
        {"an operation not offered", [&] { return persons.get(B_GET_GREATER, 0, Number7(1)); }, B_INVALID_OPERATION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.call(), c.status);
    }
}

TEST_F(RecordManagerTest, ShortDataBufferGetsWhatFitsAndTheRecordBecomesCurrent)
{
    DbFile persons = opened("kwperson.dt6", PersonSpec(), 975);
    ASSERT_EQ(persons.write(B_INSERT, Person(1, "Alpha")), B_OK);
    ASSERT_EQ(persons.write(B_INSERT, Person(2, "Beta")), B_OK);
    persons.setKey(Number7(1));
    persons.len = 20;
    EXPECT_EQ(persons.call(B_GET_EQUAL, 0), B_DATA_BUFFER_LENGTH);
    EXPECT_EQ(persons.len, 20);
    EXPECT_EQ(persons.record(), Person(1, "Alpha").substr(0, 20));
    EXPECT_EQ(persons.get(B_GET_NEXT, 0), B_OK);
    EXPECT_EQ(persons.field(0, 7), "2");
}

TEST_F(RecordManagerTest, FailedSearchKeepsThePositionAndTheKeyOfTheRecordItStandsOn)
{
    DbFile persons = opened("kwperson.dt6", PersonSpec(), 975);
    for (int number : {1, 2, 3, 9})
        ASSERT_EQ(persons.write(B_INSERT, Person(number, "P" + std::to_string(number))), B_OK);
    ASSERT_EQ(persons.get(B_GET_EQUAL, 0, Number7(2)), B_OK);
    const std::string current = persons.record();

    // The search for a missing number (it would land on 9) changes neither the
    // buffers nor the position...
    EXPECT_EQ(persons.get(B_GET_EQUAL, 0, Number7(7)), B_KEY_NOT_FOUND);
    EXPECT_EQ(persons.record(), current);
    EXPECT_EQ(persons.keyOut(), Fixed(Number7(7), KeyBufferSize));
    // ...so an update of a record image carrying the missing number cannot overwrite record 2.
    EXPECT_EQ(persons.write(B_UPDATE, Person(7, "Intruder")), B_NON_MODIFIABLE_KEY);
    ASSERT_EQ(persons.get(B_GET_EQUAL, 0, Number7(2)), B_OK);
    EXPECT_EQ(persons.field(PersonNameAt, PersonNameWidth), "P2");

    EXPECT_EQ(persons.get(B_GET_EQUAL, 0, Number7(7)), B_KEY_NOT_FOUND);
    ASSERT_EQ(persons.get(B_GET_NEXT, 0), B_OK);
    EXPECT_EQ(persons.field(0, 7), "3");
    EXPECT_EQ(persons.keyOut(), Fixed(Number7(3), KeyBufferSize));
}

TEST_F(RecordManagerTest, DeletingTheCurrentRecordLetsTheWalkGoOn)
{
    DbFile persons = opened("kwperson.dt6", PersonSpec(), 975);
    for (int number = 1; number <= 4; ++number)
        ASSERT_EQ(persons.write(B_INSERT, Person(number, "Same", "", "SAME")), B_OK);
    // Delete every other record of the walk.
    std::vector<std::string> kept;
    int16_t status = persons.get(B_GET_EQUAL, 1, "SAME");
    for (bool remove = true; status == B_OK; remove = !remove) {
        if (remove) {
            EXPECT_EQ(persons.call(B_DELETE, 1), B_OK);
        } else {
            kept.push_back(persons.field(0, 7));
        }
        status = persons.get(B_GET_NEXT, 1);
    }
    EXPECT_EQ(status, B_END_OF_FILE);
    EXPECT_EQ(kept, (std::vector<std::string>{"2", "4"}));
    EXPECT_EQ(persons.call(B_DELETE, 1), B_OK); // record 4 was the last one read
    EXPECT_EQ(persons.call(B_DELETE, 1), B_INVALID_POSITIONING);
    EXPECT_EQ(persons.walk(0, 0, 7), (std::vector<std::string>{"2"}));
}

// ---- Notes: variable-length records and the change of key ---------------------------------

TEST_F(RecordManagerTest, VariableLengthRecordsKeepTheirLengthUpToTheLongestText)
{
    DbFile notes = opened("KWMESSG.DT6", NoteSpec(), NoteBufferSize);
    const std::string longest = Note(1, "0      1  1", std::string(MaxVariablePartLength - 3, 'x') + "   ");
    const std::string empty = Note(2, "0      1  2", "");
    ASSERT_EQ(notes.write(B_INSERT, longest), B_OK);
    ASSERT_EQ(notes.write(B_INSERT, empty), B_OK);
    EXPECT_EQ(notes.write(B_INSERT, Note(3, "0      1  3", std::string(MaxVariablePartLength + 1, 'y'))),
              B_DATA_BUFFER_LENGTH);

    ASSERT_EQ(notes.get(B_GET_EQUAL, 0, "       1"), B_OK);
    EXPECT_EQ(notes.len, NoteFixedPart + MaxVariablePartLength);
    EXPECT_EQ(notes.record(), longest);
    ASSERT_EQ(notes.get(B_GET_EQUAL, 0, "       2"), B_OK);
    EXPECT_EQ(notes.record(), empty);
    EXPECT_EQ(notes.count(), 2);

    // A longer update and a shorter one, through the record just read.
    ASSERT_EQ(notes.get(B_GET_EQUAL, 0, "       1"), B_OK);
    ASSERT_EQ(notes.write(B_UPDATE, Note(1, "0      1  1", "short")), B_OK);
    ASSERT_EQ(notes.get(B_GET_EQUAL, 0, "       1"), B_OK);
    EXPECT_EQ(notes.record(), Note(1, "0      1  1", "short"));
    // The owner key of a note cannot be changed.
    EXPECT_EQ(notes.write(B_UPDATE, Note(1, "0      1  9", "short")), B_NON_MODIFIABLE_KEY);
}

TEST_F(RecordManagerTest, GetPositionAndGetDirectSwitchTheWalkToAnotherKey)
{
    DbFile notes = opened("KWMESSG.DT6", NoteSpec(), NoteBufferSize);
    // Numbers and owner keys in different orders.
    ASSERT_EQ(notes.write(B_INSERT, Note(1, "2      5  1", "e")), B_OK);
    ASSERT_EQ(notes.write(B_INSERT, Note(2, "2      3  1", "c")), B_OK);
    ASSERT_EQ(notes.write(B_INSERT, Note(3, "2      4  1", "d")), B_OK);
    ASSERT_EQ(notes.write(B_INSERT, Note(4, "2      1  1", "a")), B_OK);

    ASSERT_EQ(notes.get(B_GET_EQUAL, 0, "       2"), B_OK);
    notes.len = NoteBufferSize;
    ASSERT_EQ(notes.call(B_GET_POSITION, 0), B_OK);
    EXPECT_EQ(notes.len, 4);
    notes.len = NoteBufferSize;
    ASSERT_EQ(notes.call(B_GET_DIRECT, 1), B_OK);
    EXPECT_EQ(notes.record(), Note(2, "2      3  1", "c"));
    EXPECT_EQ(notes.keyOut(), Fixed("2      3  1", KeyBufferSize));

    std::vector<std::string> texts;
    while (notes.get(B_GET_NEXT, 1) == B_OK)
        texts.push_back(notes.record().substr(NoteFixedPart));
    EXPECT_EQ(texts, (std::vector<std::string>{"d", "e"}));
}

// ---- Statistics -----------------------------------------------------------------------

TEST_F(RecordManagerTest, StatGivesTheFileLayoutWithTheRecordCountAndCopiesWhatFits)
{
    DbFile persons = opened("kwperson.dt6", PersonSpec(), 975);
    for (int number = 1; number <= 300; ++number)
        ASSERT_EQ(persons.write(B_INSERT, Person(number, "P")), B_OK);

    std::vector<char> stat(361, '\x7F');
    int16_t statLen = 361;
    ASSERT_EQ(BTRCALL(B_STAT, persons.pos, stat.data(), statLen, persons.key.data(), KeyBufferSize, 0), B_OK);
    EXPECT_EQ(statLen, 361);
    std::vector<char> expected = EncodeFileSpec(PersonSpec());
    expected[StatRecordCountOffset] = 300 & 0xFF;
    expected[StatRecordCountOffset + 1] = 300 >> 8;
    EXPECT_EQ(stat, expected);

    std::vector<char> small(48, '\x7F');
    int16_t smallLen = 48;
    EXPECT_EQ(BTRCALL(B_STAT, persons.pos, small.data(), smallLen, persons.key.data(), KeyBufferSize, 0),
              B_DATA_BUFFER_LENGTH);
    EXPECT_EQ(smallLen, 48);
    EXPECT_EQ(small, std::vector<char>(expected.begin(), expected.begin() + 48));
}

// ---- Opening: names, modes, sharing ---------------------------------------------------------

TEST_F(RecordManagerTest, FileNamesMatchWithoutRegardToCaseAndFoldersMayHoldBlanks)
{
    fs::create_directories(folder_ / "My Family Data");
    const fs::path created = folder_ / "My Family Data" / "KWSOURPT.dt6";
    DbFile file(234);
    BtrFileSpec spec = MarriageSpec();
    spec.recordLength = 234;
    ASSERT_EQ(file.create(created, spec), B_OK);
    EXPECT_EQ(file.open(folder_ / "My Family Data" / "kwsourpt.dt6"), B_OK);
    EXPECT_EQ(file.call(B_CLOSE, 0), B_OK);
    EXPECT_EQ(file.pos, BlankPositionBlock());

    // Creating with key number 0 replaces the file, whatever the case of its name.
    ASSERT_EQ(file.create(created, spec), B_OK);
    ASSERT_EQ(file.open(created), B_OK);
    ASSERT_EQ(file.write(B_INSERT, std::string(234, 'a')), B_OK);
    ASSERT_EQ(file.call(B_CLOSE, 0), B_OK);
    ASSERT_EQ(file.create(folder_ / "My Family Data" / "kwsourpt.DT6", spec, 0), B_OK);
    ASSERT_EQ(file.open(created), B_OK);
    EXPECT_EQ(file.count(), 0);
}

TEST_F(RecordManagerTest, ReadOnlyOpeningRefusesWritesAndStillReads)
{
    DbFile writer = opened("kwperson.dt6", PersonSpec(), 975);
    ASSERT_EQ(writer.write(B_INSERT, Person(1, "Alpha")), B_OK);
    DbFile reader(975);
    ASSERT_EQ(reader.open(path("kwperson.dt6"), B_MODE_READ_ONLY), B_OK);
    ASSERT_EQ(reader.get(B_GET_FIRST, 0), B_OK);
    EXPECT_EQ(reader.write(B_UPDATE, Person(1, "Changed")), B_READ_ONLY);
    EXPECT_EQ(reader.call(B_DELETE, 0), B_READ_ONLY);
    EXPECT_EQ(reader.write(B_INSERT, Person(2, "Beta")), B_READ_ONLY);
    EXPECT_EQ(writer.count(), 1);
}

// Lets the file permissions apply while it lives: root passes over them, so a
// root process takes the ids of nobody and gets its own back afterwards.
class AsUnprivilegedUser {
public:
    AsUnprivilegedUser()
    {
        if (geteuid() == 0)
            switched_ = setegid(Nobody) == 0 && seteuid(Nobody) == 0;
    }
    ~AsUnprivilegedUser()
    {
        if (switched_) {
            EXPECT_EQ(seteuid(0), 0);
            EXPECT_EQ(setegid(0), 0);
        }
    }
    AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
    AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;

private:
    static constexpr uid_t Nobody = 65534;
    bool switched_ = false;
};

TEST_F(RecordManagerTest, FileTheSystemWillNotLetUsWriteOpensNormallyAndRefusesWrites)
{
    struct Case {
        const char* what;
        fs::perms folderPerms;
    };
    const Case cases[] = {
        {"read-only file in a writable folder", fs::perms::all},
        {"read-only file on a read-only medium", fs::perms::owner_read | fs::perms::owner_exec |
                                                     fs::perms::group_read | fs::perms::group_exec |
                                                     fs::perms::others_read | fs::perms::others_exec},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = folder_ / ("medium" + std::to_string(round++));
        fs::create_directories(folder);
        {
            DbFile setup(975);
            ASSERT_EQ(setup.create(folder / "kwperson.dt6", PersonSpec()), B_OK);
            ASSERT_EQ(setup.open(folder / "kwperson.dt6"), B_OK);
            ASSERT_EQ(setup.write(B_INSERT, Person(1, "Alpha")), B_OK);
            ASSERT_EQ(setup.call(B_CLOSE, 0), B_OK);
        }
        fs::permissions(folder / "kwperson.dt6", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        fs::permissions(folder, c.folderPerms);
        {
            AsUnprivilegedUser unprivileged;
            DbFile file(975);
            EXPECT_EQ(file.open(folder / "kwperson.dt6"), B_OK);
            EXPECT_EQ(file.get(B_GET_EQUAL, 0, Number7(1)), B_OK);
            EXPECT_EQ(file.write(B_UPDATE, Person(1, "Changed")), B_READ_ONLY);
            EXPECT_EQ(file.write(B_INSERT, Person(2, "Beta")), B_READ_ONLY);
            EXPECT_EQ(file.call(B_DELETE, 0), B_READ_ONLY);
            EXPECT_EQ(file.count(), 1);
            EXPECT_EQ(file.call(B_CLOSE, 0), B_OK);
        }
        fs::permissions(folder, fs::perms::all);
    }
}

TEST_F(RecordManagerTest, TwoPositionBlocksOnOneFileSeeEachOthersWritesAndKeepTheirOwnPlace)
{
    DbFile main = opened("kwperson.dt6", PersonSpec(), 975);
    DbFile second(975);
    ASSERT_EQ(second.open(path("KWPERSON.DT6")), B_OK);
    for (int number = 1; number <= 4; ++number)
        ASSERT_EQ(main.write(B_INSERT, Person(number, "P" + std::to_string(number))), B_OK);

    ASSERT_EQ(second.get(B_GET_EQUAL, 0, Number7(2)), B_OK);
    // The second block's walk, left standing, does not hold back what the main block writes.
    ASSERT_EQ(main.write(B_INSERT, Person(6, "P6")), B_OK);
    EXPECT_EQ(RowsSeenByAnotherConnection(path("kwperson.dt6")), 5);
    // Through the main block, record 2 (where the second block stands) is renamed and record 3 deleted.
    ASSERT_EQ(main.get(B_GET_EQUAL, 0, Number7(2)), B_OK);
    ASSERT_EQ(main.write(B_UPDATE, Person(2, "Renamed")), B_OK);
    ASSERT_EQ(main.get(B_GET_EQUAL, 0, Number7(3)), B_OK);
    ASSERT_EQ(main.call(B_DELETE, 0), B_OK);

    ASSERT_EQ(second.get(B_GET_NEXT, 0), B_OK);
    EXPECT_EQ(second.field(0, 7), "4");
    // A record stored behind the second block's place is met by its walk.
    ASSERT_EQ(main.write(B_INSERT, Person(5, "P5")), B_OK);
    ASSERT_EQ(second.get(B_GET_NEXT, 0), B_OK);
    EXPECT_EQ(second.field(0, 7), "5");
    ASSERT_EQ(second.get(B_GET_PREVIOUS, 0), B_OK);
    ASSERT_EQ(second.get(B_GET_PREVIOUS, 0), B_OK);
    EXPECT_EQ(second.field(PersonNameAt, PersonNameWidth), "Renamed");

    // Closing one block leaves the other working.
    ASSERT_EQ(main.call(B_CLOSE, 0), B_OK);
    ASSERT_EQ(second.get(B_GET_FIRST, 0), B_OK);
    EXPECT_EQ(second.count(), 5);
}

// ---- Transactions and accelerated opening -------------------------------------------------

TEST_F(RecordManagerTest, TransactionCommitsOrUndoesTheWritesOfEveryFile)
{
    DbFile persons = opened("kwperson.dt6", PersonSpec(), 975);
    DbFile marriages = opened("kwmarr.dt6", MarriageSpec(), 787);
    ASSERT_EQ(persons.write(B_INSERT, Person(1, "Before")), B_OK);

    struct Case {
        const char* what;
        bool innerCommits;
        bool outerCommits;
        bool kept;
    };
    const Case cases[] = {
        {"commit", true, true, true},
        {"outer guard left without commit", true, false, false},
        {"inner guard left without commit dooms the unit", false, true, false},
    };
    int number = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++number;
        bool committed = false;
        {
            RecordTransaction outer;
            ASSERT_EQ(persons.write(B_INSERT, Person(number, "Inside")), B_OK);
            {
                RecordTransaction inner;
                ASSERT_EQ(marriages.write(B_INSERT, Marriage(number, Number7(number) + "  1")), B_OK);
                ASSERT_EQ(persons.get(B_GET_EQUAL, 0, Number7(1)), B_OK);
                ASSERT_EQ(persons.call(B_DELETE, 0), B_OK);
                if (c.innerCommits) {
                    EXPECT_TRUE(inner.commit());
                }
            }
            if (c.outerCommits)
                committed = outer.commit();
        }
        EXPECT_EQ(committed, c.kept);
        const int16_t expected = c.kept ? B_OK : B_KEY_NOT_FOUND;
        EXPECT_EQ(persons.get(B_GET_EQUAL, 0, Number7(number)), expected);
        EXPECT_EQ(marriages.get(B_GET_EQUAL, 0, Number7(number)), expected);
        EXPECT_EQ(persons.get(B_GET_EQUAL, 0, Number7(1)), c.kept ? B_KEY_NOT_FOUND : B_OK);
        if (c.kept) {
            ASSERT_EQ(persons.write(B_INSERT, Person(1, "Before")), B_OK);
        }
    }
}

TEST_F(RecordManagerTest, WalkStandingThroughAnUndoneTransactionGoesOn)
{
    DbFile writer = opened("kwperson.dt6", PersonSpec(), 975);
    DbFile reader(975);
    ASSERT_EQ(reader.open(path("kwperson.dt6")), B_OK);
    for (int number = 1; number <= 3; ++number)
        ASSERT_EQ(writer.write(B_INSERT, Person(number, "P")), B_OK);
    {
        RecordTransaction undone;
        ASSERT_EQ(writer.write(B_INSERT, Person(4, "Undone")), B_OK);
        ASSERT_EQ(reader.get(B_GET_FIRST, 0), B_OK);
        ASSERT_EQ(reader.get(B_GET_NEXT, 0), B_OK);
    }
    ASSERT_EQ(reader.get(B_GET_NEXT, 0), B_OK);
    EXPECT_EQ(reader.field(0, 7), "3");
    EXPECT_EQ(reader.get(B_GET_NEXT, 0), B_END_OF_FILE);
}

TEST_F(RecordManagerTest, AcceleratedOpeningCommitsInBatchesAndAtClose)
{
    DbFile persons = opened("kwperson.dt6", PersonSpec(), 975, B_MODE_ACCELERATED);
    const int written = AcceleratedCommitInterval + 7;
    for (int number = 1; number <= written; ++number)
        ASSERT_EQ(persons.write(B_INSERT, Person(number, "P")), B_OK);
    EXPECT_EQ(persons.count(), written);
    EXPECT_EQ(RowsSeenByAnotherConnection(path("kwperson.dt6")), AcceleratedCommitInterval);

    // A guarded unit that is undone takes none of the batch with it.
    {
        RecordTransaction undone;
        ASSERT_EQ(persons.write(B_INSERT, Person(written + 1, "Undone")), B_OK);
    }
    EXPECT_EQ(persons.count(), written);

    ASSERT_EQ(persons.call(B_CLOSE, 0), B_OK);
    EXPECT_EQ(RowsSeenByAnotherConnection(path("kwperson.dt6")), written);
}

// ---- Read snapshots ---------------------------------------------------------------------

// Another program empties the file behind the record manager's back.
void AnotherProgramDeletesEveryRecord(const fs::path& file)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_busy_timeout(db, 1000);
    EXPECT_EQ(sqlite3_exec(db, "DELETE FROM kw_records", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

TEST_F(RecordManagerTest, SnapshotReadsOneStateOfTheFileUntilTheOutermostGuardEnds)
{
    DbFile persons = opened("kwperson.dt6", PersonSpec(), 975);
    for (int number = 1; number <= 3; ++number)
        ASSERT_EQ(persons.write(B_INSERT, Person(number, "P" + std::to_string(number))), B_OK);
    {
        RecordSnapshot outer;
        {
            RecordSnapshot inner;
            ASSERT_EQ(persons.get(B_GET_EQUAL, 0, Number7(1)), B_OK);
        }
        AnotherProgramDeletesEveryRecord(path("kwperson.dt6"));
        EXPECT_EQ(persons.get(B_GET_EQUAL, 0, Number7(3)), B_OK);
        EXPECT_EQ(persons.field(PersonNameAt, PersonNameWidth), "P3");
        EXPECT_EQ(persons.count(), 3);
    }
    EXPECT_EQ(persons.get(B_GET_EQUAL, 0, Number7(3)), B_KEY_NOT_FOUND);
    EXPECT_EQ(persons.count(), 0);
}

TEST_F(RecordManagerTest, WritesDuringASnapshotAreStoredAsWithoutIt)
{
    struct Case {
        const char* what;
        int16_t mode;
        bool guarded;
        bool guardCommits;
        int64_t storedAtOnce; // rows another connection sees right after the write, the snapshot still alive
        int64_t storedAfter;  // ... after the snapshot and the opening have ended
    };
    const Case cases[] = {
        {"a write on its own", B_MODE_NORMAL, false, false, 2, 2},
        {"a committed transaction", B_MODE_NORMAL, true, true, 2, 2},
        {"an undone transaction", B_MODE_NORMAL, true, false, 1, 1},
        {"a batch of an accelerated opening", B_MODE_ACCELERATED, false, false, 1, 2},
    };
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "kwperson" + std::to_string(++serial) + ".dt6";
        DbFile persons = opened(name.c_str(), PersonSpec(), 975, c.mode);
        ASSERT_EQ(persons.write(B_INSERT, Person(1, "Before")), B_OK);
        ASSERT_EQ(persons.call(B_CLOSE, 0), B_OK);
        ASSERT_EQ(persons.open(path(name.c_str()), c.mode), B_OK);
        {
            RecordSnapshot reading;
            ASSERT_EQ(persons.get(B_GET_EQUAL, 0, Number7(1)), B_OK);
            {
                std::optional<RecordTransaction> unit;
                if (c.guarded)
                    unit.emplace();
                ASSERT_EQ(persons.write(B_INSERT, Person(2, "During")), B_OK);
                if (c.guardCommits) {
                    EXPECT_TRUE(unit->commit());
                }
            }
            EXPECT_EQ(RowsSeenByAnotherConnection(path(name.c_str())), c.storedAtOnce);
            // The next read starts a new snapshot, which holds the write.
            EXPECT_EQ(persons.get(B_GET_EQUAL, 0, Number7(2)), c.storedAfter == 2 ? B_OK : B_KEY_NOT_FOUND);
        }
        ASSERT_EQ(persons.call(B_CLOSE, 0), B_OK);
        EXPECT_EQ(RowsSeenByAnotherConnection(path(name.c_str())), c.storedAfter);
    }
}

TEST_F(RecordManagerTest, WalkGoesOnAcrossTheStartAndEndOfASnapshotAndTheWritesInIt)
{
    DbFile persons = opened("kwperson.dt6", PersonSpec(), 975);
    for (int number : {1, 2, 3, 5})
        ASSERT_EQ(persons.write(B_INSERT, Person(number, "P")), B_OK);
    ASSERT_EQ(persons.get(B_GET_FIRST, 0), B_OK);
    std::vector<std::string> seen;
    {
        RecordSnapshot reading;
        ASSERT_EQ(persons.get(B_GET_NEXT, 0), B_OK);
        seen.push_back(persons.field(0, 7));
        DbFile writer(975);
        ASSERT_EQ(writer.open(path("kwperson.dt6")), B_OK);
        ASSERT_EQ(writer.write(B_INSERT, Person(4, "P")), B_OK);
        ASSERT_EQ(persons.get(B_GET_NEXT, 0), B_OK);
        seen.push_back(persons.field(0, 7));
    }
    for (int16_t status = persons.get(B_GET_NEXT, 0); status == B_OK; status = persons.get(B_GET_NEXT, 0))
        seen.push_back(persons.field(0, 7));
    EXPECT_EQ(seen, (std::vector<std::string>{"2", "3", "4", "5"}));
}

TEST_F(RecordManagerTest, StopClosesEveryFile)
{
    DbFile persons = opened("kwperson.dt6", PersonSpec(), 975, B_MODE_ACCELERATED);
    DbFile notes = opened("KWMESSG.DT6", NoteSpec(), NoteBufferSize);
    ASSERT_EQ(persons.write(B_INSERT, Person(1, "Kept")), B_OK);
    EXPECT_EQ(persons.call(B_STOP, 0), B_OK);
    EXPECT_EQ(persons.get(B_GET_FIRST, 0), B_FILE_NOT_OPEN);
    EXPECT_EQ(notes.get(B_GET_FIRST, 0), B_FILE_NOT_OPEN);
    EXPECT_EQ(RowsSeenByAnotherConnection(path("kwperson.dt6")), 1);
    // Files can be created over and opened again afterwards.
    EXPECT_EQ(notes.create(path("KWMESSG.DT6"), NoteSpec()), B_OK);
    EXPECT_EQ(notes.open(path("KWMESSG.DT6")), B_OK);
}

// ---- Failed writes and commits ------------------------------------------------------------

// Every record of the file in key 0 order, whole.
std::vector<std::string> Contents(DbFile& file)
{
    std::vector<std::string> records;
    for (int16_t status = file.get(B_GET_FIRST, 0); status == B_OK; status = file.get(B_GET_NEXT, 0))
        records.push_back(file.record());
    return records;
}

ScopedWriteFault::Fault FailWrite(int nth, int16_t status = B_DISK_FULL, bool losesTransaction = false)
{
    return {WriteFaultPoint::Write, nth, status, losesTransaction};
}

ScopedWriteFault::Fault FailCommit(int nth, int16_t status = B_DISK_FULL)
{
    return {WriteFaultPoint::Commit, nth, status, false};
}

TEST_F(RecordManagerTest, FailedWriteAnswersItsStatusAndLeavesTheRecordAndThePositionAsBefore)
{
    struct Case {
        const char* what;
        int16_t op;
        ScopedWriteFault::Fault fault;
        bool guarded;
    };
    const Case cases[] = {
        {"insert on a full disk", B_INSERT, FailWrite(1), false},
        {"update on a full disk", B_UPDATE, FailWrite(1), false},
        {"delete on a full disk", B_DELETE, FailWrite(1), false},
        {"update with an I/O error", B_UPDATE, FailWrite(1, B_IO_ERROR), false},
        {"insert in a transaction SQLite gives up", B_INSERT, FailWrite(1, B_IO_ERROR, true), true},
        {"delete in a transaction", B_DELETE, FailWrite(1), true},
    };
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "kwperson" + std::to_string(++serial) + ".dt6";
        DbFile persons = opened(name.c_str(), PersonSpec(), 975);
        for (int number = 1; number <= 3; ++number)
            ASSERT_EQ(persons.write(B_INSERT, Person(number, "P" + std::to_string(number))), B_OK);
        const std::vector<std::string> before = Contents(persons);
        ASSERT_EQ(persons.get(B_GET_EQUAL, 2, "P2"), B_OK);
        const std::string keyBefore = persons.keyOut();
        {
            std::optional<RecordTransaction> unit;
            if (c.guarded)
                unit.emplace();
            ScopedWriteFault fault(c.fault);
            const std::string image = c.op == B_INSERT ? Person(4, "P4") : Person(2, "Renamed");
            EXPECT_EQ(persons.write(c.op, image, 2), c.fault.status);
            EXPECT_TRUE(fault.struck());
            EXPECT_EQ(persons.keyOut(), keyBefore);
            // The record the block stood on is still current, in its key.
            ASSERT_EQ(persons.get(B_GET_NEXT, 2), B_OK);
            EXPECT_EQ(persons.field(PersonNameAt, PersonNameWidth), "P3");
            ASSERT_EQ(persons.get(B_GET_PREVIOUS, 2), B_OK);
            EXPECT_EQ(persons.field(PersonNameAt, PersonNameWidth), "P2");
        }
        EXPECT_EQ(Contents(persons), before);
        ASSERT_EQ(persons.call(B_CLOSE, 0), B_OK);
        EXPECT_EQ(RowsSeenByAnotherConnection(path(name.c_str())), 3);
    }
}

// A transaction over three files: a write of each kind on each file.
struct ThreeFiles {
    DbFile& persons;
    DbFile& marriages;
    DbFile& notes;

    std::vector<std::vector<std::string>> contents()
    {
        return {Contents(persons), Contents(marriages), Contents(notes)};
    }
    void changeEveryFile()
    {
        ASSERT_EQ(persons.write(B_INSERT, Person(3, "New")), B_OK);
        ASSERT_EQ(persons.get(B_GET_EQUAL, 0, Number7(1)), B_OK);
        ASSERT_EQ(persons.write(B_UPDATE, Person(1, "Renamed")), B_OK);
        ASSERT_EQ(marriages.get(B_GET_EQUAL, 0, Number7(1)), B_OK);
        ASSERT_EQ(marriages.call(B_DELETE, 0), B_OK);
        ASSERT_EQ(notes.write(B_INSERT, Note(2, "P      2", "a longer text")), B_OK);
    }
};

TEST_F(RecordManagerTest, FailedCommitOfOneFileLeavesEveryFileAsBeforeTheTransaction)
{
    DbFile persons = opened("kwperson.dt6", PersonSpec(), 975);
    DbFile marriages = opened("kwmarr.dt6", MarriageSpec(), 787);
    DbFile notes = opened("KWMESSG.DT6", NoteSpec(), NoteBufferSize);
    ASSERT_EQ(persons.write(B_INSERT, Person(1, "Before")), B_OK);
    ASSERT_EQ(persons.write(B_INSERT, Person(2, "Before")), B_OK);
    ASSERT_EQ(marriages.write(B_INSERT, Marriage(1, Number7(1))), B_OK);
    ASSERT_EQ(notes.write(B_INSERT, Note(1, "P      1", "text")), B_OK);
    ThreeFiles files{persons, marriages, notes};
    const auto before = files.contents();

    for (const int failingFile : {1, 2, 3}) {
        SCOPED_TRACE("the commit of file " + std::to_string(failingFile) + " fails");
        {
            RecordTransaction unit;
            files.changeEveryFile();
            ScopedWriteFault fault(FailCommit(failingFile));
            EXPECT_FALSE(unit.commit());
            EXPECT_TRUE(fault.struck());
        }
        EXPECT_EQ(files.contents(), before);
        EXPECT_EQ(RowsSeenByAnotherConnection(path("kwperson.dt6")), 2);
        EXPECT_EQ(RowsSeenByAnotherConnection(path("kwmarr.dt6")), 1);
        EXPECT_EQ(RowsSeenByAnotherConnection(path("KWMESSG.DT6")), 1);
    }
    // The files take the next unit whole.
    RecordTransaction unit;
    files.changeEveryFile();
    EXPECT_TRUE(unit.commit());
    EXPECT_EQ(RowsSeenByAnotherConnection(path("kwperson.dt6")), 3);
    EXPECT_EQ(RowsSeenByAnotherConnection(path("kwmarr.dt6")), 0);
    EXPECT_EQ(RowsSeenByAnotherConnection(path("KWMESSG.DT6")), 2);
}

// A command that writes on after a failed write, in nested units, must not
// keep the rest: the storage failure dooms the whole unit. A refused write
// (a duplicate key) does not.
TEST_F(RecordManagerTest, StorageFailureInsideNestedTransactionsDoomsTheWholeUnit)
{
    struct Case {
        const char* what;
        bool failsInInner;
        ScopedWriteFault::Fault fault;
        bool kept;
    };
    const Case cases[] = {
        {"full disk in the outer unit", false, FailWrite(1), false},
        {"full disk in the inner unit", true, FailWrite(1), false},
        {"I/O error that loses the transaction, in the inner unit", true, FailWrite(1, B_IO_ERROR, true), false},
        {"duplicate key in the inner unit", true, FailWrite(1, B_DUPLICATE_KEY), true},
    };
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string personsName = "kwperson" + std::to_string(++serial) + ".dt6";
        const std::string marriagesName = "kwmarr" + std::to_string(serial) + ".dt6";
        DbFile persons = opened(personsName.c_str(), PersonSpec(), 975);
        DbFile marriages = opened(marriagesName.c_str(), MarriageSpec(), 787);
        ASSERT_EQ(persons.write(B_INSERT, Person(1, "Before")), B_OK);
        const auto writeThatFails = [&](int number) {
            ScopedWriteFault fault(c.fault);
            EXPECT_EQ(persons.write(B_INSERT, Person(number, "Failed")), c.fault.status);
        };
        bool committed = false;
        {
            RecordTransaction outer;
            ASSERT_EQ(marriages.write(B_INSERT, Marriage(1, Number7(1))), B_OK);
            ASSERT_EQ(persons.write(B_INSERT, Person(2, "Before the failure")), B_OK);
            {
                RecordTransaction inner;
                if (c.failsInInner)
                    writeThatFails(3);
                ASSERT_EQ(persons.write(B_INSERT, Person(4, "After")), B_OK);
                EXPECT_EQ(inner.commit(), c.kept || !c.failsInInner);
            }
            if (!c.failsInInner)
                writeThatFails(5);
            ASSERT_EQ(marriages.write(B_INSERT, Marriage(2, Number7(2))), B_OK);
            committed = outer.commit();
        }
        EXPECT_EQ(committed, c.kept);
        EXPECT_EQ(RowsSeenByAnotherConnection(path(personsName.c_str())), c.kept ? 3 : 1);
        EXPECT_EQ(RowsSeenByAnotherConnection(path(marriagesName.c_str())), c.kept ? 2 : 0);
    }
}

TEST_F(RecordManagerTest, NestedFaultGuardsStrikeInTurn)
{
    DbFile persons = opened("kwperson.dt6", PersonSpec(), 975);
    ScopedWriteFault outer(FailWrite(2, B_IO_ERROR));
    ASSERT_EQ(persons.write(B_INSERT, Person(1, "Counted by the outer guard")), B_OK);
    {
        ScopedWriteFault inner(FailWrite(1));
        EXPECT_EQ(persons.write(B_INSERT, Person(2, "Inner")), B_DISK_FULL);
        EXPECT_EQ(persons.write(B_INSERT, Person(2, "Inner strikes once")), B_OK);
        EXPECT_FALSE(outer.struck());
    }
    EXPECT_EQ(persons.write(B_INSERT, Person(3, "Outer")), B_IO_ERROR);
    EXPECT_TRUE(outer.struck());
    EXPECT_EQ(persons.write(B_INSERT, Person(3, "Outer strikes once")), B_OK);
    EXPECT_EQ(persons.walk(0, 0, 7), (std::vector<std::string>{"1", "2", "3"}));
}

// What an accelerated batch keeps when a write in it fails: the writes
// answered with B_OK, or, when the failure undid the batch, a close that
// says so.
TEST_F(RecordManagerTest, BatchKeepsItsWritesOrItsCloseAnswersTheirLoss)
{
    struct Case {
        const char* what;
        ScopedWriteFault::Fault fault;
        int16_t failingWrite; // status of the third write
        int16_t close;
        int64_t stored;
    };
    const Case cases[] = {
        {"a write fails on a full disk", FailWrite(3), B_DISK_FULL, B_OK, 4},
        {"a write fails and SQLite undoes the batch", FailWrite(3, B_IO_ERROR, true), B_IO_ERROR, B_IO_ERROR, 2},
        {"the batch's commit at the close fails", FailCommit(1), B_OK, B_DISK_FULL, 0},
    };
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "kwperson" + std::to_string(++serial) + ".dt6";
        DbFile persons = opened(name.c_str(), PersonSpec(), 975, B_MODE_ACCELERATED);
        ScopedWriteFault fault(c.fault);
        for (int number = 1; number <= 5; ++number) {
            const int16_t status = persons.write(B_INSERT, Person(number, "P"));
            EXPECT_EQ(status, number == 3 ? c.failingWrite : int16_t{B_OK}) << number;
        }
        EXPECT_EQ(persons.call(B_CLOSE, 0), c.close);
        EXPECT_EQ(RowsSeenByAnotherConnection(path(name.c_str())), c.stored);
        // The next opening starts clean.
        ASSERT_EQ(persons.open(path(name.c_str()), B_MODE_ACCELERATED), B_OK);
        EXPECT_EQ(persons.call(B_CLOSE, 0), B_OK);
    }
}

} // namespace
