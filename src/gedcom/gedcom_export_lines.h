#pragma once
// The line output of a GEDCOM export: whole lines ended by CR LF, long
// values split into CONC and CONT lines, one-line values flattened.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace kw {

// Every carriage return and line feed becomes one blank.
std::string FlattenLineBreaks(std::string_view value);

class GedcomOutput {
public:
    // charSet tells the splitter which byte sequences must stay whole.
    explicit GedcomOutput(int16_t charSet);
    ~GedcomOutput();
    GedcomOutput(const GedcomOutput&) = delete;
    GedcomOutput& operator=(const GedcomOutput&) = delete;

    // Creates (or empties) the file; false when it cannot be opened.
    bool open(const std::filesystem::path& file);
    // Writes what is held and closes; false when a write failed.
    bool close();

    // One line as given, CR LF added.
    void line(std::string_view text);
    // head (the caller's tag line, e.g. "1 NOTE ") ends with the first part
    // of text; the rest follows as CONT lines (at line breaks) and CONC lines
    // (at most 247 bytes a line) of level contLevel.
    void WriteLongValue(std::string_view head, std::string text, int contLevel);

    // What was written so far, for a file not opened (tests and benches keep it in memory).
    const std::string& held() const { return buffer_; }

private:
    std::size_t splitPoint(std::string_view text) const;
    bool cutsSequence(std::string_view text, std::size_t at) const;
    void flushIfLarge();

    int16_t charSet_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
    std::string buffer_;
};

} // namespace kw
