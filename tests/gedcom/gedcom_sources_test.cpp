#include "gedcom/gedcom_citations.h"
#include "gedcom/gedcom_notes.h"
#include "gedcom/gedcom_objects.h"
#include "gedcom/gedcom_sources.h"

#include "gedcom_family_import_fixture.h"
#include "gedcom_import_test_support.h"

#include "common/options.h"
#include "gedcom/gedcom_import_reader.h"
#include "gedcom/gedcom_import_run.h"
#include "gedcom/gedcom_individual.h"
#include "gedcom/gedcom_line.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/citations_sources.h"
#include "record/next_numbers.h"
#include "record/notes.h"
#include "record/other_records.h"
#include "record/record_clear.h"
#include "record/record_call.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"
#include "platform/window_openers.h"

#include <gtest/gtest.h>

#include <QDialog>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace kw {
namespace {

using test::AllRecords;
using test::NoteText;
using test::Trimmed;

// Imports small GEDCOM files with persons, sources and repositories into an
// empty database and reads back the sources, citations, repositories and notes.
class SourceImportTest : public ::testing::Test {
protected:
    SourceImportTest() : savedOptions_(GedOptions), savedPage_(OptionPage)
    {
        test::EnsureApp();
        GedOptions.fill(0);
        GedCharSetChoice = 0;
        OptionPage = 0;
        TodayStamp = "20261217   ";
    }
    ~SourceImportTest() override
    {
        GedOptions = savedOptions_;
        OptionPage = savedPage_;
    }

    GedcomImportResult Import(const std::vector<std::string>& lines)
    {
        const std::filesystem::path file = db_.data() / "sources.ged";
        test::WriteGedcomFile(file, lines);
        GedcomImportHandlers handlers;
        handlers.runStart = StartIndividualImport;
        handlers.individual = ImportIndividual;
        run_ = std::make_unique<GedcomImportRun>(file, handlers);
        run_->SetRecordIndex(test::RecordIndexOf(file));
        return run_->Run();
    }

    static std::vector<SourceRecord> Sources() { return AllRecords(DbFile::Source, SourceRec); }
    static std::vector<SourcePointerRecord> Citations() { return AllRecords(DbFile::Citation, SourPtRec); }
    static std::vector<MailRecord> Mails() { return AllRecords(DbFile::Mail, MailRec); }

    test::ScopedScriptedUi ui_;
    test::TempDatabase db_;
    std::unique_ptr<GedcomImportRun> run_;

private:
    std::array<int16_t, 61> savedOptions_;
    int16_t savedPage_;
};

TEST(CitationQualityTest, QuayValuesBecomeStoredCodes)
{
    const struct {
        std::string quay;
        char code;
    } cases[] = {{"", '4'}, {"0", '3'}, {"1", '2'}, {"2", '1'}, {"3", '0'}, {"9", '4'}, {"X", '4'}};
    for (const auto& c : cases)
        EXPECT_EQ(CitationQualityCode(c.quay), c.code) << c.quay;
}

TEST(MediaCodeTest, MediaValuesInAnyCase)
{
    const struct {
        std::string medi;
        std::optional<char> code;
    } cases[] = {{"AUDIO", '1'},     {"book", '2'},       {" Photo ", '='}, {"PHOTOGRAPH", '='},
                 {"MICROFILM", ':'}, {"video", '?'},      {"TOMBSTONE", '>'}, {"MICROFICHE", std::nullopt},
                 {"", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(MediaCodeOf(c.medi), c.code) << c.medi;
}

TEST_F(SourceImportTest, PersonCitationWithPageQualityTextAndNote)
{
    OptionPage = 1;
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 NAME John /Smith/", "1 SOUR @S1@", "2 PAGE p. 12", "2 DATA",
                      "3 TEXT Born in the", "4 CONC  old mill", "4 CONT second line", "2 NOTE Seen by", "3 CONT nobody",
                      "2 QUAY 3", "0 @S1@ SOUR", "1 TITL Parish register", "1 AUTH Rev. Brown"}),
              GedcomImportResult::Completed);
    const auto sources = Sources();
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(Trimmed(sources[0].Abbreviation()), "Parish register");
    EXPECT_EQ(Trimmed(sources[0].Author()), "Rev. Brown");
    EXPECT_EQ(sources[0].PrintTitle().view(), "1");
    EXPECT_EQ(sources[0].PrintPublisherDate().view(), " ");
    EXPECT_EQ(sources[0].MediaCode().view(), "0");
    EXPECT_EQ(sources[0].DateChangedOrigin().view(), "6");
    const auto citations = Citations();
    ASSERT_EQ(citations.size(), 1u);
    const SourcePointerRecord& c = citations[0];
    EXPECT_EQ(c.CitedKind().view(), "0");
    EXPECT_EQ(Trim(c.CitedNumber().view()), "1");
    EXPECT_EQ(c.SubKind().view(), " 0");
    EXPECT_EQ(c.Sequence().view(), "  1");
    EXPECT_EQ(Trim(c.SourceNumber().view()), Trim(sources[0].RecordNumber().view()));
    EXPECT_EQ(Trimmed(c.Page()), "p. 12");
    EXPECT_EQ(c.Quality().view(), "0");
    EXPECT_EQ(c.PrintPage().view(), "1");
    EXPECT_EQ(NoteText(c.ActualTextNote().view()), "Born in the old mill\r\nsecond line");
    EXPECT_EQ(c.ActualTextFlag().view(), "1");
    // The continuation of a level-1 citation's note at level 3 is not the note's.
    EXPECT_EQ(NoteText(c.CommentsNote().view()), "Seen by");
    EXPECT_EQ(c.EndMark().view(), "*");
}

TEST_F(SourceImportTest, ThePageOfANameCitationGoesOnInOneLineAndALongPageIsLogged)
{
    const std::string sixty(60, 'p');
    const std::string forty(40, 'q');
    const std::string seventyFive(75, 'r');
    const struct {
        std::vector<std::string> lines;
        int16_t concBlank;
        std::string page;
        std::vector<std::string> logged;
    } cases[] = {
        {{"3 PAGE p. 12", "4 CONC a"}, 0, "p. 12a", {}},
        {{"3 PAGE p. 12", "4 CONC a"}, 1, "p. 12 a", {}},
        {{"3 PAGE p. 12", "4 CONT line 2", "4 CONC b"}, 0, "p. 12 line 2", {"4 CONC b"}},
        {{"3 PAGE " + sixty, "4 CONC " + forty}, 0, Left(sixty + forty, 80),
         {"Page for source more than 80 characters: " + sixty + forty}},
        {{"3 PAGE " + seventyFive, "4 CONC x"}, 0, seventyFive, {"4 CONC x"}},
        {{"3 TEXT PAGE 7", "3 QUAY 1", "4 CONC x"}, 0, "PAGE 7", {"4 CONC x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.back());
        GedOptions[23] = c.concBlank;
        std::vector<std::string> lines{"0 @I1@ INDI", "1 NAME Ann /Lee/", "2 SOUR @S1@"};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        lines.insert(lines.end(), {"0 @S1@ SOUR", "1 TITL Census"});
        ASSERT_EQ(Import(lines), GedcomImportResult::Completed);
        const auto citations = Citations();
        ASSERT_FALSE(citations.empty());
        EXPECT_EQ(citations.back().SubKind().view(), " 1");
        EXPECT_EQ(Trimmed(citations.back().Page()), c.page);
        std::vector<std::string> logged;
        std::ifstream log(db_.data() / "GED.LST", std::ios::binary);
        const std::string head = "KW num: " + Fixed(std::to_string(run_->StoredPersons().back()), 7) + " ";
        for (std::string line; std::getline(log, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.starts_with(head))
                logged.push_back(line.substr(head.size()));
        }
        EXPECT_EQ(logged, c.logged);
    }
}

TEST_F(SourceImportTest, SourceCitedThreeTimesIsStoredOnceAndUncitedSourceNotAtAll)
{
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 NAME Ann /Lee/", "1 SOUR @S1@", "1 BIRT", "2 DATE 1 JAN 1900", "2 SOUR @S1@",
                      "0 @I2@ INDI", "1 NAME Bob /Lee/", "1 SOUR @S1@", "0 @S1@ SOUR", "1 TITL Census",
                      "0 @S2@ SOUR", "1 TITL Never cited"}),
              GedcomImportResult::Completed);
    const auto sources = Sources();
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(Trimmed(sources[0].Title()), "Census");
    const auto citations = Citations();
    ASSERT_EQ(citations.size(), 3u);
    for (const auto& c : citations)
        EXPECT_EQ(Trim(c.SourceNumber().view()), Trim(sources[0].RecordNumber().view()));
}

TEST_F(SourceImportTest, SequencesCountPerItemAndSubKind)
{
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 NAME Ann /Lee/", "2 SOUR @S1@", "1 SOUR @S1@", "1 SOUR @S1@", "1 BIRT",
                      "2 SOUR @S1@", "2 SOUR @S1@", "0 @S1@ SOUR", "1 TITL Census"}),
              GedcomImportResult::Completed);
    std::vector<std::string> keys;
    for (const auto& c : Citations())
        keys.push_back(c.CitedKind().str() + Trim(c.CitedNumber().view()) + "|" + c.SubKind().str() + "|" +
                       c.Sequence().str());
    // The event was stored for its citations although it has no date or place.
    EXPECT_EQ(keys, (std::vector<std::string>{"01| 1|  1", "01| 0|  1", "01| 0|  2", "21| 0|  1", "21| 0|  2"}));
}

TEST_F(SourceImportTest, FactCitationNamesTheStoredFact)
{
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 NAME Ann /Lee/", "1 OCCU Miller", "2 SOUR @S1@", "3 PAGE 7", "0 @S1@ SOUR",
                      "1 TITL Census"}),
              GedcomImportResult::Completed);
    const auto facts = AllRecords(DbFile::Other, OtherRec);
    ASSERT_EQ(facts.size(), 1u);
    const auto citations = Citations();
    ASSERT_EQ(citations.size(), 1u);
    EXPECT_EQ(citations[0].CitedKind().view(), "3");
    EXPECT_EQ(Trim(citations[0].CitedNumber().view()), Trim(facts[0].RecordNumber().view()));
    EXPECT_EQ(Trimmed(citations[0].Page()), "7");
}

TEST_F(SourceImportTest, AbbreviationFallsBackToFirstFilledField)
{
    const struct {
        std::vector<std::string> lines;
        std::string abbreviation;
    } cases[] = {
        {{"1 ABBR Reg.", "1 TITL Register"}, "Reg."},
        {{"1 TITL Register", "1 AUTH Smith"}, "Register"},
        {{"1 PUBL Press"}, "Press"},
        {{"1 TEXT Only text here"}, "Only text here"},
        {{"1 CALN 12"}, "unknown"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines{"0 @I1@ INDI", "1 SOUR @S1@", "0 @S1@ SOUR"};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        ASSERT_EQ(Import(lines), GedcomImportResult::Completed);
        const auto sources = Sources();
        ASSERT_FALSE(sources.empty());
        EXPECT_EQ(Trimmed(sources.back().Abbreviation()), c.abbreviation) << c.lines.front();
    }
}

TEST_F(SourceImportTest, ContinuedTitleJoinsByTheConcOption)
{
    const struct {
        int16_t concBlank;
        std::string title;
    } cases[] = {{0, "Parish Register of Kirk"}, {1, "Parish Reg ister of Kirk"}};
    for (const auto& c : cases) {
        GedOptions[23] = c.concBlank;
        ASSERT_EQ(Import({"0 @I1@ INDI", "1 SOUR @S1@", "0 @S1@ SOUR", "1 TITL Parish Reg", "2 CONC ister",
                          "2 CONT of Kirk"}),
                  GedcomImportResult::Completed);
        ASSERT_FALSE(Sources().empty());
        EXPECT_EQ(Trimmed(Sources().back().Title()), c.title) << c.concBlank;
    }
}

TEST_F(SourceImportTest, SourceTextsNotesMediaAndRepository)
{
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 SOUR @S1@", "0 @S1@ SOUR", "1 TITL Register", "1 MEDI Photo",
                      "1 MEDI microfiche", "1 CALN  A-12 ", "1 TEXT The text", "1 NOTE @N1@", "1 _PAREN N",
                      "1 REPO @R1@", "0 @N1@ NOTE Kept in", "1 CONT the vault", "0 @R1@ REPO", "1 NAME County Archive",
                      "1 ADDR 1 High Street", "2 CONT Oldtown", "1 PHON 555-1234"}),
              GedcomImportResult::Completed);
    const auto sources = Sources();
    ASSERT_EQ(sources.size(), 1u);
    const SourceRecord& s = sources[0];
    EXPECT_EQ(s.MediaCode().view(), "=");
    EXPECT_EQ(Trimmed(s.CallNumber()), "A-12");
    EXPECT_EQ(NoteText(s.ActualTextNote().view()), "The text");
    EXPECT_EQ(s.PrintActualText().view(), "1");
    EXPECT_EQ(NoteText(s.CommentsNote().view()), "Kept in\r\nthe vault");
    EXPECT_EQ(s.Parentheses().view(), " ");
    EXPECT_EQ(s.Italics().view(), "1");
    const auto mails = Mails();
    ASSERT_EQ(mails.size(), 1u);
    const MailRecord& r = mails[0];
    EXPECT_EQ(r.OwnerKind().view(), "2");
    EXPECT_EQ(Trim(s.RepositoryNumber().view()), Trim(r.RecordNumber().view()));
    EXPECT_EQ(Trimmed(r.Line(1)), "County Archive");
    EXPECT_EQ(Trimmed(r.Line(2)), "1 High Street");
    EXPECT_EQ(Trimmed(r.Line(3)), "Oldtown");
    EXPECT_EQ(Trimmed(r.Line(6)), "555-1234");
}

TEST_F(SourceImportTest, EqualRepositoriesAreStoredOnceAndAMissingOneIsLogged)
{
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 SOUR @S1@", "1 SOUR @S2@", "1 SOUR @S3@", "0 @S1@ SOUR", "1 TITL A",
                      "1 REPO @R1@", "0 @S2@ SOUR", "1 TITL B", "1 REPO @R2@", "0 @S3@ SOUR", "1 TITL C",
                      "1 REPO @R9@", "0 @R1@ REPO", "1 NAME Library", "0 @R2@ REPO", "1 NAME Library"}),
              GedcomImportResult::Completed);
    const auto mails = Mails();
    ASSERT_EQ(mails.size(), 1u);
    const auto sources = Sources();
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_EQ(sources[0].RepositoryNumber().view(), mails[0].RecordNumber().view());
    EXPECT_EQ(sources[1].RepositoryNumber().view(), mails[0].RecordNumber().view());
    EXPECT_TRUE(sources[2].RepositoryNumber().isBlank());
    std::ifstream log(db_.data() / "GED.LST", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("0 level REPO repository missing in gedcom file: R9"), std::string::npos);
}

TEST_F(SourceImportTest, MissingSourceIsNotedUntilTheUserStopsTheNotices)
{
    int shown = 0;
    // The box's "only one notice" answer.
    ScopedWindowOpener box("msgboxj12FRM", [&](const ShowRequest& request) {
        ++shown;
        EXPECT_TRUE(request.modal);
        EXPECT_NE(request.input("Prompt").find("S7"), std::string::npos);
        MissingSourceQuiet = 1;
    });
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 SOUR @S7@", "2 PAGE 3", "1 SOUR @S8@"}), GedcomImportResult::Completed);
    EXPECT_EQ(shown, 1);
    const auto citations = Citations();
    ASSERT_EQ(citations.size(), 2u);
    EXPECT_TRUE(citations[0].SourceNumber().isBlank());
    EXPECT_EQ(Trimmed(citations[0].Page()), "3");
    EXPECT_TRUE(Sources().empty());
}

TEST_F(SourceImportTest, InlineSourceMakesNoCitation)
{
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 BIRT", "2 DATE 1900", "2 SOUR Family bible", "3 CONT page one"}),
              GedcomImportResult::Completed);
    EXPECT_TRUE(Citations().empty());
    EXPECT_TRUE(Sources().empty());
    EXPECT_EQ(AllRecords(DbFile::Event, EventRec).size(), 1u);
}

TEST_F(SourceImportTest, PicturesOfAnEventCitationAndNoneForAPersonCitation)
{
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 SOUR @S1@", "2 OBJE", "3 FILE top.jpg", "1 BIRT", "2 DATE 1900",
                      "2 SOUR @S1@", "3 OBJE", "4 FORM jpg", "4 FILE a.jpg", "4 TITL Entry", "3 OBJE",
                      "4 FILE b.jpg", "3 QUAY 2", "0 @S1@ SOUR", "1 TITL Register"}),
              GedcomImportResult::Completed);
    const auto citations = Citations();
    ASSERT_EQ(citations.size(), 2u);
    // The quality after the objects still belongs to the citation.
    EXPECT_EQ(citations[1].Quality().view(), "1");
    std::vector<std::string> pictures;
    for (const OtherRecord& other : AllRecords(DbFile::Other, OtherRec))
        pictures.push_back(other.OwnerKind().str() + Trim(other.OwnerNumber().view()) + other.RecordType().str() +
                           other.Sequence().str() + " " + Trimmed(other.Text()) + " " + Trimmed(other.SecondText()));
    const std::string owner = "8" + Trim(citations[1].RecordNumber().view()) + "5";
    EXPECT_EQ(pictures, (std::vector<std::string>{owner + "  1 a.jpg Entry", owner + "  2 b.jpg "}));
}

TEST_F(SourceImportTest, SourceEqualToOneTheDatabaseHeldIsReused)
{
    // A source the database held before the import.
    ClearSource();
    SourceRec.Abbreviation() = "Census";
    SourceRec.Title() = "Census 1900";
    ASSERT_TRUE(InsertSource());
    const std::string existing = Trim(SourceRec.RecordNumber().view());
    const struct {
        std::vector<std::string> lines;
        bool reused;
    } cases[] = {
        {{"1 ABBR Census", "1 TITL Census 1900"}, true},
        {{"1 ABBR CENSUS", "1 TITL Census 1900"}, false},
        {{"1 ABBR Census", "1 TITL Census 1900", "1 AUTH Clerk"}, false},
        {{"1 ABBR Census", "1 TITL Census 1900", "1 TEXT Page one"}, false},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines{"0 @I1@ INDI", "1 SOUR @S1@", "0 @S1@ SOUR"};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        ASSERT_EQ(Import(lines), GedcomImportResult::Completed);
        const auto citations = Citations();
        ASSERT_FALSE(citations.empty());
        EXPECT_EQ(Trim(citations.back().SourceNumber().view()) == existing, c.reused) << c.lines.back();
    }
}

// ---- Notes ---------------------------------------------------------------------------------------

TEST_F(SourceImportTest, PersonNoteWithParagraphsAndItsCitationNamingTheLink)
{
    GedOptions[23] = 1;
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 NAME Ann /Lee/", "1 NOTE Born in", "2 CONC the mill", "2 CONT by the river",
                      "1 NOTE Second part", "2 SOUR @S1@", "3 PAGE 4", "1 NOTE @N1@", "0 @S1@ SOUR", "1 TITL Census",
                      "0 @N1@ NOTE Kept", "1 CONC apart"}),
              GedcomImportResult::Completed);
    const auto links = AllRecords(DbFile::Other, OtherRec);
    ASSERT_EQ(links.size(), 2u);
    const struct {
        std::string sequence;
        std::string text;
    } expected[] = {{"  1", "Born in the mill\r\nby the river\r\n\r\nSecond part"}, {"  2", "Kept apart"}};
    for (std::size_t i = 0; i < links.size(); ++i) {
        EXPECT_EQ(links[i].OwnerKind().view(), "0");
        EXPECT_EQ(Trim(links[i].OwnerNumber().view()), "1");
        EXPECT_EQ(links[i].RecordType().view(), "2");
        EXPECT_EQ(links[i].Sequence().view(), expected[i].sequence);
        EXPECT_EQ(Trimmed(links[i].Text()), "(internal textfile)");
        EXPECT_EQ(NoteText(links[i].NoteNumber().view()), expected[i].text);
    }
    const auto citations = Citations();
    ASSERT_EQ(citations.size(), 1u);
    EXPECT_EQ(citations[0].CitedKind().view(), "4");
    EXPECT_EQ(citations[0].CitedNumber().view(), links[0].RecordNumber().view());
    EXPECT_EQ(Trimmed(citations[0].Page()), "4");
}

TEST_F(SourceImportTest, NotesOfEventsAndFactsBelongToTheStoredItem)
{
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 BIRT", "2 NOTE At home", "3 CONT early", "1 OCCU Miller", "2 NOTE Mill",
                      "3 CONC er"}),
              GedcomImportResult::Completed);
    const auto events = AllRecords(DbFile::Event, EventRec);
    ASSERT_EQ(events.size(), 1u);
    const auto others = AllRecords(DbFile::Other, OtherRec);
    ASSERT_EQ(others.size(), 3u);
    // Note link of the event, the fact, the note link of the fact.
    EXPECT_EQ(others[0].OwnerKind().view(), "5");
    EXPECT_EQ(Trim(others[0].OwnerNumber().view()), Trim(events[0].RecordNumber().view()));
    EXPECT_EQ(others[0].RecordType().view(), "0");
    EXPECT_EQ(NoteText(others[0].NoteNumber().view()), "At home\r\nearly");
    EXPECT_EQ(others[2].OwnerKind().view(), "6");
    EXPECT_EQ(Trim(others[2].OwnerNumber().view()), Trim(others[1].RecordNumber().view()));
    EXPECT_EQ(NoteText(others[2].NoteNumber().view()), "Miller");
}

TEST_F(SourceImportTest, NoteWhoseLinkCannotBeStoredIsNotKept)
{
    const int32_t firstNote = nMessMax;
    nOTHERmax = NextNumberUnknown;
    EXPECT_EQ(StoreNote("Lost owner", NoteOfPerson, 1), 0);
    MessageKey = RSet(std::to_string(firstNote), 8);
    QuietNotFound = 1;
    ReadMessage();
    QuietNotFound = 0;
    EXPECT_NE(BtrStatus, 0);
}

// ---- Addresses -----------------------------------------------------------------------------------

using AddressImportTest = SourceImportTest;

TEST_F(AddressImportTest, FirstAddressOfAPersonFillsItsLines)
{
    const struct {
        std::vector<std::string> lines;
        std::vector<std::string> addressLines; // lines 1 to 9, trailing blanks removed
        std::string listFlags;
    } cases[] = {
        {{"1 ADDR 12 High Street", "2 CONT Springfield", "1 PHON 555-1234"},
         {"Ann Lee", "12 High Street", "Springfield", "", "", "555-1234", "", "", ""},
         "0000000000"},
        {{"1 ADDR Mrs A. Berg", "2 CONT 12 High Street", "2 _NAME Anna Berg"},
         {"Mrs A. Berg", "12 High Street", "", "", "", "", "", "", ""},
         "0000000000"},
        {{"1 ADDR 1 Mill Lane", "2 _NAME Anna Berg", "2 _LIST3 Y", "2 CITY Oldtown", "1 EMAIL a@b.org",
          "1 FAX 555-9", "1 WWW www.lee.org"},
         {"Anna Berg", "1 Mill Lane", "", "", "", "", "555-9", "a@b.org", "www.lee.org"},
         "0100000000"},
        {{"1 RESI", "2 ADDR 12 High Street", "3 CONT Springfield", "3 _LIST6 Y", "1 RESI", "2 ADDR Second place"},
         {"Ann Lee", "12 High Street", "Springfield", "", "", "", "", "", ""},
         "1000000000"},
        {{"1 ADDR 12 High Street", "2 CONT a", "2 CONT b", "2 CONT c", "2 CONT d", "2 CONT e", "1 ADDR Second"},
         {"Ann Lee", "12 High Street", "a", "b", "c", "d", "", "", ""},
         "0000000000"},
        // A residence's structured parts fill the lines the free text leaves,
        // the postal code joining the line before it; an empty ADDR value
        // takes line 1, which is then stored as missing.
        {{"1 RESI", "2 ADDR", "3 ADR1 12 High Street", "3 CITY Springfield", "3 POST 12345"},
         {"name missing", "12 High Street", "Springfield 12345", "", "", "", "", "", ""},
         "0000000000"},
        {{"1 RESI", "2 ADDR Rose Cottage", "3 ADR1 12 High Street", "3 CITY Springfield", "3 POST 12345"},
         {"Rose Cottage", "12 High Street", "Springfield 12345", "", "", "", "", "", ""},
         "0000000000"},
        {{"1 RESI", "2 ADDR 5 Main St", "3 ADR1 12 High Street", "3 CITY Springfield", "3 POST 12345",
          "3 PHON 555-1", "2 EMAIL a@b.org", "2 _URL www.lee.org", "2 DATE 1900"},
         {"Ann Lee", "5 Main St", "", "", "", "555-1", "", "a@b.org", "www.lee.org"},
         "0000000000"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines{"0 @I1@ INDI", "1 NAME Ann /Lee/"};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        ASSERT_EQ(Import(lines), GedcomImportResult::Completed);
        // Each case adds one person with one address to the same database.
        const auto mails = Mails();
        ASSERT_FALSE(mails.empty());
        const MailRecord& m = mails.back();
        EXPECT_EQ(m.OwnerKind().view(), "0");
        EXPECT_EQ(FieldNumber(m.OwnerNumber().view()), run_->StoredPersons().back());
        EXPECT_EQ(m.Sequence().view(), "001");
        std::vector<std::string> got;
        std::string flags;
        for (std::size_t n = 1; n <= 9; ++n)
            got.push_back(Trimmed(m.Line(n)));
        for (std::size_t n = 1; n <= 10; ++n)
            flags += m.ListFlag(n).str();
        EXPECT_EQ(got, c.addressLines) << c.lines.front();
        EXPECT_EQ(flags, c.listFlags) << c.lines.front();
    }
}

TEST_F(AddressImportTest, AddressOfALaterResidenceIsANoteOfItsEvent)
{
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 NAME Ann /Lee/", "1 ADDR Home", "1 RESI", "2 DATE 1900", "2 ADDR 5 Main St",
                      "3 CONT Oldtown", "3 CITY Oldtown"}),
              GedcomImportResult::Completed);
    EXPECT_EQ(Mails().size(), 1u);
    const auto links = AllRecords(DbFile::Other, OtherRec);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].OwnerKind().view(), "5");
    EXPECT_EQ(NoteText(links[0].NoteNumber().view()), "5 Main St\r\nOldtown");
}

// ---- Objects -------------------------------------------------------------------------------------

using ObjectImportTest = SourceImportTest;

TEST_F(ObjectImportTest, ObjectsBecomePicturesOrMediaFilesStoredAsNamesOnly)
{
    const struct {
        std::vector<std::string> lines;
        std::string recordType;
        std::string file;
        std::string title;
        std::string subType;
        std::string note;
    } cases[] = {
        {{"1 OBJE", "2 FORM jpg", "2 TITL Ann young", "2 FILE C:\\Pics\\ann.jpg", "2 _PRIM Y"},
         "4", "C:\\Pics\\ann.jpg", "Ann young", "  2", ""},
        {{"1 OBJE", "2 FILE http://example.org/ann.jpg", "2 TITL Online"}, "7", "http://example.org/ann.jpg",
         "Online", "   ", ""},
        {{"1 OBJE", "2 FILE letter.pdf", "2 NOTE Scanned", "3 CONT twice"}, "7", "letter.pdf", "", "   ",
         "Scanned\r\ntwice"},
        {{"1 OBJE @O1@", "0 @O1@ OBJE", "1 FILE house.gif", "2 TITL The house"}, "4", "house.gif", "The house", "   ",
         ""},
    };
    GedOptions[1] = 22;
    for (const auto& c : cases) {
        std::vector<std::string> lines{"0 @I1@ INDI", "1 NAME Ann /Lee/"};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        ASSERT_EQ(Import(lines), GedcomImportResult::Completed);
        const int32_t person = run_->StoredPersons().back();
        std::vector<OtherRecord> objects;
        std::string note;
        for (const OtherRecord& other : AllRecords(DbFile::Other, OtherRec)) {
            if (other.OwnerKind().view() == "0" && FieldNumber(other.OwnerNumber().view()) == person)
                objects.push_back(other);
            else if (!c.note.empty() && other.OwnerKind().view() == "2")
                note = NoteText(other.NoteNumber().view());
        }
        ASSERT_EQ(objects.size(), 1u) << c.file;
        EXPECT_EQ(objects[0].RecordType().view(), c.recordType) << c.file;
        EXPECT_EQ(objects[0].Sequence().view(), "  1") << c.file;
        EXPECT_EQ(Trimmed(objects[0].Text()), c.file);
        EXPECT_EQ(Trimmed(objects[0].SecondText()), c.title) << c.file;
        EXPECT_EQ(objects[0].PrintWhere().view(), c.subType) << c.file;
        EXPECT_TRUE(objects[0].TypeCode().isBlank()) << c.file;
        EXPECT_EQ(note, c.note) << c.file;
    }
    // Names of files and web addresses are data: nothing was opened.
    EXPECT_TRUE(ui_->openedUrls.empty());
    EXPECT_TRUE(ui_->openedDocuments.empty());
}

// Every NOTE line under an object is kept, an empty one written in the line
// included, as the notes of persons and events are.
TEST_F(ObjectImportTest, EachNoteOfAnObjectIsKept)
{
    const struct {
        std::vector<std::string> lines;
        std::vector<std::string> notes;
    } cases[] = {
        {{"2 NOTE"}, {""}},
        {{"2 NOTE First", "2 TITL Letter", "2 NOTE Second"}, {"First", "Second"}},
    };
    GedOptions[1] = 22;
    for (const auto& c : cases) {
        std::vector<std::string> lines{"0 @I1@ INDI", "1 NAME Ann /Lee/", "1 OBJE", "2 FILE letter.pdf"};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        const std::size_t before = AllRecords(DbFile::Other, OtherRec).size();
        ASSERT_EQ(Import(lines), GedcomImportResult::Completed);
        const std::vector<OtherRecord> records = AllRecords(DbFile::Other, OtherRec);
        std::vector<std::string> notes;
        for (std::size_t n = before; n < records.size(); ++n)
            if (records[n].OwnerKind().view() == "2")
                notes.push_back(NoteText(records[n].NoteNumber().view()));
        EXPECT_EQ(notes, c.notes) << c.lines.back();
    }
}

TEST_F(ObjectImportTest, PicturesCountTheirSequenceAndAreLeftOutWhenNotWanted)
{
    GedOptions[1] = 22;
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 OBJE", "2 FILE a.jpg", "1 OBJE", "2 FILE b.jpg"}),
              GedcomImportResult::Completed);
    std::vector<std::string> sequences;
    for (const OtherRecord& other : AllRecords(DbFile::Other, OtherRec))
        sequences.push_back(other.Sequence().str());
    EXPECT_EQ(sequences, (std::vector<std::string>{"  1", "  2"}));

    GedOptions[1] = 0;
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 OBJE", "2 FILE c.jpg"}), GedcomImportResult::Completed);
    EXPECT_EQ(AllRecords(DbFile::Other, OtherRec).size(), 2u);
}

} // namespace
} // namespace kw
