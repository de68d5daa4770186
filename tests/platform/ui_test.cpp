#include "platform/qt_ui.h"
#include "platform/ui.h"

#include "support/scripted_ui.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(IsAllowedUrlTest, OnlyWebAndMailAddressesPass)
{
    const std::pair<const char*, bool> cases[] = {
        {"http://example.com", true},
        {"https://example.com/a?b=c", true},
        {"HTTPS://Example.com", true},
        {"mailto:someone@example.com", true},
        {"  http://example.com   ", true}, // as kept in a fixed-length field
        {"http://", false},
        {"http:///etc/passwd", false},
        {"mailto:", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"", false},
        {"example.com", false},
        {"../docs/page.html", false},
        {"http://example.com\n--option", false},
        {"data:text/html,hi", false},
    };
    for (const auto& [url, allowed] : cases)
        EXPECT_EQ(IsAllowedUrl(url), allowed) << '"' << url << '"';
}

TEST(UiServiceTest, TheInstalledServiceAnswers)
{
    test::ScopedScriptedUi scripted;
    scripted->answerMsgBox(vbNo);
    EXPECT_EQ(&ui(), &*scripted);
    EXPECT_EQ(ui().msgBox("Delete?", vbYesNo + vbQuestion), vbNo);
    ASSERT_EQ(scripted->messages.size(), 1u);
    EXPECT_EQ(scripted->messages[0].style, vbYesNo + vbQuestion);
}

TEST(MsgBoxStyleTest, ButtonsStandInTheHistoricOrder)
{
    using B = QMessageBox::StandardButton;
    EXPECT_EQ(MsgBoxButtons(vbOKOnly), (std::vector<B>{QMessageBox::Ok}));
    EXPECT_EQ(MsgBoxButtons(vbOKCancel), (std::vector<B>{QMessageBox::Ok, QMessageBox::Cancel}));
    EXPECT_EQ(MsgBoxButtons(vbAbortRetryIgnore),
              (std::vector<B>{QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore}));
    EXPECT_EQ(MsgBoxButtons(vbYesNoCancel + vbExclamation + vbDefaultButton3),
              (std::vector<B>{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}));
    EXPECT_EQ(MsgBoxButtons(vbYesNo + vbCritical), (std::vector<B>{QMessageBox::Yes, QMessageBox::No}));
    EXPECT_EQ(MsgBoxButtons(vbRetryCancel), (std::vector<B>{QMessageBox::Retry, QMessageBox::Cancel}));
    EXPECT_EQ(MsgBoxButtons(7), (std::vector<B>{QMessageBox::Ok}));
}

TEST(MsgBoxStyleTest, IconsAndDefaultButtons)
{
    EXPECT_EQ(MsgBoxIcon(vbOKOnly), QMessageBox::NoIcon);
    EXPECT_EQ(MsgBoxIcon(vbYesNo + vbCritical), QMessageBox::Critical);
    EXPECT_EQ(MsgBoxIcon(vbYesNo + vbQuestion + vbDefaultButton2), QMessageBox::Question);
    EXPECT_EQ(MsgBoxIcon(vbExclamation), QMessageBox::Warning);
    EXPECT_EQ(MsgBoxIcon(vbInformation), QMessageBox::Information);

    EXPECT_EQ(MsgBoxDefaultButton(vbYesNo), QMessageBox::Yes);
    EXPECT_EQ(MsgBoxDefaultButton(vbYesNo + vbQuestion + vbDefaultButton2), QMessageBox::No);
    EXPECT_EQ(MsgBoxDefaultButton(vbYesNoCancel + vbDefaultButton3), QMessageBox::Cancel);
    // A default beyond the buttons there are falls back to the first.
    EXPECT_EQ(MsgBoxDefaultButton(vbOKOnly + vbDefaultButton2), QMessageBox::Ok);
    EXPECT_EQ(MsgBoxDefaultButton(vbOKCancel + vbDefaultButton3), QMessageBox::Ok);
}

TEST(MsgBoxStyleTest, EveryButtonGivesItsAnswer)
{
    const std::pair<QMessageBox::StandardButton, int> cases[] = {
        {QMessageBox::Ok, vbOK},       {QMessageBox::Cancel, vbCancel}, {QMessageBox::Abort, vbAbort},
        {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}, {QMessageBox::Yes, vbYes},
        {QMessageBox::No, vbNo},       {QMessageBox::NoButton, vbCancel},
    };
    for (const auto& [button, result] : cases)
        EXPECT_EQ(MsgResultOf(button), result) << button;
}

TEST(QtFileFilterTest, HistoricFiltersBecomeQtNameFilters)
{
    EXPECT_EQ(QtFileFilter("GEDCOM files (*.ged)|*.ged|All files (*.*)|*.*"),
              QStringLiteral("GEDCOM files (*.ged);;All files (*)"));
    EXPECT_EQ(QtFileFilter("Pictures|*.jpg;*.bmp"), QStringLiteral("Pictures (*.jpg *.bmp)"));
    EXPECT_EQ(QtFileFilter("Texts (plain)|*.txt"), QStringLiteral("Texts (plain) (*.txt)"));
    EXPECT_EQ(QtFileFilter("R\xe9sum\xe9s|*.txt"), QStringLiteral(u"Résumés (*.txt)"));
    EXPECT_EQ(QtFileFilter(""), QString());
}

} // namespace
} // namespace kw
