#include "common/conversions.h"

#include <gtest/gtest.h>

#include <string>

namespace kw {
namespace {

TEST(ThreeBytesToNumber, ReadsThreeBytesLowByteFirstAsUnsigned)
{
    struct Case {
        std::string bytes;
        int32_t number;
    };
    const Case cases[] = {
        {std::string("\x00\x00\x00", 3), 0},
        {std::string("\x01\x00\x00", 3), 1},
        {std::string("\x00\x01\x00", 3), 256},
        {std::string("\xA0\x86\x01", 3), 100'000},
        {std::string("\xFF\xFF\xFF", 3), 16'777'215},
        // Bytes after the third are not looked at.
        {std::string("\x05\x00\x00\x7F", 4), 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThreeBytesToNumber(c.bytes), c.number) << c.number;
}

} // namespace
} // namespace kw
