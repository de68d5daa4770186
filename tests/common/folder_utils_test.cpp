#include "common/file_utils.h"

#include "common/globals.h"
#include "options_fixture.h"
#include "platform/file_lookup.h"
#include "platform/kw_error.h"
#include "platform/printer_device.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace kw {
namespace {

namespace fs = std::filesystem;
using test::FileBytes;
using test::WriteBytes;

class FolderUtilsTest : public ::testing::Test {
protected:
    FolderUtilsTest()
    {
        fs::create_directory(root() / "Languages");
        std::ofstream(root() / "Languages" / "Norway.kww") << "x";
        std::ofstream(root() / "Languages" / ".hidden.kww") << "x";
    }
    fs::path root() const { return folder_.root(); }

    test::ScopedScriptedUi ui_;
    test::TempDataFolder folder_;
};

TEST_F(FolderUtilsTest, FileExistenceFollowsNamesPatternsAndHiddenFiles)
{
    const fs::path languages = root() / "Languages";
    const struct {
        fs::path name;
        bool exists;
        bool existsHidden;
    } cases[] = {
        {languages / "Norway.kww", true, true},
        {languages / "NORWAY.KWW", true, true},
        {root() / "LANGUAGES" / "norway.kww", true, true},
        {languages / "*.KWW", true, true},
        {languages / "N?rway.*", true, true},
        {languages / "*.txt", false, false},
        {languages / ".hidden.kww", false, true},
        {languages / ".h*", false, true},
        {languages, false, false},
        {root() / "missing" / "Norway.kww", false, false},
        {languages / "Norway.kww" / "inside", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileExists(c.name), c.exists) << c.name;
        EXPECT_EQ(FileExistsHidden(c.name), c.existsHidden) << c.name;
    }
}

TEST_F(FolderUtilsTest, FolderExistenceIsAskedOfTheFileSystem)
{
    EXPECT_TRUE(FolderExists(root() / "Languages"));
    EXPECT_TRUE(FolderExists(root() / "languages/"));
    EXPECT_FALSE(FolderExists(root() / "Languages" / "Norway.kww"));
    EXPECT_FALSE(FolderExists(root() / "missing"));
    EXPECT_FALSE(FolderExists(""));
}

TEST_F(FolderUtilsTest, CreateFolderMakesOneLevelAndReportsWhatFails)
{
    CreateFolder((root() / "New").string() + "/");
    EXPECT_TRUE(fs::is_directory(root() / "New"));
    EXPECT_TRUE(ui_->messages.empty());

    CreateFolder((root() / "New").string());
    CreateFolder((root() / "missing" / "New").string());
    ASSERT_EQ(ui_->messages.size(), 2u);
    EXPECT_EQ(ui_->messages[0].text, "Could not create directory.  File exists");
    EXPECT_EQ(ui_->messages[1].text, "Could not create directory.  No such file or directory");
    EXPECT_EQ(ui_->messages[1].style, vbOKOnly);
}

TEST_F(FolderUtilsTest, MakeThePathLongGivesTheNamesAsTheDiskHasThem)
{
    const std::string languages = (root() / "Languages").string();
    EXPECT_EQ(MakeThePathLong(root().string() + "/LANGUAGES/"), languages);
    EXPECT_EQ(MakeThePathLong(root().string() + "/languages/NORWAY.KWW"), languages + "/Norway.kww");
    const std::string missing = root().string() + "/Languages/missing/deeper/";
    EXPECT_EQ(MakeThePathLong(missing), missing);
    EXPECT_EQ(MakeThePathLong("/"), "/");
    EXPECT_EQ(MakeThePathLong(""), "");
}

TEST_F(FolderUtilsTest, TheWorkFolderIsThePrivateFolderWithItsWholeName)
{
    const std::string saved = qEnvironmentVariable("XDG_DATA_HOME").toStdString();
    const fs::path dataHome = root() / std::string(70, 'd');
    qputenv("XDG_DATA_HOME", dataHome.string().c_str());
    FindTempFolder();
    if (saved.empty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", saved.c_str());
    EXPECT_EQ(WorkPath.rfind(dataHome.string() + "/", 0), 0u) << WorkPath;
    EXPECT_EQ(WorkPath.back(), '/');
    EXPECT_TRUE(fs::is_directory(WorkPath));
}

TEST_F(FolderUtilsTest, EndingADocumentKeepsTheOrientation)
{
    test::EnsureApp();
    PrinterDevice& printer = Printer();
    const std::string pdf = (root() / "job.pdf").string();
    printer.SetPdfOutput(pdf);
    ASSERT_TRUE(printer.SetOrientation(2));
    printer.Print("landscape page");
    EndDocKeepOrientation();
    EXPECT_EQ(printer.Orientation(), 2);
    EXPECT_FALSE(printer.JobActive());
    EXPECT_TRUE(fs::exists(pdf));
    printer.SetPdfOutput("");
    printer.SetOrientation(1);
}

TEST_F(FolderUtilsTest, AFailedReplacementLeavesTheOldFile)
{
    const fs::path file = root() / "settings.dat";
    WriteBytes(file, "old contents");
    {
        test::ScopedFileSizeLimit limit(20);
        EXPECT_THROW(ReplaceFileContents(file, std::string(100, 'n')), KwError);
    }
    EXPECT_EQ(FileBytes(file), "old contents");
    EXPECT_EQ(std::distance(fs::directory_iterator(root()), fs::directory_iterator()), 4); // data, program, Languages, the file

    ReplaceFileContents(file, "new");
    EXPECT_EQ(FileBytes(file), "new");
    EXPECT_THROW(ReplaceFileContents(root() / "missing" / "file", "x"), KwError);
}

TEST_F(FolderUtilsTest, AFileImageReadsBlanksPastItsEndAndGrowsWithBlanks)
{
    const fs::path file = root() / "records.dat";
    WriteBytes(file, "abcdefgh");
    FileImage image(file);
    EXPECT_EQ(image.record(4, 2), "efgh");
    EXPECT_EQ(image.record(4, 3), "    ");
    EXPECT_EQ(image.record(5, 2), "fgh  ");
    image.put(4, 4, "xy");
    EXPECT_EQ(image.bytes(), std::string("abcdefgh") + "    " + "xy  ");
    image.save();
    EXPECT_EQ(FileBytes(file), image.bytes());
    EXPECT_EQ(FileImage(root() / "missing.dat").size(), 0u);
}

} // namespace
} // namespace kw
