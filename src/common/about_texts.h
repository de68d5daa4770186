#pragma once
// The program's version, its maker's contact data, and the texts and
// addresses the about box and the contact panel build from them.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kw {

struct VersionNumbers {
    int major;
    int minor;
    int revision;
};
inline constexpr VersionNumbers ProgramVersion{6, 6, 20};

// A web address without its "scheme://" part, as texts write it.
constexpr std::string_view WithoutScheme(std::string_view address)
{
    const auto scheme = address.find("://");
    return scheme == std::string_view::npos ? address : address.substr(scheme + 3);
}

// The version as it is shown and sent: a blank, then major.minor.revision (" 6.6.20").
std::string VersionText();

// The maker's contact data. The domain is reserved for examples, so that no
// button of a build without real contact data sends anyone to a stranger.
struct MakerContactData {
    std::string_view webAddress;
    std::string_view secondWebAddress;
    std::string_view webDomain;        // the domain both web addresses share
    std::string_view supportEmail;
    std::string_view supportEmailPart; // recognises the support address in a translator's text
    std::string_view olderSupportEmail;
    std::string_view telephone;
    std::string_view secondTelephone;
    std::array<std::string_view, 3> postalAddress; // name, street, town line with country
};

inline constexpr MakerContactData MakerContact{
    "https://www.kinwell.example",
    "https://kinwell.example.org",
    "kinwell.example",
    "support@kinwell.example",
    "@kinwell.example",
    "help@kinwell.example",
    "+1 202 555 0100",
    "+1 202 555 0101",
    {"Kinwell Software", "100 Example Street", "Springfield, USA"},
};

// The line of the about box that names the program file: its tooltip, and
// its caption with a long path shortened. Without the file's date (it could
// not be read) only the caption is set, to the program's file name.
struct ProgramFileLine {
    std::string caption;
    std::string tooltip;
};
ProgramFileLine ProgramFileTexts(const std::filesystem::path& programFile, const std::optional<std::string>& fileDate);

// The addresses the contact panel's buttons open: the maker's support mail,
// and the web and mail addresses a translator put into the language file
// (the maker's own when the language file names none).
std::string MakerMailAddress();
std::string LocalWebAddress();
std::string LocalMailAddress();

} // namespace kw
