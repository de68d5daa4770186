#include "export_pointer_check.h"

#include <set>

namespace kw::test {

namespace {

// The value of a line when it is one pointer, else empty.
std::string PointerValue(const std::string& line)
{
    const auto tagEnd = line.find(' ', 2);
    if (tagEnd == std::string::npos)
        return "";
    const std::string value = line.substr(tagEnd + 1);
    if (value.size() >= 3 && value.front() == '@' && value.back() == '@' &&
        value.find('@', 1) == value.size() - 1 && value.find(' ') == std::string::npos)
        return value;
    return "";
}

} // namespace

std::vector<std::string> GedcomLines(std::string_view gedcom)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < gedcom.size()) {
        const auto end = gedcom.find("\r\n", at);
        if (end == std::string_view::npos) {
            lines.emplace_back(gedcom.substr(at));
            break;
        }
        lines.emplace_back(gedcom.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

std::vector<std::string> UnresolvedPointers(std::string_view gedcom)
{
    const std::vector<std::string> lines = GedcomLines(gedcom);
    std::set<std::string> records;
    for (const std::string& line : lines)
        if (line.compare(0, 3, "0 @") == 0)
            records.insert(line.substr(2, line.find('@', 3) - 1));
    std::vector<std::string> unresolved;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty() || lines[i][0] == '0')
            continue;
        const std::string pointer = PointerValue(lines[i]);
        if (!pointer.empty() && records.count(pointer) == 0)
            unresolved.push_back("line " + std::to_string(i + 1) + ": " + lines[i]);
    }
    return unresolved;
}

std::vector<std::string> LevelJumps(std::string_view gedcom)
{
    const std::vector<std::string> lines = GedcomLines(gedcom);
    std::vector<std::string> jumps;
    int previous = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int level = lines[i].empty() ? -1 : lines[i][0] - '0';
        if (level < 0 || level > 9 || level > previous + 1)
            jumps.push_back("line " + std::to_string(i + 1) + ": " + lines[i]);
        previous = level;
    }
    return jumps;
}

} // namespace kw::test
