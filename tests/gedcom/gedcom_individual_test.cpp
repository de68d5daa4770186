#include "gedcom/gedcom_individual.h"

#include "gedcom_family_import_fixture.h"
#include "gedcom_import_test_support.h"

#include "common/globals.h"
#include "common/messages.h"
#include "common/options.h"
#include "gedcom/gedcom_import_run.h"
#include "gedcom/gedcom_passed_over.h"
#include "gedcom/gedcom_witness_pass.h"
#include "platform/runtime.h"
#include "platform/window_openers.h"
#include "record/access_state.h"
#include "record/locations.h"
#include "record/next_numbers.h"
#include "record/other_records.h"
#include "record/person_records.h"
#include "record/record_call.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <QDialog>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace kw {
namespace {

using test::AllRecords;
using test::Trimmed;

// Imports small GEDCOM files whose individual records go to the individual
// reader, into an empty database, and reads back what was stored and logged.
class IndividualImportTest : public ::testing::Test {
protected:
    IndividualImportTest()
        : savedMonths_(MonthNames), savedLead_(DayLead), savedFormat_(DateFormat), savedOptions_(GedOptions)
    {
        MonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";
        DayLead = "0";
        DateFormat = 2;
        GedOptions.fill(0);
        GedCharSetChoice = 0;
        ConvertEnglishDates = 0;
        HasChildRelationTags = 0;
        ObjectFileMode = 0;
    }
    ~IndividualImportTest() override
    {
        MonthNames = savedMonths_;
        DayLead = savedLead_;
        DateFormat = savedFormat_;
        GedOptions = savedOptions_;
        HasChildRelationTags = 0;
    }

    // Runs an import of the given record lines between a header and a trailer.
    GedcomImportResult Import(const std::vector<std::string>& records, GedcomRecordHandler individual = ImportIndividual)
    {
        const std::filesystem::path file = db_.data() / "family.ged";
        test::WriteGedcomFile(file, records);
        GedcomImportHandlers handlers;
        handlers.runStart = StartIndividualImport;
        handlers.individual = std::move(individual);
        if (witnessPass_)
            handlers.witnessPass = ImportWitnessLinks;
        run_ = std::make_unique<GedcomImportRun>(file, handlers);
        run_->SetRecordIndex(test::RecordIndexOf(file));
        return run_->Run();
    }

    // The lines the run logged after the log's header.
    std::vector<std::string> Logged() const
    {
        std::ifstream in(db_.data() / "GED.LST", std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.starts_with("KW num: ") || line.starts_with("Marriage of "))
                lines.push_back(line);
        }
        return lines;
    }

    static PersonRecord Person(int32_t number)
    {
        xcode = number;
        ReadCode();
        EXPECT_EQ(BtrStatus, B_OK) << number;
        return PersonRec;
    }
    static std::vector<EventRecord> Events() { return AllRecords(DbFile::Event, EventRec); }
    static std::vector<OtherRecord> Others() { return AllRecords(DbFile::Other, OtherRec); }
    static std::vector<LocationRecord> Locations() { return AllRecords(DbFile::Location, LocRec); }

    test::ScopedScriptedUi ui_;
    test::TempDatabase db_;
    std::unique_ptr<GedcomImportRun> run_;
    // Whether the run attaches the witnesses of associations after its passes.
    bool witnessPass_ = false;

private:
    std::string savedMonths_, savedLead_;
    int16_t savedFormat_;
    std::array<int16_t, 61> savedOptions_;
};

// ---- Person fields ----------------------------------------------------------------------------

TEST_F(IndividualImportTest, PersonFieldsComeFromNameSexTitleReferenceAndLinks)
{
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 NAME Peter /Van Dyke/", "2 NPFX Dr.", "2 NSFX PhD", "1 SEX M",
                      "1 TITL Jr.", "1 TITL Sir", "1 REFN R-17", "1 FAMC @F1@", "1 FAMC @F2@", "2 PEDI adopted",
                      "1 FAMC @F3@", "0 @I2@ INDI", "1 NAME /Smith/ Mary", "1 SEX m", "1 FAMS @F1@",
                      "0 @I3@ INDI", "1 NAME", "1 SEX"}),
              GedcomImportResult::Completed);

    const PersonRecord peter = Person(1);
    EXPECT_EQ(Trimmed(peter.FullName()), "Peter Van Dyke Jr.");
    EXPECT_EQ(Trimmed(peter.Surname()), "Van Dyke");
    EXPECT_EQ(Trimmed(peter.SortName()), "Van Dyke");
    EXPECT_EQ(Trimmed(peter.NamePrefix()), "Dr.");
    EXPECT_EQ(Trimmed(peter.NameSuffix()), "PhD");
    EXPECT_EQ(Trimmed(peter.Title()), "Jr.");
    EXPECT_EQ(peter.Sex(), "1");
    EXPECT_EQ(Trimmed(peter.RefNumber()), "R-17");
    // The surname taken from the slashes leads the name keys.
    EXPECT_EQ(peter.LongNameKey(), "VAN DYKE  PETER     ");
    // Families take numbers as their ids are first met: F1 1, F2 2; a third parent family is not kept.
    EXPECT_EQ(peter.ParentFamily(1), "      1");
    EXPECT_EQ(peter.ParentFamily(2), "      2");
    EXPECT_EQ(peter.ParentRelation(1), " ");
    EXPECT_EQ(peter.ParentRelation(2), "1");

    const PersonRecord mary = Person(2);
    EXPECT_EQ(Trimmed(mary.FullName()), "Smith Mary");
    EXPECT_EQ(Trimmed(mary.Surname()), "Smith");
    EXPECT_EQ(mary.Sex(), "m");

    const PersonRecord unnamed = Person(3);
    EXPECT_EQ(Trimmed(unnamed.FullName()), "_____ _____");
    EXPECT_EQ(unnamed.Sex(), " ");

    // Only the first title is the person's; the others have no place to go.
    EXPECT_EQ(Logged(), std::vector<std::string>{"KW num: 1       1 TITL Sir"});
}

TEST_F(IndividualImportTest, SpouseFamiliesAreNumberedInTheOrderOfThePersonsLines)
{
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 SEX M", "1 FAMS @F7@", "1FAMS @F8@", "1 FAMS @F9@", "0 @I2@ INDI",
                      "1 FAMS @F9@", "1 SEX F"}),
              GedcomImportResult::Completed);
    EXPECT_EQ(run_->Ids().MarriageOrderOf("F7").husband, 1);
    EXPECT_EQ(run_->Ids().MarriageOrderOf("F8").husband, 2);
    EXPECT_EQ(run_->Ids().MarriageOrderOf("F9").husband, 3);
    // The sex came after the spouse-family line: no order is known for the wife.
    EXPECT_EQ(run_->Ids().MarriageOrderOf("F9").wife, 0);
}

TEST_F(IndividualImportTest, AFamilyLineWithoutPointerIsShownAndLinksNothing)
{
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 NAME Ann /Lee/", "1 FAMC F1", "1 FAMC @F2@"}), GedcomImportResult::Completed);
    ASSERT_FALSE(ui_->messages.empty());
    EXPECT_EQ(ui_->messages[0].text, "ERROR IN   1 FAMC   LINE\r\n1 FAMC F1");
    EXPECT_EQ(Person(1).ParentFamily(1), "      1");
    EXPECT_TRUE(Person(1).ParentFamily(2).isBlank());
}

TEST_F(IndividualImportTest, PointersThatAreNotClosedLinkNothing)
{
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 FAMC @F1", "1 FAMS F2", "1 ASSO I2", "2 TYPE INDI", "2 RELA Witness",
                      "3 SOUR @S1@", "1 BIRT", "2 DATE 1900", "2 ASSO I3", "3 TYPE INDI", "3 RELA Witness"}),
              GedcomImportResult::Completed);
    std::vector<std::string> shown;
    for (const auto& message : ui_->messages)
        shown.push_back(message.text);
    const std::vector<std::string> expected = {"Error with gedcom line: 1 FAMC @F1",
                                               "ERROR IN   1 FAMS    LINE\r\n1 FAMS F2",
                                               "ERROR IN   1 ASSO    LINE\r\n1 ASSO I2",
                                               "ERROR IN   2 ASSO    LINE\r\n2 ASSO I3"};
    ASSERT_GE(shown.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 4), expected);
    EXPECT_TRUE(Person(1).ParentFamily(1).isBlank());
    EXPECT_TRUE(run_->WitnessLines.empty());
    EXPECT_EQ(Events().size(), 1u);
    EXPECT_TRUE(Others().empty());
}

TEST_F(IndividualImportTest, LongIdsAreToldApartByEveryCharacter)
{
    const std::string family(30, 'F');
    const std::string witness(30, 'W');
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 FAMC @" + family + "1@", "1 FAMC @" + family + "2@", "1 BIRT", "2 DATE 1900",
                      "2 ASSO @" + witness + "1@", "3 TYPE INDI", "3 RELA Witness", "2 ASSO @" + witness + "2@",
                      "3 TYPE INDI", "3 RELA Witness"}),
              GedcomImportResult::Completed);
    EXPECT_EQ(Person(1).ParentFamily(1), "      1");
    EXPECT_EQ(Person(1).ParentFamily(2), "      2");
    const std::vector<OtherRecord> witnesses = Others();
    ASSERT_EQ(witnesses.size(), 2u);
    EXPECT_EQ(Trimmed(witnesses[0].Text()), "2");
    EXPECT_EQ(Trimmed(witnesses[1].Text()), "3");
}

TEST_F(IndividualImportTest, FlagLinesPutThePersonIntoNamedGroups)
{
    GedOptions[25] = 1;
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 _FLGS", "2 __FLAG_3 Emigrants", "2 __FLAG_7 Ignored", "2 __Soldiers",
                      "0 @I2@ INDI", "1 _FLGS", "2 __Soldiers", "2 __A", "2 __B", "2 __C", "2 __D"}),
              GedcomImportResult::Completed);
    const PersonRecord first = Person(1);
    EXPECT_EQ(first.Flag(3), "1");
    EXPECT_EQ(first.Flag(1), "1");
    EXPECT_EQ(first.Flag(7), " ");
    EXPECT_EQ(GedFlagNames[1], "Soldiers");
    EXPECT_EQ(GedFlagNames[3], "Emigrants");
    const PersonRecord second = Person(2);
    EXPECT_EQ(second.Flag(1), "1");
    EXPECT_EQ(second.Flag(2), "1");
    EXPECT_EQ(second.Flag(4), "1");
    EXPECT_EQ(second.Flag(5), "1");
    // A sixth group has no place and is logged.
    EXPECT_EQ(Logged(), std::vector<std::string>{"KW num: 2       2 __D"});
}

TEST_F(IndividualImportTest, FlagLinesArePassedOverWhenFlagsAreNotIncluded)
{
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 _FLGS", "2 __FLAG_3 Emigrants"}), GedcomImportResult::Completed);
    EXPECT_EQ(Person(1).Flag(3), " ");
    EXPECT_EQ(Logged(), (std::vector<std::string>{"KW num: 1       1 _FLGS", "KW num: 1       2 __FLAG_3 Emigrants"}));
}

// ---- Associations -----------------------------------------------------------------------------

TEST_F(IndividualImportTest, AWitnessAssociationIsKeptForTheWitnessPassWithItsSubLines)
{
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 NAME Ann /Lee/", "1 ASSO @I2@", "2 TYPE INDI",
                      "2 RELA witness at event _EVN E12", "2 SOUR @S1@", "3 PAGE 4", "1 ASSO @I3@", "2 TYPE INDI",
                      "2 RELA Godfather", "2 SOUR @S2@", "1 ASSO @I4@", "1 SEX F", "0 @I2@ INDI"}),
              GedcomImportResult::Completed);
    ASSERT_EQ(run_->WitnessLines.size(), 3u);
    EXPECT_EQ(run_->WitnessLines[0], "X1        1   2       _EVN E12");
    EXPECT_EQ(run_->WitnessLines[1], "2 SOUR @S1@");
    EXPECT_EQ(run_->WitnessLines[2], "3 PAGE 4");
    EXPECT_EQ(run_->WitnessPassNeeded, 1);
    // An association without its TYPE line is dropped, and the line after it
    // is judged from the name test on: a sex line there is not the sex.
    EXPECT_EQ(Person(1).Sex(), "0");
    EXPECT_EQ(Logged(), std::vector<std::string>{"KW num: 1       1 SEX F"});
}

// ---- Names ------------------------------------------------------------------------------------

TEST_F(IndividualImportTest, FurtherNamesNameTagsAndAliasesBecomeAlternateNames)
{
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 NAME Peter /Smi", "2 CONC th/", "2 GIVN Peter", "2 NICK Jack", "3 DATE 1900",
                      "3 FOO bar", "2 _MARNM Jones", "2 _RUFN Hans", "1 NAME Pete /Smith/", "2 SURN Smythe",
                      "1 ALIA Jack /Smith/", "2 DATE 1 JAN 1900", "1 ALIA /Smith/ Jack", "1 ALIA @I5@",
                      "1 NAME Piet", "2 _GERN Hans"}),
              GedcomImportResult::Completed);
    const PersonRecord peter = Person(1);
    EXPECT_EQ(Trimmed(peter.FullName()), "Peter Smith");
    EXPECT_EQ(Trimmed(peter.Surname()), "Smythe");

    struct Expected {
        int sequence;
        int type;
        const char* text;
        const char* date;
        const char* subType;
    };
    const Expected expected[] = {
        {1, 5, "Jack", "1900", ""},        {2, 30, "Jones", "", ""},       {3, 35, "Hans", "", ""},
        {4, 95, "Pete Smith", "", "0"},    {5, 1, "Jack Smith", "01 Jan 1900", ""},
        {6, 1, "/Smith/ Jack", "", ""},    {7, 95, "Piet", "", "0"},       {8, 35, "Hans", "", ""},
    };
    const std::vector<OtherRecord> names = Others();
    ASSERT_EQ(names.size(), std::size(expected));
    for (std::size_t i = 0; i < names.size(); ++i) {
        const OtherRecord& name = names[i];
        EXPECT_EQ(name.RecordNumber(), RSet(std::to_string(i + 1), 8));
        EXPECT_EQ(name.OwnerKind(), "0");
        EXPECT_EQ(name.OwnerNumber(), "       1");
        EXPECT_EQ(name.RecordType(), "1");
        EXPECT_EQ(FieldNumber(name.Sequence().view()), expected[i].sequence);
        EXPECT_EQ(FieldNumber(name.TypeCode().view()), expected[i].type) << i;
        EXPECT_EQ(Trimmed(name.Text()), expected[i].text) << i;
        EXPECT_EQ(Trimmed(name.Date()), expected[i].date) << i;
        EXPECT_EQ(Trim(name.PrintWhere().view()), expected[i].subType) << i;
    }
    EXPECT_EQ(Logged(), (std::vector<std::string>{"KW num: 1       3 FOO bar", "KW num: 1       1 ALIA @I5@"}));
}

TEST_F(IndividualImportTest, ANameTooLongIsFittedAndLogged)
{
    const std::string given(60, 'A');
    const std::string longName = given + " Bernhard Christoph /" + std::string(30, 'S') + "/";
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 NAME " + longName}), GedcomImportResult::Completed);
    const std::string fullName = Trimmed(Person(1).FullName());
    EXPECT_LE(fullName.size(), 100u);
    EXPECT_NE(fullName.find(std::string(30, 'S')), std::string::npos);

    std::ifstream in(db_.data() / "GED.LST", std::ios::binary);
    std::stringstream log;
    log << in.rdbuf();
    EXPECT_NE(log.str().find(" " + fullName + "\r\n \r\n"), std::string::npos);
}

// ---- Events and facts -----------------------------------------------------------------------------

TEST_F(IndividualImportTest, EventsAreStoredWithDatesPlacesAndSequences)
{
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 BIRT", "2 DATE 2 JAN 1900", "2 PLAC Leeds", "1 BAPM", "1 CHR", "2 PLAC York",
                      "1 CHRA", "2 DATE BET 1900 AND 1910", "1 DEAT", "2 CAUS Fever", "1 EVEN", "2 TYPE Graduation at university",
                      "2 DATE 1920", "1 EVEN", "2 TYPE Nothing else", "1 _FUN", "2 DATE", "1 BURI", "2 PLAC Leeds",
                      "2 CAUS Old age", "0 @I2@ INDI", "1 BIRT", "2 PLAC York"}),
              GedcomImportResult::Completed);

    struct Expected {
        int owner;
        int sequence;
        int type;
        const char* date;
        const char* secondDate;
        const char* rangeKind;
        int location;
        const char* name;
    };
    const Expected expected[] = {
        {1, 1, 1, "02 Jan 1900", "", "", 1, ""},
        {1, 2, 9, "", "", "", 2, ""},
        {1, 3, 90, "1900", "1910", "1", 0, ""},
        {1, 4, 13, "", "", "", 0, ""},
        {1, 6, 140, "1920", "", "", 0, "Graduation at univ"},
        {1, 7, 155, "", "", "", 0, ""},
        {1, 8, 16, "", "", "", 1, ""},
        {2, 1, 1, "", "", "", 2, ""},
    };
    const std::vector<EventRecord> events = Events();
    ASSERT_EQ(events.size(), std::size(expected));
    for (std::size_t i = 0; i < events.size(); ++i) {
        const EventRecord& event = events[i];
        EXPECT_EQ(FieldNumber(event.RecordNumber().view()), static_cast<int32_t>(i + 1));
        EXPECT_EQ(event.OwnerKind(), "0");
        EXPECT_EQ(FieldNumber(event.OwnerNumber().view()), expected[i].owner) << i;
        EXPECT_EQ(FieldNumber(event.Sequence().view()), expected[i].sequence) << i;
        EXPECT_EQ(FieldNumber(event.EventType().view()), expected[i].type) << i;
        EXPECT_EQ(event.PlaceWordCode(), " 1");
        EXPECT_EQ(Trimmed(event.Date()), expected[i].date) << i;
        EXPECT_EQ(Trimmed(event.SecondDate()), expected[i].secondDate) << i;
        EXPECT_EQ(Trimmed(event.RangeKind()), expected[i].rangeKind) << i;
        EXPECT_EQ(FieldNumber(event.LocationNumber().view()), expected[i].location) << i;
        EXPECT_EQ(Trimmed(event.CustomEventName()), expected[i].name) << i;
    }
    // The cause of death is a fact numbered in the person's event series; a
    // cause under any other event has no place to go.
    const std::vector<OtherRecord> causes = Others();
    ASSERT_EQ(causes.size(), 1u);
    EXPECT_EQ(FieldNumber(causes[0].TypeCode().view()), 570);
    EXPECT_EQ(Trimmed(causes[0].Text()), "Fever");
    EXPECT_EQ(FieldNumber(causes[0].Sequence().view()), 5);
    EXPECT_EQ(Logged(), std::vector<std::string>{"KW num: 1       2 CAUS Old age"});

    const std::vector<LocationRecord> places = Locations();
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(Trimmed(places[0].PlaceName()), "Leeds");
    EXPECT_EQ(Trimmed(places[1].PlaceName()), "York");
}

TEST_F(IndividualImportTest, CoordinatesNeverGoToAPlaceTheDatabaseHeld)
{
    // The database's last place, so its number is the one before the next.
    ReturnText = "Leeds";
    FindOrAddLoc();
    ASSERT_EQ(NextLocNumber, 2);
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 BIRT", "2 PLAC Leeds", "3 MAP", "4 LATI N53.8", "4 LONG W1.5"}),
              GedcomImportResult::Completed);
    const std::vector<LocationRecord> places = Locations();
    ASSERT_EQ(places.size(), 1u);
    EXPECT_TRUE(places[0].Latitude().isBlank());
    EXPECT_TRUE(places[0].Longitude().isBlank());
    EXPECT_EQ(Events().at(0).LocationNumber().str(), places[0].RecordNumber().str());
}

TEST_F(IndividualImportTest, CoordinatesGoOnlyToAPlaceTheEventAdded)
{
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 BIRT", "2 PLAC Leeds", "3 MAP", "4 LATI N53.8", "4 LONG W1.5", "1 RESI",
                      "2 PLAC York", "3 MAP", "4 LATI N54.0", "1 DEAT", "2 PLAC Leeds", "3 MAP", "4 LATI N1",
                      "4 LONG E1"}),
              GedcomImportResult::Completed);
    const std::vector<LocationRecord> places = Locations();
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(Trimmed(places[0].Latitude()), "N53.8");
    EXPECT_EQ(Trimmed(places[0].Longitude()), "W1.5");
    EXPECT_TRUE(places[1].Latitude().isBlank());
    EXPECT_TRUE(Logged().empty());
}

TEST_F(IndividualImportTest, TheNoteOfANewPlaceIsItsOwnAndThatOfAPlaceAlreadyStoredIsDroppedSilently)
{
    ASSERT_EQ(Import({"0 @I1@ INDI", "2 PEDI FOSTER", "1 BIRT", "2 PLAC Leeds", "3 NOTE Old town", "4 CONC ship",
                      "1 DEAT", "2 PLAC Leeds", "3 NOTE Old town", "4 CONC ship", "1 EVEN Graduated", "1 FAMC @F1@"}),
              GedcomImportResult::Completed);
    EXPECT_TRUE(Logged().empty());
    // The text of an EVEN line describes the event; it is no place.
    const std::vector<LocationRecord> places = Locations();
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(Trimmed(places[0].PlaceName()), "Leeds");
    EXPECT_EQ(Events().size(), 3u);
    // The note of Leeds, added by the birth, then the description of the EVEN.
    const std::vector<OtherRecord> links = Others();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[1].OwnerKind(), "5");
    EXPECT_EQ(test::NoteText(links[1].NoteNumber().view()), "Graduated");
    EXPECT_EQ(links[0].OwnerKind(), "9");
    EXPECT_EQ(FieldNumber(links[0].OwnerNumber().view()), 1);
    EXPECT_EQ(links[0].RecordType(), "0");
    EXPECT_EQ(test::NoteText(links[0].NoteNumber().view()), "Old township");
    // A fostering named before any parent family marks none.
    EXPECT_EQ(Person(1).ParentRelation(1), " ");
}

TEST_F(IndividualImportTest, FactsTakeTheirTextFromTheLinePlaceOrType)
{
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 REFN 17", "1 OCCU Farmer", "2 PLAC Leeds", "2 DATE ABT. 1900", "1 OCCU",
                      "2 PLAC Leeds", "1 RELI", "2 TYPE Quaker", "1 RELI Quaker", "2 TYPE Friends", "1 NCHI 0",
                      "1 AFN 123", "1 _MDCL Gout", "1 MILI Navy", "1 ANCI @U1@", "1 ANCI Yes", "1 REFN 18",
                      "1 SSN"}),
              GedcomImportResult::Completed);
    EXPECT_EQ(Trimmed(Person(1).RefNumber()), "17");

    const std::pair<int, const char*> expected[] = {
        {450, "17"},       {401, "Farmer  Location: Leeds"}, {401, "Leeds"}, {410, "Quaker"}, {410, "Quaker"},
        {580, "0"},        {460, "123"},                     {560, "Gout"},  {405, "Navy"},   {590, "Yes"},
        {450, "18"},       {470, ""},
    };
    const std::vector<OtherRecord> facts = Others();
    ASSERT_EQ(facts.size(), std::size(expected));
    for (std::size_t i = 0; i < facts.size(); ++i) {
        EXPECT_EQ(facts[i].RecordType(), "0");
        EXPECT_EQ(facts[i].OwnerKind(), "0");
        EXPECT_EQ(FieldNumber(facts[i].Sequence().view()), static_cast<int32_t>(i + 1));
        EXPECT_EQ(FieldNumber(facts[i].TypeCode().view()), expected[i].first) << i;
        EXPECT_EQ(Trimmed(facts[i].Text()), expected[i].second) << i;
    }
    EXPECT_EQ(Trimmed(facts[1].Date()), "ABT 1900");
    // A type line under a fact that has its text is not used.
    EXPECT_EQ(Logged(), std::vector<std::string>{"KW num: 1       2 TYPE Friends"});
}

TEST_F(IndividualImportTest, WitnessesAreLinkedToTheStoredEventOrFact)
{
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 BIRT", "2 DATE 1900", "2 ASSO @I2@", "3 TYPE INDI", "3 RELA Witness",
                      "2 ASSO @I3@", "3 RELA Witness", "2 PLAC Leeds", "1 OCCU Smith", "2 ASSO @I3@", "3 TYPE INDI",
                      "3 RELA witness", "2 _EVN F9", "1 CHR", "2 ASSO @I2@", "3 TYPE INDI", "3 RELA Witness",
                      "0 @I2@ INDI", "0 @I3@ INDI"}),
              GedcomImportResult::Completed);
    const std::vector<EventRecord> events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].LocationNumber(), "      1");

    const std::vector<OtherRecord> others = Others();
    ASSERT_EQ(others.size(), 3u);
    // The event's witness, the fact, the fact's witness; the witnesses of
    // the christening that was not stored are not linked anywhere.
    EXPECT_EQ(others[0].OwnerKind(), "3");
    EXPECT_EQ(others[0].OwnerNumber(), "       1");
    EXPECT_EQ(others[0].Sequence(), "  1");
    EXPECT_EQ(Trimmed(others[0].Text()), "2");
    EXPECT_EQ(FieldNumber(others[1].TypeCode().view()), 401);
    EXPECT_EQ(others[2].OwnerKind(), "4");
    EXPECT_EQ(others[2].OwnerNumber(), "       2");
    EXPECT_EQ(Trimmed(others[2].Text()), "3");

    const auto evn = run_->Ids().FindEventId("F9");
    ASSERT_TRUE(evn.has_value());
    EXPECT_EQ(evn->kind, 'O');
    EXPECT_EQ(evn->number, 2);
}

TEST_F(IndividualImportTest, NoMoreThanNinetyNineWitnessesOfOneEvent)
{
    std::vector<std::string> lines = {"0 @I1@ INDI", "1 BIRT", "2 DATE 1900"};
    for (int i = 0; i < 120; ++i) {
        lines.push_back("2 ASSO @W" + std::to_string(i) + "@");
        lines.push_back("3 TYPE INDI");
        lines.push_back("3 RELA Witness");
    }
    ASSERT_EQ(Import(lines), GedcomImportResult::Completed);
    EXPECT_EQ(Others().size(), 99u);
}

TEST_F(IndividualImportTest, AnAdoptionMarksTheAdoptingSideOfAKnownParentFamily)
{
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 FAMC @F1@", "1 FAMC @F2@", "1 ADOP", "2 FAMC @F2@", "3 ADOP HUSB",
                      "2 DATE 1900", "1 ADOP", "2 FAMC @F9@", "2 DATE 1901", "0 @I2@ INDI", "1 FAMC @F3@", "1 ADOP",
                      "2 FAMC @F3@"}),
              GedcomImportResult::Completed);
    EXPECT_EQ(Person(1).ParentRelation(2), "2");
    EXPECT_EQ(Person(2).ParentRelation(1), "1");
    const std::vector<EventRecord> events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Trimmed(events[0].Date()), "1900");
    // The adoption by a family that is not a parent family is given up; its lines are logged.
    EXPECT_EQ(Logged(), (std::vector<std::string>{"KW num: 1       2 FAMC @F9@", "KW num: 1       2 DATE 1901"}));
}

TEST_F(IndividualImportTest, FamilyRelationTagsLeaveAdoptionsToTheFamilies)
{
    HasChildRelationTags = 1;
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 FAMC @F1@", "1 ADOP", "2 FAMC @F1@", "3 ADOP WIFE", "2 DATE 1900"}),
              GedcomImportResult::Completed);
    EXPECT_EQ(Person(1).ParentRelation(1), " ");
    EXPECT_EQ(Events().size(), 1u);
    EXPECT_TRUE(Logged().empty());
}

TEST_F(IndividualImportTest, AfterTheGedcomTagLineAnOccupationUnderAnEventIsThePersons)
{
    const std::vector<std::string> record = {"0 @I1@ INDI", "1 BIRT", "2 OCCU Farmer", "2 DATE 1900"};
    std::vector<std::string> withTag = {"0 @I9@ INDI", "1 GEDCOM TAG", "2 DATE 1850"};
    withTag.insert(withTag.end(), record.begin(), record.end());
    ASSERT_EQ(Import(withTag), GedcomImportResult::Completed);
    std::vector<EventRecord> events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(FieldNumber(events[0].EventType().view()), 140);
    std::vector<OtherRecord> facts = Others();
    ASSERT_EQ(facts.size(), 1u);
    EXPECT_EQ(Trimmed(facts[0].Text()), "Farmer");
    EXPECT_EQ(Trimmed(facts[0].Date()), "1900");

    // A new run starts without the mark.
    ASSERT_EQ(Import(record), GedcomImportResult::Completed);
    EXPECT_EQ(Logged(), std::vector<std::string>{"KW num: 3       2 OCCU Farmer"});
}

TEST_F(IndividualImportTest, CitationsAndNotesUnderNamesAndEventsAreRead)
{
    // The file holds no source records: each citation tells of its missing source.
    int missingSourceBoxes = 0;
    ScopedWindowOpener box("msgboxj12FRM", [&](const ShowRequest&) { ++missingSourceBoxes; });
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 NAME Ann /Lee/", "2 SOUR @S1@", "3 PAGE 12", "2 NICK Annie", "1 BIRT",
                      "2 DATE 1900", "2 NOTE Born at home", "3 CONT early", "2 SOUR @S1@", "3 PAGE 3",
                      "2 SOUR Parish book", "3 CONT page 2"}),
              GedcomImportResult::Completed);
    EXPECT_EQ(missingSourceBoxes, 2);
    // The nickname and the note link of the birth.
    EXPECT_EQ(Others().size(), 2u);
    // The text of a source without a record is not kept, and not logged either.
    EXPECT_EQ(Logged(), std::vector<std::string>{});
}

// ---- Event ids --------------------------------------------------------------------------------------

TEST_F(IndividualImportTest, EventIdsAreToldApartByEveryCharacter)
{
    witnessPass_ = true;
    const std::string shared = "EVENT-OF-THE-LEE-FAMILY-";
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 BIRT", "2 DATE 1900", "2 _EVN " + shared + "BIRTH", "1 DEAT", "2 DATE 1970",
                      "2 _EVN " + shared + "DEATH", "1 OCCU Baker", "2 _EVN " + shared + "WORK", "0 @I2@ INDI",
                      "1 ASSO @I1@", "2 TYPE INDI", "2 RELA Witness at event _EVN " + shared + "DEATH", "0 @I3@ INDI",
                      "1 ASSO @I1@", "2 TYPE INDI", "2 RELA Witness at event _EVN " + shared + "WORK"}),
              GedcomImportResult::Completed);
    std::vector<std::string> links;
    for (const OtherRecord& other : Others())
        if (other.OwnerKind() == "3" || other.OwnerKind() == "4")
            links.push_back(other.OwnerKind().str() + Trim(other.OwnerNumber().view()) + ":" + Trimmed(other.Text()));
    // The death is event 2, the occupation other record 1.
    EXPECT_EQ(links, (std::vector<std::string>{"32:2", "41:3"}));
}

// ---- Notes ------------------------------------------------------------------------------------------

// A person's note of `length` characters: its NOTE line and CONC lines of 200 characters each.
std::vector<std::string> LongNoteLines(std::size_t length, char letter)
{
    std::vector<std::string> lines;
    for (std::size_t done = 0; done < length; done += 200) {
        const std::string piece(std::min<std::size_t>(200, length - done), letter);
        lines.push_back((done == 0 ? "1 NOTE " : "2 CONC ") + piece);
    }
    return lines;
}

std::vector<std::string> PersonWith(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> lines = {"0 @I1@ INDI"};
    for (const auto& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

// The records after the first `count`: those a run added to the ones there were.
template <class Record>
std::vector<Record> AddedAfter(std::vector<Record> records, std::size_t count)
{
    records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(std::min(count, records.size())));
    return records;
}

std::string FileText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(IndividualImportTest, NoteContinuationsAndParagraphs)
{
    struct Case {
        std::vector<std::string> lines;
        int16_t concBlank;
        std::string text;
    };
    const Case cases[] = {
        {{"1 NOTE First", "2 CONC part", "2 CONT second"}, 0, "Firstpart\r\nsecond"},
        {{"1 NOTE First", "2 CONC part"}, 1, "First part"},
        {{"1 NOTE", "2 CONC x"}, 1, "x"},
        {{"1 NOTE One", "1 NOTE Two"}, 0, "One\r\n\r\nTwo"},
        {{"1 BIRT", "2 DATE 1900", "2 NOTE", "3 CONC x"}, 1, " x"},
        {{"1 BIRT", "2 DATE 1900", "2 NOTE One", "2 NOTE Two"}, 0, "One\r\n\r\nTwo"},
        {{"1 BIRT", "2 DATE 1900", "2 NOTE Entry", "2 REF 123", "2 QUAY 3", "3 CONT more"}, 0, "Entry\r\n123\r\nmore"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.back());
        GedOptions[23] = c.concBlank;
        const std::size_t before = Others().size();
        ASSERT_EQ(Import(PersonWith({c.lines})), GedcomImportResult::Completed);
        const std::vector<OtherRecord> links = AddedAfter(Others(), before);
        ASSERT_EQ(links.size(), 1u);
        EXPECT_EQ(test::NoteText(links[0].NoteNumber().view()), c.text);
    }
}

TEST_F(IndividualImportTest, ANoteTooLongForAnInternalTextGoesToATextFile)
{
    struct Case {
        std::size_t length;
        bool textFile;
    };
    for (const Case& c : {Case{22000, false}, Case{22001, true}}) {
        SCOPED_TRACE(c.length);
        const std::size_t before = Others().size();
        ASSERT_EQ(Import(PersonWith({LongNoteLines(c.length, 'a')})), GedcomImportResult::Completed);
        const std::vector<OtherRecord> links = AddedAfter(Others(), before);
        ASSERT_EQ(links.size(), 1u);
        EXPECT_EQ(links[0].OwnerKind(), "0");
        EXPECT_EQ(links[0].RecordType(), "2");
        const std::filesystem::path file = db_.data() / ("P" + Trim(links[0].OwnerNumber().view()) + ".TXT");
        if (c.textFile) {
            EXPECT_EQ(Trimmed(links[0].Text()), file.string());
            EXPECT_TRUE(links[0].NoteNumber().isBlank());
            EXPECT_EQ(FileText(file), std::string(c.length, 'a') + "\r\n");
        } else {
            EXPECT_EQ(Trimmed(links[0].Text()), "(internal textfile)");
            EXPECT_EQ(test::NoteText(links[0].NoteNumber().view()), std::string(c.length, 'a'));
            EXPECT_FALSE(std::filesystem::exists(file));
        }
    }
}

TEST_F(IndividualImportTest, TextFilesOfNotesNeverReplaceAnotherFile)
{
    const int16_t savedMode = TextFolderMode;
    TextFolderMode = 1;
    const std::filesystem::path folder = db_.data() / "Text";
    std::filesystem::create_directory(folder);
    std::ofstream(folder / "P1.TXT", std::ios::binary) << "kept";
    std::ofstream(folder / "p1_2.txt", std::ios::binary) << "kept too";
    ASSERT_EQ(Import(PersonWith({LongNoteLines(22100, 'a'), {"1 SEX F"}, LongNoteLines(22200, 'b')})),
              GedcomImportResult::Completed);
    TextFolderMode = savedMode;
    EXPECT_EQ(FileText(folder / "P1.TXT"), "kept");
    EXPECT_EQ(FileText(folder / "p1_2.txt"), "kept too");
    const std::vector<OtherRecord> links = Others();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(Trimmed(links[0].Text()), (folder / "P1_3.TXT").string());
    EXPECT_EQ(Trimmed(links[1].Text()), (folder / "P1_4.TXT").string());
    EXPECT_EQ(FileText(folder / "P1_3.TXT"), std::string(22100, 'a') + "\r\n");
    EXPECT_EQ(FileText(folder / "P1_4.TXT"), std::string(22200, 'b') + "\r\n");
}

// The note link holds the file's path, so a file whose path would not fit
// cannot be linked: the note stays in the database, cut to an internal text.
TEST_F(IndividualImportTest, ALongNoteWhoseFileCannotBeLinkedIsKeptCutAsAnInternalText)
{
    const int16_t savedMode = TextFolderMode;
    const std::string savedName = TextFolderName;
    TextFolderMode = 2;
    TextFolderName = std::string(150, 'n');
    std::filesystem::create_directory(std::filesystem::path(DataPath) / TextFolderName);
    ASSERT_EQ(Import(PersonWith({LongNoteLines(22001, 'a')})), GedcomImportResult::Completed);
    TextFolderMode = savedMode;
    TextFolderName = savedName;
    const std::vector<OtherRecord> links = Others();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(Trimmed(links[0].Text()), "(internal textfile)");
    EXPECT_EQ(test::NoteText(links[0].NoteNumber().view()), std::string(22000, 'a'));
}

TEST_F(IndividualImportTest, AnEmptyNoteIsKeptWhenWrittenInTheLineButNotWhenItsRecordIsEmpty)
{
    struct Case {
        std::vector<std::string> lines;
        std::vector<std::string> links;
    };
    const Case cases[] = {
        {{"1 NOTE"}, {"0/2:"}},
        {{"1 NOTE @N1@"}, {}},
        {{"1 BIRT", "2 DATE 1900", "2 NOTE"}, {"5/0:"}},
        {{"1 BIRT", "2 DATE 1900", "2 NOTE @N1@"}, {}},
        {{"1 NOTE @N2@"}, {"0/2:Text"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.back());
        std::vector<std::string> lines = PersonWith({c.lines});
        lines.insert(lines.end(), {"0 @N1@ NOTE", "0 @N2@ NOTE Text"});
        const std::size_t before = Others().size();
        ASSERT_EQ(Import(lines), GedcomImportResult::Completed);
        std::vector<std::string> links;
        for (const OtherRecord& link : AddedAfter(Others(), before))
            links.push_back(link.OwnerKind().str() + "/" + link.RecordType().str() + ":" +
                            test::NoteText(link.NoteNumber().view()));
        EXPECT_EQ(links, c.links);
    }
}

TEST_F(IndividualImportTest, TheNoteOfAnAlternateNameIsStoredWithTheName)
{
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 NAME Ann /Lee/", "2 NICK Annie", "3 NOTE So called", "4 CONT at school",
                      "3 NOTE @N1@", "2 _MARNM Ann Berg", "0 @N1@ NOTE By her sister"}),
              GedcomImportResult::Completed);
    std::vector<std::string> records;
    for (const OtherRecord& other : Others()) {
        records.push_back(other.OwnerKind().str() + Trim(other.OwnerNumber().view()) + "/" + other.RecordType().str() +
                          ":" + (other.NoteNumber().isBlank() ? Trimmed(other.Text()) : test::NoteText(other.NoteNumber().view())));
    }
    // The nickname is other record 1, its two note links 2 and 3, the married name 4.
    EXPECT_EQ(records, (std::vector<std::string>{"01/1:Annie", "81/0:So called\r\nat school", "81/0:By her sister",
                                                 "01/1:Ann Berg"}));
}

// ---- Pictures written as events -----------------------------------------------------------------

TEST_F(IndividualImportTest, APhotoEventBecomesThePersonsPicture)
{
    struct Case {
        const char* name;
        int16_t objectMode;
        int16_t pictureOption;
        const char* file;
        // Pictures as "text|title", then events as "type:name".
        std::vector<std::string> stored;
        std::vector<std::string> logged;
    };
    // The object line is logged with the number of the person the run reads.
    const Case cases[] = {
        {"picture", 1, 22, "wedding.jpg", {"wedding.jpg|Wedding day", "140:"}, {}},
        {"not a picture", 1, 22, "wedding.pdf", {"140:"}, {"KW num: 2       2 OBJE @O1@"}},
        {"pictures not wanted", 1, 0, "wedding.jpg", {"140:", "140:"}, {"KW num: 3       2 OBJE @O1@"}},
        {"other producers", 0, 22, "wedding.jpg", {"140:PHOTO", "140:"}, {"KW num: 4       2 OBJE @O1@"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectFileMode = c.objectMode;
        GedOptions[1] = c.pictureOption;
        const std::size_t othersBefore = Others().size();
        const std::size_t eventsBefore = Events().size();
        ASSERT_EQ(Import({"0 @I1@ INDI", "1 EVEN", "2 DATE 1900", "2 TYPE PHOTO", "2 NOTE Wedding day",
                          "2 OBJE @O1@", "1 EVEN", "2 DATE 1901", "0 @O1@ OBJE", std::string("1 FILE ") + c.file}),
                  GedcomImportResult::Completed);
        std::vector<std::string> stored;
        for (const OtherRecord& other : AddedAfter(Others(), othersBefore))
            if (other.RecordType() == "4")
                stored.push_back(Trimmed(other.Text()) + "|" + Trimmed(other.SecondText()));
        for (const EventRecord& event : AddedAfter(Events(), eventsBefore))
            stored.push_back(Trim(event.EventType().view()) + ":" + Trimmed(event.CustomEventName()));
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(Logged(), c.logged);
    }
}

// ---- Lines passed over ------------------------------------------------------------------------------

// Each line of the record after its head goes to one of the two tests.
GedcomRecordHandler JudgeEachLine(bool family, bool condition)
{
    return [family, condition](GedcomImportRun& run, GedcomRecordLines record) {
        run.HusbandText = "12 ";
        run.WifeText = "13 ";
        for (const GedcomLine& line : record.subspan(1)) {
            if (family)
                PassOverFamilyLine(run, line.text, condition);
            else
                PassOverPersonLine(run, line.text, condition);
        }
    };
}

struct PassOverCase {
    std::vector<std::string> lines;
    std::vector<std::string> logged;
};

TEST_F(IndividualImportTest, PersonLinesAreDroppedOrLogged)
{
    const PassOverCase cases[] = {
        {{"1 CHAN", "2 DATE 1 JAN 2000", "3 TIME 12:00"}, {}},
        {{"1 NOTE x", "2 DATE 1 JAN 2000"}, {"1 NOTE x", "2 DATE 1 JAN 2000"}},
        {{"1 CHAN x"}, {"1 CHAN x"}},
        {{"2 CHAN", "3 DATE 2000"}, {}},
        {{"2 RELA Witness", "2 RELA wIT", "2 RELA Godfather", "2 RELA"}, {"2 RELA Witness", "2 RELA wIT", "2 RELA"}},
        {{"1 _UID 1", "2 _UID 2", "2 _EVN 3", "1 _STAT x", "1 _UPD x", "1 RIN MH1", "1 RIN 5", "1 ANCI HIGH"},
         {"1 RIN 5"}},
        {{"3 NOTE x", "4 CONC y"}, {"3 NOTE x", "4 CONC y"}},
    };
    for (const PassOverCase& c : cases) {
        std::vector<std::string> lines = {"0 @I1@ INDI"};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        ASSERT_EQ(Import(lines, JudgeEachLine(false, false)), GedcomImportResult::Completed);
        std::vector<std::string> expected;
        for (const std::string& line : c.logged)
            expected.push_back("KW num: " + run_->CurrentNumberText + " " + line);
        EXPECT_EQ(Logged(), expected) << c.lines.front();
    }
    ASSERT_EQ(Import({"0 @I1@ INDI", "3 NOTE x", "3 CONT y", "4 CONC z"}, JudgeEachLine(false, true)),
              GedcomImportResult::Completed);
    EXPECT_TRUE(Logged().empty());
}

TEST_F(IndividualImportTest, FamilyLinesAreDroppedOrLogged)
{
    const std::string savedMarriageOf = MSG[188];
    MSG[188] = "Marriage of";
    const PassOverCase cases[] = {
        {{"1 EVEN", "2 TYPE Current Marital Status"}, {}},
        {{"1 EVEN Wedding", "2 TYPE Current Marital Status"}, {"1 EVEN Wedding", "2 TYPE Current Marital Status"}},
        {{"2 _MREL Natural", "2 _MREL natural", "2 _FREL Natural"}, {"2 _MREL natural"}},
        {{"1 _MSTAT Partners", "1 _MARRIED N"}, {"1 _MSTAT Partners", "1 _MARRIED N"}},
        {{"1 CHAN", "2 DATE 2000", "3 TIME 1"}, {}},
    };
    for (const PassOverCase& c : cases) {
        std::vector<std::string> lines = {"0 @I1@ INDI"};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        ASSERT_EQ(Import(lines, JudgeEachLine(true, false)), GedcomImportResult::Completed);
        std::vector<std::string> expected;
        for (const std::string& line : c.logged)
            expected.push_back("Marriage of 12 & 13  " + line);
        EXPECT_EQ(Logged(), expected) << c.lines.front();
    }
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 _MSTAT Partners", "1 _MARRIED N", "1 _MSTAT Friends"}, JudgeEachLine(true, true)),
              GedcomImportResult::Completed);
    EXPECT_TRUE(Logged().empty());
    MSG[188] = savedMarriageOf;
}

// ---- Relation codes -----------------------------------------------------------------------------------

TEST(ChildRelationCodeTest, FatherAndMotherRelationsGiveOneCode)
{
    const char* rows[] = {"0359:", "21=>?", "4@6CD", ";AE7G", "<BFH8"};
    for (int father = 0; father <= 4; ++father)
        for (int mother = 0; mother <= 4; ++mother)
            EXPECT_EQ(ChildRelationCode(father, mother), rows[father][mother]) << father << "," << mother;
}

TEST_F(IndividualImportTest, APendingRelationIsStoredInTheSlotOfItsFamily)
{
    ASSERT_EQ(Import({"0 @I1@ INDI", "1 FAMC @F1@", "1 FAMC @F2@", "0 @I2@ INDI"}), GedcomImportResult::Completed);
    ui_->messages.clear();
    const struct {
        int32_t child;
        const char* family;
        int father;
        int mother;
    } relations[] = {{1, "      2", 1, 2}, {1, "      9", 3, 3}, {2, "      1", 1, 1}, {7, "      1", 1, 1}};
    for (const auto& r : relations) {
        RelationChild = r.child;
        RelationFamilyText = r.family;
        FatherRelation = static_cast<int16_t>(r.father);
        MotherRelation = static_cast<int16_t>(r.mother);
        ApplyChildRelation();
        EXPECT_EQ(FatherRelation, 0);
        EXPECT_EQ(MotherRelation, 0);
    }
    EXPECT_EQ(Person(1).ParentRelation(1), " ");
    EXPECT_EQ(Person(1).ParentRelation(2), "=");
    EXPECT_EQ(Person(2).ParentRelation(1), " ");
    EXPECT_TRUE(ui_->messages.empty());
}

} // namespace
} // namespace kw
