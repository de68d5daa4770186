#include "app/window_openers.h"

#include "gedcom/gedcomin_form.h"
#include "gedcom/gedcomout_form.h"
#include "options/options_form.h"

#include <map>
#include <utility>

namespace kw {

namespace {

struct OpenerRow {
    const char* window;
    void (*show)();
};

// The windows of the program, each with the function that shows it. These
// decide modality themselves, so the request is not passed on.
constexpr OpenerRow OpenerRows[] = {
    {"GEDCOMIN", ShowGedcomImport},
    {"GEDCOMOUT", ShowGedcomExport},
    {"OptionsFRM", ShowOptionsForm},
};

// Openers installed by tests; they come before the table.
std::map<std::string, WindowOpener>& InstalledOpeners()
{
    static std::map<std::string, WindowOpener> installed;
    return installed;
}

WindowOpener FindOpener(const std::string& window)
{
    if (const auto found = InstalledOpeners().find(window); found != InstalledOpeners().end())
        return found->second;
    for (const OpenerRow& row : OpenerRows)
        if (window == row.window)
            return [show = row.show](const ShowRequest&) { show(); };
    return {};
}

} // namespace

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
