#include "support/fixture_builder.h"

#include "bench/common/generate_database.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/citations_sources.h"
#include "record/event_readers.h"
#include "record/marriage_records.h"
#include "record/next_numbers.h"
#include "record/notes.h"
#include "record/other_records.h"
#include "record/person_records.h"
#include "record/record_ops.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kw {
namespace {


class FixtureBuilderTest : public test::FixtureDatabaseTest {
protected:
    static std::vector<int32_t> Children()
    {
        std::vector<int32_t> children;
        for (std::size_t i = 1; i <= 75 && !Trim(ChildList[i]).empty(); ++i)
            children.push_back(FieldNumber(ChildList[i]));
        return children;
    }
    static std::string Key7(int32_t number) { return RSet(std::to_string(number), 7); }
};

TEST_F(FixtureBuilderTest, AFamilyWithChildrenReadsBackThroughTheListsAndReaders)
{
    const int32_t john = fx.person("John [Smith]").male().born("01 Jan 1890", "York").died("1970").id();
    const int32_t mary = fx.person("Mary [Hall]").female().born("1895").id();
    const int32_t anna = fx.person("Anna [Smith]").female().id();
    const int32_t bo = fx.person("Bo [Smith]").male().id();
    const int32_t second = fx.person("Eva [Lund]").female().id();
    const int32_t family = fx.family(john, mary).children({anna}).married("04 May 1920", "Leeds").children({bo}).id();
    const int32_t later = fx.family(john, second).id();
    EXPECT_EQ(john, 1);
    EXPECT_EQ(NCODEMAX, 6);

    PersonRec.Sex() = "1";
    PersonRec.EitherRoleMark() = "0";
    xcode = john;
    ListMarriages();
    EXPECT_EQ(FieldNumber(MarriageList[1]), family);
    EXPECT_EQ(FieldNumber(MarriageList[2]), later) << "the next free sequence of the husband";

    xcode = family;
    ReadMarr();
    CopyChildList();
    EXPECT_EQ(Children(), (std::vector<int32_t>{anna, bo})) << "children before and after the family was stored";
    for (int32_t child : {anna, bo}) {
        xcode = child;
        ReadCode();
        EXPECT_EQ(PersonRec.ParentFamily(1), Key7(family)) << "child " << child;
    }

    PersonNumber = john;
    ReadPersonEvents();
    EXPECT_EQ(RTrim(PersonRec.PrincipalDate(1).view()), "01 Jan 1890");
    EXPECT_EQ(RTrim(PersonEventPlace[1]), "York");
    EXPECT_EQ(RTrim(PersonRec.PrincipalDate(4).view()), "1970");
    MarriageNumber = family;
    ReadFamilyEvents();
    EXPECT_EQ(RTrim(MarrRec.MarriageDate().view()), "04 May 1920");
    EXPECT_EQ(RTrim(FamilyEventPlace[1]), "Leeds");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(FixtureBuilderTest, APersonsNoteComesBackWhole)
{
    const std::string text = "Emigrated in 1921.\r\nSee the letters \xE6\xF8\xE5.  ";
    const int32_t person = fx.person("Anna [Berg]").note(text).id();

    PersonNumber = person;
    ListPersonTextFiles();
    ASSERT_EQ(TextFileList[1].substr(0, 19), "(internal textfile)");
    const int32_t note = FieldNumber(TextFileList[1].substr(19));
    EXPECT_GT(note, 0);
    EXPECT_EQ(TextFileList[2], "");

    MessageKey = RSet(std::to_string(note), 8);
    ReadMessage();
    ASSERT_EQ(BtrStatus, B_OK);
    EXPECT_EQ(MessageText, text);
    EXPECT_EQ(MessageHeader.NoteKind(), "0");
    EXPECT_EQ(MessageHeader.OwnerNumber(), Key7(person));
}

TEST_F(FixtureBuilderTest, CitationsOfAnEventAreListedInTheOrderTheyWereAdded)
{
    const int32_t person = fx.person("Carl [Dahl]").id();
    const int32_t birth = fx.event(OwnerPerson, person, Born, "1850", "Ribe");
    const int32_t death = fx.event(OwnerPerson, person, Died, "1900");
    const int32_t parish = fx.source("Parish register", "Ribe parish register 1840-1860");
    const int32_t census = fx.source("Census 1880");
    const std::vector<int32_t> cited = {fx.citation(CitedEvent, birth, parish, "page 12"),
                                        fx.citation(CitedEvent, birth, census),
                                        fx.citation(CitedEvent, birth, parish, "page 40")};
    fx.citation(CitedEvent, death, census);

    CitationOwnerKind = "2";
    OwnerNumber = birth;
    ListCitations();
    EXPECT_EQ((std::vector<int32_t>{CitationList[1], CitationList[2], CitationList[3], CitationList[4]}),
              (std::vector<int32_t>{cited[0], cited[1], cited[2], 0}));
    CitationKey = RSet(std::to_string(cited[2]), 8);
    ReadSourcePointNumber();
    ASSERT_EQ(BtrStatus, B_OK);
    EXPECT_EQ(FieldNumber(SourPtRec.SourceNumber().view()), parish);
    EXPECT_EQ(RTrim(SourPtRec.Page().view()), "page 40");
}

TEST_F(FixtureBuilderTest, AWriteThatFailsFailsTheTest)
{
    fx.person("Anna").number(3).id();
    EXPECT_NONFATAL_FAILURE(fx.person("Bo").number(3).id(), "could not store the person Bo (status 5)");
    EXPECT_NONFATAL_FAILURE(fx.family(1, 2).children({99}), "could not store the family of 1 and 2");
    EXPECT_NONFATAL_FAILURE(fx.person("Carl").born("1900").male(), "the sex of Carl comes after");
}

TEST_F(FixtureBuilderTest, GeneratedFamiliesAreLinkedBothWays)
{
    const generate::GeneratedDatabase made = generate::GenerateFamilies(300);
    EXPECT_EQ(made.persons, 300);
    CountPersons();
    EXPECT_EQ(xcode, 300);
    CountMarriages();
    EXPECT_EQ(xcode, made.families);
    CountEvents();
    EXPECT_EQ(xcode, made.events);
    EXPECT_GT(made.families, 50);

    for (int32_t family = 1; family <= made.families; ++family) {
        SCOPED_TRACE("family " + std::to_string(family));
        xcode = family;
        ReadMarr();
        ASSERT_EQ(BtrStatus, B_OK);
        CopyChildList();
        const std::vector<int32_t> children = Children();
        EXPECT_FALSE(children.empty());
        const std::string husband = MarrRec.Husband();
        const std::string wife = MarrRec.Wife();
        // Husbands and wives have the sex that lets the marriage lists find them.
        for (const auto& [spouse, sex] : {std::pair{husband, generate::Male}, std::pair{wife, generate::Female}}) {
            xcode = FieldNumber(spouse);
            ReadCode();
            ASSERT_EQ(BtrStatus, B_OK);
            EXPECT_EQ(PersonRec.Sex(), sex);
        }
        for (int32_t child : children) {
            xcode = child;
            ReadCode();
            ASSERT_EQ(BtrStatus, B_OK);
            EXPECT_EQ(PersonRec.ParentFamily(1), Key7(family)) << "child " << child;
        }
    }
    EXPECT_TRUE(ui->messages.empty());
}

} // namespace
} // namespace kw
