#include "common/language_file.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"
#include "platform/ui.h"

namespace kw {

namespace {

std::optional<SequentialFile> OpenForReading(const std::filesystem::path& file)
{
    try {
        return SequentialFile(file, FileMode::Input);
    } catch (const KwError&) {
        return std::nullopt;
    }
}

// Lines first..last of a file and how many of them the file has.
struct LineRange {
    std::vector<std::string> lines; // line first + i; empty where the file ended
    int present = 0;                 // how many of the lines first..last the file has
    bool reaches(int line, int first) const { return line - first < present; }
};

std::optional<LineRange> ReadLineRange(const std::filesystem::path& file, int first, int last)
{
    auto in = OpenForReading(file);
    if (!in)
        return std::nullopt;
    LineRange range;
    range.lines.resize(last >= first ? static_cast<std::size_t>(last - first + 1) : 0);
    try {
        for (int number = 1; number <= last && !in->eof(); ++number) {
            std::string line = in->lineInput();
            if (number >= first) {
                range.lines[static_cast<std::size_t>(number - first)] = std::move(line);
                ++range.present;
            }
        }
    } catch (const KwError&) {
        // A read error ends the reading; the lines not reached stay empty.
    }
    return range;
}

std::optional<WindowBlock> ReadEnglishBlock(const LanguageBlock& block)
{
    const auto english = ProgramFolderFile(EnglishLanguageFile);
    const auto range = english ? ReadLineRange(*english, block.firstLine(), block.lastLine) : std::nullopt;
    if (!range) {
        ui().msgBox("ENGLISH.KWW file missing or damaged", vbOKOnly);
        return std::nullopt;
    }
    WindowBlock result{range->lines, true, false};
    if (!range->reaches(block.lastLine, block.firstLine())) {
        ui().msgBox("English.kww file damaged", vbOKOnly);
        result.cutShort = true;
    }
    return result;
}

} // namespace

bool IsBareFileName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    return name.find_first_of("/\\:") == std::string_view::npos;
}

std::optional<std::filesystem::path> ProgramFolderFile(std::string_view name)
{
    if (!IsBareFileName(name))
        return std::nullopt;
    // A bare name means the current folder, which is the program folder.
    const std::filesystem::path folder = ProgramPath.empty() ? "." : std::filesystem::path(ProgramPath);
    return FindExistingFile(folder, name);
}

std::optional<std::filesystem::path> LanguageFilePath() { return ProgramFolderFile(LanguageFile); }

bool AcceptLanguageFileName()
{
    if (LanguageFile.empty()) {
        LanguageFile = EnglishLanguageFile;
        return true;
    }
    if (LanguageFilePath())
        return true;
    ui().msgBox("The language file named in the options, \"" + LanguageFile +
                    "\", is not a file of the program folder. " + EnglishLanguageFile + " is used instead.",
                vbOKOnly);
    LanguageFile = EnglishLanguageFile;
    return false;
}

std::optional<std::vector<std::string>> ReadFileLines(const std::filesystem::path& file, int first, int last)
{
    auto range = ReadLineRange(file, first, last);
    if (!range)
        return std::nullopt;
    return std::move(range->lines);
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
    const LanguageBlock block{"", separatorLine, lastLine};
    auto result = ReadWindowBlock(block, BlockRules{BlockRules::Missing::Quiet, BlockRules::Damaged::Quiet,
                                                    BlockRules::Short::Partial, false});
    if (!result)
        return std::nullopt;
    return std::move(result->lines);
}

std::optional<WindowBlock> ReadWindowBlock(const LanguageBlock& block, const BlockRules& rules)
{
    const auto path = LanguageFilePath();
    const auto range = path ? ReadLineRange(*path, block.separatorLine, block.lastLine) : std::nullopt;
    if (!range) {
        if (rules.missing == BlockRules::Missing::Beep)
            ui().beep();
        else if (rules.missing == BlockRules::Missing::Message)
            ui().msgBox("language file missing", vbOKOnly);
        return std::nullopt;
    }
    if (range->lines.empty() || range->lines.front() != BlockSeparator) {
        switch (rules.damaged) {
        case BlockRules::Damaged::Quiet:
            return std::nullopt;
        case BlockRules::Damaged::Message:
            ui().beep();
            ui().msgBox("Language file damaged.", vbOKOnly);
            return std::nullopt;
        case BlockRules::Damaged::English:
            // The beep tells of a wrong separator, not of a file that ends before it.
            if (rules.beepForEnglish && range->present > 0)
                ui().beep();
            return ReadEnglishBlock(block);
        }
    }
    if (!range->reaches(block.lastLine, block.separatorLine)) {
        switch (rules.shortFile) {
        case BlockRules::Short::Partial:
            break;
        case BlockRules::Short::English:
            return ReadEnglishBlock(block);
        case BlockRules::Short::Screen:
            ui().beep();
            ui().msgBox("Language file " + LanguageFile + " does not have this screen yet.", vbOKOnly);
            return std::nullopt;
        }
    }
    return WindowBlock{std::vector<std::string>(range->lines.begin() + 1, range->lines.end()), false, false};
}

} // namespace kw
