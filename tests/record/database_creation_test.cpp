#include "record/database_creation.h"

#include "common/globals.h"
#include "common/messages.h"
#include "platform/btrieve.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/data_folder.h"
#include "record/file_specs.h"
#include "record/open_close.h"
#include "record/record_call.h"
#include "record/record_ops.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kw {
namespace {

namespace fs = std::filesystem;

bool AllNineFilesIn(const fs::path& folder)
{
    for (DbFile file : AllDbFiles)
        if (!FindExistingFile(folder, DatabaseFileOf(file).name))
            return false;
    return true;
}

void AddPerson(test::TempDatabase& db, int number, const std::string& fullName, const std::string& ref = "")
{
    PersonRec.clear();
    PersonRec.RecordNumber().setRight(std::to_string(number));
    PersonRec.FullName() = fullName;
    PersonRec.RefNumber() = ref;
    PersonRec.EndMark() = "*";
    ASSERT_EQ(db.insert(DbFile::Person), B_OK) << fullName;
}

// The full names of the person file in the order of a key.
std::vector<std::string> NamesInKeyOrder(int16_t key)
{
    std::vector<std::string> names;
    KeyNumber = key;
    for (int16_t op = B_GET_FIRST; CallRecordManager(op, MainSet.access(DbFile::Person)) == B_OK; op = B_GET_NEXT)
        names.push_back(RTrim(PersonRec.FullName().view()));
    return names;
}

bool MainSetIsClosed() { return PosPerson == BlankPositionBlock() && PosMessg == BlankPositionBlock(); }

TEST(CreateFiles, CreatesTheNineFilesAndOpensTheNewDatabase)
{
    test::ScopedScriptedUi ui;
    test::TempDatabase db;
    EXPECT_TRUE(AllNineFilesIn(db.data()));
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(KeyNumber, 0);
    EXPECT_EQ(CreatingDatabase, 0);
    EXPECT_EQ(LenPerson, 975);
    EXPECT_EQ(LenMessg, 67) << "the opening counts the notes, which leaves the fixed part's length";

    CountPersons();
    EXPECT_EQ(BtrStatus, B_OK);
    EXPECT_EQ(xcode, 0);
}

// A database holding one person, closed, and a second creation in its folder
// with the user's answer to the question.
class CreateOverDatabase : public ::testing::Test {
protected:
    void createAgainAnswering(int answer)
    {
        AddPerson(db, 1, "Anna [Berg]");
        CloseFiles();
        CreatingDatabase = 1;
        PreparePersonOpen();
        ui->answerMsgBox(answer);
        CreateFiles();
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_NE(ui->messages[0].text.find(DataPath), std::string::npos);
        EXPECT_EQ(ui->messages[0].style & 7, vbYesNo);
        EXPECT_EQ(CreatingDatabase, 0);
        EXPECT_EQ(KeyNumber, 0);
    }

    test::ScopedScriptedUi ui;
    test::TempDatabase db;
};

TEST_F(CreateOverDatabase, NoKeepsTheDatabaseAndOpensNothing)
{
    createAgainAnswering(vbNo);
    EXPECT_EQ(BtrStatus, B_FILE_ALREADY_EXISTS);
    EXPECT_TRUE(MainSetIsClosed());

    OpenFiles();
    CountPersons();
    EXPECT_EQ(xcode, 1);
}

TEST_F(CreateOverDatabase, YesReplacesItWithAnEmptyOpenDatabase)
{
    createAgainAnswering(vbYes);
    EXPECT_EQ(BtrStatus, B_OK);
    CountPersons();
    EXPECT_EQ(BtrStatus, B_OK);
    EXPECT_EQ(xcode, 0);
}

TEST(CreateFiles, NameKeysCompareThroughTheCollatingSequence)
{
    test::ScopedScriptedUi ui;
    test::TempDatabase db;
    const std::vector<std::string> names = {"\xd8rsted", "Zeta", "\xc5" "berg", "\xc6" "bel\xf8", "zz"};
    for (std::size_t i = 0; i < names.size(); ++i)
        AddPerson(db, static_cast<int>(i) + 1, names[i]);

    EXPECT_EQ(NamesInKeyOrder(2),
              (std::vector<std::string>{"Zeta", "zz", "\xc6" "bel\xf8", "\xd8rsted", "\xc5" "berg"}));

    // Letter case does not count, and \xc6 and \xf8 compare as "[" and "]".
    SetKeyBuffer(KeyBufPerson, "[BEL]");
    KeyNumber = 2;
    EXPECT_EQ(CallRecordManager(B_GET_EQUAL, MainSet.access(DbFile::Person)), B_OK);
    EXPECT_EQ(RTrim(PersonRec.FullName().view()), "\xc6" "bel\xf8");
}

TEST(CreateFiles, BlankReferenceNumbersAreLeftOutOfTheirKey)
{
    test::ScopedScriptedUi ui;
    test::TempDatabase db;
    AddPerson(db, 1, "A", "");
    AddPerson(db, 2, "B", "");
    AddPerson(db, 3, "C", "R-7");
    AddPerson(db, 4, "D", "R-7");

    EXPECT_EQ(NamesInKeyOrder(3), (std::vector<std::string>{"C", "D"}));
    SetKeyBuffer(KeyBufPerson, "");
    KeyNumber = 3;
    EXPECT_EQ(CallRecordManager(B_GET_EQUAL, MainSet.access(DbFile::Person)), B_KEY_NOT_FOUND);
}

TEST(CreateFiles, AHusbandWithHisSequenceIsUniqueButMarriagesWithoutHusbandAreNot)
{
    test::ScopedScriptedUi ui;
    test::TempDatabase db;
    const auto addMarriage = [&](int number, const std::string& husband, const std::string& sequence) {
        MarrRec.clear();
        MarrRec.RecordNumber().setRight(std::to_string(number));
        MarrRec.Husband().setRight(husband);
        MarrRec.HusbandSequence().setRight(sequence);
        MarrRec.Wife().setRight(std::to_string(100 + number));
        MarrRec.WifeSequence().setRight("1");
        MarrRec.EndMark() = "*";
        return db.insert(DbFile::Marriage);
    };
    EXPECT_EQ(addMarriage(1, "", ""), B_OK);
    EXPECT_EQ(addMarriage(2, "", ""), B_OK);
    EXPECT_EQ(addMarriage(3, "7", "1"), B_OK);
    EXPECT_EQ(addMarriage(4, "7", "1"), B_DUPLICATE_KEY);
    EXPECT_EQ(addMarriage(5, "7", "2"), B_OK);
}

TEST(CreateFiles, FailuresAreReportedPerFileAndAnAccentedFolderIsNamed)
{
    test::ScopedScriptedUi ui;
    test::TempDataFolder folder;
    MSG[201] = "Do not use accented letters in the path name.";
    DataPath = FolderText(folder.root() / "Ren\xe9 gone");
    CreatingDatabase = 1;
    CreateFiles();

    std::vector<std::string> expected = {"Error during CREATE.  " + DataPath + "KWPERSON.DT6  STAT= 35", MSG[201]};
    for (const char* text : {"KWMARR.DT6", "KWLOCATE.DT6", "KWSOURCE.DT6", "KWMAIL.DT6", "KWOther.DT6",
                             "KWEvent.DT6", "KWSOURPT.DT6", "KWMESSG.DT6"})
        expected.push_back("Error during CREATE.  " + DataPath + text + "  STAT= 35");
    std::vector<std::string> shown;
    for (const auto& m : ui->messages)
        shown.push_back(m.text);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(BtrStatus, B_DIRECTORY_INVALID);
    EXPECT_EQ(CreatingDatabase, 0);
    EXPECT_EQ(KeyNumber, 0);
    EXPECT_TRUE(MainSetIsClosed());
}

TEST(CreateFiles, AFolderTooLongForTheKeyBufferCreatesNothing)
{
    test::ScopedScriptedUi ui;
    test::TempDataFolder folder;
    const fs::path deep = folder.root() / std::string(120, 'd');
    fs::create_directories(deep);
    DataPath = FolderText(deep);
    CreatingDatabase = 1;
    CreateFiles();

    EXPECT_EQ(ui->messages.size(), 9u);
    EXPECT_EQ(BtrStatus, B_INVALID_FILE_NAME);
    EXPECT_TRUE(fs::is_empty(deep));
    EXPECT_TRUE(MainSetIsClosed());
}

} // namespace
} // namespace kw
