#pragma once
// Whole work files as bytes, for tests that write a work file, run a job on
// it and compare what the job wrote.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kw::test {

inline std::string ReadWorkFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces the file's content by the records, one after the other.
inline void WriteWorkFile(const std::filesystem::path& file, const std::vector<std::string>& records)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const std::string& record : records)
        out << record;
}

// The whole records of the file.
inline std::vector<std::string> WorkFileRecords(const std::filesystem::path& file, std::size_t length)
{
    const std::string bytes = ReadWorkFile(file);
    std::vector<std::string> records;
    for (std::size_t at = 0; at + length <= bytes.size(); at += length)
        records.push_back(bytes.substr(at, length));
    return records;
}

} // namespace kw::test
