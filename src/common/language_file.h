#pragma once
// Reading lines of the chosen language file.
//
// A language file has fixed line numbers: each window and table knows the
// lines it takes. The file is found in the program folder whatever the letter
// case of its name, and read as bytes in the database code page with any of the
// CR LF, LF or CR line ends.

#include "common/language_blocks.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

// The English language file, the fallback of every window block.
inline const std::string EnglishLanguageFile = "ENGLISH.KWW";

// True for a bare file name: not empty, no folder part, no drive, not "." or "..".
// The language file's name comes from the editable options file, so nothing
// else may be used to open a file.
bool IsBareFileName(std::string_view name);

// The language file of that name in the program folder; nullopt when the name
// is not a bare file name or there is no such file.
std::optional<std::filesystem::path> ProgramFolderFile(std::string_view name);

// The chosen language file (LanguageFile) in the program folder; nullopt
// when there is no such file.
std::optional<std::filesystem::path> LanguageFilePath();

// Accepts the language file named in the options: a bare file name of a file
// in the program folder. Any other name is replaced by ENGLISH.KWW after a
// message that says so; returns false then.
bool AcceptLanguageFileName();

// Lines first..last (counted from 1) of a text file, read once from the start
// and no further than `last`. Lines the file does not have are empty texts.
// nullopt when the file cannot be opened.
std::optional<std::vector<std::string>> ReadFileLines(const std::filesystem::path& file, int first, int last);

// Lines first..last of the chosen language file, as ReadFileLines.
std::optional<std::vector<std::string>> ReadLanguageLines(int first, int last);

// The block that follows the separator line "---" at `separatorLine`: lines
// separatorLine+1..lastLine. nullopt when the file cannot be opened or the
// separator is not there (a damaged or too short file); lines after the end
// of a file cut short are empty.
std::optional<std::vector<std::string>> ReadLanguageBlock(int separatorLine, int lastLine);

// How a window takes its block when the chosen file does not give it whole.
struct BlockRules {
    // The chosen file cannot be opened.
    enum class Missing {
        Quiet,   // nothing is said
        Beep,    // a beep
        Message, // "language file missing"
    };
    // The separator line is not "---" (or the file ends before it).
    enum class Damaged {
        Quiet,    // the block is not taken
        Message,  // a beep and "Language file damaged."; the block is not taken
        English,  // the block is read from ENGLISH.KWW instead, a beep first when `beepForEnglish`
    };
    // The file ends inside the block.
    enum class Short {
        Partial, // the lines it has; the missing ones are empty
        English, // the block is read from ENGLISH.KWW instead
        Screen,  // a beep and "Language file <name> does not have this screen yet."; not taken
    };
    Missing missing = Missing::Quiet;
    Damaged damaged = Damaged::Message;
    Short shortFile = Short::Partial;
    bool beepForEnglish = false;
};

// A window's block: line firstLine() + i is lines[i].
struct WindowBlock {
    std::vector<std::string> lines;
    bool fromEnglish = false;
    // ENGLISH.KWW, read as the fallback, ended inside the block; the lines it
    // lacked are empty ("English.kww file damaged" has been shown).
    bool cutShort = false;
};

// The one reader of window blocks. Reads the chosen language file up to the
// block's last line, checks the separator and applies the rules. The English
// fallback reads the same lines from ENGLISH.KWW without testing the separator;
// when ENGLISH.KWW cannot be opened it shows "ENGLISH.KWW file missing or
// damaged" and gives nullopt, when it ends inside the block it shows
// "English.kww file damaged". nullopt whenever the block is not taken.
std::optional<WindowBlock> ReadWindowBlock(const LanguageBlock& block, const BlockRules& rules);

} // namespace kw
