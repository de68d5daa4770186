// To-do items of a GEDCOM import: a person's items and general items.

#include "gedcom_family_import_fixture.h"
#include "gedcom_import_test_support.h"

#include "gedcom/gedcom_import_dispatch.h"
#include "gedcom/gedcom_line.h"
#include "gedcom/gedcom_todo.h"
#include "platform/runtime.h"
#include "record/other_records.h"
#include "record/record_clear.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kw {
namespace {

using test::FamilyImportTest;
using test::Trimmed;


// Reads only the to-do items of each individual record.
void ReadToDosOnly(GedcomImportRun& run, GedcomRecordLines record)
{
    for (std::size_t i = 1; i < record.size();) {
        if (record[i].startsWith("1 _TODO"))
            i = ImportPersonToDo(run, record, i);
        else
            ++i;
    }
}

std::vector<OtherRecord> ToDos()
{
    std::vector<OtherRecord> items;
    for (const OtherRecord& other : test::AllRecords(DbFile::Other, OtherRec)) {
        if (other.RecordType() == "8")
            items.push_back(other);
    }
    return items;
}

TEST_F(FamilyImportTest, APersonsToDoItemsKeepDescriptionCodesDatesAndPlace)
{
    const std::string longText(130, 'x');
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 NAME Ann /Lee/", "1 _TODO", "2 DESC Find the will", "2 STAT Completed",
                      "2 PRTY 8", "2 TYPE 1", "2 _CDATE 12 JAN 1990", "2 DATE 12 JAN 1990", "2 _LOCL Springfield",
                      "1 _TODO", "2 DESC " + longText, "2 STAT Open", "2 PRTY 3", "2 TYPE 0", "1 _TODO",
                      "2 STAT Done", "2 PRTY 1", "2 TYPE 2", "2 REPO @R1@", "1 SEX F"},
                     ReadToDosOnly),
              GedcomImportResult::Completed);
    const std::vector<OtherRecord> items = ToDos();
    ASSERT_EQ(items.size(), 3u);

    struct Expected {
        std::string sequence, text, status, priority, type;
    };
    const std::vector<Expected> expected = {
        {"  1", "Find the will", "9", "3", "2  "},
        {"  2", std::string(120, 'x'), "2", " ", "1  "},
        {"  3", "", " ", "1", "9  "},
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(items[i].OwnerKind(), "0");
        EXPECT_EQ(items[i].OwnerNumber(), "       1");
        EXPECT_EQ(items[i].Sequence(), expected[i].sequence);
        EXPECT_EQ(Trimmed(items[i].Text()), expected[i].text);
        EXPECT_EQ(items[i].Status(), expected[i].status);
        EXPECT_EQ(items[i].Priority(), expected[i].priority);
        EXPECT_EQ(items[i].TypeCode(), expected[i].type);
    }
    // The completion date stays as written; the date is in the database's form.
    EXPECT_EQ(Trimmed(items[0].SecondDate()), "12 JAN 1990");
    EXPECT_EQ(Trimmed(items[0].Date()), "12 Jan 1990");
    // The new place is added and its number leads the second text.
    ASSERT_EQ(Locations().size(), 1u);
    EXPECT_EQ(Trimmed(Locations()[0].PlaceName()), "Springfield");
    EXPECT_EQ(Left(items[0].SecondText().view(), 7), Locations()[0].RecordNumber().str());
    EXPECT_TRUE(items[1].SecondText().isBlank());
    // The file has no such repository: the user is told, and the item keeps no repository.
    EXPECT_TRUE(Trim(items[2].SecondText().view()).empty());
    EXPECT_EQ(Logged(), std::vector<std::string>{"KW num: 1       0 level REPO repository missing in gedcom file: R1"});
}

TEST_F(FamilyImportTest, AToDoItemNamesItsRepositoryAndKeepsItsNoteWithoutALink)
{
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 NAME Ann /Lee/", "1 _TODO", "2 DESC Find the will", "2 NOTE Ask the",
                      "3 CONT clerk", "2 _LOCL Springfield", "2 REPO @R1@", "2 PRTY 8", "1 _TODO",
                      "2 NOTE @N1@", "2 DESC Read the letters", "2 REPO @R1", "0 _TODO", "1 DESC Visit the archive",
                      "1 REPO @R1@", "1 NOTE Opens at nine", "1 STAT PLAN", "0 @R1@ REPO", "1 NAME County Archive",
                      "0 @N1@ NOTE In the", "1 CONC  attic"}),
              GedcomImportResult::Completed);
    const std::vector<MailRecord> repositories = test::AllRecords(DbFile::Mail, MailRec);
    ASSERT_EQ(repositories.size(), 1u);
    const std::string repository = repositories[0].RecordNumber().str();
    const std::vector<OtherRecord> items = ToDos();
    ASSERT_EQ(items.size(), 3u);
    ASSERT_EQ(Locations().size(), 1u);
    const std::string location = Locations()[0].RecordNumber().str();

    // The place's number, then the repository's; a pointer without its closing "@" names none.
    EXPECT_EQ(Left(items[0].SecondText().view(), 14), location + repository);
    EXPECT_TRUE(items[1].SecondText().isBlank());
    // The fields read after the note stay with the item.
    EXPECT_EQ(items[0].Priority(), "3");
    EXPECT_EQ(Trimmed(items[1].Text()), "Read the letters");
    EXPECT_EQ(test::NoteText(items[0].NoteNumber().view()), "Ask the\r\nclerk");
    EXPECT_EQ(test::NoteText(items[1].NoteNumber().view()), "In the attic");
    // The general item, owned by nobody, reads the same lines one level up.
    EXPECT_EQ(items[2].OwnerNumber(), "       0");
    EXPECT_EQ(Left(items[2].SecondText().view(), 14), Space(7) + repository);
    EXPECT_EQ(items[2].Status(), "1");
    EXPECT_EQ(test::NoteText(items[2].NoteNumber().view()), "Opens at nine");
    // The notes belong to the person, and only the items point to them.
    for (const OtherRecord& other : Others())
        EXPECT_NE(Trimmed(other.Text()), "(internal textfile)");
    EXPECT_TRUE(Logged().empty());
}

TEST_F(FamilyImportTest, AToDoItemKeepsOneDateOfARange)
{
    const struct {
        std::string value, date;
    } cases[] = {
        {"2 JAN 1900", "02 Jan 1900"},
        // Of a range the part converted last, the second unless it is kept as it stands.
        {"BET 1900 AND 3 FEB 1910", "03 Feb 1910"},
        {"FROM 3 MAR 1900 TO 1910", "1910"},
        {"BET 3 MAR 1900 AND BEF 1910", "03 Mar 1900"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ASSERT_EQ(Import({"0 @I1@ INDI", "1 _TODO", "2 DATE " + c.value}), GedcomImportResult::Completed);
        const std::vector<OtherRecord> items = ToDos();
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(Trimmed(items.back().Date()), c.date);
        EXPECT_EQ(items.back().RangeKind(), " ");
    }
}

TEST_F(FamilyImportTest, ThePersonReaderStoresItsToDoItemsAndReadsOnAfterThem)
{
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 NAME Ann /Lee/", "1 _TODO", "2 DESC Find the will", "2 PRTY 8",
                      "1 SEX F"}),
              GedcomImportResult::Completed);
    const std::vector<OtherRecord> items = ToDos();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].OwnerNumber(), "       1");
    EXPECT_EQ(Trimmed(items[0].Text()), "Find the will");
    const std::vector<PersonRecord> persons = test::AllRecords(DbFile::Person, PersonRec);
    ASSERT_EQ(persons.size(), 1u);
    EXPECT_EQ(persons[0].Sex().str(), "2") << "the line after the item is read as the person's";
    EXPECT_TRUE(Logged().empty());
}

TEST_F(FamilyImportTest, GeneralToDoItemsTakeTheSequencesAfterThoseInTheDatabase)
{
    // A general item the database already holds.
    ClearOther();
    OtherRec.OwnerKind() = "0";
    OtherRec.OwnerNumber().setRight("0");
    OtherRec.RecordType() = "8";
    OtherRec.Sequence().setRight("1");
    ASSERT_TRUE(InsertOther());

    GedcomImportRun run(db_.data() / "none.ged", {});
    StartToDoImport(run);
    const std::vector<std::vector<std::string>> records = {
        {"0 _TODO", "1 DESC Visit the archive", "1 STAT PLAN", "1 DATE 1 FEB 1901"},
        {"0 _TODO", "1 DESC Write to the parish", "1 PRTY 5"},
    };
    for (const auto& texts : records) {
        std::vector<GedcomLine> lines;
        for (const std::string& text : texts)
            lines.push_back(ParseGedcomLine(text, static_cast<int64_t>(lines.size() + 1)));
        ImportGeneralToDo(run, lines);
    }
    const std::vector<OtherRecord> items = ToDos();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].OwnerNumber(), "       0");
    EXPECT_EQ(items[1].Sequence(), "  2");
    EXPECT_EQ(Trimmed(items[1].Text()), "Visit the archive");
    EXPECT_EQ(items[1].Status(), "1");
    EXPECT_EQ(Trimmed(items[1].Date()), "01 Feb 1901");
    EXPECT_EQ(items[2].Sequence(), "  3");
    EXPECT_EQ(Trimmed(items[2].Text()), "Write to the parish");
    EXPECT_EQ(items[2].Priority(), "2");
}

TEST_F(FamilyImportTest, TheProgramsRunReadsGeneralToDoItemsWhereverTheyStand)
{
    const std::filesystem::path file = db_.data() / "todo.ged";
    {
        std::ofstream out(file, std::ios::binary);
        out << "0 HEAD\r\n1 CHAR ANSI\r\n0 _TODO\r\n1 DESC Visit the archive\r\n0 @I1@ INDI\r\n"
               "1 NAME Ann /Lee/\r\n0 _TODO\r\n1 DESC Write to the parish\r\n0 TRLR\r\n";
    }
    GedcomImportRun run(file, ProgramImportHandlers());
    ASSERT_EQ(run.Run(), GedcomImportResult::Completed);
    const std::vector<OtherRecord> items = ToDos();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].OwnerNumber(), "       0");
    EXPECT_EQ(Trimmed(items[0].Text()), "Visit the archive");
    EXPECT_EQ(items[1].Sequence(), "  2");
    EXPECT_EQ(Trimmed(items[1].Text()), "Write to the parish");
}

} // namespace
} // namespace kw
