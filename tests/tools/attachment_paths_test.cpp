#include "tools/attachment_paths.h"

#include "common/globals.h"
#include "common/messages.h"
#include "record/access_state.h"
#include "record/other_records.h"
#include "support/fixture_builder.h"
#include "support/recording_main_view.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace kw {
namespace {

// A main window whose file finder picks a given folder.
class FinderView : public test::RecordingMainView {
public:
    void showWhereIs() override
    {
        searchedFor = {WorkTexts[1], WorkTexts[2], WorkTexts[3]};
        ReturnText = picked;
    }
    void showGlobalForm() override { globalFormShown = true; }

    std::string picked;
    std::vector<std::string> searchedFor;
    bool globalFormShown = false;
};

class PathRepair : public test::FixtureDatabaseTest {
protected:
    PathRepair()
    {
        for (int number : {1439, 1440, 1441, 1443, 1444, 1491, 7632, 7633, 7634, 7638, 7639, 7642})
            MSG[static_cast<std::size_t>(number)] = "message " + std::to_string(number);
    }

    // Answers the explanation, the opening message and the locate message.
    void startAndLocate()
    {
        ui->answerMsgBox(vbOK);
        ui->answerMsgBox(vbOK);
        ui->answerMsgBox(vbOK);
    }

    std::vector<std::string> texts()
    {
        std::vector<std::string> shown;
        for (const auto& message : ui->messages)
            shown.push_back(message.text);
        return shown;
    }

    FinderView view;
};

TEST_F(PathRepair, ThreeMissingFilesOfOnePersonInOneFolderAreHandedToTheGlobalChange)
{
    const int32_t anna = fx.person("Anna").id();
    // A picture that exists is not missing.
    const auto present = db.data() / "here.jpg";
    std::ofstream(present) << "x";
    fx.picture(OwnerPerson, anna, present.string());
    fx.picture(OwnerPerson, anna, "C:\\Old\\Pics\\a.jpg");
    fx.picture(OwnerPerson, anna, "c:\\old\\PICS\\b.jpg");
    fx.picture(OwnerPerson, anna, "C:\\Old\\Pics\\c.jpg");
    view.picked = "/home/anna/pictures";
    startAndLocate();
    ui->answerMsgBox(vbOK);
    QuietNotFound = 0;
    FixPicturePath();

    EXPECT_EQ(view.searchedFor, (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(ReportKind, "whereisPIX");
    EXPECT_EQ(WorkTexts[51], "C:\\Old\\Pics\\");
    // The old folder's closing separator is kept.
    EXPECT_EQ(WorkTexts[60], "/home/anna/pictures\\");
    EXPECT_TRUE(view.globalFormShown);
    EXPECT_EQ(ui->messages.back().text, "OK, will change from:\rC:\\Old\\Pics\\\rto:\r/home/anna/pictures\\");
    EXPECT_EQ(ui->messages.back().style, vbOKCancel);
    EXPECT_EQ(QuietNotFound, 0);
    EXPECT_FALSE(view.busyPointer);
}

TEST_F(PathRepair, CancelBeforeTheChangeOrNoFolderPickedChangesNothing)
{
    const int32_t anna = fx.person("Anna").id();
    for (const char* file : {"X:\\M\\1.mp3", "X:\\M\\2.mp3", "X:\\M\\3.mp3"})
        fx.picture(OwnerPerson, anna, file);
    view.picked = "Y:\\Music";
    startAndLocate();
    ui->answerMsgBox(vbCancel);
    FixPicturePath();
    EXPECT_FALSE(view.globalFormShown);
    EXPECT_TRUE(WorkTexts[60].empty());

    view.picked = "";
    startAndLocate();
    FixPicturePath();
    EXPECT_FALSE(view.globalFormShown);
    EXPECT_EQ(ui->messages.back().text, "message 1444");
}

TEST_F(PathRepair, ASearchWindowWithFilesInTwoFoldersStartsAgainOnePersonLater)
{
    const int32_t first = fx.person("First").id();
    const int32_t second = fx.person("Second").id();
    fx.picture(OwnerPerson, first, "X:\\A\\1.jpg");
    fx.picture(OwnerPerson, first, "X:\\B\\2.jpg");
    // A name without a folder counts but marks no other folder.
    fx.picture(OwnerPerson, second, "3.jpg");
    fx.picture(OwnerPerson, second, "X:\\C\\4.jpg");
    fx.picture(OwnerPerson, second, "X:\\C\\5.jpg");
    view.picked = "/pics/";
    startAndLocate();
    ui->answerMsgBox(vbOK);
    FixPicturePath();
    EXPECT_EQ(view.searchedFor, (std::vector<std::string>{"3.jpg", "4.jpg", "5.jpg"}));
    EXPECT_EQ(WorkTexts[51], "X:\\C\\");
    EXPECT_EQ(WorkTexts[60], "/pics/\\");
}

TEST_F(PathRepair, SourcePicturesAreLookedAtWhenThePersonsHaveTooFew)
{
    fx.person("Anna").id();
    for (const char* file : {"http://example.org/a.jpg", "MAILTO:someone", "S:\\Src\\1.jpg", "S:\\Src\\2.jpg",
                             "s:\\src\\3.jpg"})
        fx.picture('8', 1, file);
    view.picked = "/sources";
    startAndLocate();
    ui->answerMsgBox(vbOK);
    FixPicturePath();
    EXPECT_EQ(view.searchedFor, (std::vector<std::string>{"1.jpg", "2.jpg", "3.jpg"}));
    EXPECT_TRUE(view.globalFormShown);
}

TEST_F(PathRepair, InternalTextsNeverCountAndTooFewMissingFilesAreReported)
{
    const int32_t anna = fx.person("Anna").id();
    fx.internalText(OwnerPerson, anna, "a note");
    fx.textFile(OwnerPerson, anna, "T:\\Texts\\1.txt");
    fx.textFile(OwnerPerson, anna, "T:\\Texts\\2.txt");
    ui->answerMsgBox(vbOK);
    ui->answerMsgBox(vbOK);
    RepairAttachmentPath(0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"message 7632 message 7633 message 7634", "message 7638",
                                                 "message 7642"}));
    EXPECT_TRUE(view.searchedFor.empty());
    EXPECT_EQ(QuietNotFound, 0);
    EXPECT_FALSE(view.busyPointer);
}

TEST_F(PathRepair, CancelAtTheExplanationReadsNothing)
{
    ui->answerMsgBox(vbCancel);
    RepairAttachmentPath(2);
    EXPECT_EQ(ui->messages.size(), 1u);
    RepairAttachmentPath(3);
    EXPECT_EQ(ui->messages.size(), 1u);
}

} // namespace
} // namespace kw
