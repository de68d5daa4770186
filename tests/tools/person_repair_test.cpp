#include "tools/person_repair.h"

#include "common/globals.h"
#include "common/messages.h"
#include "record/name_forms.h"
#include "common/options.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/next_numbers.h"
#include "record/person_records.h"
#include "record/recovery_file.h"
#include "support/fixture_builder.h"
#include "support/recording_main_view.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace kw {
namespace {

class PersonRepair : public test::FixtureDatabaseTest {
protected:
    PersonRepair() { TodayStamp = "20261217   "; }

    // The stored person, or nullopt when the number is free.
    static std::optional<PersonRecord> stored(int32_t number)
    {
        const int16_t quiet = QuietNotFound;
        QuietNotFound = 1;
        xcode = number;
        ReadCode();
        QuietNotFound = quiet;
        if (BtrStatus != B_OK)
            return std::nullopt;
        return PersonRec;
    }

    // The language file of the program folder with the add-back block.
    void writeLanguageFile(const std::vector<std::string>& block)
    {
        std::ofstream out(db.program() / LanguageFile, std::ios::binary);
        for (int line = 1; line < 3917; ++line)
            out << "\r\n";
        out << "---\r\n";
        for (const std::string& text : block)
            out << text << "\r\n";
    }

    test::RecordingMainView view;
};

TEST_F(PersonRepair, AddBackStoresAnEmptyPersonUnderTheDeletedNumberAndAsksForTheNext)
{
    fx.person("Anna Lee").number(1).id();
    fx.person("Carl Moe").number(3).id();
    ui->answerInput("2");
    ui->answerInput("");
    QuietNotFound = 0;
    AddBackMNU_Click();

    const auto person = stored(2);
    ASSERT_TRUE(person);
    EXPECT_EQ(RTrim(person->FullName().view()), "available");
    EXPECT_TRUE(person->Sex().isBlank());
    EXPECT_TRUE(person->ParentFamily(1).isBlank());
    EXPECT_EQ(person->DateAdded().str(), TodayStamp);
    EXPECT_EQ(person->DateChanged().str(), TodayStamp);
    EXPECT_EQ(person->DateAddedOrigin().str(), "1");
    EXPECT_EQ(person->EndMark().str(), "*");
    PersonRec = *person;
    MakeNameKeys();
    EXPECT_EQ(person->ShortNameKey().str(), NewShortNameKey);
    EXPECT_EQ(person->LongNameKey().str(), NewLongNameKey);
    // Without a language file: a beep and the built-in words.
    EXPECT_EQ(ui->beeps, 1);
    // Two prompts (the second answered empty), the explanation only, the quiet reads undone.
    EXPECT_EQ(ui->prompts.size(), 2u);
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(QuietNotFound, 0);
    EXPECT_EQ(ReportKind, "addback");
    EXPECT_EQ(view.controlVisible("Label17"), false);
}

TEST_F(PersonRepair, AddBackAnswersThatEndTheCommand)
{
    struct Case {
        std::string answer;
        std::string message; // "" when none is shown
    };
    const Case cases[] = {
        {"0", ""},
        {"-4", ""},
        {"xyz", ""},
        {"3", "in use: Carl Moe"},        // the highest number in use
        {"4", "above the highest"},       // NCODEMAX
        {"12345678901", "above the highest"},
    };
    writeLanguageFile({"Number", "to add back", "Adds back", "deleted numbers", "", "above the highest", "in use:",
                       "closing", "", "", ""});
    fx.person("Anna Lee").number(1).id();
    fx.person("Carl Moe").number(3).id();
    for (const auto& [answer, message] : cases) {
        ui->messages.clear();
        ui->answerInput(answer);
        AddBackMNU_Click();
        ASSERT_EQ(ui->messages.size(), message.empty() ? 1u : 2u) << answer;
        EXPECT_EQ(ui->messages[0].text, "Adds back deleted numbers");
        if (!message.empty()) {
            EXPECT_EQ(RTrim(ui->messages[1].text), message) << answer;
        }
        EXPECT_FALSE(stored(2)) << answer;
    }
    EXPECT_EQ(ui->prompts.at(0), "Number to add back");
}

TEST_F(PersonRepair, AddBackOfEveryNumberTakesTheWordInAnyCaseAndTheLanguagesName)
{
    writeLanguageFile({"", "", "", "", "TOUS", "", "", "Fini.", "libre", "numbers", "re-created"});
    fx.person("Anna Lee").number(2).id();
    fx.person("Carl Moe").number(5).id();
    ui->answerInput("tous");
    AddBackMNU_Click();
    for (const int32_t number : {1, 3, 4})
        EXPECT_EQ(RTrim(stored(number).value_or(PersonRecord{}).FullName().view()), "libre") << number;
    EXPECT_EQ(RTrim(stored(2)->FullName().view()), "Anna Lee");
    EXPECT_EQ(ui->messages.back().text, "Fini.\rnumbers re-created");
    EXPECT_EQ(view.controlCaption("Label17"), "4");
    EXPECT_EQ(NCODEMAX, 6);

    // With nothing deleted only the closing message comes.
    ui->messages.clear();
    ui->answerInput("TOUS");
    AddBackMNU_Click();
    EXPECT_EQ(ui->messages.size(), 2u);
}

TEST_F(PersonRepair, BlankingRewritesOnlyPersonsWithASurnameOrSortName)
{
    const int32_t named = fx.person("John Smith").with([](PersonRecord& p) { p.SortName() = "Smyth"; }).id();
    const int32_t plain = fx.person("Mary Hall").with([](PersonRecord& p) { p.Surname() = ""; }).id();
    const PersonRecord plainBefore = *stored(plain);

    ui->answerMsgBox(vbOK);
    ui->answerMsgBox(vbYes);
    ui->answerMsgBox(vbYes);
    blankmnu_Click();

    const PersonRecord after = *stored(named);
    EXPECT_TRUE(after.Surname().isBlank());
    EXPECT_TRUE(after.SortName().isBlank());
    PersonRec = after;
    MakeNameKeys();
    EXPECT_EQ(after.ShortNameKey().str(), NewShortNameKey);
    EXPECT_EQ(*stored(plain), plainBefore);
    EXPECT_EQ(ui->messages.back().text, "Done.  You need to pick File, Quality check next.");
    EXPECT_EQ(QuietNotFound, 0);
}

TEST_F(PersonRepair, BlankingChangesNothingWhenEitherQuestionIsDeclined)
{
    const int32_t named = fx.person("John Smith").with([](PersonRecord& p) { p.Surname() = "Smith"; }).id();
    for (const bool firstDeclined : {true, false}) {
        ui->answerMsgBox(vbOK);
        ui->answerMsgBox(firstDeclined ? vbNo : vbYes);
        if (!firstDeclined)
            ui->answerMsgBox(vbNo);
        blankmnu_Click();
        EXPECT_EQ(RTrim(stored(named)->Surname().view()), "Smith");
    }
}

// ---- Rebuilding from the recovery file -----------------------------------------------

RecoveryRecord Recovered(const std::string& number, const std::string& name, const std::string& sex,
                         const std::string& parentFamily)
{
    RecoveryRecord record;
    record.PersonNumber().setRight(number);
    record.Name() = name;
    record.Sex() = sex;
    record.ParentFamily().setRight(parentFamily);
    record.LineEnd() = "\r\n";
    return record;
}

TEST_F(PersonRepair, RebuildStoresThePersonsTheFileLacksFromTheirRecoveryRecords)
{
    fx.person("Anna Lee").number(1).id();
    const std::string longName(60, 'x');
    const RecoveryRecord records[] = {
        Recovered("1", "Someone Else", "M", ""),       // in use: skipped
        Recovered("2", "", "F", "4"),                  // no name: the defaults
        Recovered("9", "Misplaced", "M", ""),          // number differs from its place
        Recovered("", "No Number", "M", ""),           // blank number
        Recovered("5", "Bob " + longName, "M", " 7 "), // name cut to 50, parent family right-aligned
    };
    {
        std::ofstream out(db.data() / "KWFIXFLE.SAV", std::ios::binary | std::ios::trunc);
        for (const RecoveryRecord& record : records)
            out << record.image();
    }
    // A person read before leaves its name key in the buffer; the rebuilt ones must not get it.
    stored(1);

    ui->answerMsgBox(vbOK);
    rebuildkwperson_Click();

    EXPECT_EQ(RTrim(stored(1)->FullName().view()), "Anna Lee");
    const PersonRecord missingName = *stored(2);
    EXPECT_EQ(RTrim(missingName.FullName().view()), "name missing");
    EXPECT_EQ(missingName.Sex().str(), "0");
    EXPECT_EQ(missingName.ParentFamily(1).str(), "      4");
    EXPECT_TRUE(missingName.ParentFamily(2).isBlank());
    EXPECT_TRUE(missingName.ShortNameKey().isBlank());
    EXPECT_TRUE(missingName.LongNameKey().isBlank());
    EXPECT_EQ(missingName.DateAdded().str(), TodayStamp);
    EXPECT_EQ(missingName.EndMark().str(), "*");
    EXPECT_FALSE(stored(3));
    EXPECT_FALSE(stored(4));
    EXPECT_FALSE(stored(9));
    const PersonRecord named = *stored(5);
    EXPECT_EQ(RTrim(named.FullName().view()), ("Bob " + longName).substr(0, 50));
    EXPECT_EQ(named.Sex().str(), "M");
    EXPECT_EQ(named.ParentFamily(1).str(), "      7");
    EXPECT_TRUE(named.ShortNameKey().isBlank());
    // The next person added goes above the rebuilt ones.
    EXPECT_EQ(NCODEMAX, 6);
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].text, "start this with an empty kwperson.dt6 file");
    EXPECT_EQ(ui->messages[1].text, "done");
    EXPECT_EQ(QuietNotFound, 0);
}

TEST_F(PersonRepair, RebuildWithoutARecoveryFileSaysSo)
{
    std::filesystem::remove(db.data() / "KWFIXFLE.SAV");
    std::filesystem::remove(db.data() / "kwfixfle.sav");
    rebuildkwperson_Click();
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].text, "kwfixfle.sav does not exist");
    EXPECT_EQ(ui->messages[1].text, "done");
}

} // namespace
} // namespace kw
