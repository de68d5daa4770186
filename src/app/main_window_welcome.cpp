#include "app/main_window.h"

#include "common/about_texts.h"
#include "common/error_trap.h"
#include "common/globals.h"
#include "common/messages.h"
#include "platform/codepage.h"
#include "platform/geometry.h"
#include "platform/picture_box.h"
#include "platform/runtime.h"

#include <QFont>
#include <QLabel>

#include <array>

namespace kw {

namespace {

constexpr const char* KWMAIN = "KWMAIN";

constexpr std::string_view MakerWebAddress = WithoutScheme(MakerContact.webAddress);
constexpr std::string_view MakerSecondWebAddress = WithoutScheme(MakerContact.secondWebAddress);
constexpr std::string_view TranslatorWebPage = "translators.htm";
constexpr std::string_view CurrentVersion = "6.6";
constexpr std::array EarlierVersions{"6.0", "6.1", "6.2", "6.3", "6.4", "6.5"};
constexpr const char* Indent = "   ";

// The welcome text names the current version whichever earlier one the language file was written for.
std::string WithCurrentVersion(std::string text)
{
    for (const char* earlier : EarlierVersions)
        if (const auto at = text.find(earlier); at != std::string::npos)
            text.replace(at, CurrentVersion.size(), CurrentVersion);
    return text;
}

// The web-address line, split before the translator's page so that it stands on a line of its own.
std::vector<std::string> WebAddressLines(const std::string& line)
{
    const std::string lower = LCase(line);
    if (InStr(lower, MakerWebAddress) == 0)
        return {std::string(MakerWebAddress) + Indent + std::string(MakerSecondWebAddress)};
    const int64_t page = InStr(lower, TranslatorWebPage);
    if (page < 2)
        return {line};
    const int64_t second = InStr(lower, MakerSecondWebAddress);
    std::string first = (second > 5 && second < page) ? Left(line, second - 1) + Indent + Mid(line, second, page - second)
                                                      : Left(line, page - 1);
    return {first, Mid(line, page, 50)};
}

} // namespace

void KWMain::showWelcomePanel()
{
    ProcTrace trace("-ShowWelcomePanel", KWMAIN);
    MainMessage->Cls();
    SetCaption(WelcomeOneLineLabel, "Welcome");
    if (LanguageFile == "POLSKI.KWW")
        MainMessage->setFont(QFont(QStringLiteral("Lucinda Sans Unicode")));
    std::string welcome = WithCurrentVersion(MainCaptions[279]);
    if (welcome.find(CurrentVersion) == std::string::npos)
        welcome = "Welcome to Kinwell for Windows 6.6";
    MainMessage->Print(Indent + welcome);
    SetCaption(WelcomeOneLineLabel, welcome);
    SetTwipsTop(WelcomeOneLineLabel, TwipsTop(MainMessage));
    SetTwipsLeft(WelcomeOneLineLabel, TwipsLeft(MainMessage) + 100);
    MainMessage->Print("");
    MainMessage->Print("");
    MainMessage->Print(Indent + MainCaptions[288]);
    for (const std::string& line : WebAddressLines(MainCaptions[289]))
        MainMessage->Print(Indent + line);
    MainMessage->Print("");
    MainMessage->Print(Indent + MainCaptions[290]);
    MainMessage->Print(Indent + MainCaptions[291]);
}

} // namespace kw
