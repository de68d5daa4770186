#include "common/sort_workfile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "common/collation_keys.h"
#include "platform/kw_error.h"
#include "platform/runtime.h"

namespace kw {

namespace {

namespace fs = std::filesystem;

// Run-time error numbers a failed sort reports.
constexpr int16_t ErrOutOfMemory = 7;
constexpr int16_t ErrDeviceIo = 57;
constexpr int16_t ErrPathFileAccess = 75;

// The sort works in memory on a table of these: eight key bytes, from the
// key position being ordered on, as one number, and the record's position in
// the file.
struct SortEntry {
    uint64_t prefix;
    uint32_t record;
};

constexpr std::size_t PrefixBytes = sizeof(uint64_t);

// The keys of all records. Keys as stored or upper-cased are read in place
// from the records' key columns through a byte map; keys of the language
// rules, which look at neighbouring letters, are built once into a table.
class KeyTable {
public:
    KeyTable(const WorkFileSort& job, const char* records, std::size_t count)
    {
        for (const KeyColumns& run : job.keyColumns)
            for (int c = 0; c < run.count; ++c)
                column_.push_back(static_cast<uint32_t>(run.first - 1 + c));
        length_ = column_.size();
        for (int c = 0; c < 256; ++c)
            map_[c] = static_cast<uint8_t>(c);
        if (job.rule == KeyRule::AsStored || job.rule == KeyRule::UpperCase) {
            if (job.rule == KeyRule::UpperCase)
                for (int c = 0; c < 256; ++c)
                    map_[c] = static_cast<uint8_t>(UpperByte(static_cast<unsigned char>(c)));
            base_ = reinterpret_cast<const uint8_t*>(records);
            stride_ = job.recordLength;
            identity_ = job.rule == KeyRule::AsStored;
        } else {
            buildKeys(job, records, count);
        }
        markContiguousWords();
    }

    std::size_t length() const { return length_; }

    // Key bytes offset to offset + 7 of the record, the first the highest;
    // past the end of the key, zeros.
    uint64_t prefix(uint32_t record, std::size_t offset) const
    {
        const uint8_t* bytes = base_ + std::size_t(record) * stride_;
        if (identity_ && contiguous_[offset]) {
            uint64_t word;
            std::memcpy(&word, bytes + column_[offset], PrefixBytes);
            return __builtin_bswap64(word);
        }
        const std::size_t n = std::min(PrefixBytes, length_ - offset);
        uint64_t prefix = 0;
        for (std::size_t i = 0; i < n; ++i)
            prefix |= uint64_t(map_[bytes[column_[offset + i]]]) << (8 * (PrefixBytes - 1 - i));
        return prefix;
    }

private:
    void buildKeys(const WorkFileSort& job, const char* records, std::size_t count)
    {
        built_.reset(new char[length_ * count]);
        for (std::size_t r = 0; r < count; ++r) {
            const char* record = records + r * job.recordLength;
            char* key = built_.get() + r * length_;
            for (std::size_t k = 0; k < length_; ++k)
                key[k] = record[column_[k]];
            ApplyKeyRule(job.rule, key, length_);
        }
        base_ = reinterpret_cast<const uint8_t*>(built_.get());
        stride_ = length_;
        for (std::size_t k = 0; k < length_; ++k)
            column_[k] = static_cast<uint32_t>(k);
        identity_ = true;
    }

    // Where eight key bytes lie side by side in the record, they are read as one word.
    void markContiguousWords()
    {
        std::vector<std::size_t> following(length_ + 1, 0); // key bytes in a row from here
        contiguous_.assign(length_, false);
        for (std::size_t k = length_; k-- > 0;) {
            following[k] = k + 1 < length_ && column_[k + 1] == column_[k] + 1 ? following[k + 1] + 1 : 1;
            contiguous_[k] = following[k] >= PrefixBytes;
        }
    }

    std::vector<uint32_t> column_; // record offset of each key byte
    std::vector<bool> contiguous_;
    std::unique_ptr<char[]> built_;
    const uint8_t* base_ = nullptr;
    std::size_t stride_ = 0;
    std::size_t length_ = 0;
    bool identity_ = false;
    std::array<uint8_t, 256> map_{};
};

void CheckJob(const WorkFileSort& job)
{
    if (job.recordLength == 0)
        throw std::invalid_argument("work-file sort without a record length");
    for (const KeyColumns& run : job.keyColumns)
        if (run.first < 1 || run.count < 1 || std::size_t(run.first - 1 + run.count) > job.recordLength)
            throw std::invalid_argument("sort key columns outside the record");
}

WorkFileSort WithWholeRecordKey(WorkFileSort job)
{
    if (job.keyColumns.empty())
        job.keyColumns.push_back({1, static_cast<int>(job.recordLength)});
    return job;
}

std::unique_ptr<char[]> ReadRecords(const fs::path& file, std::size_t bytes)
{
    std::unique_ptr<char[]> records(new char[bytes]);
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr)
        throw KwError{ErrPathFileAccess, file.string()};
    const std::size_t got = std::fread(records.get(), 1, bytes, in);
    std::fclose(in);
    if (got != bytes)
        throw KwError{ErrDeviceIo, file.string()};
    return records;
}

// Orders entries by key eight bytes at a time, most significant first: a
// stable radix sort on the eight bytes, then the same on the next eight
// within each group of equal bytes, until the groups are single records or
// the key ends. The entries start in file order and every step is stable,
// so records with equal keys keep their file order.
class RadixSort {
public:
    RadixSort(std::vector<SortEntry>& entries, const KeyTable& keys)
        : entries_(entries), scratch_(entries.size()), keys_(keys)
    {
    }

    // Progress steps run() reports.
    static constexpr int64_t Steps = 17;

    // Orders all entries; false when stageDone cancelled between two steps.
    bool run(const std::function<bool()>& stageDone)
    {
        const std::size_t n = entries_.size();
        orderByPrefix(0, n, 0);
        if (!stageDone())
            return false;
        int64_t reported = 1;
        for (std::size_t from = 0; from < n;) {
            const std::size_t to = groupEnd(from, n);
            refine(from, to, PrefixBytes);
            from = to;
            // Steps 2 to 17 as the groups are refined.
            for (; reported < 1 + int64_t(from * (Steps - 1) / n); ++reported)
                if (!stageDone())
                    return false;
        }
        return true;
    }

private:
    static constexpr std::size_t SmallGroup = 32;

    std::size_t groupEnd(std::size_t from, std::size_t end) const
    {
        std::size_t to = from + 1;
        while (to < end && entries_[to].prefix == entries_[from].prefix)
            ++to;
        return to;
    }

    void refine(std::size_t from, std::size_t to, std::size_t offset)
    {
        if (to - from < 2 || offset >= keys_.length())
            return;
        orderByPrefix(from, to, offset);
        for (std::size_t g = from; g < to;) {
            const std::size_t end = groupEnd(g, to);
            refine(g, end, offset + PrefixBytes);
            g = end;
        }
    }

    void orderByPrefix(std::size_t from, std::size_t to, std::size_t offset)
    {
        SortEntry* first = entries_.data() + from;
        SortEntry* last = entries_.data() + to;
        for (SortEntry* e = first; e != last; ++e)
            e->prefix = keys_.prefix(e->record, offset);
        if (to - from <= SmallGroup) {
            insertionByPrefix(first, last);
            return;
        }
        radixByBytes(first, last, scratch_.data() + from);
    }

    // Stable: an entry moves only past entries with a greater prefix.
    static void insertionByPrefix(SortEntry* first, SortEntry* last)
    {
        for (SortEntry* i = first + 1; i < last; ++i) {
            const SortEntry moving = *i;
            SortEntry* j = i;
            for (; j != first && (j - 1)->prefix > moving.prefix; --j)
                *j = *(j - 1);
            *j = moving;
        }
    }

    // Least significant byte first, each pass stable; a byte that all entries share needs no pass.
    static void radixByBytes(SortEntry* first, SortEntry* last, SortEntry* scratch)
    {
        const std::size_t n = static_cast<std::size_t>(last - first);
        std::array<std::array<std::size_t, 256>, PrefixBytes> counts{};
        for (const SortEntry* e = first; e != last; ++e)
            for (std::size_t b = 0; b < PrefixBytes; ++b)
                ++counts[b][(e->prefix >> (8 * b)) & 0xFF];
        SortEntry* from = first;
        SortEntry* to = scratch;
        for (std::size_t b = 0; b < PrefixBytes; ++b) {
            auto& count = counts[b];
            if (count[(first->prefix >> (8 * b)) & 0xFF] == n)
                continue;
            std::size_t sum = 0;
            for (std::size_t& c : count)
                sum += std::exchange(c, sum);
            for (const SortEntry* e = from; e != from + n; ++e)
                to[count[(e->prefix >> (8 * b)) & 0xFF]++] = *e;
            std::swap(from, to);
        }
        if (from != first)
            std::copy(from, from + n, first);
    }

    std::vector<SortEntry>& entries_;
    std::vector<SortEntry> scratch_;
    const KeyTable& keys_;
};

// A file written under a temporary name beside its final one, which it
// replaces only when committed; dropped without a commit, it is removed.
class PartialFile {
public:
    explicit PartialFile(const fs::path& file) : file_(file), partial_(file)
    {
        partial_ += ".sorting";
        out_ = std::fopen(partial_.c_str(), "wb");
        if (out_ == nullptr)
            throw KwError{ErrPathFileAccess, file.string()};
    }
    ~PartialFile()
    {
        if (out_ != nullptr)
            std::fclose(out_);
        if (!committed_) {
            std::error_code ignored;
            fs::remove(partial_, ignored);
        }
    }
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    void write(const char* bytes, std::size_t size)
    {
        if (size > 0 && std::fwrite(bytes, 1, size, out_) != size)
            throw KwError{ErrDeviceIo, file_.string()};
    }

    void commit()
    {
        const bool closed = std::fclose(out_) == 0;
        out_ = nullptr;
        if (!closed)
            throw KwError{ErrDeviceIo, file_.string()};
        std::error_code ec;
        fs::rename(partial_, file_, ec);
        if (ec)
            throw KwError{ErrPathFileAccess, file_.string()};
        committed_ = true;
    }

private:
    fs::path file_;
    fs::path partial_;
    std::FILE* out_ = nullptr;
    bool committed_ = false;
};

void WriteInOrder(const WorkFileSort& job, const char* records, const std::vector<SortEntry>& order)
{
    constexpr std::size_t ChunkBytes = 1 << 20;
    PartialFile output(job.output);
    std::string chunk;
    chunk.reserve(ChunkBytes + job.recordLength);
    const auto add = [&](const SortEntry& e) {
        chunk.append(records + std::size_t(e.record) * job.recordLength, job.recordLength);
        if (chunk.size() >= ChunkBytes) {
            output.write(chunk.data(), chunk.size());
            chunk.clear();
        }
    };
    if (job.descending)
        std::for_each(order.rbegin(), order.rend(), add);
    else
        std::for_each(order.begin(), order.end(), add);
    output.write(chunk.data(), chunk.size());
    output.commit();
}

SortResult SortRecords(const WorkFileSort& job, SortProgress* progress, SortResult result)
{
    const std::size_t count = static_cast<std::size_t>(result.records);
    const std::unique_ptr<char[]> records = ReadRecords(job.input, count * job.recordLength);
    const KeyTable keys(job, records.get(), count);
    std::vector<SortEntry> entries(count);
    for (std::size_t r = 0; r < count; ++r)
        entries[r].record = static_cast<uint32_t>(r);

    // Steps: the keys, the sort's steps, the written output.
    const int64_t steps = RadixSort::Steps + 2;
    int64_t done = 0;
    const auto stepDone = [&] { return progress == nullptr || progress->advanced(++done, steps); };
    if (!stepDone() || !RadixSort(entries, keys).run(stepDone)) {
        result.outcome = SortOutcome::Cancelled;
        return result;
    }
    WriteInOrder(job, records.get(), entries);
    result.outcome = SortOutcome::Sorted;
    stepDone();
    return result;
}

void RemoveStaleOutput(const fs::path& output)
{
    std::error_code ignored;
    fs::remove(output, ignored);
}

} // namespace

void ReplaceWorkFile(const fs::path& file, const std::string& bytes)
{
    PartialFile partial(file);
    partial.write(bytes.data(), bytes.size());
    partial.commit();
}

int64_t WorkFileRecordCount(const fs::path& file, std::size_t recordLength)
{
    std::error_code ec;
    const auto bytes = fs::file_size(file, ec);
    if (ec || recordLength == 0)
        return 0;
    return static_cast<int64_t>(bytes / recordLength);
}

SortResult SortWorkFile(const WorkFileSort& request, SortProgress* progress)
{
    CheckJob(request);
    const WorkFileSort job = WithWholeRecordKey(request);
    SortResult result;
    result.records = WorkFileRecordCount(job.input, job.recordLength);
    if (progress != nullptr)
        progress->counted(result.records);
    try {
        if (result.records == 0) {
            ReplaceWorkFile(job.output, {});
            result.outcome = SortOutcome::Empty;
            return result;
        }
        if ((job.recordLimit > 0 && result.records > job.recordLimit) || result.records > UINT32_MAX) {
            result.outcome = SortOutcome::TooLarge;
        } else {
            result = SortRecords(job, progress, result);
        }
    } catch (const KwError& failure) {
        result.outcome = SortOutcome::Failed;
        result.errorNumber = failure.number();
        result.errorText = ErrorDescription(failure.number()) + " " + failure.what();
    } catch (const std::bad_alloc&) {
        result.outcome = SortOutcome::Failed;
        result.errorNumber = ErrOutOfMemory;
        result.errorText = ErrorDescription(ErrOutOfMemory);
    }
    if (!result.succeeded())
        RemoveStaleOutput(job.output);
    return result;
}

} // namespace kw
