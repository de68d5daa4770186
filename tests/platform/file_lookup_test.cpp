#include "platform/file_lookup.h"

#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace kw {
namespace {

class FileLookupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(base_ / "Pics" / "Old");
        touch(base_ / "English.kww");
        touch(base_ / "Pics" / "Photo.JPG");
        touch(base_ / "Pics" / "Old" / "a.jpg");
    }
    static void touch(const fs::path& path) { std::ofstream(path) << "x"; }

    test::TempDataFolder temp_;
    const fs::path base_ = temp_.data();
};

TEST_F(FileLookupTest, FindFileIgnoresLetterCase)
{
    EXPECT_EQ(FindFile(base_, "ENGLISH.KWW"), base_ / "English.kww");
    EXPECT_EQ(FindFile(base_, "english.kww"), base_ / "English.kww");
    EXPECT_EQ(FindFile(base_, "pics\\photo.jpg"), base_ / "Pics" / "Photo.JPG");
    // Missing: the name as given, ready to be created.
    EXPECT_EQ(FindFile(base_, "KWOPTION.P6"), base_ / "KWOPTION.P6");
    EXPECT_EQ(FindExistingFile(base_, "KWOPTION.P6"), std::nullopt);
    EXPECT_EQ(FindExistingFile(base_, "English.KWW"), base_ / "English.kww");
}

TEST_F(FileLookupTest, AnExactMatchWinsOverOtherCases)
{
    touch(base_ / "ENGLISH.KWW");
    EXPECT_EQ(FindFile(base_, "ENGLISH.KWW"), base_ / "ENGLISH.KWW");
    EXPECT_EQ(FindFile(base_, "English.kww"), base_ / "English.kww");
    // Neither exact: the first in name order, whatever the directory order.
    EXPECT_EQ(FindFile(base_, "english.kww"), base_ / "ENGLISH.KWW");
}

TEST_F(FileLookupTest, StoredPathsAcceptBothSeparators)
{
    EXPECT_EQ(ResolveStoredPath("pics\\OLD\\A.JPG", base_), base_ / "Pics" / "Old" / "a.jpg");
    EXPECT_EQ(ResolveStoredPath("Pics/old/a.jpg", base_), base_ / "Pics" / "Old" / "a.jpg");
    EXPECT_EQ(ResolveStoredPath("Pics//./Photo.jpg", base_), base_ / "Pics" / "Photo.JPG");
    EXPECT_EQ(ResolveStoredPath("", base_), fs::path());
    const std::string absolute = (base_ / "PICS" / "photo.jpg").string();
    EXPECT_EQ(ResolveStoredPath(absolute), base_ / "Pics" / "Photo.JPG");
}

TEST_F(FileLookupTest, DrivePathsAreLookedForBelowTheBase)
{
    // The longest tail that exists below the base wins; when none exists,
    // the whole tail below the base.
    EXPECT_EQ(ResolveStoredPath("C:\\KW\\Pics\\Old\\a.jpg", base_), base_ / "Pics" / "Old" / "a.jpg");
    EXPECT_EQ(ResolveStoredPath("D:\\Photos\\PHOTO.JPG", base_), base_ / "Photos" / "PHOTO.JPG");
    touch(base_ / "photo.jpg");
    EXPECT_EQ(ResolveStoredPath("D:\\Photos\\PHOTO.JPG", base_), base_ / "photo.jpg");
    // Without a base the drive letter is dropped and the path taken from the root.
    EXPECT_EQ(ResolveStoredPath("C:\\no-such-folder\\x.jpg"), fs::path("/no-such-folder/x.jpg"));
}

TEST(FolderTextTest, EndsWithOneSeparator)
{
    EXPECT_EQ(FolderText("/home/u/data"), "/home/u/data/");
    EXPECT_EQ(FolderText("/home/u/data/"), "/home/u/data/");
    EXPECT_EQ(FolderText(""), "");
}

} // namespace
} // namespace kw
