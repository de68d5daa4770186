#include "platform/window_registry.h"

#include <algorithm>

namespace kw {

void WindowRegistry::add(const std::string& name, QWidget* window)
{
    prune();
    entries_.push_back({name, window});
}

QWidget* WindowRegistry::find(const std::string& name) const
{
    prune();
    auto it = std::find_if(entries_.rbegin(), entries_.rend(), [&](const Entry& e) { return e.name == name; });
    return it == entries_.rend() ? nullptr : it->window.data();
}

bool WindowRegistry::unload(const std::string& name)
{
    QWidget* window = find(name);
    if (!window)
        return false;
    if (!window->close())
        return false; // its close handler refused
    delete window;
    prune();
    return true;
}

std::vector<std::string> WindowRegistry::loadedNames() const
{
    prune();
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& e : entries_)
        names.push_back(e.name);
    return names;
}

void WindowRegistry::prune() const
{
    std::erase_if(entries_, [](const Entry& e) { return e.window.isNull(); });
}

WindowRegistry& windows()
{
    static WindowRegistry registry;
    return registry;
}

} // namespace kw
