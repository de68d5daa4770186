#include "record/addresses.h"

#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/next_numbers.h"
#include "record/record_call.h"
#include "record/record_clear.h"
#include "record/record_ops.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <string>

namespace kw {
namespace {

class Addresses : public ::testing::Test {
protected:
    void SetUp() override
    {
        NextMailNumber = 1;
        ui->messages.clear();
    }

    void addAddress(char ownerKind, int32_t owner, const std::string& addressee)
    {
        ClearAddress();
        MailRec.Line(1) = addressee;
        MailRec.Line(2) = "1 High Street";
        MailRec.ListFlag(2) = "1";
        SetAddressOwner(ownerKind, owner);
        ASSERT_TRUE(InsertAddress());
    }

    void addRepository(const std::string& name)
    {
        ClearAddress();
        MailRec.Line(1) = name;
        SetRepositoryOwner();
        ASSERT_TRUE(InsertAddress());
    }

    // Get equal on key 1 with the text; the addressee found, or "" when none.
    std::string findByOwnerKey(const std::string& key)
    {
        SetKeyBuffer(KeyBufMail, key);
        ReadMail();
        return BtrStatus == B_OK ? RTrim(MailRec.Line(1).view()) : "";
    }

    test::ScopedScriptedUi ui;
    test::TempDatabase db;
};

TEST_F(Addresses, OwnerKeysOfPersonsFamiliesAndRepositories)
{
    EXPECT_EQ(AddressOwnerKey(MailOwnerPerson, 42), "0     42001");
    EXPECT_EQ(AddressOwnerKey(MailOwnerFamily, 1234567), "11234567001");
    EXPECT_EQ(RepositoryOwnerKey("National Archives"), "2Nationa001");
    EXPECT_EQ(RepositoryOwnerKey("Kew"), "2Kew    001");
}

TEST_F(Addresses, AnAddressIsStoredUnderItsOwnerWithTheAddresseeSurnameFirst)
{
    addAddress(MailOwnerPerson, 42, "John [Smith]");
    addAddress(MailOwnerFamily, 42, "Maximiliana Wilhelmina Theodora [Featherstonehaugh]");
    EXPECT_EQ(MailRec.RecordNumber().str(), "      2");
    EXPECT_EQ(NextMailNumber, 3);

    EXPECT_EQ(findByOwnerKey(AddressOwnerKey(MailOwnerPerson, 42)), "John [Smith]");
    EXPECT_EQ(MailRec.SortName().str(), Fixed("Smith, John", 30));
    EXPECT_EQ(MailRec.ListFlag(1).str(), "0");
    EXPECT_EQ(MailRec.ListFlag(2).str(), "1");

    EXPECT_EQ(findByOwnerKey(AddressOwnerKey(MailOwnerFamily, 42)),
              "Maximiliana Wilhelmina Theodora [Featherstonehaugh]");
    EXPECT_EQ(MailRec.SortName().str(), "Featherstonehaugh, Maximiliana");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(Addresses, RepositoriesThatBeginAlikeShareTheirKeyAndBothAreStored)
{
    addRepository("County Record Office");
    addRepository("County Library");
    EXPECT_EQ(MailRec.OwnerNumber().str(), "County ");
    EXPECT_EQ(findByOwnerKey(RepositoryOwnerKey("County Archives")), "County Record Office");
    CountMail();
    EXPECT_EQ(xcode, 2);
}

TEST_F(Addresses, ARenamedRepositoryIsFoundUnderItsNewName)
{
    addRepository("Parish Chest");
    SetKeyBuffer(KeyBufMail, "      1");
    ReadMailRecord();
    ASSERT_EQ(BtrStatus, B_OK);
    MailRec.Line(1) = "Diocesan Archive";
    SetRepositoryOwner();
    EXPECT_TRUE(UpdateAddress());

    EXPECT_EQ(findByOwnerKey(RepositoryOwnerKey("Diocesan Archive")), "Diocesan Archive");
    EXPECT_EQ(findByOwnerKey(RepositoryOwnerKey("Parish Chest")), "");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(Addresses, FailedWritesAreReported)
{
    addAddress(MailOwnerPerson, 1, "Ann [Lee]");
    NextMailNumber = 1; // taken
    ClearAddress();
    MailRec.Line(1) = "Bo [Ek]";
    SetAddressOwner(MailOwnerPerson, 2);
    EXPECT_FALSE(InsertAddress());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ErrorFile, 6);

    // The record number cannot change under an update.
    ui->messages.clear();
    SetKeyBuffer(KeyBufMail, "      1");
    ReadMailRecord();
    MailRec.RecordNumber() = "      9";
    EXPECT_FALSE(UpdateAddress());
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(findByOwnerKey(AddressOwnerKey(MailOwnerPerson, 1)), "Ann [Lee]");
    EXPECT_EQ(MailRec.RecordNumber().str(), "      1");
}

} // namespace
} // namespace kw
