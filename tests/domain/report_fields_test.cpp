#include "domain/report_fields.h"

#include "common/globals.h"
#include "record/name_forms.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/event_readers.h"
#include "record/marriage_records.h"
#include "record/person_records.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <string>

namespace kw {
namespace {

const std::string Blank7(7, ' ');

class ReportFields : public ::testing::Test {
protected:
    ReportFields() { ReportKind = "G"; }
    ~ReportFields() override { ReportKind.clear(); }

    void addLocation(int32_t number, const std::string& place, const std::string& shortPlace)
    {
        LocRec.clear();
        LocRec.RecordNumber().setRight(std::to_string(number));
        LocRec.PlaceName() = place;
        LocRec.ShortPlaceName() = shortPlace;
        LocRec.EndMark() = "*";
        ASSERT_EQ(db.insert(DbFile::Location), B_OK);
    }

    void addMarriage(int32_t number, int32_t husband, int husbandSequence, int32_t wife, int wifeSequence)
    {
        MarrRec.clear();
        MarrRec.RecordNumber().setRight(std::to_string(number));
        MarrRec.Husband().setRight(std::to_string(husband));
        MarrRec.HusbandSequence().setRight(std::to_string(husbandSequence));
        MarrRec.Wife().setRight(std::to_string(wife));
        MarrRec.WifeSequence().setRight(std::to_string(wifeSequence));
        MarrRec.EndMark() = "*";
        ASSERT_EQ(db.insert(DbFile::Marriage), B_OK);
    }

    // Person 12, "Olwen [Tolland]", as the person reader and the event reader leave her.
    void readOlwen()
    {
        ASSERT_EQ(db.insertPerson(12, "Olwen [Tolland]"), B_OK);
        PersonRec.Sex() = "2";
        PersonRec.GivenNames() = "Olwen";
        PersonRec.Surname() = "Tolland";
        PersonRec.RefNumber() = "R-17";
        PersonRec.Title() = "Dr.";
        PersonRec.PrincipalDate(1) = "04 May 1954";
        PersonRec.PrincipalDate(4) = "03 May 2004";
        PersonRec.ParentFamily(1).setRight("5");
        PersonRec.ParentRelation(1) = "3";
        PersonNumber = 12;
        for (std::size_t slot = 1; slot <= 5; ++slot) {
            PersonEventPlace[slot] = Fixed(slot == 1 ? "Leeds" : "", 100);
            PersonEventPlaceWord[slot] = slot == 1 ? "in" : "";
        }
        OccupationText = "Weaver";
        RefNumberText = "ref fact";
    }

    static std::string shortened(const std::string& place, int width)
    {
        ReturnText = place;
        NameWidth = static_cast<int16_t>(width);
        ShortenPlace();
        return ReturnText;
    }

    test::ScopedScriptedUi ui;
    test::TempDatabase db;
};

TEST_F(ReportFields, LoadPersonFieldsGivesThePrintableFormOfThePerson)
{
    readOlwen();
    addMarriage(40, 99, 1, 12, 1);
    addMarriage(41, 98, 2, 12, 2);
    ncode = 0;
    xcode = 12;
    LoadPersonFields();

    const ReportPersonFields& p = ReportPerson;
    EXPECT_EQ(p.Number, 12);
    EXPECT_EQ(p.NumberText, "12");
    EXPECT_EQ(p.Name, Fixed("Olwen Tolland", 100));
    EXPECT_EQ(p.NameAsTyped, Fixed("Olwen [Tolland]", 100));
    EXPECT_EQ(RTrim(p.GivenNames), "Olwen");
    EXPECT_EQ(RTrim(p.Born), "04 May 1954");
    EXPECT_EQ(RTrim(p.Died), "03 May 2004");
    EXPECT_EQ(Trim(p.Baptized), "");
    EXPECT_EQ(RTrim(p.Places[1]), "Leeds");
    EXPECT_EQ(p.PlaceWords[1], "in");
    EXPECT_EQ(RTrim(p.Reference), "R-17");
    EXPECT_EQ(RTrim(p.Title), "Dr.");
    EXPECT_EQ(p.Occupation, "Weaver");
    EXPECT_EQ(p.RefFact, "ref fact");
    EXPECT_EQ(p.Sex, "2");
    EXPECT_EQ(p.ParentFamily, "      5");
    EXPECT_EQ(p.ParentRelation, 3);
    EXPECT_EQ(MarriageList[1], "     40");
    EXPECT_EQ(MarriageList[2], "     41");
    EXPECT_EQ(ncode, 12);
    EXPECT_EQ(xcode, 12);
}

TEST_F(ReportFields, AOnePersonSheetHasNoMarriages)
{
    readOlwen();
    addMarriage(40, 99, 1, 12, 1);
    ReportKind = "single";
    xcode = 12;
    LoadPersonFields();
    for (std::size_t entry = 1; entry <= 100; ++entry)
        EXPECT_EQ(MarriageList[entry], Blank7) << entry;
}

TEST_F(ReportFields, RelationCodesOutsideTheirRangeReadAsZero)
{
    const std::pair<const char*, int16_t> cases[] = {{"0", 0}, {"3", 3}, {":", 10}, {"H", 24}, {"I", 0}, {" ", 0}, {"!", 0}};
    readOlwen();
    for (const auto& [code, relation] : cases) {
        PersonRec.ParentRelation(1) = code;
        LoadPersonFieldsCustom();
        EXPECT_EQ(ReportPerson.ParentRelation, relation) << "'" << code << "'";
    }
}

TEST_F(ReportFields, TheCustomVariantLeavesTitlePlaceWordsAndMarriages)
{
    readOlwen();
    addMarriage(40, 99, 1, 12, 1);
    ReportPerson.Title = "kept";
    ReportPerson.PlaceWords[1] = "kept";
    MarriageList[1] = "    777";
    xcode = 12;
    LoadPersonFieldsCustom();
    EXPECT_EQ(ReportPerson.Title, "kept");
    EXPECT_EQ(ReportPerson.PlaceWords[1], "kept");
    EXPECT_EQ(MarriageList[1], "    777");
    EXPECT_EQ(RTrim(ReportPerson.Places[1]), "Leeds");
    EXPECT_EQ(RTrim(ReportPerson.Reference), "R-17");
    EXPECT_EQ(RTrim(ReportPerson.Name), "Olwen Tolland");
    EXPECT_EQ(ncode, 12);
    EXPECT_EQ(xcode, 12);
}

TEST_F(ReportFields, ShortenPlaceKeepsTheLastPartWhole)
{
    const struct {
        const char* place;
        int width;
        const char* expected;
    } cases[] = {
        {"Salem, Oregon", 20, "Salem, Oregon"},
        {"Salem, Oregon      ", 13, "Salem, Oregon"},
        {"Raleigh, Wake, North Carolina", 24, "Raleigh, North Carolina"},
        {"Albany, Albany, New York", 20, "Albany, New York"},
        {"Newport, Newport, Rhode Island", 22, "Newport, Rhode Island"},
        {"Columbia, Richland, South Carolina", 26, "Columbia, South Carolina"},
        {"Wheeling, Ohio, West Virginia", 22, "Whe. West Virginia"},
        {"Mount Airy, Surry, North Carolina", 24, "Mount, North Carolina"},
        {"Springfield, Sangamon, Illinois", 20, "Spr. Illinois"},
        {"Springfield Sangamon Illinois", 20, "Springfield Illinois"},
        {"Constantinople", 10, "Constantin"},
        {"Leeds, Yorkshire", 8, "Yorkshir"},  // no room in front of the last word
        {"Leeds, Yorkshire", 10, "Yorkshire"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shortened(c.place, c.width), c.expected) << c.place << " at " << c.width;
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ReportFields, ShortenPlacePrefersTheLocationsShortPlace)
{
    addLocation(1, "Springfield, Sangamon, Illinois", "Springfield, IL");
    addLocation(2, "Raleigh, Wake, North Carolina", "");
    addLocation(3, "Albany, Albany, New York", std::string(40, '\0'));
    addLocation(4, "Mount Airy, Surry, North Carolina", "Mount Airy, Surry Co., North Carolina");
    EXPECT_EQ(shortened("Springfield, Sangamon, Illinois", 20), "Springfield, IL");
    EXPECT_EQ(shortened("SPRINGFIELD, SANGAMON, ILLINOIS", 20), "Springfield, IL");
    EXPECT_EQ(shortened("Raleigh, Wake, North Carolina", 24), "Raleigh, North Carolina");
    EXPECT_EQ(shortened("Albany, Albany, New York", 20), "Albany, New York");
    // A short place that is still too wide is shortened in turn.
    EXPECT_EQ(shortened("Mount Airy, Surry, North Carolina", 30), "Mount Airy, North Carolina");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ReportFields, LoadFPlaceReadsThePlacesOfThePersonsPlaceNumbers)
{
    addLocation(7, "Leeds", "");
    PersonRec.clear();
    PersonRec.VitalLocationNumber(1).setRight("7");
    PersonRec.VitalLocationNumber(4).setRight("8"); // no such place
    PersonEventPlace[2] = "stale";
    ui->messages.clear();
    LoadFPlace();
    EXPECT_EQ(RTrim(PersonEventPlace[1]), "Leeds");
    EXPECT_EQ(PersonEventPlace[2], std::string(100, ' '));
    EXPECT_EQ(PersonEventPlace[4], std::string(100, ' '));
    ASSERT_EQ(ui->messages.size(), 2U);
    EXPECT_EQ(ui->messages[0].text, "should not call loadfplace");
}

} // namespace
} // namespace kw
