#include "common/conversions.h"

#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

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

TEST(IsPictureFile, LooksAtTheExtensionOnly)
{
    const std::pair<const char*, bool> cases[] = {
        {"photo.jpeg", true},
        {"scan.Tif", true},
        {"C:\\Pictures\\Grandma.BMP", true},
        {"/home/olwen/old.photo.png", true},
        {"family.sfw   ", true},  // a stored name with its blank fill
        {"letter.txt", false},
        {"c:\\my.pictures\\letter.txt", false},
        {"/data/my.pic/letter", false},
        {"photo.jpg.txt", false},
        {"picture", false},
        {"photo.jp", false},
        {".gif", true},
        {"", false},
    };
    for (const auto& [name, picture] : cases)
        EXPECT_EQ(IsPictureFile(name), picture) << name;
}

TEST(FileOpenNotWritten, SaysSoInAnOkBox)
{
    test::ScopedScriptedUi ui;
    FileOpenNotWritten();
    ASSERT_EQ(ui->messages.size(), 1U);
    EXPECT_EQ(ui->messages[0].text, "fileopen not written yet");
    EXPECT_EQ(ui->messages[0].style, vbOKOnly);
}

} // namespace
} // namespace kw
