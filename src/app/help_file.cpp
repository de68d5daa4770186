#include "app/help_file.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"
#include "platform/ui.h"

#include <string>

namespace kw {

namespace {

constexpr const char* KWMAIN = "KWMAIN";
constexpr const char* HtmlExtensions[] = {".htm", ".html"};

// HelpFile without its extension.
std::string HelpFileBase()
{
    const auto dot = HelpFile.rfind('.');
    return dot == std::string::npos ? HelpFile : HelpFile.substr(0, dot);
}

} // namespace

std::optional<std::filesystem::path> HtmlHelpFile()
{
    if (HelpFile.empty())
        return std::nullopt;
    for (const char* extension : HtmlExtensions)
        if (auto file = FindExistingFile(ProgramPath, HelpFileBase() + extension))
            return file;
    return std::nullopt;
}

void ShowHelp()
{
    ProcTrace trace("-ShowHelp", KWMAIN);
    if (const auto file = HtmlHelpFile()) {
        ui().openDocument(*file);
        return;
    }
    ui().msgBox("No help file is installed. The help would be the file " + HelpFileBase() + ".htm in the folder " +
                    ProgramPath,
                vbOKOnly);
}

} // namespace kw
