#pragma once
// A temporary program folder holding a generated language file, for tests of
// the windows and tables that read their lines from the language file.

#include "common/globals.h"
#include "platform/file_lookup.h"

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kw::test {

// The language file the program ships, in the source tree.
inline const std::filesystem::path ShippedEnglish = std::filesystem::path(KW6_RESOURCES) / "English.kww";

// Lines "L1", "L2", ... "L<count>": every line names its own number, so a
// test sees at once which line ended up where.
inline std::vector<std::string> NumberedLines(int count)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back("L" + std::to_string(i));
    return lines;
}

// Makes its folder the program folder and chooses the language file by name;
// restores both afterwards.
class LanguageFolder {
public:
    explicit LanguageFolder(std::string languageFile = "Test.kww")
        : savedProgramPath_(ProgramPath), savedLanguageFile_(LanguageFile), savedLoaded_(LanguageLoaded)
    {
        ProgramPath = FolderText(folder());
        LanguageFile = std::move(languageFile);
        LanguageLoaded = 1;
    }
    ~LanguageFolder()
    {
        ProgramPath = savedProgramPath_;
        LanguageFile = savedLanguageFile_;
        LanguageLoaded = savedLoaded_;
    }
    LanguageFolder(const LanguageFolder&) = delete;
    LanguageFolder& operator=(const LanguageFolder&) = delete;

    std::filesystem::path folder() const { return dir_.path().toStdString(); }

    // Writes the lines, each followed by `lineEnd`, under the file name given.
    void write(const std::string& fileName, const std::vector<std::string>& lines,
               const std::string& lineEnd = "\r\n") const
    {
        std::ofstream out(folder() / fileName, std::ios::binary);
        for (const auto& line : lines)
            out << line << lineEnd;
    }

private:
    QTemporaryDir dir_;
    std::string savedProgramPath_;
    std::string savedLanguageFile_;
    int16_t savedLoaded_;
};

} // namespace kw::test
