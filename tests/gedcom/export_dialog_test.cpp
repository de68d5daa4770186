// The export window and the submitter dialog driven headless.

#include "export_fixture.h"
#include "export_pointer_check.h"

#include "gedcom/gedcom_import_run.h"
#include "support/qt_app.h"
#include "gedcom/gedcomout_form.h"
#include "gedcom/note_select_gedcom_form.h"
#include "gedcom/source_select_gedcom_form.h"
#include "gedcom/submit_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <QInputDevice>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace kw::test {
namespace {

std::string FileText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ExportDialogTest : public ExportFixtureTest {
protected:
    ExportDialogTest() { EnsureApp(); }
};

TEST_F(ExportDialogTest, AllPeopleWritesTheFileWithTheSubmitterAndSavesTheChoices)
{
    fx.person("Anna [Berg]").number(1).female().born("1 Jan 1850").id();
    fx.person("Erik [Berg]").number(2).male().id();
    const auto file = db.data() / "tree";
    ui->answerFile(file);
    ui->answerModal([](QDialog& d) {
        auto& submit = static_cast<SubmitFRM&>(d);
        submit.Text1[0]->setText("Olwen Example");
        submit.Text1[5]->setText("olwen@example.org");
        submit.Command1_Click();
        return 1;
    });
    GEDCOMOUT window;
    window.ToDoCHK->setChecked(true);
    window.ComboExcludeLiving->setCurrentIndex(1);
    window.AgeTXT->setText("90");
    window.OKcmd_Click();
    window.OK2CMD_Click();

    const std::string gedcom = FileText(db.data() / "tree.GED");
    const auto lines = GedcomLines(gedcom);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ("0 HEAD", lines.front());
    EXPECT_EQ("0 TRLR", lines.back());
    EXPECT_NE(std::string::npos, gedcom.find("1 NAME Olwen Example\r\n1 EMAIL olwen@example.org\r\n"));
    EXPECT_NE(std::string::npos, gedcom.find("0 @I2@ INDI\r\n1 NAME Erik /Berg/\r\n"));
    EXPECT_EQ(std::vector<std::string>{}, UnresolvedPointers(gedcom));

    // The choices were saved and come back in a new window.
    EXPECT_EQ(GedYes, GedOptions[4]);
    EXPECT_EQ(2, GedOptions[21]);
    EXPECT_EQ(90, GedOptions[22]);
    GedOptions.fill(0);
    GEDCOMOUT again;
    EXPECT_TRUE(again.ToDoCHK->isChecked());
    EXPECT_EQ(1, again.ComboExcludeLiving->currentIndex());
    EXPECT_EQ("90", again.AgeTXT->text().toStdString());
}

TEST_F(ExportDialogTest, AgeBoxAboveTheLimitWarnsAndFallsBack)
{
    struct Case {
        const char* typed;
        bool warned;
        int32_t limit;
    };
    fx.person("Anna [Berg]").number(1).id();
    for (const Case& c : {Case{"1000", true, 1000}, Case{"1001", true, 125}, Case{"-5", false, 125}, Case{"80", false, 80}}) {
        ui->messages.clear();
        ui->answerFile(db.data() / "age.ged");
        ui->answerModal([](QDialog& d) {
            static_cast<SubmitFRM&>(d).Command2_Click();
            return 0;
        });
        GEDCOMOUT window;
        window.AgeTXT->setText(c.typed);
        window.OKcmd_Click();
        window.OK2CMD_Click();
        EXPECT_EQ(c.limit, window.AgeLimit) << c.typed;
        const bool warned = !ui->messages.empty() && ui->messages[0].text.find(c.typed) != std::string::npos;
        EXPECT_EQ(c.warned, warned) << c.typed;
    }
}

TEST_F(ExportDialogTest, CancelledFileDialogBeepsAndWritesNothing)
{
    fx.person("Anna [Berg]").number(1).id();
    ui->answerFile(std::nullopt);
    GEDCOMOUT window;
    window.OKcmd_Click();
    EXPECT_EQ(1, ui->beeps);
    EXPECT_FALSE(window.OK2CMD->isVisibleTo(&window));
}

// The save dialog takes its title and filter name from the window's block of
// the language file, and the English words without one.
TEST_F(ExportDialogTest, SaveDialogIsNamedByTheLanguageFile)
{
    struct Case {
        const char* title;  // line 797
        const char* filter; // line 778
        const char* shownTitle;
        const char* shownFilter;
    };
    const Case cases[] = {
        {"", "", "Export gedcom file", "Gedcom files (*.GED) |*.GED"},
        {"Gedcom exportieren", "Gedcom-Dateien", "Gedcom exportieren", "Gedcom-Dateien (*.GED) |*.GED"},
    };
    fx.person("Anna [Berg]").number(1).id();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownTitle);
        ui->fileRequests.clear();
        ui->answerFile(std::nullopt);
        GEDCOMOUT window;
        window.GedOutTexts[797 - 742] = c.title;
        window.GedOutTexts[778 - 742] = c.filter;
        window.OKcmd_Click();
        ASSERT_EQ(ui->fileRequests.size(), 1u);
        EXPECT_EQ(ui->fileRequests[0].title, c.shownTitle);
        EXPECT_EQ(ui->fileRequests[0].filter, c.shownFilter);
    }
}

TEST_F(ExportDialogTest, SubmitterDialogShowsAndKeepsTheSixLines)
{
    std::ofstream(SubmitterFile(), std::ios::binary) << "Olwen\r\nLine 1\r\n\r\nLine 3\r\n";
    SubmitFRM dialog;
    EXPECT_EQ("Olwen", dialog.Text1[0]->text().toStdString());
    EXPECT_EQ("Line 3", dialog.Text1[3]->text().toStdString());
    EXPECT_TRUE(dialog.Text1[5]->text().isEmpty());
    dialog.Text1[4]->setText("555");
    dialog.Command1_Click();
    EXPECT_EQ("Olwen\r\nLine 1\r\n\r\nLine 3\r\n555\r\n\r\n", FileText(SubmitterFile()));
}

// Enter moves on as Tab does from the name, address and phone boxes (the
// phone box on to OK, the e-mail pair coming after the buttons), does nothing
// in the e-mail box and presses a focused button; it never presses OK on its
// own, so no half-typed submitter is written.
TEST_F(ExportDialogTest, EnterInTheSubmitterDialogMovesOnAsTabDoes)
{
    std::filesystem::remove(SubmitterFile());
    SubmitFRM dialog;
    dialog.show();
    dialog.activateWindow();
    // A keyboard of the test's own: the program's primary one would outlive the application.
    const QInputDevice keyboard(QStringLiteral("test keyboard"), 1, QInputDevice::DeviceType::Keyboard);
    const auto pressEnter = [&] {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, 0, 0, 0, QString(), false, 1, &keyboard);
        dialog.Form_KeyPress(&enter);
    };
    struct Case {
        QWidget* from;
        QWidget* to;
    };
    const Case cases[] = {
        {dialog.Text1[0], dialog.Text1[1]}, {dialog.Text1[3], dialog.Text1[4]},
        {dialog.Text1[4], dialog.Command1}, {dialog.Text1[5], dialog.Text1[5]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from->objectName().toStdString());
        c.from->setFocus();
        ASSERT_EQ(dialog.focusWidget(), c.from);
        pressEnter();
        EXPECT_EQ(dialog.focusWidget(), c.to);
        EXPECT_TRUE(dialog.isVisible());
    }
    EXPECT_FALSE(std::filesystem::exists(SubmitterFile()));

    dialog.Command2->setFocus();
    pressEnter();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(std::filesystem::exists(SubmitterFile()));
}

} // namespace
} // namespace kw::test

namespace kw::test {
namespace {

class ExportChoiceWindowsTest : public ExportFixtureTest {
protected:
    ExportChoiceWindowsTest() { EnsureApp(); }
};

TEST_F(ExportChoiceWindowsTest, SourceFieldsWithNoneTickedMeanNoSources)
{
    GedOptions[12] = 30;
    SourceSelectGedcom window;
    EXPECT_TRUE(window.Option3->isChecked());
    EXPECT_FALSE(window.FieldCHK[4]->isChecked());
    EXPECT_TRUE(window.FieldCHK[1]->isChecked());
    for (QCheckBox* box : window.FieldCHK)
        box->setChecked(false);
    window.Command1_Click();
    EXPECT_EQ(18, GedOptions[12]);
    ASSERT_EQ(1u, ui->messages.size());
}

TEST_F(ExportChoiceWindowsTest, NoteKindsAreTheTickedBoxes)
{
    NoteWhereChosen.fill(1);
    NoteSelectGedcom window;
    window.NoteCHK[2]->setChecked(true);
    window.NoteCHK[7]->setChecked(true);
    window.Command1_Click();
    EXPECT_EQ((std::array<int16_t, 8>{1, 0, 1, 0, 0, 0, 0, 1}), NoteWhereChosen);
    EXPECT_TRUE(ui->messages.empty());
    NoteSelectGedcom none;
    none.Command1_Click();
    EXPECT_EQ(1u, ui->messages.size());
}

} // namespace
} // namespace kw::test
