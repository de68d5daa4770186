#include "common/about_texts.h"
#include "app/main_window.h"
#include "common/globals.h"
#include "common/language_file.h"
#include "common/messages.h"
#include "platform/codepage.h"
#include "platform/geometry.h"
#include "platform/picture_box.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "dialogs/msgboxj15_form.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kw {
namespace {

struct QtAppFirst {
    QtAppFirst() { test::EnsureApp(); }
};

class AboutContactTest : public ::testing::Test {
protected:
    AboutContactTest() : saved{LanguageFile, MainCaptions, MSG} {}
    ~AboutContactTest() override
    {
        LanguageFile = saved.languageFile;
        MainCaptions = saved.captions;
        MSG = saved.messages;
    }

    // What the button opened; nullopt when it opened nothing.
    std::optional<std::string> opened(QPushButton* button)
    {
        test::ScopedScriptedUi ui;
        button->click();
        if (ui->openedUrls.empty())
            return std::nullopt;
        EXPECT_EQ(ui->openedUrls.size(), 1u);
        return ui->openedUrls.front();
    }

    // The texts the contact table printed at that column, in order.
    std::vector<std::string> printedAt(int x) const
    {
        std::vector<std::string> texts;
        for (const auto& line : main.Openpic->lines())
            if (line.left == x && !line.text.empty())
                texts.push_back(line.text);
        return texts;
    }

    struct Saved {
        std::string languageFile;
        std::vector<std::string> captions;
        std::vector<std::string> messages;
    } saved;
    QtAppFirst app;
    KWMain main;
};

TEST(AboutTexts, TheVersionIsShownWithItsLeadingBlank)
{
    EXPECT_EQ(VersionText(), " 6.6.20");
}

TEST(AboutTexts, ALongProgramPathIsShortenedInTheCaptionOnly)
{
    MainCaptions[260] = "Program:";
    MainCaptions[261] = "Program file:";
    MainCaptions[262] = "Version:";
    struct Case {
        std::string path;
        std::optional<std::string> date;
        std::string caption;
        std::string tooltip;
    };
    const Case cases[] = {
        {"/opt/kinwell/a/kw6", "17-Dec-26", "Program file: /opt/kinwell/a/kw6   Version: 17-Dec-26",
         "Program file: /opt/kinwell/a/kw6   Version: 17-Dec-26"}, // 18 characters
        {"/opt/kinwell/ab/kw6", "17-Dec-26", "Program file: /opt/kinwe...kw6   Version: 17-Dec-26",
         "Program file: /opt/kinwell/ab/kw6   Version: 17-Dec-26"}, // 19 characters
        {"/opt/kinwell/ab/kw6", std::nullopt, "Program:kw6", ""},
    };
    for (const Case& c : cases) {
        const ProgramFileLine line = ProgramFileTexts(c.path, c.date);
        EXPECT_EQ(line.caption, c.caption) << c.path;
        EXPECT_EQ(line.tooltip, c.tooltip) << c.path;
    }
}

TEST_F(AboutContactTest, TheAboutBoxNamesTheVersionAndTheProgramFile)
{
    main.OpenPanel->show();
    SetTwipsWidth(main.Label9, 150);
    main.aboutkw_Click();
    EXPECT_EQ(TwipsWidth(main.Label9), TwipsWidth(main.Picture1));
    EXPECT_EQ(fromQt(main.VersionLabel->text()), "Kinwell for Windows  6.6.20");
    EXPECT_TRUE(main.AboutPanel->isVisibleTo(&main));
    EXPECT_TRUE(main.info->isVisibleTo(&main));
    EXPECT_FALSE(main.OpenPanel->isVisibleTo(&main));
    EXPECT_FALSE(main.ExeFolder.empty());
    EXPECT_EQ(main.ExeFolder.back(), '/');
    main.AboutOKcmd->click();
    EXPECT_FALSE(main.AboutPanel->isVisibleTo(&main));
}

TEST_F(AboutContactTest, TheContactPanelWidensForATranslatorsColumn)
{
    MSG[1411] = "";
    ShortWords[4] = "Norsk";
    struct Case {
        std::string languageFile;
        double mainWidth;
        int width;
        bool headings;
        int left;
    };
    const Case cases[] = {
        {EnglishLanguageFile, 12000, 7800, false, (12000 - 7800) / 2 - 200},
        {"NORWAY.KWW", 12000, 10400, true, (12000 - 10400) / 2 - 80},
        {"NORWAY.KWW", 9000, 10400, true, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.languageFile + " " + std::to_string(c.mainWidth));
        LanguageFile = c.languageFile;
        SetTwipsWidth(&main, c.mainWidth);
        main.Techsupp_Click();
        EXPECT_EQ(TwipsWidth(main.OpenPanel), c.width);
        EXPECT_EQ(TwipsLeft(main.OpenPanel), c.left);
        EXPECT_EQ(main.Label22->isVisibleTo(&main), c.headings);
        if (c.headings) {
            EXPECT_EQ(fromQt(main.Label22->text()), "Norsk");
        }
        main.NoCMD->click();
        EXPECT_FALSE(main.OpenPanel->isVisibleTo(&main));
    }
}

TEST_F(AboutContactTest, TheTranslatorsAddressesStandBesideTheMakers)
{
    LanguageFile = "NORWAY.KWW";
    MainCaptions[337] = "www.slekt.no";
    MainCaptions[343] = "post@slekt.no?subject=Kinwell";
    MainCaptions[334] = "Telefon:";
    MainCaptions[335] = "22 33 44 55";
    MSG[1411] = "Kontakt";
    MSG[1412] = "Slekt AS";
    for (int message = 1413; message <= 1417; ++message)
        MSG[static_cast<std::size_t>(message)] = "";
    main.Techsupp_Click();
    EXPECT_EQ(printedAt(1400).front(), std::string(MakerContact.webAddress));
    EXPECT_EQ(printedAt(5800),
              (std::vector<std::string>{"www.slekt.no", "post@slekt.no", "22 33 44 55", "Slekt AS"}));
    EXPECT_EQ(fromQt(main.Label22->text()), "Kontakt");
    EXPECT_TRUE(main.Command13->isVisibleTo(&main));
    EXPECT_TRUE(main.Command14->isVisibleTo(&main));

    // A language file that names the maker's own site shows both of its addresses and no local button.
    MainCaptions[337] = std::string(MakerContact.webDomain);
    main.Techsupp_Click();
    EXPECT_EQ(printedAt(1400).front(), std::string(MakerContact.webAddress) + "   or   " +
                                           std::string(MakerContact.secondWebAddress));
    EXPECT_FALSE(main.Command13->isVisibleTo(&main));
}

TEST_F(AboutContactTest, OnlyWebAndMailAddressesAreOpenedAndAsTyped)
{
    const std::string maker(MakerContact.webAddress);
    struct Case {
        std::string languageFile;
        std::string typed;
        std::optional<std::string> opened;
    };
    const Case cases[] = {
        {"NORWAY.KWW", "https://www.slekt.no", "https://www.slekt.no"},
        {"NORWAY.KWW", "  HTTP://www.slekt.no ", "HTTP://www.slekt.no"},
        {"NORWAY.KWW", "www.slekt.no", "http://www.slekt.no"},
        {"NORWAY.KWW", "www.slekt.no:8080/kw", "http://www.slekt.no:8080/kw"},
        {"NORWAY.KWW", "mailto:post@slekt.no", "mailto:post@slekt.no"},
        {"NORWAY.KWW", "ftp://filer.slekt.no", std::nullopt},
        {"NORWAY.KWW", "file:///etc/passwd", std::nullopt},
        {"NORWAY.KWW", "javascript:alert(1)", std::nullopt},
        {"NORWAY.KWW", "http://", std::nullopt},
        {"NORWAY.KWW", "   ", maker},
        {"NORWAY.KWW", "www.kinwell.example/norsk", maker},
        {EnglishLanguageFile, "https://www.slekt.no", maker},
    };
    for (const Case& c : cases) {
        LanguageFile = c.languageFile;
        MainCaptions[337] = c.typed;
        EXPECT_EQ(opened(main.Command13), c.opened) << c.languageFile << " " << c.typed;
    }
    EXPECT_EQ(opened(main.Command11), maker);
}

TEST_F(AboutContactTest, MailGoesToTheTranslatorWithTheVersionInTheSubject)
{
    const std::string makerMail = "mailto:support@kinwell.example?subject=[KW6]  6.6.20";
    struct Case {
        std::string languageFile;
        std::string typed;
        std::string opened;
    };
    const Case cases[] = {
        {"NORWAY.KWW", "post@slekt.no", "mailto:post@slekt.no?subject=KW  6.6.20"},
        {"NY-NORSK.KWW", " post@slekt.no?SUBJECT=Hjelp", "mailto:post@slekt.no?subject=KW  6.6.20Hjelp"},
        {"DEUTSCH.KWW", "MAILTO:info@ahnen.de?Subject=Frage", "MAILTO:info@ahnen.de?Subject=Frage  6.6.20"},
        {"DEUTSCH.KWW", "info@ahnen.de", "mailto:info@ahnen.de?subject=KW  6.6.20"},
        {"DEUTSCH.KWW", "", makerMail},
        {"DEUTSCH.KWW", "support@kinwell.example", makerMail},
        {"DEUTSCH.KWW", "help@kinwell.example", makerMail},
        {EnglishLanguageFile, "info@ahnen.de", makerMail},
    };
    for (const Case& c : cases) {
        LanguageFile = c.languageFile;
        MainCaptions[343] = c.typed;
        EXPECT_EQ(opened(main.Command14), c.opened) << c.languageFile << " " << c.typed;
    }
    EXPECT_EQ(opened(main.Command12), makerMail);
}

TEST_F(AboutContactTest, ShortcutButtonsRunTheirMenuCommandsOnceBuilt)
{
    const char* commands[] = {"tree", "boxchart", "descendant", "Anchart", "collapsed", "alpharep", "Group"};
    for (std::size_t index = 0; index < main.Command3D.size(); ++index) {
        QAction* command = main.menuItem(commands[index]);
        int runs = 0;
        QObject counting;
        QObject::connect(command, &QAction::triggered, &counting, [&runs] { ++runs; });
        command->setEnabled(false);
        main.Command3D[index]->click();
        // Once its window is built, the item and the button are enabled.
        command->setEnabled(true);
        main.Command3D[index]->setEnabled(true);
        main.Command3D[index]->click();
        EXPECT_EQ(runs, 1) << commands[index];
    }
}

TEST_F(AboutContactTest, TheErrorScreenTestShowsTheBoxAndHidesItself)
{
    test::ScopedScriptedUi ui;
    bool shown = false;
    ui->answerModal([&shown](QDialog& dialog) {
        shown = dynamic_cast<msgboxj15FRM*>(&dialog) != nullptr;
        return 0;
    });
    main.Command18->show();
    main.Command18->click();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(main.Command18->isVisibleTo(&main));
}

} // namespace
} // namespace kw
