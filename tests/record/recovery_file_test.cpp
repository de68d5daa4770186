#include "record/recovery_file.h"

#include "common/database_options.h"
#include "common/globals.h"
#include "common/messages.h"
#include "common/options.h"
#include "platform/btrieve.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/data_folder.h"
#include "record/database_creation.h"
#include "record/next_numbers.h"
#include "record/open_close.h"
#include "record/person_records.h"
#include "support/recording_main_view.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace kw {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The expected record: the numbers as given (right-aligned), the name cut to 50.
std::string Expected(const std::string& number, const std::string& name, const std::string& sex,
                     const std::string& father, const std::string& mother, const std::string& parents,
                     const std::vector<std::string>& marriages = {})
{
    std::string record = RSet(number, 7) + Fixed(name, 50) + Fixed(sex, 1) + RSet(father, 7) + RSet(mother, 7) +
                         RSet(parents, 7);
    for (std::size_t k = 0; k < 5; ++k)
        record += RSet(k < marriages.size() ? marriages[k] : "", 7);
    return record + "\r\n";
}

class RecoveryFile : public ::testing::Test {
protected:
    RecoveryFile() : savedMessages_(MSG), savedLanguage_(LanguageFile) {}
    ~RecoveryFile() override
    {
        MSG = savedMessages_;
        LanguageFile = savedLanguage_;
    }

    fs::path file() const { return db.data() / "KWFIXFLE.SAV"; }

    // A person as the edit screen stores one.
    void addPerson(int32_t number, const std::string& name, const std::string& sex, const std::string& parents = "")
    {
        ASSERT_EQ(db.insertPerson(number, name), B_OK);
        xcode = number;
        ReadCode();
        PersonRec.Sex() = sex;
        PersonRec.ParentFamily(1).setRight(parents);
        UpdatePerson();
        ASSERT_EQ(BtrStatus, B_OK);
    }

    void addMarriage(int32_t number, int32_t husband, int husbandSequence, int32_t wife, int wifeSequence)
    {
        MarrRec.clear();
        MarrRec.RecordNumber().setRight(std::to_string(number));
        MarrRec.Husband().setRight(std::to_string(husband));
        MarrRec.HusbandSequence().setRight(std::to_string(husbandSequence));
        if (wife > 0) {
            MarrRec.Wife().setRight(std::to_string(wife));
            MarrRec.WifeSequence().setRight(std::to_string(wifeSequence));
        }
        MarrRec.EndMark() = "*";
        ASSERT_EQ(db.insert(DbFile::Marriage), B_OK);
    }

    // The database opened again without its recovery file, then the file made anew.
    void rebuild(const std::function<void()>& beforeCreating = [] {})
    {
        CloseFiles();
        fs::remove(file());
        OpenFiles();
        ASSERT_TRUE(FilesOpen);
        ui->messages.clear();
        view.effects.clear();
        beforeCreating();
        CreateRecoveryFile();
    }

    test::ScopedScriptedUi ui;
    test::RecordingMainView view;
    test::TempDatabase db;

private:
    std::vector<std::string> savedMessages_;
    std::string savedLanguage_;
};

TEST_F(RecoveryFile, ANewDatabaseGetsAnEmptyOpenRecoveryFileAndItsStartPerson)
{
    // The database created by the fixture.
    EXPECT_EQ(RecoveryFileOpen, 1);
    EXPECT_EQ(RecoveryBuilding, 0);
    ASSERT_TRUE(fs::exists(file()));
    EXPECT_EQ(fs::file_size(file()), 0u);

    // Creation reads the start person of the new folder after opening it.
    test::TempDataFolder folder;
    std::ofstream(folder.data() / "KWOPTION.D6", std::ios::binary) << "EPers=42            \r\n";
    StartPersonOption = 2;
    CreatingDatabase = 1;
    PreparePersonOpen();
    CreateFiles();
    EXPECT_TRUE(FilesOpen);
    EXPECT_EQ(StartPersonNumber, 42);
    EXPECT_TRUE(fs::exists(folder.data() / "KWFIXFLE.SAV"));
    CloseFiles();
}

TEST_F(RecoveryFile, NothingIsOpenedWhereTheFileIsSwitchedOffOrCannotBeWritten)
{
    const fs::path here = fs::current_path();
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> undo;
    };
    const Case cases[] = {
        {"norecov.kw in the data folder", [&] { std::ofstream(db.data() / "NoRecov.KW"); },
         [&] { fs::remove(db.data() / "NoRecov.KW"); }},
        {"norecov.kw in the current folder",
         [&] {
             fs::current_path(db.program());
             std::ofstream("norecov.kw");
         },
         [&] { fs::current_path(here); }},
        {"read-only database", [] { ReadOnlyState = 1; }, [] { ReadOnlyState = 0; }},
        {"work folder not writable", [] { ReadOnlyState = 2; }, [] { ReadOnlyState = 0; }},
        {"no database open", [] { CloseFiles(); }, [] { OpenFiles(); }},
    };
    for (const Case& c : cases) {
        fs::remove(file());
        view.effects.clear();
        c.arrange();
        CreateRecoveryFile();
        EXPECT_EQ(RecoveryFileOpen, 0) << c.what;
        EXPECT_FALSE(fs::exists(file())) << c.what;
        EXPECT_TRUE(view.effects.empty()) << c.what;
        c.undo();
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(RecoveryFile, TheBuildWritesARecordForEveryPersonNumber)
{
    const std::string longName(60, 'n');
    addPerson(1, "Anna [Berg]", "2", "7");
    addPerson(2, longName, "2");
    addPerson(3, "Carl [Dahl]", "1");
    addPerson(5, "Eva [Fors]", "2", "9");
    addMarriage(7, 3, 1, 5, 1);
    for (int k = 1; k <= 6; ++k)
        addMarriage(10 + k, 3, k + 1, 0, 0);

    rebuild([] { PersonRec.RecordNumber() = "     99"; });
    EXPECT_EQ(RecoveryFileOpen, 1);
    EXPECT_EQ(RecoveryBuilding, 0);
    EXPECT_EQ(QuietNotFound, 0);
    EXPECT_TRUE(ui->messages.empty());

    const std::string content = ReadAll(file());
    ASSERT_EQ(content.size(), 5u * 116u);
    const std::vector<std::string> expected = {
        Expected("1", "Anna [Berg]", "2", "3", "5", "7"),
        Expected("2", longName, "2", "", "", ""),
        Expected("3", "Carl [Dahl]", "1", "", "", "", {"7", "11", "12", "13", "14"}),
        // A number without a person: its own number and nothing else.
        Expected("4", "", "", "", "", ""),
        // A parent family that cannot be read leaves the parents blank.
        Expected("5", "Eva [Fors]", "2", "", "", "9", {"7"}),
    };
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(content.substr(i * 116, 116), expected[i]) << "record " << i + 1;

    const std::vector<std::string> effects = {"showRecoveryLabels", "busyPointer", "hideRecoveryLabels",
                                              "normalPointer", "hideRecoveryLabels"};
    EXPECT_EQ(view.effects, effects);
}

TEST_F(RecoveryFile, OnlyAFileShorterThanOneRecordAndABitIsBuiltAgain)
{
    addPerson(1, "Anna [Berg]", "2");
    addPerson(2, "Bo [Berg]", "1");
    for (std::size_t length : {116u, 232u}) {
        CloseFiles();
        std::ofstream(file(), std::ios::binary | std::ios::trunc) << std::string(length, 'x');
        OpenFiles();
        CreateRecoveryFile();
        EXPECT_EQ(RecoveryFileOpen, 1);
        const std::string content = ReadAll(file());
        if (length == 116) {
            EXPECT_EQ(content.substr(0, 116), Expected("1", "Anna [Berg]", "2", "", "", ""));
            EXPECT_EQ(content.size(), 232u);
        } else {
            EXPECT_EQ(content, std::string(232, 'x'));
        }
    }
    // A kept file that was read-only is made writable for the savers.
    fs::permissions(file(), fs::perms::owner_write, fs::perm_options::remove);
    CreateRecoveryFile();
    EXPECT_TRUE((fs::status(file()).permissions() & fs::perms::owner_write) != fs::perms::none);
    EXPECT_EQ(RecoveryFileOpen, 1);
}

TEST_F(RecoveryFile, ALargeDatabaseAsksFirst)
{
    MSG[699] = "Do you want to create a recovery file to help in case of";
    MSG[700] = "future file problems? (This may take 5 minutes.)";
    const std::string builtIn = "Do you want to create a recovery file to help in case of future file problems? "
                                "(This may take 25 minutes.)";
    const std::string fromTable = MSG[699] + " " + MSG[700];
    struct Case {
        const char* language;
        int32_t next;
        const std::string& question;
    };
    const Case cases[] = {
        {"ENGLISH.KWW", 250'000, builtIn},
        {"DANSK.KWW", 250'000, fromTable},
        {"English.kww", 250'000, fromTable},
        {"ENGLISH.KWW", 200'000, fromTable},
        {"DANSK.KWW", 20'001, fromTable},
    };
    for (const Case& c : cases) {
        LanguageFile = c.language;
        ui->answerMsgBox(vbNo);
        rebuild([&] { NCODEMAX = c.next; });
        ASSERT_EQ(ui->messages.size(), 1u) << c.language << " " << c.next;
        EXPECT_EQ(ui->messages[0].text, c.question) << c.language << " " << c.next;
        EXPECT_EQ(ui->messages[0].style, vbYesNo);
        EXPECT_EQ(RecoveryFileOpen, 0);
        EXPECT_EQ(RecoveryBuilding, 0);
        EXPECT_FALSE(view.recoveryLabelsVisible);
        EXPECT_FALSE(view.busyPointer);
        EXPECT_EQ(fs::file_size(file()), 0u);
    }
}

TEST_F(RecoveryFile, TwentyThousandPersonsAreBuiltWithoutAskingAndShowProgress)
{
    rebuild([] { NCODEMAX = 20'000; });
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(RecoveryFileOpen, 1);
    EXPECT_EQ(fs::file_size(file()), 19'999u * 116u);
    ASSERT_EQ(view.recoveryCaptions.size(), 19u);
    EXPECT_EQ(view.recoveryCaptions.front(), MSG[711] + "1000");
    EXPECT_EQ(view.recoveryCaptions.back(), MSG[711] + "19000");
    std::vector<std::string> blinks;
    for (const std::string& effect : view.effects)
        if (effect == "hideRecoveryLabel" || effect == "showRecoveryLabel")
            blinks.push_back(effect);
    EXPECT_EQ(blinks, (std::vector<std::string>{"hideRecoveryLabel", "showRecoveryLabel", "hideRecoveryLabel",
                                                "showRecoveryLabel"}));
}

} // namespace
} // namespace kw
