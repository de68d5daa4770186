#include "record/data_folder.h"

#include "common/globals.h"
#include "platform/btrieve.h"
#include "platform/file_lookup.h"
#include "record/access_state.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace kw {
namespace {

namespace fs = std::filesystem;

TEST(DataFolder, FolderNamesPassUnchangedAndLongOnesAreProvedWritable)
{
    struct Case {
        const char* folder;
        bool tested; // the folder name made the test write and delete KWtemp.xxx
    };
    const Case cases[] = {
        {"GEN.DATA", false},      {"ABCDEFGHIJ.TXT", false}, {"abcdefgh", false},   {"My Data", true},
        {"Family Data", true},    {"LongFolderName", true},  {"abcdefghi.text", true}, {"a.b c", true},
    };
    {
        test::ScopedScriptedUi ui;
        test::TempDataFolder folder;
        DataPath = FolderText(folder.root());
        PreparePersonOpen();
        if (!DataPathShow.empty())
            GTEST_SKIP() << "the temporary folder's own path has long folder names";
    }
    for (const Case& c : cases) {
        test::ScopedScriptedUi ui;
        test::TempDataFolder folder;
        const fs::path data = folder.root() / c.folder;
        fs::create_directories(data);
        DataPath = FolderText(data);
        const std::string given = DataPath;
        KeyNumber = 5;

        PreparePersonOpen();

        EXPECT_EQ(DataPath, given) << c.folder;
        EXPECT_EQ(DataPathShow, c.tested ? given : "") << c.folder;
        EXPECT_TRUE(fs::is_empty(data)) << c.folder;
        EXPECT_TRUE(ui->messages.empty()) << c.folder;
        EXPECT_EQ(KeyBufPerson, given + "kwperson.dt6" + '\0' + std::string(128 - given.size() - 13, ' '));
        EXPECT_EQ(LenPerson, 975);
        EXPECT_EQ(KeyLenPerson, 128);
        EXPECT_EQ(KeyNumber, 0);
    }
}

TEST(DataFolder, PreparePersonOpenKeepsTheAcceleratedMode)
{
    test::ScopedScriptedUi ui;
    test::TempDataFolder folder;
    KeyNumber = B_MODE_ACCELERATED;
    PreparePersonOpen();
    EXPECT_EQ(KeyNumber, B_MODE_ACCELERATED);
}

// A folder that exists but takes no new file, even for the superuser.
std::string UnwritableFolder(const test::TempDataFolder& folder)
{
    if (geteuid() == 0)
        return "/sys/";
    const fs::path locked = folder.root() / "locked";
    fs::create_directories(locked);
    chmod(locked.c_str(), 0555);
    return FolderText(locked);
}

TEST(DataFolder, AFolderThatCannotBeWrittenGetsTheCdMessage)
{
    test::ScopedScriptedUi ui;
    test::TempDataFolder folder;
    DataPath = UnwritableFolder(folder);
    const std::string given = DataPath;
    std::string scratch;
    MakeThePathShort(scratch);

    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              "If the database is on a CD, the path name must be 8 letters or less with no spaces.");
    EXPECT_EQ(DataPath, given);
    EXPECT_EQ(DataPathShow, given);
}

TEST(DataFolder, AMissingFolderIsReportedAndTheFolderKept)
{
    test::ScopedScriptedUi ui;
    test::TempDataFolder folder;
    DataPath = FolderText(folder.root() / "Not There");
    const std::string given = DataPath;
    std::string scratch;
    MakeThePathShort(scratch);

    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Error  76 Path not found  in MakeThePathShort");
    EXPECT_EQ(DataPath, given);
    EXPECT_FALSE(fs::exists(folder.root() / "Not There"));
}

} // namespace
} // namespace kw
