#include "common/sort_workfile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>
#include <system_error>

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

// The sort works in memory on a table of these: the first eight key bytes as
// one number (so most comparisons never touch the key text) and the record's
// position in the file, which breaks ties so that equal keys keep file order.
struct SortEntry {
    uint64_t prefix;
    uint32_t record;
};

constexpr std::size_t PrefixBytes = sizeof(uint64_t);

uint64_t KeyPrefix(const char* key, std::size_t keyLength)
{
    uint64_t prefix = 0;
    const std::size_t n = std::min(keyLength, PrefixBytes);
    for (std::size_t i = 0; i < n; ++i)
        prefix |= uint64_t(static_cast<uint8_t>(key[i])) << (8 * (PrefixBytes - 1 - i));
    return prefix;
}

// The keys of all records: either the key columns read in place (one run of
// columns kept as stored) or a table of built keys, keyLength bytes apart.
class KeyTable {
public:
    KeyTable(const WorkFileSort& job, const std::string& records, std::size_t count)
    {
        const bool inPlace = job.rule == KeyRule::AsStored && job.keyColumns.size() == 1;
        if (inPlace) {
            base_ = records.data() + (job.keyColumns.front().first - 1);
            stride_ = job.recordLength;
            length_ = static_cast<std::size_t>(job.keyColumns.front().count);
            return;
        }
        for (const KeyColumns& run : job.keyColumns)
            length_ += static_cast<std::size_t>(run.count);
        built_.resize(length_ * count);
        for (std::size_t r = 0; r < count; ++r) {
            const char* record = records.data() + r * job.recordLength;
            char* key = built_.data() + r * length_;
            char* at = key;
            for (const KeyColumns& run : job.keyColumns) {
                std::memcpy(at, record + (run.first - 1), static_cast<std::size_t>(run.count));
                at += run.count;
            }
            ApplyKeyRule(job.rule, key, length_);
        }
        base_ = built_.data();
        stride_ = length_;
    }

    const char* key(uint32_t record) const { return base_ + std::size_t(record) * stride_; }
    std::size_t length() const { return length_; }

    bool less(const SortEntry& a, const SortEntry& b) const
    {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        if (length_ > PrefixBytes) {
            const int c = std::memcmp(key(a.record) + PrefixBytes, key(b.record) + PrefixBytes,
                                      length_ - PrefixBytes);
            if (c != 0)
                return c < 0;
        }
        return a.record < b.record;
    }

private:
    std::string built_;
    const char* base_ = nullptr;
    std::size_t stride_ = 0;
    std::size_t length_ = 0;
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

std::string ReadRecords(const fs::path& file, std::size_t bytes)
{
    std::string records(bytes, '\0');
    if (bytes == 0)
        return records;
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr)
        throw KwError{ErrPathFileAccess, file.string()};
    const std::size_t got = std::fread(records.data(), 1, bytes, in);
    std::fclose(in);
    if (got != bytes)
        throw KwError{ErrDeviceIo, file.string()};
    return records;
}

// Orders the entries in stages so that progress can be shown and a Cancel
// heard between them: sorted runs first, then merges of neighbouring runs.
// Every stage orders by the same total order (key, then file position), so
// the result is the stable order of the keys.
class StagedSort {
public:
    StagedSort(std::vector<SortEntry>& entries, const KeyTable& keys) : entries_(entries), keys_(keys)
    {
        const std::size_t n = entries.size();
        const std::size_t runs = n >= MinRecordsToStage ? Runs : 1;
        runLength_ = std::max<std::size_t>(1, (n + runs - 1) / runs);
        steps_ = 0;
        for (std::size_t from = 0; from < n; from += runLength_)
            ++steps_;
        for (std::size_t width = runLength_; width < n; width *= 2)
            ++steps_;
    }

    int64_t steps() const { return steps_; }

    // Runs every stage; false when the sink cancelled between two stages.
    bool run(const std::function<bool()>& stageDone)
    {
        const auto less = [this](const SortEntry& a, const SortEntry& b) { return keys_.less(a, b); };
        const std::size_t n = entries_.size();
        for (std::size_t from = 0; from < n; from += runLength_) {
            std::sort(entries_.begin() + from, entries_.begin() + std::min(n, from + runLength_), less);
            if (!stageDone())
                return false;
        }
        std::vector<SortEntry> merged(n);
        for (std::size_t width = runLength_; width < n; width *= 2) {
            for (std::size_t from = 0; from < n; from += 2 * width) {
                const std::size_t mid = std::min(n, from + width), to = std::min(n, from + 2 * width);
                std::merge(entries_.begin() + from, entries_.begin() + mid, entries_.begin() + mid,
                           entries_.begin() + to, merged.begin() + from, less);
            }
            entries_.swap(merged);
            if (!stageDone())
                return false;
        }
        return true;
    }

private:
    static constexpr std::size_t Runs = 8;
    static constexpr std::size_t MinRecordsToStage = 4096;
    std::vector<SortEntry>& entries_;
    const KeyTable& keys_;
    std::size_t runLength_ = 1;
    int64_t steps_ = 0;
};

void WriteAll(const fs::path& file, const std::string& bytes)
{
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr)
        throw KwError{ErrPathFileAccess, file.string()};
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed)
        throw KwError{ErrDeviceIo, file.string()};
}

std::string RecordsInOrder(const WorkFileSort& job, const std::string& records,
                           const std::vector<SortEntry>& order)
{
    std::string out(records.size(), '\0');
    char* at = out.data();
    const auto copy = [&](const SortEntry& e) {
        std::memcpy(at, records.data() + std::size_t(e.record) * job.recordLength, job.recordLength);
        at += job.recordLength;
    };
    if (job.descending)
        std::for_each(order.rbegin(), order.rend(), copy);
    else
        std::for_each(order.begin(), order.end(), copy);
    return out;
}

SortResult SortRecords(const WorkFileSort& job, SortProgress* progress, SortResult result)
{
    const std::size_t count = static_cast<std::size_t>(result.records);
    const std::string records = ReadRecords(job.input, count * job.recordLength);
    const KeyTable keys(job, records, count);
    std::vector<SortEntry> entries(count);
    for (std::size_t r = 0; r < count; ++r)
        entries[r] = {KeyPrefix(keys.key(static_cast<uint32_t>(r)), keys.length()), static_cast<uint32_t>(r)};

    StagedSort sort(entries, keys);
    // Steps: the keys, the sort's stages, the written output.
    const int64_t steps = sort.steps() + 2;
    int64_t done = 0;
    const auto stepDone = [&] { return progress == nullptr || progress->advanced(++done, steps); };
    if (!stepDone() || !sort.run(stepDone)) {
        result.outcome = SortOutcome::Cancelled;
        return result;
    }
    ReplaceWorkFile(job.output, RecordsInOrder(job, records, entries));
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

void ReplaceWorkFile(const fs::path& output, const std::string& bytes)
{
    fs::path partial = output;
    partial += ".sorting";
    try {
        WriteAll(partial, bytes);
        std::error_code ec;
        fs::rename(partial, output, ec);
        if (ec)
            throw KwError{ErrPathFileAccess, output.string()};
    } catch (...) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        throw;
    }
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
