#include "select_fixture.h"

#include "common/globals.h"
#include "common/messages.h"
#include "record/name_forms.h"
#include "record/person_records.h"
#include "platform/codepage.h"
#include "platform/ui.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kw::test {
namespace {

class Dispatcher : public SelectTest {
protected:
    Dispatcher() { BuildPeople(); }
};

// What the typed text is: the search chosen and the normalised pattern.
TEST_F(Dispatcher, ChoosesTheSearchByTheKindOfEachNamePart)
{
    struct Case {
        std::string typed;
        int16_t kind;
        std::string shortKey; // empty: not checked
        std::string longKey;
    };
    const Case cases[] = {
        {"John Smith", 2, "SMITHJOHN ", ""},
        {"Olwen Tollander", 12, "", "TOLLANDER OLWEN     "},
        {"? Smith", 4, "SMITH?    ", ""},
        {"* Tollander", 14, "", "TOLLANDER ?         "},
        {"Olwen *", 3, "?    OLWEN", ""},
        {"Olwena *", 13, "", "?         OLWENA    "},
        {"Olw* Tolla", 8, "TOLLAOLW??", ""},
        {"Olwen Tollan*", 18, "", "TOLLAN????OLWEN     "},
        {"Ol?en Tolland", 18, "", "TOLLAND   OL?EN?????"},
        {"Ol?en/ Tolland", 18, "", "TOLLAND   OL?EN     "},
        {"* Sm?th", 6, "SM?TH?    ", ""},
        {"* Tol?ander", 16, "", "TOL?ANDER ?         "},
        {"Ol?en *", 7, "?    OL?EN", ""},
        {"Olwe?na *", 17, "", "?         OLWE?NA   "},
        {"* *", 5, "?    ?    ", ""},
        {"*x Smith", 2, "SMITH*X   ", ""},
        {"0", 2, "", ""},
        {"/A-17", 1, "", ""},
    };
    for (const Case& c : cases) {
        find(c.typed);
        EXPECT_EQ(form().SearchKind, c.kind) << c.typed;
        if (!c.shortKey.empty()) {
            EXPECT_EQ(NewShortNameKey, c.shortKey) << c.typed;
        }
        if (!c.longKey.empty()) {
            EXPECT_EQ(NewLongNameKey, c.longKey) << c.typed;
        }
    }
}

TEST_F(Dispatcher, ATypedNumberThatExistsEndsTheSelectionAtOnce)
{
    const int32_t john = number("John Smith");
    find(std::to_string(john) + " whatever");
    EXPECT_EQ(SelectResult, john);
    EXPECT_TRUE(form().answered());
    EXPECT_EQ(form().List1->count(), 0);
}

TEST_F(Dispatcher, NumbersThatCannotBeReadAreToldAndTheWindowStays)
{
    form().WindowTexts[879 - 866] = "No such person";
    form().WindowTexts[880 - 866] = "There is nobody with this number.";
    find("9999");
    find("10000000");
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].text, "There is nobody with this number.");
    EXPECT_EQ(ui->messages[0].title, "No such person");
    EXPECT_EQ(ui->messages[1].text, "Invalid number - over 10 million");
    EXPECT_FALSE(form().answered());
    EXPECT_EQ(SelectResult, 0);
}

TEST_F(Dispatcher, BlankAsksForABlankFormOnlyForGroupSheets)
{
    ReportKind = "G";
    find("blank");
    EXPECT_EQ(SelectResult, -22);
    EXPECT_TRUE(form().answered());

    SelectResult = 0;
    ReportKind = "A";
    find("-BLANK-");
    EXPECT_EQ(SelectResult, 0);
    EXPECT_EQ(form().SearchKind, 12);
}

TEST_F(Dispatcher, NothingTypedAndASingleWildcardWordAreAnsweredBeforeAnySearch)
{
    MSG[157] = "Type the first and last name to find a person.";
    find("   ");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, NotFoundText + "\rType the first and last name to find a person.");

    ui->answerMsgBox(vbCancel);
    form().SearchKind = 0;
    find("*olwen");
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[1].style, vbOKCancel);
    EXPECT_EQ(form().SearchKind, 0);
    EXPECT_EQ(form().List1->count(), 0);

    ui->answerMsgBox(vbOK);
    find("*olwen");
    EXPECT_EQ(form().SearchKind, 12);

    // Two wildcard words list everybody without the warning.
    find("* *");
    EXPECT_EQ(form().SearchKind, 5);
    EXPECT_EQ(form().LineCount, 30);
}

TEST_F(Dispatcher, NotFoundMessagesSuggestAPatternForTheLongSearches)
{
    MSG[93] = "Try searching for";
    MSG[157] = "Type both names.";
    struct Case {
        std::string typed;
        std::string message;
    };
    const Case cases[] = {
        {"? Tollanx", NotFoundText + "\rTry searching for ?  TOLLANX???"},
        {"? Zzzzzzz", NotFoundText},
        {"Olwen Tollandx", NotFoundText + "\rTry searching for OLWEN  TOLLANDX??"},
        {"Tollanderx", NotFoundText + "\rType both names."},
        {"Tom Smit", NotFoundText},
    };
    for (const Case& c : cases) {
        ui->messages.clear();
        find(c.typed);
        ASSERT_EQ(ui->messages.size(), 1u) << c.typed;
        EXPECT_EQ(ui->messages[0].text, c.message) << c.typed;
    }
}

TEST_F(Dispatcher, AddingAWitnessStaysSilentWhenTheLongNameIsNew)
{
    SelectResult = -3;
    find("Olwen Tollandx");
    find("? Tollanx");
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_TRUE(form().CancelCMD->isEnabled());
}

} // namespace
} // namespace kw::test
