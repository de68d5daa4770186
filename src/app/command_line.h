#pragma once
// The command line the program was started with: a database file named on
// it is not opened, the user is told which database opens instead.

#include <optional>
#include <string>

namespace kw {

// The message for a command line naming a file other than the person file of
// the open database; nullopt when there is nothing to say (an empty command
// line, one with "#", or the open database's own person file).
std::optional<std::string> CommandLineFileMessage(const std::string& commandLine);

} // namespace kw
