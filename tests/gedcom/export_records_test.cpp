// The record writers of the export on small databases: privacy, chosen
// people, attached text files, one-line values and addresses.

#include "export_fixture.h"
#include "export_pointer_check.h"

#include "common/event_names.h"
#include "gedcom/gedcom_export_run.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/addresses.h"
#include "record/citations_sources.h"
#include "record/record_call.h"
#include "record/record_ops.h"
#include "record/other_records.h"

#include <gtest/gtest.h>

#include <QDate>

#include <algorithm>
#include <fstream>
#include <set>

namespace kw::test {
namespace {

bool HasLine(const std::string& gedcom, const std::string& line)
{
    const auto lines = GedcomLines(gedcom);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string YearsAgo(int years) { return "1 Jan " + std::to_string(QDate::currentDate().year() - years); }

class ExportRecordsTest : public ExportFixtureTest {};

TEST_F(ExportRecordsTest, PrivacyChoicesForAYoungLivingPerson)
{
    struct Case {
        int16_t privacy;
        std::string nameLine;
        bool note;
        bool details;
    };
    const int32_t young = fx.person("Young [Hill]").number(1).female().with([](PersonRecord& p) {
        p.SortName() = "Hill, Young";
    }).born(YearsAgo(40)).id();
    fx.fact(OwnerPerson, young, Occupation, "Teacher");
    settings.ageLimit = 100;
    const std::vector<Case> cases = {
        {0, "1 NAME Young /Hill/", false, true},  {1, "1 NAME Living", true, false},
        {2, "1 NAME Young /Hill/", true, false},  {3, "1 NAME Young /Hill/", false, false},
        {4, "1 NAME Living", false, false},       {5, "1 NAME Young /Hill/", false, false},
        {6, "1 NAME Private", false, false},
    };
    for (const Case& c : cases) {
        settings.options[21] = c.privacy;
        const std::string gedcom = exportText();
        EXPECT_TRUE(HasLine(gedcom, c.nameLine)) << "privacy " << c.privacy;
        EXPECT_EQ(c.note, HasLine(gedcom, "1 NOTE living - details excluded")) << "privacy " << c.privacy;
        EXPECT_EQ(c.details, HasLine(gedcom, "1 OCCU Teacher")) << "privacy " << c.privacy;
        // The sort name would show the name that "Living" or "Private" hides.
        EXPECT_EQ(c.nameLine.find('/') != std::string::npos, HasLine(gedcom, "1 _NSRT Hill, Young"))
            << "privacy " << c.privacy;
    }
}

TEST_F(ExportRecordsTest, PrivacyForTheDeadCountsOnlyWithTheBornInTheLastYearsChoices)
{
    fx.person("Gone [Hill]").number(1).born(YearsAgo(30)).died(YearsAgo(10)).id();
    settings.ageLimit = 100;
    settings.options[21] = 1;
    EXPECT_TRUE(HasLine(exportText(), "1 NAME Gone /Hill/"));
    settings.options[21] = 6;
    EXPECT_TRUE(HasLine(exportText(), "1 NAME Private"));
}

class Chosen : public ChosenPeople {
public:
    Chosen(std::set<int32_t> persons, std::set<int32_t> families) : persons_(std::move(persons)), families_(std::move(families)) {}
    bool personChosen(int32_t person) const override { return persons_.count(person) > 0; }
    bool familyChosen(int32_t family) const override { return families_.count(family) > 0; }

private:
    std::set<int32_t> persons_, families_;
};

TEST_F(ExportRecordsTest, ChosenPeopleGetPointersOnlyToWrittenRecords)
{
    const int32_t father = fx.person("Per [Lund]").number(1).male().id();
    const int32_t mother = fx.person("Eva [Lund]").number(2).female().id();
    const int32_t child = fx.person("Ida [Lund]").number(3).female().id();
    const int32_t other = fx.person("Bo [Lund]").number(4).male().id();
    const int32_t family = fx.family(father, mother).children({child, other}).id();
    const int32_t second = fx.family(other, 0).id();
    const Chosen chosen({mother, child}, {family});
    settings.chosen = &chosen;

    const std::string gedcom = exportText();
    EXPECT_FALSE(HasLine(gedcom, "0 @I1@ INDI"));
    EXPECT_FALSE(HasLine(gedcom, "1 HUSB @I1@"));
    EXPECT_TRUE(HasLine(gedcom, "1 WIFE @I2@"));
    EXPECT_TRUE(HasLine(gedcom, "1 CHIL @I3@"));
    EXPECT_FALSE(HasLine(gedcom, "1 CHIL @I4@"));
    EXPECT_FALSE(HasLine(gedcom, "0 @F" + std::to_string(second) + "@ FAM"));
    EXPECT_EQ(std::vector<std::string>{}, UnresolvedPointers(gedcom));
}

TEST_F(ExportRecordsTest, AttachedTextFilesAreReadOnlyWhenTheyAreRegularTextFiles)
{
    const int32_t person = fx.person("Tove [Ek]").number(1).id();
    const auto text = db.data() / "letter.txt";
    const auto binary = db.data() / "photo.txt";
    std::ofstream(text, std::ios::binary) << "\r\nDear Tove,   \r\nyours\r\n";
    std::ofstream(binary, std::ios::binary) << std::string("GIF89a\0\0\0", 9);
    fx.textFile(OwnerPerson, person, text.string());
    fx.textFile(OwnerPerson, person, binary.string());
    fx.textFile(OwnerPerson, person, db.data().string());
    fx.textFile(OwnerPerson, person, (db.data() / "gone.txt").string());

    const auto lines = GedcomLines(exportText());
    const auto notes = std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("1 NOTE", 0) == 0; });
    EXPECT_EQ(1, notes);
    EXPECT_TRUE(std::find(lines.begin(), lines.end(), "1 NOTE Dear Tove,") != lines.end());
    EXPECT_TRUE(std::find(lines.begin(), lines.end(), "2 CONT yours") != lines.end());
    ASSERT_EQ(1u, ui->messages.size());
    EXPECT_NE(std::string::npos, ui->messages[0].text.find("gone.txt"));
}

TEST_F(ExportRecordsTest, OneLineValuesNeverCarryALineBreak)
{
    const int32_t person = fx.person("Lars [Holm]").number(1).male().with([](PersonRecord& p) {
        p.Title() = "Dr.\r\nmed.";
    }).died("1 Jan 1900", "Old\r\ntown").id();
    fx.fact(OwnerPerson, person, 570, "Fever\r\nand cough");
    fx.fact(OwnerPerson, person, Occupation, "Smith\r\nand farmer");
    fx.event(OwnerPerson, person, 140, "1 Jan 1890");
    storeOther(OwnerPerson, person, OtherToDo, 1, "Ask\r\nthe vicar");
    const int32_t source = storeSource([](SourceRecord& s) {
        s.Title() = "Book\r\nof days";
        s.CallNumber() = "A\r\n1";
    });
    storeCitation(CitedPerson, person, " 0", source, [](SourcePointerRecord& c) { c.Page() = "p.\r\n4"; });

    const std::string gedcom = exportText();
    for (const std::string& line : GedcomLines(gedcom))
        EXPECT_EQ(std::string::npos, line.find_first_of("\r\n")) << line;
    EXPECT_TRUE(HasLine(gedcom, "1 TITL Dr.  med."));
    EXPECT_TRUE(HasLine(gedcom, "2 CAUS Fever  and cough"));
    EXPECT_TRUE(HasLine(gedcom, "2 PAGE p.  4"));
}

TEST_F(ExportRecordsTest, AMailingListMarkWithoutAddressLinesStaysUnderAnAddressLine)
{
    const int32_t person = fx.person("Ulla [Berg]").number(1).id();
    fx.address(MailOwnerPerson, person, {"", "", "", "", "", "555 1"});
    SetKeyBuffer(KeyBufMail, AddressOwnerKey(MailOwnerPerson, person));
    ReadMail();
    ASSERT_EQ(0, BtrStatus);
    MailRec.ListFlag(1) = "1";
    ASSERT_TRUE(UpdateAddress());
    const std::string gedcom = exportText();
    EXPECT_TRUE(HasLine(gedcom, "2 ADDR"));
    EXPECT_TRUE(HasLine(gedcom, "3 _LIST6 Y"));
    EXPECT_EQ(std::vector<std::string>{}, LevelJumps(gedcom));
}

} // namespace
} // namespace kw::test
