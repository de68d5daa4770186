#include "platform/ui.h"

#include "platform/runtime.h"

#include <stdexcept>

namespace kw {

namespace {

std::unique_ptr<Ui>& Service()
{
    static std::unique_ptr<Ui> service;
    return service;
}

bool HasControlCharacter(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return true;
    return false;
}

} // namespace

Ui& ui()
{
    if (!Service())
        throw std::logic_error("no dialog service installed");
    return *Service();
}

void setUi(std::unique_ptr<Ui> service)
{
    Service() = std::move(service);
}

// Addresses come from records and typed fields, so only the schemes that open
// a browser or a mail program pass: http and https with a host, mailto with an
// address. Blanks around the address (fixed-length fields) do not count.
bool IsAllowedUrl(const std::string& url)
{
    const std::string address = Trim(url);
    if (HasControlCharacter(address))
        return false;
    const std::string lower = LCase(address);
    for (const std::string_view web : {"http://", "https://"})
        if (lower.rfind(web, 0) == 0)
            return address.size() > web.size() && address[web.size()] != '/';
    const std::string_view mail = "mailto:";
    return lower.rfind(mail, 0) == 0 && address.size() > mail.size();
}

} // namespace kw
