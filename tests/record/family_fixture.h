#pragma once
// Small builders of persons, marriages, events, facts and locations for the
// tests of the marriage lists, the event readers and the living test. Each
// stores through the record layer's own inserters and expects success.

#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/event_records.h"
#include "record/marriage_records.h"
#include "record/next_numbers.h"
#include "record/other_records.h"
#include "record/person_records.h"
#include "record/record_clear.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kw::test {

// A created, open database with the next numbers of a new one.
class FamilyDatabaseTest : public ::testing::Test {
protected:
    FamilyDatabaseTest()
    {
        NCODEMAX = nmarrmax = nEVENTmax = nOTHERmax = NextLocNumber = 1;
        QuietNotFound = 0;
        // Only what the test itself shows counts.
        ui->messages.clear();
    }

    static std::string Right(int32_t number, std::size_t width) { return RSet(std::to_string(number), width); }

    // A person with the given sex ("1", "2", "M", "F", "0"), the either-role
    // mark "0" and whatever `fill` adds.
    void AddPerson(int32_t number, const std::string& sex,
                   const std::function<void(PersonRecord&)>& fill = {})
    {
        ClearPersonRecord();
        PersonRec.RecordNumber() = Right(number, 7);
        PersonRec.Sex() = sex;
        PersonRec.EndMark() = "*";
        if (fill)
            fill(PersonRec);
        LenPerson = 975;
        KeyNumber = 0;
        bInsertPerson();
        EXPECT_EQ(BtrStatus, 0) << "person " << number;
    }

    // A marriage: husband and wife (0 for none) with their sequences, and children in order.
    int32_t AddMarriage(int32_t husband, int husbandSequence, int32_t wife, int wifeSequence,
                        const std::vector<int32_t>& children = {})
    {
        ClearMarr();
        if (husband > 0) {
            MarrRec.Husband() = Right(husband, 7);
            MarrRec.HusbandSequence() = Right(husbandSequence, 3);
        }
        if (wife > 0) {
            MarrRec.Wife() = Right(wife, 7);
            MarrRec.WifeSequence() = Right(wifeSequence, 3);
        }
        for (std::size_t i = 0; i < children.size(); ++i)
            MarrRec.Child(i + 1) = Right(children[i], 7);
        EXPECT_TRUE(InsertMarr());
        return nmarrmax - 1;
    }

    // An event of a person ('0') or a family ('1'); the location number as
    // stored (blank for none) and the place-word code as stored.
    int32_t AddEvent(char ownerKind, int32_t owner, int sequence, int type, const std::string& date = "",
                     const std::string& location = "", const std::string& placeWord = "")
    {
        ClearEvent();
        EventRec.OwnerKind() = std::string(1, ownerKind);
        EventRec.OwnerNumber() = Right(owner, 7);
        EventRec.Sequence() = Right(sequence, 3);
        EventRec.EventType() = Right(type, 3);
        EventRec.Date() = date;
        EventRec.LocationNumber() = location;
        EventRec.PlaceWordCode() = placeWord;
        EXPECT_TRUE(InsertEvent());
        return nEVENTmax - 1;
    }

    // A fact (other record of type "0") of a person ('0') or a family ('1').
    int32_t AddFact(char ownerKind, int32_t owner, int sequence, int type, const std::string& text)
    {
        ClearOther();
        OtherRec.OwnerKind() = std::string(1, ownerKind);
        OtherRec.OwnerNumber() = Right(owner, 8);
        OtherRec.RecordType() = "0";
        OtherRec.Sequence() = Right(sequence, 3);
        OtherRec.TypeCode() = Right(type, 3);
        OtherRec.Text() = text;
        EXPECT_TRUE(InsertOther());
        return nOTHERmax - 1;
    }

    // A location; returns its 7-character number as events store it.
    std::string AddLocation(int32_t number, const std::string& placeName)
    {
        ClearLoc();
        LocRec.RecordNumber() = Right(number, 7);
        LocRec.PlaceName() = placeName;
        EXPECT_EQ(db.insert(DbFile::Location), 0);
        return Right(number, 7);
    }

    ScopedScriptedUi ui;
    TempDatabase db;
};

} // namespace kw::test
