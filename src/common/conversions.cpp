#include "common/conversions.h"

#include "common/error_trap.h"
#include "platform/runtime.h"
#include "platform/ui.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";

constexpr std::array<std::string_view, 24> PictureExtensions = {
    ".PCX", ".BMP", ".JPG", ".JPEG", ".PNG", ".GIF", ".TGA", ".TIF", ".EPS", ".WPG", ".CMP", ".MAC",
    ".GEM", ".PIC", ".PCD", ".PCT", ".CAL", ".IMG", ".MSP", ".RAS", ".WMF", ".KDC", ".CCT", ".SFW"};

// The extension of the last part of a path, with its dot; empty when it has
// none. Stored paths may use either separator.
std::string ExtensionOf(const std::string& fileName)
{
    const std::size_t dot = fileName.find_last_of('.');
    if (dot == std::string::npos || fileName.find_first_of("/\\", dot) != std::string::npos)
        return {};
    return fileName.substr(dot);
}

} // namespace

int32_t ThreeBytesToNumber(const std::string& text)
{
    ProcTrace trace("-ThreeBytesToNumber", ALLNEEDW);
    const auto byte = [&](std::size_t i) { return static_cast<int32_t>(static_cast<unsigned char>(text[i])); };
    return byte(0) + 256 * byte(1) + 65536 * byte(2);
}

bool IsPictureFile(std::string fileName)
{
    ProcTrace trace("-IsPictureFile", ALLNEEDW);
    // Only the extension counts: a folder such as "my.pictures" does not make a text file a picture.
    const std::string extension = UCase(ExtensionOf(RTrim(fileName)));
    return std::find(PictureExtensions.begin(), PictureExtensions.end(), extension) != PictureExtensions.end();
}

void FileOpenNotWritten()
{
    ProcTrace trace("-FileOpenNotWritten", ALLNEEDW);
    ui().msgBox("fileopen not written yet", vbOKOnly);
}

} // namespace kw
