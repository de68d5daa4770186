#pragma once
// Reading a GEDCOM file line by line, as bytes.
//
// A line ends at CR LF, at CR alone or at LF alone; the line end is not part
// of the line. A UTF-8 byte-order mark before the first line is not part of
// the line either. Each line's byte offset is known, so that a record found
// once can be read again without reading the file from its start.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace kw {

// Where each level-0 record that others point to (notes, objects, sources,
// repositories) starts in the file: id (without "@") -> byte offset.
using GedcomRecordIndex = std::unordered_map<std::string, uint64_t>;

class GedcomFileReader {
public:
    // Reads through a buffer of bufferSize bytes, which grows when a line
    // does not fit: a large one for reading the file from start to end, a
    // small one for reading single records here and there.
    static constexpr std::size_t SequentialBufferSize = 1 << 20;
    static constexpr std::size_t RecordBufferSize = 1 << 14;
    explicit GedcomFileReader(const std::filesystem::path& file, std::size_t bufferSize = SequentialBufferSize);
    ~GedcomFileReader();
    GedcomFileReader(const GedcomFileReader&) = delete;
    GedcomFileReader& operator=(const GedcomFileReader&) = delete;

    // False when the file could not be opened.
    bool isOpen() const { return file_ != nullptr; }
    // True when the file started with a UTF-8 byte-order mark.
    bool hadByteOrderMark() const { return byteOrderMark_; }

    // The next line; false at the end of the file.
    bool readLine(std::string& line);
    // Byte offset of the start of the last line read.
    uint64_t lineOffset() const { return lineOffset_; }
    // Lines read since the start or the last seek to the start.
    int64_t lineNumber() const { return lineNumber_; }
    // Continues reading at the byte offset of a line (0: the start of the file).
    void seek(uint64_t offset);

private:
    bool fill();

    std::FILE* file_ = nullptr;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    uint64_t bufferOffset_ = 0; // file offset of buffer_[0]
    uint64_t lineOffset_ = 0;
    int64_t lineNumber_ = 0;
    bool byteOrderMark_ = false;
};

} // namespace kw
