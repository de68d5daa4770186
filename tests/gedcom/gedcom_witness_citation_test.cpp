// Citations of witnesses: the sources cited under a person's association
// with an event become citations of the witness link the witness pass stores.

#include "gedcom_family_import_fixture.h"

#include "platform/runtime.h"
#include "record/citations_sources.h"
#include "record/other_records.h"

#include <string>
#include <vector>

namespace kw {
namespace {

using test::FamilyImportTest;
using test::Trimmed;

TEST_F(FamilyImportTest, AWitnessCitationNamesTheWitnessLinkAndAnUnplacedWitnessKeepsNone)
{
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 NAME John /Miller/", "1 BIRT", "2 DATE 1 JAN 1900", "2 _EVN B1",
                      "0 @I2@ INDI", "1 NAME Peter /Grant/", "1 ASSO @I1@", "2 TYPE INDI",
                      "2 RELA Witness at event _EVN B1", "2 SOUR @S1@", "3 PAGE p. 4", "3 OBJE", "4 FILE entry.jpg",
                      "3 QUAY 3", "2 SOUR @S2@",
                      "0 @I3@ INDI", "1 NAME Paul /Grant/", "1 ASSO @I1@", "2 TYPE INDI",
                      "2 RELA Witness at event _EVN X9", "2 SOUR @S3@", "3 PAGE lost", "0 @S1@ SOUR",
                      "1 TITL Register", "0 @S2@ SOUR", "1 TITL Diary", "0 @S3@ SOUR", "1 TITL Never made"}),
              GedcomImportResult::Completed);
    std::vector<OtherRecord> witnesses;
    std::vector<OtherRecord> pictures;
    for (const OtherRecord& other : Others())
        (other.OwnerKind() == "3" ? witnesses : pictures).push_back(other);
    ASSERT_EQ(witnesses.size(), 1u);
    EXPECT_EQ(Trimmed(witnesses[0].Text()), "2");

    const std::vector<SourceRecord> sources = test::AllRecords(DbFile::Source, SourceRec);
    ASSERT_EQ(sources.size(), 2u) << "the source of the unplaced witness is not made";
    const std::vector<SourcePointerRecord> citations = test::AllRecords(DbFile::Citation, SourPtRec);
    ASSERT_EQ(citations.size(), 2u);
    const std::string witness = Trim(witnesses[0].RecordNumber().view());
    const struct {
        std::string sequence, source, page, quality;
    } expected[] = {
        {"  1", Trim(sources[0].RecordNumber().view()), "p. 4", "0"},
        {"  2", Trim(sources[1].RecordNumber().view()), "", "4"},
    };
    for (std::size_t i = 0; i < citations.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(citations[i].CitedKind(), "8");
        EXPECT_EQ(Trim(citations[i].CitedNumber().view()), witness);
        EXPECT_EQ(citations[i].SubKind(), " 0");
        EXPECT_EQ(citations[i].Sequence(), expected[i].sequence);
        EXPECT_EQ(Trim(citations[i].SourceNumber().view()), expected[i].source);
        EXPECT_EQ(Trimmed(citations[i].Page()), expected[i].page);
        EXPECT_EQ(citations[i].Quality(), expected[i].quality);
    }
    // The picture of the first citation, stored between the two, changes
    // nothing of whom the second cites.
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].OwnerKind(), "8");
    EXPECT_EQ(pictures[0].OwnerNumber().view(), citations[0].RecordNumber().view());
    EXPECT_EQ(Trimmed(pictures[0].Text()), "entry.jpg");
    // What could not be placed is shown to the user under the witness.
    EXPECT_EQ(Logged(), (std::vector<std::string>{"KW num: 3       2 SOUR @S3@", "KW num: 3       3 PAGE lost"}));
}

} // namespace
} // namespace kw
