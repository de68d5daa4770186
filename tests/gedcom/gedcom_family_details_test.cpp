// A family's objects, its address (of its own or of its residence) and the
// note of a place that one of its events brings into the database.

#include "gedcom_family_import_fixture.h"
#include "gedcom_import_test_support.h"

#include "platform/runtime.h"
#include "record/other_records.h"

#include <string>
#include <vector>

namespace kw {
namespace {

using test::FamilyImportTest;
using test::Trimmed;

constexpr std::size_t PictureNamesOption = 1;
constexpr int16_t OptionOn = 22;

std::vector<OtherRecord> OthersOf(char ownerKind)
{
    std::vector<OtherRecord> records;
    for (const OtherRecord& other : test::AllRecords(DbFile::Other, OtherRec)) {
        if (other.OwnerKind().view()[0] == ownerKind)
            records.push_back(other);
    }
    return records;
}

TEST_F(FamilyImportTest, AFamilysObjectsAddressAndTheNoteOfItsNewPlace)
{
    GedOptions[PictureNamesOption] = OptionOn;
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 NAME John /Miller/", "0 @F1@ FAM", "1 HUSB @I1@", "1 OBJE",
                      "2 FILE wedding.jpg", "2 TITL The wedding", "1 OBJE @O1@", "1 ADDR 12 High Street",
                      "2 CONT Springfield", "2 PHON 555-1234", "1 ADDR Second address", "1 MARR",
                      "2 PLAC New Chapel", "3 NOTE Built in 1850", "4 CONC  of stone", "2 DATE 1895", "0 @F2@ FAM",
                      "1 HUSB @I1@", "1 RESI", "2 DATE 1901", "2 ADDR Rose Cottage", "3 CITY Oldtown", "1 MARR",
                      "2 PLAC New Chapel", "3 NOTE Told again", "0 @O1@ OBJE", "1 FILE elsewhere.jpg"}),
              GedcomImportResult::Completed);

    const std::vector<OtherRecord> pictures = OthersOf('1');
    ASSERT_EQ(pictures.size(), 1u) << "an object the family points to is not read";
    EXPECT_EQ(Trim(pictures[0].OwnerNumber().view()), "1");
    EXPECT_EQ(pictures[0].RecordType(), "4");
    EXPECT_EQ(Trimmed(pictures[0].Text()), "wedding.jpg");
    EXPECT_EQ(Trimmed(pictures[0].SecondText()), "The wedding");

    const std::vector<MailRecord> addresses = test::AllRecords(DbFile::Mail, MailRec);
    ASSERT_EQ(addresses.size(), 2u);
    const struct {
        std::string owner, line1, line2, line3, phone;
    } expected[] = {
        {"1", "name missing", "12 High Street", "Springfield", "555-1234"},
        {"2", "Rose Cottage", "Oldtown", "", ""},
    };
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(addresses[i].OwnerKind(), "1");
        EXPECT_EQ(Trim(addresses[i].OwnerNumber().view()), expected[i].owner);
        EXPECT_EQ(Trimmed(addresses[i].Line(1)), expected[i].line1);
        EXPECT_EQ(Trimmed(addresses[i].Line(2)), expected[i].line2);
        EXPECT_EQ(Trimmed(addresses[i].Line(3)), expected[i].line3);
        EXPECT_EQ(Trimmed(addresses[i].Line(6)), expected[i].phone);
    }

    // The place the first marriage added keeps its note; the second marriage
    // finds the place stored and leaves it as it is.
    const std::vector<LocationRecord> locations = Locations();
    ASSERT_EQ(locations.size(), 1u);
    const std::vector<OtherRecord> placeNotes = OthersOf('9');
    ASSERT_EQ(placeNotes.size(), 1u);
    EXPECT_EQ(placeNotes[0].OwnerNumber().view(), RSet(Trim(locations[0].RecordNumber().view()), 8));
    EXPECT_EQ(test::NoteText(placeNotes[0].NoteNumber().view()), "Built in 1850 of stone");
    // The marriage with the note and the residence with its address are both stored.
    EXPECT_EQ(Events().size(), 3u);

    EXPECT_EQ(Logged(), (std::vector<std::string>{"Marriage of 1      & (not entered)  1 OBJE @O1@",
                                                  "Marriage of 1      & (not entered)  1 ADDR Second address",
                                                  "Marriage of 1      & (not entered)  3 NOTE Told again"}));
}

TEST_F(FamilyImportTest, APhotoEventOfAFamilyIsItsPictureWhenItPointsToAPictureRecord)
{
    GedOptions[PictureNamesOption] = OptionOn;
    ObjectFileMode = 1;
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 NAME John /Miller/", "0 @F1@ FAM", "1 HUSB @I1@", "1 EVEN", "2 TYPE PHOTO",
                      "2 NOTE Wedding day", "2 OBJE @O1@", "1 EVEN", "2 TYPE PHOTOPRIMARY", "2 OBJE @O2@", "1 EVEN",
                      "2 TYPE Photo", "2 DATE 1900", "0 @O1@ OBJE", "1 FILE wedding.jpg", "0 @O2@ OBJE",
                      "1 FILE song.wav"}),
              GedcomImportResult::Completed);
    ObjectFileMode = 0;
    const std::vector<OtherRecord> pictures = OthersOf('1');
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].RecordType(), "4");
    EXPECT_EQ(Trimmed(pictures[0].Text()), "wedding.jpg");
    EXPECT_EQ(Trimmed(pictures[0].SecondText()), "Wedding day");
    // A photo event without an object line is an event of its own type.
    const std::vector<EventRecord> events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Trim(events[0].EventType().view()), "810");
    EXPECT_EQ(Trimmed(events[0].CustomEventName()), "Photo");
    // The object that is no picture is not the family's picture.
    EXPECT_EQ(Logged(), std::vector<std::string>{"Marriage of 1      & (not entered)  2 OBJE @O2@"});
}

} // namespace
} // namespace kw
