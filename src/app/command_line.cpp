#include "app/command_line.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/messages.h"
#include "platform/runtime.h"

namespace kw {

namespace {

constexpr const char* KWMAIN = "KWMAIN";
constexpr const char* PersonFileName = "KWPERSON.DT6";
constexpr int PersonTextLength = 9;

bool NamesPersonFileIn(const std::string& commandLine, const std::string& folder)
{
    return UCase(commandLine) == UCase(folder + PersonFileName);
}

} // namespace

std::optional<std::string> CommandLineFileMessage(const std::string& commandLine)
{
    ProcTrace trace("-CommandLineFileMessage", KWMAIN);
    if (commandLine.empty() || commandLine.find('#') != std::string::npos)
        return std::nullopt;
    if (NamesPersonFileIn(commandLine, DataPath))
        return std::nullopt;
    const bool shownFolder = !Trim(DataPathShow).empty();
    if (shownFolder && NamesPersonFileIn(commandLine, DataPathShow))
        return std::nullopt;
    const std::string& folder = shownFolder ? DataPathShow : DataPath;
    return MSG[1163] + "\r" + commandLine + "\r" + MSG[1164] + " " + MSG[1165] + "\r" + folder + "\r" + MSG[1166];
}

std::string CommandLinePersonText(const std::string& commandLine)
{
    const auto hash = InStr(commandLine, "#");
    return hash == 0 ? std::string() : Mid(commandLine, hash + 1, PersonTextLength);
}

std::optional<int32_t> CommandLinePerson(const std::string& commandLine, int32_t nextFreePerson)
{
    const std::string text = CommandLinePersonText(commandLine);
    if (text.empty())
        return std::nullopt;
    const double value = Val(text);
    if (value <= 0 || value >= nextFreePerson)
        return std::nullopt;
    return RoundHalfEven(value);
}

} // namespace kw
