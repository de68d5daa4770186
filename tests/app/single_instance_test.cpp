#include "app/single_instance.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kw {
namespace {

TEST(SingleInstance, ASecondCopyFindsTheLockTakenUntilTheFirstEnds)
{
    const auto file = (std::filesystem::temp_directory_path() / "kw6-single-instance-test.lock").string();
    auto first = LockSingleInstance(file);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LockSingleInstance(file), nullptr);
    first.reset();
    EXPECT_NE(LockSingleInstance(file), nullptr);
}

TEST(SingleInstance, TheNoticeSpeaksTheLanguageOfTheLanguageFile)
{
    struct Case {
        const char* languageFile;
        const char* firstLine;
    };
    const Case cases[] = {
        {"NORWAY.KWW", "KW6 er startet.\rTrykk <Alt>"},
        {"NY-NORSK.KWW", "KW6 er startet.\rTrykk <Alt>"},
        {"DANSK.KWW", "KW6 er startet.\rTryk ALT"},
        {"dansk.kww", "ZO6 Duzarud is already running.\r"},
        {"", "ZO6 Duzarud is already running.\r"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SecondCopyNotice(c.languageFile).rfind(c.firstLine, 0), 0u) << c.languageFile;
}

} // namespace
} // namespace kw
