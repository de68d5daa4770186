#include "select_fixture.h"

#include "common/globals.h"
#include "platform/codepage.h"
#include "platform/window_registry.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kw::test {
namespace {

class Protocol : public SelectTest {
protected:
    Protocol() { BuildPeople(); }

    // Shows the window for a request; the driver answers as the user would.
    void request(int mode, const std::function<void(SelectF&)>& driver)
    {
        form();
        SelectResult = mode;
        ui->answerModal([driver](QDialog& dialog) {
            driver(static_cast<SelectF&>(dialog));
            return 0;
        });
        ShowSelectF();
    }
};

TEST_F(Protocol, SelectAnswersWithTheHighlightedPersonOrCancels)
{
    request(0, [this](SelectF& f) {
        f.NameTXT->setText("? Smith");
        f.SearchCMD_Click();
        f.List1->setCurrentRow(1);
        f.SelectCMD_Click();
    });
    EXPECT_EQ(SelectResult, number("John Smith"));

    // After a reactivation nothing is highlighted: Select answers like Cancel.
    request(0, [](SelectF& f) {
        EXPECT_EQ(f.List1->currentRow(), -1);
        EXPECT_EQ(f.ShownPerson, f.LineNumbers[1]);
        f.SelectCMD_Click();
    });
    EXPECT_EQ(SelectResult, -1);
}

TEST_F(Protocol, EscCancelsExceptWhileAddingAWitness)
{
    struct Case {
        int mode;
        int answer;
    };
    for (const Case& c : {Case{0, -1}, Case{-2, -1}, Case{-3, -3}}) {
        ReturnText = "John Smith";
        request(c.mode, [](SelectF& f) { f.reject(); });
        EXPECT_EQ(SelectResult, c.answer) << c.mode;
    }
}

TEST_F(Protocol, ANameThatMayExistIsSearchedAtOnce)
{
    ReturnText = "John Smith";
    request(-2, [this](SelectF& f) {
        EXPECT_EQ(fromQt(f.NameTXT->text()), "John Smith");
        EXPECT_EQ(f.LineNumbers[0], number("John Smith"));
        EXPECT_TRUE(f.Cancel2CMD->isVisibleTo(&f));
        f.Cancel2CMD_Click();
    });
    EXPECT_EQ(SelectResult, 0);
}

TEST_F(Protocol, AWitnessIsNewOnlyAfterASearch)
{
    request(-3, [](SelectF& f) {
        EXPECT_FALSE(f.CancelCMD->isEnabled());
        EXPECT_EQ(f.List1->count(), 0);
        f.NameTXT->setText("Nora Newman");
        f.SearchCMD_Click();
        EXPECT_TRUE(f.CancelCMD->isEnabled());
        f.CancelCMD_Click();
    });
    EXPECT_EQ(SelectResult, -1);
    EXPECT_EQ(ReturnText, "Nora Newman");

    request(-3, [](SelectF& f) {
        EXPECT_TRUE(f.NameTXT->text().isEmpty());
        f.Cancel2CMD_Click();
    });
    EXPECT_EQ(SelectResult, 0);
    EXPECT_TRUE(ReturnText.empty());
}

TEST_F(Protocol, ATypedNumberAnswersFromFind)
{
    request(0, [this](SelectF& f) {
        f.NameTXT->setText(toQt(std::to_string(number("Eve Smyth"))));
        f.SearchCMD_Click();
    });
    EXPECT_EQ(SelectResult, number("Eve Smyth"));
}

TEST_F(Protocol, DoubleClickOnTheContinuationLineOnlyBeeps)
{
    request(0, [](SelectF& f) {
        f.NameTXT->setText("* *");
        f.SearchCMD_Click();
        f.ListLimit = 3;
        f.SearchQQ();
        f.List1->blockSignals(true);
        f.List1->setCurrentRow(3);
        f.List1->blockSignals(false);
        f.List1_DblClick();
        EXPECT_FALSE(f.answered());
        f.List1->setCurrentRow(0);
        f.List1_DblClick();
    });
    EXPECT_EQ(ui->beeps, 1);
    EXPECT_GT(SelectResult, 0);
}

TEST_F(Protocol, UnloadingAnswersCancelOnlyWhenNoModeIsPending)
{
    struct Case {
        int before;
        int after;
    };
    for (const Case& c : {Case{0, -1}, Case{-3, -3}, Case{-2, -2}}) {
        form();
        SelectResult = c.before;
        windows().unload("SelectF");
        EXPECT_EQ(SelectResult, c.after) << c.before;
        EXPECT_EQ(AbortFlag, 877);
    }
}

} // namespace
} // namespace kw::test
