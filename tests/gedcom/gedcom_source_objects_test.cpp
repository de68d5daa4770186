// The pictures of master sources, and repositories the database holds
// already, in a GEDCOM import.

#include "gedcom_family_import_fixture.h"
#include "gedcom_import_test_support.h"

#include "platform/runtime.h"
#include "record/addresses.h"
#include "record/citations_sources.h"
#include "record/other_records.h"
#include "record/record_clear.h"

#include <string>
#include <vector>

namespace kw {
namespace {

using test::FamilyImportTest;
using test::Trimmed;

std::vector<SourceRecord> Sources()
{
    return test::AllRecords(DbFile::Source, SourceRec);
}

// "<owner kind><owner number><record type><sequence> <file>|<title>" of every other record.
std::vector<std::string> Pictures()
{
    std::vector<std::string> pictures;
    for (const OtherRecord& other : test::AllRecords(DbFile::Other, OtherRec))
        pictures.push_back(other.OwnerKind().str() + Trim(other.OwnerNumber().view()) + other.RecordType().str() +
                           other.Sequence().str() + " " + Trimmed(other.Text()) + "|" + Trimmed(other.SecondText()));
    return pictures;
}

TEST_F(FamilyImportTest, AMasterSourceShowsThePicturesOfItsObjectsOnce)
{
    const std::vector<std::string> source = {"0 @S1@ SOUR", "1 TITL Register", "1 OBJE", "2 FORM jpg",
                                             "2 TITL Front page", "2 FILE front.jpg", "1 OBJE", "2 FILE back.jpg",
                                             "1 OBJE @O1@", "1 TEXT The text"};
    std::vector<std::string> lines = {"0 @I1@ INDI", "1 SOUR @S1@", "1 BIRT", "2 DATE 1900", "2 SOUR @S1@"};
    lines.insert(lines.end(), source.begin(), source.end());
    ASSERT_EQ(Import(lines), GedcomImportResult::Completed);
    ASSERT_EQ(Sources().size(), 1u);
    const std::string owner = "8" + Trim(Sources()[0].RecordNumber().view()) + "4";
    const std::vector<std::string> pictures = {owner + "  1 front.jpg|Front page", owner + "  2 back.jpg|"};
    EXPECT_EQ(Pictures(), pictures) << "one source, cited twice, with its two objects of its own";
    // The lines after the objects are still the source's.
    EXPECT_EQ(test::NoteText(Sources()[0].ActualTextNote().view()), "The text");

    // The same source imported again is the one the database holds: it
    // keeps its pictures and gains only a picture it did not show.
    ASSERT_EQ(Import(lines), GedcomImportResult::Completed);
    lines.insert(lines.end(), {"1 OBJE", "2 FILE third.jpg"});
    ASSERT_EQ(Import(lines), GedcomImportResult::Completed);
    ASSERT_EQ(Sources().size(), 1u);
    EXPECT_EQ(Pictures(), (std::vector<std::string>{pictures[0], pictures[1], owner + "  3 third.jpg|"}));
}

TEST_F(FamilyImportTest, ARepositoryTheDatabaseHoldsWithTheSameLinesIsReused)
{
    ClearAddress();
    MailRec.Line(1) = "County Archive";
    MailRec.Line(2) = "1 High Street";
    SetRepositoryOwner();
    ASSERT_TRUE(InsertAddress());
    const std::string held = MailRec.RecordNumber().str();

    ASSERT_EQ(Import({"0 @I1@ INDI", "1 SOUR @S1@", "1 SOUR @S2@", "0 @S1@ SOUR", "1 TITL A", "1 REPO @R1@",
                      "0 @S2@ SOUR", "1 TITL B", "1 REPO @R2@", "0 @R1@ REPO", "1 NAME County Archive",
                      "1 ADDR 1 High Street", "0 @R2@ REPO", "1 NAME County Archive", "1 ADDR 2 Low Street"}),
              GedcomImportResult::Completed);
    const std::vector<MailRecord> repositories = test::AllRecords(DbFile::Mail, MailRec);
    ASSERT_EQ(repositories.size(), 2u) << "only the repository with other lines is added";
    const std::vector<SourceRecord> sources = Sources();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0].RepositoryNumber().str(), held);
    EXPECT_EQ(sources[1].RepositoryNumber().str(), repositories[1].RecordNumber().str());
    EXPECT_EQ(Trimmed(repositories[1].Line(2)), "2 Low Street");
}

} // namespace
} // namespace kw
