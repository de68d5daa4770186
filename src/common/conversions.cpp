#include "common/conversions.h"

#include "common/error_trap.h"

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";

} // namespace

int32_t ThreeBytesToNumber(const std::string& text)
{
    ProcTrace trace("-ThreeBytesToNumber", ALLNEEDW);
    const auto byte = [&](std::size_t i) { return static_cast<int32_t>(static_cast<unsigned char>(text[i])); };
    return byte(0) + 256 * byte(1) + 65536 * byte(2);
}

} // namespace kw
