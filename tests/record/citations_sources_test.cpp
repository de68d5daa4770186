#include "record/citations_sources.h"

#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/next_numbers.h"
#include "record/other_records.h"
#include "record/record_clear.h"
#include "record/record_ops.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kw {
namespace {

class CitationsSources : public ::testing::Test {
protected:
    void SetUp() override
    {
        NextCitationNumber = 1;
        NextSourceNumber = 1;
        nOTHERmax = 1;
        CitationVariant = 0;
        ui->messages.clear();
    }

    // A citation of one item and sub-kind under the given sequence.
    int32_t cite(char citedKind, int32_t citedNumber, const std::string& subKind, int sequence)
    {
        ClearSourcePoint();
        SourPtRec.CitedKind() = std::string(1, citedKind);
        SourPtRec.CitedNumber().setRight(std::to_string(citedNumber));
        SourPtRec.SubKind() = subKind;
        SourPtRec.Sequence().setRight(std::to_string(sequence));
        SourPtRec.SourceNumber().setRight("1");
        EXPECT_TRUE(InsertSourcePoint());
        return FieldNumber(SourPtRec.RecordNumber().view());
    }

    void citeMany(int count, char citedKind, int32_t citedNumber, const std::string& subKind = " 0")
    {
        RecordTransaction transaction;
        for (int i = 1; i <= count; ++i)
            cite(citedKind, citedNumber, subKind, i);
        ASSERT_TRUE(transaction.commit());
    }

    // A note link or witness (record type "0") of one owner.
    int32_t link(char ownerKind, int32_t owner, int sequence, const std::string& printWhere = "")
    {
        ClearOther();
        OtherRec.OwnerKind() = std::string(1, ownerKind);
        OtherRec.OwnerNumber().setRight(std::to_string(owner));
        OtherRec.RecordType() = "0";
        OtherRec.Sequence().setRight(std::to_string(sequence));
        OtherRec.PrintWhere().setRight(printWhere);
        EXPECT_TRUE(InsertOther());
        return FieldNumber(OtherRec.RecordNumber().view());
    }

    static std::vector<int32_t> listed(const std::array<int32_t, ListEntries>& list)
    {
        std::vector<int32_t> numbers;
        for (int i = 1; i <= MaxListed; ++i)
            if (list[static_cast<std::size_t>(i)] != 0)
                numbers.push_back(list[static_cast<std::size_t>(i)]);
        return numbers;
    }

    test::ScopedScriptedUi ui;
    test::TempDatabase db;
};

TEST_F(CitationsSources, NinetyNineCitationsAreListedQuietlyAndAHundredthBringsTheMessageOnce)
{
    citeMany(99, CitedEvent, 7);
    cite(CitedEvent, 8, " 0", 1);
    CitationOwnerKind = "2";
    OwnerNumber = 7;
    ListCitations();
    EXPECT_EQ(listed(CitationList).size(), 99u);
    EXPECT_EQ(CitationList[1], 1);
    EXPECT_EQ(CitationList[99], 99);
    EXPECT_TRUE(ui->messages.empty());

    cite(CitedEvent, 7, " 0", 100);
    ListCitations();
    EXPECT_EQ(listed(CitationList).size(), 99u);
    EXPECT_EQ(CitationList[99], 99);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "over 99 citations for one event");
    EXPECT_EQ(ui->messages[0].style, vbOKOnly);
}

TEST_F(CitationsSources, EachCitationBuilderShowsItsOwnMessageOverTheLimit)
{
    struct Case {
        char citedKind;
        void (*builder)();
        const char* message;
    };
    const Case cases[] = {
        {CitedChildLink, ListChildCitations, "over 99 citations for one child"},
        {CitedTextFile, ListNoteCitations, "over 99 citations for one note"},
        {CitedAltName, ListNameCitations, "over 99 citations for one name"},
    };
    OwnerNumber = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ui->messages.clear();
        citeMany(100, c.citedKind, 5);
        c.builder();
        EXPECT_EQ(listed(CitationList).size(), 99u);
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text, c.message);
    }
}

TEST_F(CitationsSources, PersonCitationsAndNameCitationsAreKeptApart)
{
    const int32_t general = cite(CitedPerson, 7, " 0", 1);
    const int32_t ofName = cite(CitedPerson, 7, " 1", 1);
    CitationOwnerKind = "0";
    OwnerNumber = 7;

    ListCitations();
    EXPECT_EQ(listed(CitationList), std::vector<int32_t>{general});
    EXPECT_EQ(OwnerNumberText, "7");

    CitationVariant = 1;
    ListCitationsSubKind();
    EXPECT_EQ(listed(CitationList), std::vector<int32_t>{ofName});
    CitationVariant = 0;
    ListCitationsSubKind();
    EXPECT_EQ(listed(CitationList), std::vector<int32_t>{general});
    CitationVariant = 2;
    ListCitationsSubKind();
    EXPECT_TRUE(listed(CitationList).empty());
}

TEST_F(CitationsSources, AChildsLinksToItsTwoParentFamiliesAreListedBySubKind)
{
    const int32_t firstFamily = cite(CitedChildLink, 30, " 0", 1);
    const int32_t secondFamily = cite(CitedChildLink, 30, " 2", 1);
    OwnerNumber = 30;
    ListChildCitations();
    EXPECT_EQ(listed(CitationList), std::vector<int32_t>{firstFamily});
    CitationVariant = 1;
    ListChildCitations();
    EXPECT_EQ(listed(CitationList), std::vector<int32_t>{secondFamily});
}

TEST_F(CitationsSources, AFactPassedAsANegativeNumberIsMadePositiveWhereTheBuilderTakesFacts)
{
    const int32_t note = link('6', 25, 1);
    const int32_t witness = link('4', 25, 1);
    const int32_t citation = cite(CitedFact, 25, " 0", 1);

    OwnerNumber = -25;
    NoteOwnerKind = "6";
    ListEventNotes();
    EXPECT_EQ(listed(NoteList), std::vector<int32_t>{note});
    EXPECT_EQ(OwnerNumber, 25);

    OwnerNumber = -25;
    WitnessOwnerKind = "4";
    ListEventWitnesses();
    EXPECT_EQ(listed(WitnessList), std::vector<int32_t>{witness});
    EXPECT_EQ(OwnerNumber, 25);

    OwnerNumber = -25;
    CitationOwnerKind = "3";
    ListCitations();
    EXPECT_EQ(listed(CitationList), std::vector<int32_t>{citation});
    EXPECT_EQ(OwnerNumberText, "25");

    link(OwnerNameNote, 25, 1);
    OwnerNumber = -25;
    ListNameNotes();
    EXPECT_TRUE(listed(NoteList).empty());
    EXPECT_EQ(OwnerNumber, -25);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(CitationsSources, NoteListsLeaveOutNeverPrintedLinksAndCountOnlyThePrintable)
{
    {
        RecordTransaction transaction;
        for (int i = 1; i <= 104; ++i)
            link('5', 9, i, i % 20 == 0 ? "200" : std::to_string(i % 7 + 1));
        ASSERT_TRUE(transaction.commit());
    }
    NoteOwnerKind = "5";
    OwnerNumber = 9;
    ListEventNotes();
    EXPECT_EQ(listed(NoteList).size(), 99u);
    EXPECT_EQ(NoteList[19], 19);
    EXPECT_EQ(NoteList[20], 21);
    EXPECT_EQ(NoteTypeList[20], 21 % 7 + 1);
    EXPECT_TRUE(ui->messages.empty());

    link('5', 9, 105);
    ListEventNotes();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "over 99 notes for one event");
}

TEST_F(CitationsSources, WitnessListsKeepNeverPrintedWitnesses)
{
    const int32_t first = link('3', 4, 1, "200");
    const int32_t second = link('3', 4, 2);
    WitnessOwnerKind = "3";
    OwnerNumber = 4;
    ListEventWitnesses();
    EXPECT_EQ(listed(WitnessList), (std::vector<int32_t>{first, second}));
}

TEST_F(CitationsSources, LocationNotesFillTheirOwnListsOnly)
{
    const int32_t eventNote = link('5', 3, 1);
    const int32_t placeNote = link(OwnerLocationNote, 3, 1, "4");
    NoteOwnerKind = "5";
    OwnerNumber = 3;
    ListEventNotes();
    NoteLocationNumber = 3;
    ListLocationNotes();
    EXPECT_EQ(listed(LocationNoteList), std::vector<int32_t>{placeNote});
    EXPECT_EQ(LocationNoteTypeList[1], 4);
    EXPECT_EQ(listed(NoteList), std::vector<int32_t>{eventNote});
}

TEST_F(CitationsSources, ANewCitationMovesPastATakenSequenceAndANewSourceTakesTheNextNumber)
{
    cite(CitedFamily, 2, " 0", 1);
    cite(CitedFamily, 2, " 0", 1);
    EXPECT_EQ(SourPtRec.Sequence().str(), "  2");
    EXPECT_EQ(SourPtRec.RecordNumber().str(), "       2");
    EXPECT_EQ(NextCitationNumber, 3);

    ClearSource();
    SourceRec.Abbreviation() = "Parish register";
    EXPECT_TRUE(InsertSource());
    EXPECT_EQ(SourceRec.RecordNumber().str(), "      1");
    EXPECT_EQ(NextSourceNumber, 2);
    xcode = 1;
    ReadSource();
    EXPECT_EQ(RTrim(SourceRec.Abbreviation().view()), "Parish register");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(CitationsSources, AFailedInsertIsReportedAndSaysSo)
{
    cite(CitedFamily, 2, " 0", 1);
    NextCitationNumber = 1; // a number already in use
    ClearSourcePoint();
    SourPtRec.CitedKind() = "1";
    SourPtRec.CitedNumber().setRight("3");
    SourPtRec.SubKind() = " 0";
    SourPtRec.Sequence() = "999";
    EXPECT_FALSE(InsertSourcePoint());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find("KWSOURPT.DT6"), std::string::npos);
    CountSourcePoints();
    EXPECT_EQ(xcode, 1);
}

} // namespace
} // namespace kw
