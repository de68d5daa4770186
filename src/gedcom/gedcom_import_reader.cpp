#include "gedcom/gedcom_import_reader.h"

#include <cstring>

namespace kw {

namespace {

constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";
constexpr std::size_t ByteOrderMarkLength = 3;

} // namespace

GedcomFileReader::GedcomFileReader(const std::filesystem::path& file, std::size_t bufferSize)
    : file_(std::fopen(file.c_str(), "rb")), buffer_(bufferSize)
{
    if (!file_)
        return;
    seek(0);
}

GedcomFileReader::~GedcomFileReader()
{
    if (file_)
        std::fclose(file_);
}

void GedcomFileReader::seek(uint64_t offset)
{
    if (!file_)
        return;
    std::fseek(file_, static_cast<long>(offset), SEEK_SET);
    bufferOffset_ = offset;
    begin_ = end_ = 0;
    if (offset == 0) {
        lineNumber_ = 0;
        fill();
        byteOrderMark_ = end_ >= ByteOrderMarkLength && std::memcmp(buffer_.data(), ByteOrderMark, ByteOrderMarkLength) == 0;
        if (byteOrderMark_)
            begin_ = ByteOrderMarkLength;
    }
}

// Moves what is left to the front of the buffer and reads more behind it;
// false when nothing more could be read.
bool GedcomFileReader::fill()
{
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        bufferOffset_ += begin_;
        end_ -= begin_;
        begin_ = 0;
    }
    if (end_ == buffer_.size())
        buffer_.resize(buffer_.size() * 2);
    const std::size_t got = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_);
    end_ += got;
    return got > 0;
}

bool GedcomFileReader::readLine(std::string& line)
{
    if (!file_)
        return false;
    // Bytes after begin_ already known to hold no line end; a fill keeps them.
    std::size_t scanned = 0;
    for (;;) {
        const char* const last = buffer_.data() + end_;
        const char* p = buffer_.data() + begin_ + scanned;
        while (p < last && *p != '\r' && *p != '\n')
            ++p;
        scanned = static_cast<std::size_t>(p - buffer_.data()) - begin_;
        if (p == last) {
            if (fill())
                continue;
            if (scanned == 0)
                return false;
        } else if (*p == '\r' && p + 1 == last) {
            // A CR at the end of what was read may be the first half of CR LF.
            fill();
        }
        const std::size_t at = begin_ + scanned;
        lineOffset_ = bufferOffset_ + begin_;
        line.assign(buffer_.data() + begin_, scanned);
        std::size_t next = at;
        if (next < end_) {
            ++next;
            if (buffer_[at] == '\r' && next < end_ && buffer_[next] == '\n')
                ++next;
        }
        begin_ = next;
        ++lineNumber_;
        return true;
    }
}

} // namespace kw
