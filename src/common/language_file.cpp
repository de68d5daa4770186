#include "common/language_file.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"

namespace kw {

namespace {

const std::string BlockSeparator = "---";

std::optional<SequentialFile> OpenForReading(const std::filesystem::path& file)
{
    try {
        return SequentialFile(file, FileMode::Input);
    } catch (const KwError&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<std::filesystem::path> LanguageFilePath()
{
    // The name comes from the options file: only a bare file name is taken,
    // so that it cannot lead outside the program folder.
    if (LanguageFile.empty() || LanguageFile.find('/') != std::string::npos)
        return std::nullopt;
    // A bare name means the current folder, which is the program folder.
    const std::filesystem::path folder = ProgramPath.empty() ? "." : std::filesystem::path(ProgramPath);
    return FindExistingFile(folder, LanguageFile);
}

std::optional<std::vector<std::string>> ReadFileLines(const std::filesystem::path& file, int first, int last)
{
    auto in = OpenForReading(file);
    if (!in)
        return std::nullopt;
    std::vector<std::string> lines(last >= first ? static_cast<std::size_t>(last - first + 1) : 0);
    try {
        for (int number = 1; number <= last && !in->eof(); ++number) {
            std::string line = in->lineInput();
            if (number >= first)
                lines[number - first] = std::move(line);
        }
    } catch (const KwError&) {
        // A read error ends the reading; the lines not reached stay empty.
    }
    return lines;
}

std::optional<std::vector<std::string>> ReadLanguageLines(int first, int last)
{
    const auto path = LanguageFilePath();
    if (!path)
        return std::nullopt;
    return ReadFileLines(*path, first, last);
}

std::optional<std::vector<std::string>> ReadLanguageBlock(int separatorLine, int lastLine)
{
    auto lines = ReadLanguageLines(separatorLine, lastLine);
    if (!lines || lines->empty() || lines->front() != BlockSeparator)
        return std::nullopt;
    lines->erase(lines->begin());
    return lines;
}

} // namespace kw
