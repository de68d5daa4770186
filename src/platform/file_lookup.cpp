#include "platform/file_lookup.h"

#include <algorithm>
#include <vector>

namespace fs = std::filesystem;

namespace kw {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
               return lower(x) == lower(y);
           });
}

// The entry of folder whose name equals name but for letter case. An exact
// match wins; among several others the first in name order, so the answer
// does not depend on the order the directory lists them in.
std::optional<fs::path> MatchInFolder(const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    const fs::path exact = folder / name;
    if (fs::exists(exact, ec))
        return exact;
    std::optional<std::string> best;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        if (SameIgnoringCase(candidate, name) && (!best || candidate < *best))
            best = candidate;
    }
    if (!best)
        return std::nullopt;
    return folder / *best;
}

// The components of a stored path, split at either separator, without empty
// and "." components.
std::vector<std::string> Components(std::string_view text)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == '\\' || c == '/') {
            if (!part.empty() && part != ".")
                parts.push_back(part);
            part.clear();
        } else {
            part.push_back(c);
        }
    }
    if (!part.empty() && part != ".")
        parts.push_back(part);
    return parts;
}

struct Resolved {
    fs::path path;
    bool exists = false;
};

// Follows the components from start, matching each without regard to letter
// case; from the first one that is missing on, the rest is kept as given.
Resolved Follow(const fs::path& start, const std::vector<std::string>& parts, std::size_t first = 0)
{
    fs::path current = start;
    for (std::size_t i = first; i < parts.size(); ++i) {
        if (parts[i] == "..") {
            current /= "..";
            continue;
        }
        const auto match = MatchInFolder(current, parts[i]);
        if (!match) {
            for (std::size_t j = i; j < parts.size(); ++j)
                current /= parts[j];
            return {current, false};
        }
        current = *match;
    }
    std::error_code ec;
    return {current, fs::exists(current, ec)};
}

bool HasDriveLetter(std::string_view text)
{
    return text.size() >= 2 && text[1] == ':' &&
           ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
}

} // namespace

fs::path FindFile(const fs::path& folder, std::string_view name)
{
    return Follow(folder, Components(name)).path;
}

std::optional<fs::path> FindExistingFile(const fs::path& folder, std::string_view name)
{
    auto resolved = Follow(folder, Components(name));
    if (!resolved.exists)
        return std::nullopt;
    return std::move(resolved.path);
}

// A drive letter means nothing on this platform. A path stored with one
// ("C:\KW\Pics\a.jpg") was written on another machine; its folder tree is
// looked for below base, longest tail first (base/KW/Pics/a.jpg, then
// base/Pics/a.jpg, then base/a.jpg), and when none of them exists the whole
// tail below base is returned. Without a base it is taken from the root, as
// is a path that starts at the root without a drive letter. Only the folders on the way are listed; nothing is searched beyond them.
fs::path ResolveStoredPath(std::string_view stored, const fs::path& base)
{
    if (stored.empty())
        return {};
    const bool drive = HasDriveLetter(stored);
    if (drive)
        stored.remove_prefix(2);
    const bool rooted = !stored.empty() && (stored[0] == '/' || stored[0] == '\\');
    const auto parts = Components(stored);

    if (!drive && !rooted)
        return Follow(base, parts).path;
    if (!drive || base.empty())
        return Follow(fs::path("/"), parts).path;
    for (std::size_t first = 0; first < parts.size(); ++first) {
        auto resolved = Follow(base, parts, first);
        if (resolved.exists)
            return std::move(resolved.path);
    }
    return Follow(base, parts).path;
}

std::string FolderText(const fs::path& folder)
{
    std::string text = folder.string();
    if (!text.empty() && text.back() != '/')
        text.push_back('/');
    return text;
}

} // namespace kw
