#include "select_fixture.h"

#include "common/event_names.h"
#include "common/globals.h"
#include "common/options.h"
#include "platform/codepage.h"
#include "platform/ui.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

namespace kw::test {
namespace {

class Fills : public SelectTest {
protected:
    Fills() { BuildPeople(); }

    std::string line(const std::string& name) { return name + "  #" + std::to_string(number(name)); }
    std::string altLine(const std::string& alt, const std::string& owner)
    {
        return "* " + alt + "  #" + std::to_string(number(owner));
    }
    std::vector<std::string> list1() { return Lines(*form().List1); }
    void alternates(bool on) { form().AlsoAltNamesCHK->setChecked(on); }
};

TEST_F(Fills, EachSearchListsTheMatchingRangeOfItsKeyInKeyOrder)
{
    struct Case {
        std::string typed;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        // Five surname letters: Smithers has them too.
        {"? Smith", {"Jane Smith", "John Smith", "Olwen Smith", "Sam Smithers"}},
        {"* Sm?th", {"Jane Smith", "John Smith", "Olwen Smith", "Sam Smithers", "Adam Smyth", "Eve Smyth"}},
        {"John Smith", {"John Smith"}},
        {"Olwen *", {"Olwen Smith", "Olwen Tolland", "Olwen Tollander", "Olwen Tollander", "Olwen Tollard",
                     "Olwena Tolland", "Olwenna Tollander"}},
        {"Olwe* Tollander", {"Olwen Tollander", "Olwen Tollander", "Olwenna Tollander"}},
        {"* Tollander", {"Bob Tollander", "Olwen Tollander", "Olwen Tollander", "Olwenna Tollander"}},
        {"/a-17", {"John Smith", "Eve Smyth"}},
        {"/B-2", {"Tom Small"}},
    };
    for (const Case& c : cases) {
        find(c.typed);
        std::vector<std::string> names;
        for (const std::string& text : list1())
            names.push_back(text.substr(0, text.find("  #")));
        EXPECT_EQ(names, c.names) << c.typed;
        EXPECT_EQ(form().LineCount, static_cast<int>(c.names.size())) << c.typed;
    }
}

TEST_F(Fills, LinesCarryTheNumberAndTheFirstLineIsDrawn)
{
    find("? Smith");
    EXPECT_EQ(list1().front(), line("Jane Smith"));
    EXPECT_EQ(form().LineNumbers[1], number("John Smith"));
    EXPECT_EQ(form().List1->currentRow(), 0);
    EXPECT_EQ(form().ShownPerson, number("Jane Smith"));
    EXPECT_EQ(fromQt(form().Label5->text()), " 4 names");
}

TEST_F(Fills, AMaskThatFindsNobodyIsToldOnce)
{
    find("* Xy?z");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, NotFoundText);
    EXPECT_EQ(form().List1->count(), 0);
}

TEST_F(Fills, AFullPageEndsWithTheContinuationLineThatLoadsTheNextPage)
{
    find("* *");
    const std::vector<std::string> everybody = list1();
    ASSERT_EQ(everybody.size(), 30u);

    SelectF& f = form();
    f.ListLimit = 12;
    f.SearchQQ();
    std::vector<std::string> page = list1();
    ASSERT_EQ(page.size(), 13u);
    EXPECT_EQ(page.back(), MoreText);
    EXPECT_EQ(std::vector<std::string>(page.begin(), page.end() - 1),
              std::vector<std::string>(everybody.begin(), everybody.begin() + 12));

    f.List1->setCurrentRow(12);
    page = list1();
    ASSERT_EQ(page.size(), 13u);
    EXPECT_EQ(std::vector<std::string>(page.begin(), page.end() - 1),
              std::vector<std::string>(everybody.begin() + 12, everybody.begin() + 24));

    f.List1->setCurrentRow(12);
    page = list1();
    // The last page reaches the end of the file: no continuation line.
    EXPECT_EQ(page, std::vector<std::string>(everybody.begin() + 24, everybody.end()));
}

TEST_F(Fills, AFullPageOffersTheNextPageAlsoWhenNoMoreMatchesFollow)
{
    find("* Sm?th");
    SelectF& f = form();
    f.ListLimit = 6;
    f.SearchTollandMask();
    // The sixth match fills the page while the file goes on.
    EXPECT_EQ(list1().size(), 7u);
    f.List1->setCurrentRow(6);
    EXPECT_TRUE(list1().empty());
    EXPECT_EQ(ui->messages.back().text, NotFoundText);
}

TEST_F(Fills, AlternateNamesAndLegalNameChangesFollowThePersonLines)
{
    alternates(true);
    find("* Berg");
    EXPECT_EQ(list1(), (std::vector<std::string>{line("Ann Berg"), line("Anna Maria Berg"),
                                                 altLine("Ann Berg", "Zed Zulu"), altLine("Karin Berg", "Karin Krantz")}));
    EXPECT_EQ(form().LineNumbers[2], number("Zed Zulu"));
    EXPECT_FALSE(form().Label2->isVisibleTo(&form()));

    alternates(false);
    find("* Berg");
    EXPECT_EQ(list1().size(), 2u);
}

// The window takes the person from its own record of the lines, never from
// the text: each line, alternate names and later pages included, must still
// choose the person its text names.
TEST_F(Fills, EveryLineChoosesThePersonItsTextNames)
{
    SelectF& f = form();
    auto checkEveryLine = [&](const std::string& what) {
        const std::vector<std::string> lines = list1();
        ASSERT_FALSE(lines.empty()) << what;
        for (int row = 0; row < static_cast<int>(lines.size()); ++row) {
            const std::string& text = lines[static_cast<std::size_t>(row)];
            if (text == MoreText)
                continue;
            const int32_t named = std::stoi(text.substr(text.rfind('#') + 1));
            f.List1->setCurrentRow(row);
            EXPECT_EQ(f.ShownPerson, named) << what << ": " << text;
            f.SelectCMD_Click();
            EXPECT_EQ(SelectResult, named) << what << ": " << text;
        }
    };
    alternates(true);
    find("* Berg");
    checkEveryLine("alternate names");

    alternates(false);
    find("* *");
    f.ListLimit = 12;
    f.SearchQQ();
    f.List1->setCurrentRow(12);
    checkEveryLine("the second page");
}

TEST_F(Fills, AnAlternateNameAloneIsListedWhenNobodyHasTheName)
{
    alternates(true);
    find("* Quist");
    EXPECT_EQ(list1(), std::vector<std::string>{altLine("Zed Quist", "Zed Zulu")});
    EXPECT_TRUE(ui->messages.empty());

    alternates(false);
    find("* Quist");
    EXPECT_TRUE(list1().empty());
    EXPECT_EQ(ui->messages.back().text, NotFoundText);
}

TEST_F(Fills, TheNextPageResumesAfterTheLastPersonLineNotAfterAnAlternateName)
{
    fx.altName(number("Zed Zulu"), "Olwen Tollander", 1);
    alternates(true);
    find("Olwen Tollander");
    SelectF& f = form();
    ASSERT_EQ(f.SearchKind, 12);
    f.ListLimit = 1;
    f.SearchFirstLastLong();
    // One person fills the page; the alternate name raises the limit.
    ASSERT_EQ(list1().size(), 3u);
    EXPECT_EQ(list1()[1], altLine("Olwen Tollander", "Zed Zulu"));
    EXPECT_EQ(list1()[2], MoreText);
    const int32_t first = f.LineNumbers[0];

    f.List1->setCurrentRow(2);
    const std::vector<std::string> next = list1();
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(next[0].substr(0, next[0].find("  #")), "Olwen Tollander");
    EXPECT_NE(f.LineNumbers[0], first);
    EXPECT_NE(f.LineNumbers[0], number("Zed Zulu"));
}

TEST_F(Fills, TheNextPageOfAMaskKeepsTheWholeMask)
{
    const int32_t zoe = fx.person("Zoe Tolla").id();
    alternates(true);
    find("O?wen Tolla");
    SelectF& f = form();
    ASSERT_EQ(f.SearchKind, 8);
    ASSERT_EQ(list1().size(), 6u);
    f.ListLimit = 6;
    f.SearchLastMaskOnly();
    ASSERT_EQ(list1().back(), MoreText);
    f.List1->setCurrentRow(6);
    // Zoe has the surname but not a given name that fits O?WEN.
    for (const std::string& text : list1())
        EXPECT_EQ(text.find("#" + std::to_string(zoe)), std::string::npos) << text;
}

TEST_F(Fills, BirthYearOrderSortsByYearAndAnUndatedPersonFirst)
{
    const int32_t old = fx.person("Ada Smith").born("1801").id();
    const int32_t young = fx.person("Bea Smith").event(Baptized, "12 Feb 1750/51").id();
    BirthOrder = 1;
    find("? Smith");
    const std::vector<std::string> lines = Lines(*form().List2);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].substr(0, 4), "    ");
    EXPECT_EQ(lines[4], " 1750   Bea Smith  #" + std::to_string(young));
    EXPECT_EQ(lines[5], " 1801   Ada Smith  #" + std::to_string(old));

    // The chosen person is the line's own number.
    form().List2->setCurrentRow(5);
    form().SelectCMD_Click();
    EXPECT_EQ(SelectResult, old);
}

} // namespace
} // namespace kw::test
