#pragma once
// The command line the program was started with: "#" and a person number
// opens that person in the edit screen; a database file named on it is not
// opened, the user is told which database opens instead.

#include <cstdint>
#include <optional>
#include <string>

namespace kw {

// The text that follows the program's name when it is started.
inline std::string CommandLine;

// The message for a command line naming a file other than the person file of
// the open database; nullopt when there is nothing to say (an empty command
// line, one with "#", or the open database's own person file).
std::optional<std::string> CommandLineFileMessage(const std::string& commandLine);

// The nine characters after the first "#"; empty when there is no "#".
std::string CommandLinePersonText(const std::string& commandLine);

// The person that "#" and a number name: the number (blanks anywhere are
// skipped, halves round to the even number) when it is above 0 and below the
// next free person number; nullopt for any other command line.
std::optional<int32_t> CommandLinePerson(const std::string& commandLine, int32_t nextFreePerson);

} // namespace kw
