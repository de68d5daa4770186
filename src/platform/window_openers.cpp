#include "platform/window_openers.h"

#include <utility>

namespace kw {

namespace {

using Openers = std::map<std::string, WindowOpener, std::less<>>;

// The program's openers, installed at start.
Openers& ProgramOpeners()
{
    static Openers program;
    return program;
}

// Openers installed by tests; they come before the program's.
Openers& InstalledOpeners()
{
    static Openers installed;
    return installed;
}

WindowOpener FindOpener(const std::string& window)
{
    for (Openers* openers : {&InstalledOpeners(), &ProgramOpeners()})
        if (const auto found = openers->find(window); found != openers->end())
            return found->second;
    return {};
}

} // namespace

std::string ShowRequest::input(std::string_view name) const
{
    const auto found = inputs.find(name);
    return found == inputs.end() ? std::string() : found->second;
}

void SetWindowOpener(const std::string& window, WindowOpener opener)
{
    ProgramOpeners()[window] = std::move(opener);
}

bool HasWindowOpener(const std::string& window)
{
    return static_cast<bool>(FindOpener(window));
}

void OpenWindow(const std::string& window, const ShowRequest& request)
{
    if (const WindowOpener opener = FindOpener(window))
        opener(request);
}

ScopedWindowOpener::ScopedWindowOpener(std::string window, WindowOpener opener) : window_(std::move(window))
{
    WindowOpener& slot = InstalledOpeners()[window_];
    previous_ = std::exchange(slot, std::move(opener));
}

ScopedWindowOpener::~ScopedWindowOpener()
{
    if (previous_)
        InstalledOpeners()[window_] = std::move(previous_);
    else
        InstalledOpeners().erase(window_);
}

} // namespace kw
