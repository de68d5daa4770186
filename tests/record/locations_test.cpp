#include "record/locations.h"

#include "common/globals.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/next_numbers.h"
#include "record/record_clear.h"
#include "record/record_ops.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <string>

namespace kw {
namespace {

class Locations : public ::testing::Test {
protected:
    void SetUp() override
    {
        NextLocNumber = 1;
        ui->messages.clear();
    }

    // FindOrAddLoc for `name`; the location number it gave the event.
    std::string findOrAdd(const std::string& name)
    {
        ClearEvent();
        ReturnText = name;
        FindOrAddLoc();
        return EventRec.LocationNumber().str();
    }

    int32_t storedPlaces()
    {
        CountLocations();
        return xcode;
    }

    test::ScopedScriptedUi ui;
    test::TempDatabase db;
};

TEST_F(Locations, PlacesAreFoundWhateverTheLetterCase)
{
    EXPECT_EQ(findOrAdd("Paris"), "      1");
    EXPECT_EQ(NextLocNumber, 2);
    EXPECT_EQ(ncode, 1);

    for (const char* typed : {"PARIS", "paris", "Paris   "}) {
        SCOPED_TRACE(typed);
        LocRec.clear();
        ReturnText = typed;
        FindLoc();
        EXPECT_EQ(BtrStatus, B_OK);
        EXPECT_EQ(LocRec.RecordNumber().str(), "      1");
        EXPECT_EQ(RTrim(LocRec.PlaceName().view()), "Paris");
        EXPECT_EQ(findOrAdd(typed), "      1");
    }
    EXPECT_EQ(NextLocNumber, 2);
    EXPECT_EQ(storedPlaces(), 1);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(Locations, ALeadingBlankMakesAnotherPlaceAndLongNamesCountBy100Characters)
{
    findOrAdd("Paris");
    EXPECT_EQ(findOrAdd(" Paris"), "      2");

    const std::string longName = std::string(100, 'x') + "tail one";
    EXPECT_EQ(findOrAdd(longName), "      3");
    EXPECT_EQ(LocRec.PlaceName().str(), std::string(100, 'x'));
    EXPECT_EQ(findOrAdd(std::string(100, 'x') + "tail two"), "      3");
    EXPECT_EQ(NextLocNumber, 4);
    EXPECT_EQ(storedPlaces(), 3);
}

TEST_F(Locations, ANewPlaceIsStoredBlankButForNumberNameAndEndMark)
{
    LocRec.Latitude() = "left over";
    findOrAdd("Bergen");
    KeyText = "      1";
    ReadLoc();
    ASSERT_EQ(BtrStatus, B_OK);
    EXPECT_EQ(std::string(LocRec.image()), "      1" + Fixed("Bergen", 100) + std::string(295, ' ') + "*");
}

TEST_F(Locations, AFailedFindLocBlanksOnlyTheLocationNumber)
{
    findOrAdd("Oslo");
    LocRec.Latitude() = "59.9";
    ReturnText = "Trondheim";
    FindLoc();
    EXPECT_EQ(BtrStatus, B_KEY_NOT_FOUND);
    EXPECT_EQ(LocRec.RecordNumber().str(), "       ");
    EXPECT_EQ(RTrim(LocRec.PlaceName().view()), "Oslo");
    EXPECT_EQ(RTrim(LocRec.Latitude().view()), "59.9");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(Locations, AnEventNeverGetsTheNumberOfAPlaceThatWasNotStored)
{
    findOrAdd("Oslo");
    NextLocNumber = 1; // already taken: the insert fails
    EXPECT_EQ(findOrAdd("Bergen"), "       ");
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ErrorFile, 4);
    EXPECT_EQ(storedPlaces(), 1);

    ui->messages.clear();
    NextLocNumber = NextNumberUnknown;
    EXPECT_EQ(findOrAdd("Stavanger"), "       ");
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(storedPlaces(), 1);
}

TEST_F(Locations, UpdateLocWritesTheReadPlaceAndRefusesANameInUse)
{
    findOrAdd("Oslo");
    findOrAdd("Bergen");
    KeyText = "      2";
    ReadLoc();
    LocRec.Latitude() = "60.39";
    UpdateLoc();
    EXPECT_EQ(BtrStatus, B_OK);

    LocRec.PlaceName() = "OSLO";
    UpdateLoc();
    EXPECT_EQ(BtrStatus, B_DUPLICATE_KEY);
    EXPECT_EQ(ErrorFile, 4);
    ASSERT_EQ(ui->messages.size(), 1u);

    KeyText = "      2";
    ReadLoc();
    EXPECT_EQ(RTrim(LocRec.PlaceName().view()), "Bergen");
    EXPECT_EQ(RTrim(LocRec.Latitude().view()), "60.39");
}

TEST_F(Locations, ReadVitalPlacesFillsWhatItCanAndReportsEachMissingPlace)
{
    findOrAdd("Oslo");
    findOrAdd("Bergen");
    PersonRec.clear();
    ReadVitalPlaces();
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(VitalPlaceNames[static_cast<std::size_t>(i)], std::string(100, ' '));
    EXPECT_TRUE(ui->messages.empty());

    PersonRec.VitalLocationNumber(1) = "      2";
    PersonRec.VitalLocationNumber(3) = "     99";
    PersonRec.VitalLocationNumber(4) = "      1";
    ReadVitalPlaces();
    EXPECT_EQ(VitalPlaceNames[1], Fixed("Bergen", 100));
    EXPECT_EQ(VitalPlaceNames[2], std::string(100, ' '));
    EXPECT_EQ(VitalPlaceNames[3], std::string(100, ' '));
    EXPECT_EQ(VitalPlaceNames[4], Fixed("Oslo", 100));
    EXPECT_EQ(VitalPlaceNames[5], std::string(100, ' '));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ErrorFile, 4);
}

} // namespace
} // namespace kw
