// Exporting only the chosen event types: which event, fact and family lines
// of the worked examples are written for a given list of chosen types, and
// the export window's event lists with the choice it remembers; the window's
// captions from the language file.

#include "export_fixture.h"
#include "export_pointer_check.h"

#include "common/event_names.h"
#include "common/globals.h"
#include "common/language_fixture.h"
#include "common/messages.h"
#include "common/options.h"
#include "gedcom/gedcom_import_run.h"
#include "platform/geometry.h"
#include "platform/window_registry.h"
#include "record/event_records.h"
#include "record/other_records.h"
#include "support/qt_app.h"
#include "gedcom/gedcomout_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <initializer_list>
#include <string>
#include <vector>

namespace kw::test {
namespace {

constexpr int Graduation = 345;
constexpr int Blessing = 835;
constexpr int Event = 140;
constexpr int FamilyEvent = 810;
constexpr int CauseOfDeath = 570;
constexpr int Children = 940;

// The lines whose presence the cases look at.
const std::vector<std::string> Watched = {
    "1 BIRT",         "1 DEAT",       "2 CAUS Pneumonia", "1 OCCU Miller",     "1 EVEN",
    "2 TYPE graduation", "2 TYPE Rome trip", "1 MARR",    "2 TYPE Blessing",   "1 NCHI 3",
    "1 _NMR ",        "1 _MSTAT Partners",
};

// Keeps the event-name tables of the other tests as they were.
class EventNamesTest : public ExportFixtureTest {
protected:
    EventNamesTest()
        : savedNames_(EventName), savedCustoms_(CustomEventList), savedFamilyCustoms_(FamilyCustomEventList),
          savedCount_(CustomEventCount), savedFamilyCount_(FamilyCustomEventCount)
    {
    }
    ~EventNamesTest() override
    {
        EventName = savedNames_;
        CustomEventList = savedCustoms_;
        FamilyCustomEventList = savedFamilyCustoms_;
        CustomEventCount = savedCount_;
        FamilyCustomEventCount = savedFamilyCount_;
    }

private:
    std::vector<std::string> savedNames_;
    std::vector<int16_t> savedCustoms_, savedFamilyCustoms_;
    int16_t savedCount_ = 0, savedFamilyCount_ = 0;
};

class ExportEventChoiceTest : public EventNamesTest {
protected:
    void SetUp() override
    {
        EventName[Graduation] = "Graduation";
        EventName[Blessing] = "Blessing";
        CustomEventCount = 1;
        CustomEventList[1] = Graduation;
        FamilyCustomEventCount = 1;
        FamilyCustomEventList[1] = Blessing;

        buildWorkedExamples();
        // Erik: a custom event stored under the generic type with its name in
        // other letters, and a generic event of a name no custom event has.
        changeEventName(fx.event(OwnerPerson, 3, Event, "1872"), " graduation ");
        changeEventName(fx.event(OwnerPerson, 3, Event, "1880"), "Rome trip");
        // The family: a custom family event and a fact.
        changeEventName(fx.event(OwnerFamily, 1, FamilyEvent, "1876"), "Blessing");
        fx.fact(OwnerFamily, 1, Children, "3");
    }

    void changeEventName(int32_t event, const std::string& name)
    {
        changeEvent(event, [&](EventRecord& e) { e.CustomEventName() = name; });
    }

    // The watched lines the export writes with these types chosen.
    std::vector<std::string> writtenWith(std::initializer_list<int> chosen)
    {
        settings.options[7] = 1;
        settings.eventsToPrint.fill(0);
        int entry = 1;
        for (int type : chosen)
            settings.eventsToPrint[static_cast<std::size_t>(entry++)] = static_cast<int16_t>(type);
        settings.eventsToPrint[0] = 1;
        const auto lines = GedcomLines(exportText());
        std::vector<std::string> written;
        for (const std::string& line : Watched)
            if (std::find(lines.begin(), lines.end(), line) != lines.end())
                written.push_back(line);
        return written;
    }
};

TEST_F(ExportEventChoiceTest, OnlyTheChosenTypesAreWritten)
{
    using Lines = std::vector<std::string>;
    struct Case {
        const char* what;
        std::initializer_list<int> chosen;
        Lines expected;
    };
    const Case cases[] = {
        {"nothing chosen", {}, {}},
        {"born and married", {Born, Married}, {"1 BIRT", "1 MARR"}},
        {"died without the cause", {Died}, {"1 DEAT"}},
        {"died with the cause", {Died, CauseOfDeath}, {"1 DEAT", "2 CAUS Pneumonia"}},
        {"the cause alone closes with its own death line", {CauseOfDeath}, {"1 DEAT", "2 CAUS Pneumonia"}},
        {"a fact", {Occupation}, {"1 OCCU Miller"}},
        {"a custom event by its name", {Graduation}, {"1 EVEN", "2 TYPE graduation"}},
        {"the generic event: only the one no custom event names", {Event}, {"1 EVEN", "2 TYPE Rome trip"}},
        {"a custom family event by its name", {Blessing}, {"1 EVEN", "2 TYPE Blessing"}},
        {"the generic family event does not take the custom one", {FamilyEvent}, {}},
        {"a family fact", {Children}, {"1 NCHI 3"}},
        {"a family status", {NotMarried}, {"1 _NMR ", "1 _MSTAT Partners"}},
        {"a type chosen twice", {Born, Born}, {"1 BIRT"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, writtenWith(c.chosen)) << c.what;
}

TEST_F(ExportEventChoiceTest, OnlyTheFirst200EntriesCount)
{
    settings.options[7] = 1;
    settings.eventsToPrint.fill(999);
    settings.eventsToPrint[200] = Born;
    settings.eventsToPrint[201] = Married;
    const auto lines = GedcomLines(exportText());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "1 BIRT"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "1 MARR"), lines.end());
}

TEST_F(ExportEventChoiceTest, AllEventsIgnoresTheList)
{
    settings.options[7] = 0;
    settings.eventsToPrint.fill(0);
    const auto lines = GedcomLines(exportText());
    for (const std::string& line : Watched)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

// ---- The event panel of the export window --------------------------------------------

std::string FileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Items(const QListWidget* list)
{
    std::vector<std::string> items;
    for (int row = 0; row < list->count(); ++row)
        items.push_back(list->item(row)->text().toStdString());
    return items;
}

std::vector<int16_t> Chosen()
{
    std::vector<int16_t> chosen;
    for (std::size_t entry = 1; entry < EventsToPrint.size() && EventsToPrint[entry] != 0; ++entry)
        chosen.push_back(EventsToPrint[entry]);
    return chosen;
}

class ExportEventPanelTest : public EventNamesTest {
protected:
    ExportEventPanelTest()
    {
        EnsureApp();
        std::fill(EventName.begin(), EventName.end(), std::string());
        EventName[Born] = "Born";
        EventName[Died] = "Died";
        EventName[Buried] = "Buried";
        EventName[340] = EventDivider;
        EventName[Graduation] = "Graduation";
        EventName[Occupation] = "Occupation";
        EventName[Married] = "Married";
        EventsToPrint.fill(0);
        fx.person("Anna [Berg]").number(1).female().born("1 Jan 1850").id();
        fx.person("Erik [Berg]").number(2).male().event(Died, "1900").id();
    }

    std::filesystem::path choiceFile() const { return std::filesystem::path(WorkPath) / "KWEVNPRT.DTA"; }

    // A window on its event panel, past the file and options steps.
    std::unique_ptr<GEDCOMOUT> openEventPanel()
    {
        ui->answerFile(db.data() / "tree");
        auto window = std::make_unique<GEDCOMOUT>();
        window->OKcmd_Click();
        window->Option2->setChecked(true);
        window->OK2CMD_Click();
        return window;
    }

    // OK of the event panel, the submitter dialog closed as it stands.
    void accept(GEDCOMOUT& window)
    {
        ui->answerModal([](QDialog&) { return 0; });
        window.Command1_Click();
    }
};

TEST_F(ExportEventPanelTest, FirstChoiceIsBornDiedBuriedMarriedAndTheListHoldsEveryNamedType)
{
    const auto window = openEventPanel();
    EXPECT_TRUE(window->Picture1->isVisibleTo(window.get()));
    EXPECT_EQ((std::vector<std::string>{"Born", "Died", "Buried", "Graduation", "Occupation", "Married"}),
              Items(window->List1));
    EXPECT_EQ((std::vector<std::string>{"Born", "Died", "Buried", "Married"}), Items(window->List2));
}

TEST_F(ExportEventPanelTest, RemoveSelectsTheNextItemOnlyWhileMoreThanOneIsLeft)
{
    struct Case {
        int items, removed;
        std::vector<std::string> left;
        int selected;
    };
    const Case cases[] = {
        {4, 1, {"Born", "Buried", "Married"}, 1},
        {4, 3, {"Born", "Died", "Buried"}, 2},
        {3, 0, {"Died", "Buried"}, 0},
        {2, 0, {"Died"}, -1},
        {1, 0, {}, -1},
    };
    const auto window = openEventPanel();
    for (const Case& c : cases) {
        window->Command5_Click();
        for (const char* name : {"Born", "Died", "Buried", "Married"})
            if (window->List2->count() < c.items)
                window->List2->addItem(name);
        window->List2->setCurrentRow(c.removed);
        window->List2_DblClick();
        EXPECT_EQ(c.left, Items(window->List2)) << c.items << " items, removed " << c.removed;
        EXPECT_EQ(c.selected, window->List2->currentRow()) << c.items << " items, removed " << c.removed;
    }
    window->List2->setCurrentRow(-1);
    window->Command4_Click();
    EXPECT_EQ(std::vector<std::string>{}, Items(window->List2));
}

TEST_F(ExportEventPanelTest, ChoiceBecomesTheEventTypesInListOrder)
{
    struct Case {
        const char* what;
        std::vector<const char*> added;
        std::vector<int16_t> chosen;
    };
    const Case cases[] = {
        {"list order, not number order", {"Married", "Born"}, {Married, Born}},
        {"the same event twice", {"Died", "Died"}, {Died, Died}},
        {"nothing chosen", {}, {}},
    };
    const auto window = openEventPanel();
    for (const Case& c : cases) {
        window->Command7_Click();
        window->Command5_Click();
        for (const char* name : c.added) {
            window->List1->setCurrentItem(window->List1->findItems(name, Qt::MatchExactly).front());
            window->List1_DblClick();
        }
        EventsToPrint.fill(7);
        window->BuildEventSelection();
        EXPECT_EQ(1, EventsToPrint[0]) << c.what;
        EXPECT_EQ(c.chosen, Chosen()) << c.what;
        EXPECT_TRUE(std::all_of(EventsToPrint.begin() + 1 + static_cast<std::ptrdiff_t>(c.chosen.size()),
                                EventsToPrint.end(), [](int16_t e) { return e == 0; }))
            << c.what;
    }
}

TEST_F(ExportEventPanelTest, MoreEventsThanEntriesFillTheEntriesAndNoMore)
{
    const auto window = openEventPanel();
    window->Command5_Click();
    for (int i = 0; i < 310; ++i)
        window->List2->addItem("Born");
    window->List2->addItem("Not an event");
    window->BuildEventSelection();
    EXPECT_EQ(std::vector<int16_t>(300, Born), Chosen());
}

TEST_F(ExportEventPanelTest, OkWritesTheChoiceKeepsOtherDialogsRecordsAndExportsOnlyThem)
{
    // Another dialog's choice in records 601 to 800.
    std::string before(2400, ' ');
    before.replace(1800, 6, "GS 1  ");
    before.replace(2397, 3, "16 ");
    std::ofstream(choiceFile(), std::ios::binary) << before;

    ReportKind = "GG";
    const auto window = openEventPanel();
    window->Command5_Click();
    window->List2->addItem("Married");
    window->List2->addItem("Born");
    accept(*window);

    const std::string bytes = FileBytes(choiceFile());
    ASSERT_EQ(4800u, bytes.size());
    EXPECT_EQ(before, bytes.substr(0, 2400));
    EXPECT_EQ("GG 1  7011  ", bytes.substr(2400, 12));
    std::string unused;
    for (int entry = 3; entry <= 198; ++entry)
        unused += "0  ";
    EXPECT_EQ(unused, bytes.substr(2412, 3 * 196));
    EXPECT_EQ(std::string(1800, ' '), bytes.substr(3000));

    EXPECT_EQ(1, GedOptions[7]);
    const std::string gedcom = FileBytes(db.data() / "tree.GED");
    EXPECT_NE(std::string::npos, gedcom.find("1 BIRT\r\n"));
    EXPECT_EQ(std::string::npos, gedcom.find("1 DEAT"));
}

TEST_F(ExportEventPanelTest, AShortFileIsMadeUpWithBlankRecords)
{
    std::ofstream(choiceFile(), std::ios::binary) << "ABC";
    const auto window = openEventPanel();
    window->Command5_Click();
    window->List2->addItem("Died");
    accept(*window);

    const std::string bytes = FileBytes(choiceFile());
    ASSERT_EQ(4800u, bytes.size());
    EXPECT_EQ("ABC" + std::string(2397, ' '), bytes.substr(0, 2400));
    EXPECT_EQ("13 ", bytes.substr(2406, 3));
}

TEST_F(ExportEventPanelTest, TheChoiceComesBackUpToItsLastReadRecord)
{
    // 198 events: the last two are written but not read back.
    {
        const auto window = openEventPanel();
        window->Command5_Click();
        for (int i = 0; i < 196; ++i)
            window->List2->addItem("Occupation");
        window->List2->addItem("Died");
        window->List2->addItem("Buried");
        window->List2->addItem("Married");
        accept(*window);
    }
    const std::string bytes = FileBytes(choiceFile());
    EXPECT_EQ("13 16 ", bytes.substr(2400 + 3 * 198, 6));

    const auto again = openEventPanel();
    EXPECT_EQ(std::vector<std::string>(196, "Occupation"), Items(again->List2));
}

// ---- The window's lines of the language file --------------------------------------------

class ExportLanguageTest : public ExportFixtureTest {
protected:
    ExportLanguageTest() : savedOptions_(GedOptions)
    {
        EnsureApp();
        lines[740] = "---";
        MSG[5805] = "UTF-8";
        MSG[758] = "Include Internal Notes, but not External Notes";
    }
    ~ExportLanguageTest() override
    {
        MSG[758].clear();
        GedOptions = savedOptions_;
    }

    // Line n of the file (1-based).
    std::string& line(int n) { return lines[static_cast<std::size_t>(n - 1)]; }

    LanguageFolder language;
    std::vector<std::string> lines = NumberedLines(865);

private:
    decltype(GedOptions) savedOptions_;
};

TEST_F(ExportLanguageTest, CaptionsComeFromTheWindowsLines)
{
    struct Case {
        const char* what;
        std::string line759, line818;
        const char* windows;
        const char* notes;
    };
    const Case cases[] = {
        {"ANSI added", "Windows", "", "Windows ANSI", "L819"},
        {"ANSI in other letters kept", "Windows ansi", "", "Windows ansi", "L819"},
        {"line 818 in use keeps the notes caption", "Windows", "L818", "Windows ANSI", "Include notes"},
    };
    for (const Case& c : cases) {
        line(759) = c.line759;
        line(818) = c.line818;
        language.write("Test.kww", lines);
        GEDCOMOUT window;
        EXPECT_EQ(c.windows, window.CharsetOPT[1]->text().toStdString()) << c.what;
        EXPECT_EQ(c.notes, window.MessageCHK->text().toStdString()) << c.what;
        EXPECT_EQ("L758", window.CharsetOPT[0]->text().toStdString()) << c.what;
        EXPECT_EQ("UTF-8", window.CharsetOPT[3]->text().toStdString()) << c.what;
        EXPECT_EQ("L761", window.AddressCHK->text().toStdString()) << c.what;
        EXPECT_EQ("L839", window.windowTitle().toStdString()) << c.what;
        EXPECT_EQ("L846", window.ConvertEnglish->text().toStdString()) << c.what;
        EXPECT_EQ("L846", ShortWords[201]) << c.what;
        EXPECT_EQ("L864", ShortWords[219]) << c.what;
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ExportLanguageTest, ADamagedFileIsToldAndTheEnglishCaptionsStay)
{
    line(741) = "--";
    language.write("Test.kww", lines);
    GEDCOMOUT window;
    EXPECT_EQ(1, ui->beeps);
    ASSERT_EQ(1u, ui->messages.size());
    EXPECT_EQ("Language file damaged.", ui->messages[0].text);
    EXPECT_EQ("Include mailing addresses ", window.AddressCHK->text().toStdString());
    EXPECT_EQ("", window.windowTitle().toStdString());
}

TEST_F(ExportLanguageTest, F8SwitchesOnlyBetweenLine819AndInternalNotes)
{
    line(818) = "";
    language.write("Test.kww", lines);
    GEDCOMOUT window;
    window.Form_KeyDown(119, 0);
    EXPECT_EQ(MSG[758], window.MessageCHK->text().toStdString());
    EXPECT_EQ(GedInternalNotesOnly, GedOptions[10]);
    window.Form_KeyDown(119, 0);
    EXPECT_EQ("L819", window.MessageCHK->text().toStdString());
    EXPECT_EQ(GedNotes, GedOptions[10]);

    line(818) = "L818";
    language.write("Test.kww", lines);
    GEDCOMOUT older;
    GedOptions[10] = GedNotes;
    older.Form_KeyDown(119, 0);
    EXPECT_EQ("Include notes", older.MessageCHK->text().toStdString());
    EXPECT_EQ(GedNotes, GedOptions[10]);
}

TEST_F(ExportLanguageTest, PrivacyListOfALanguageThatDoesNotTranslateIt)
{
    const std::string english = "Show name, but say 'Details excluded' for";
    MSG[45] = "M45";
    MSG[637] = "M637";
    MSG[6221] = "M6221";
    struct Case {
        const char* file;
        std::string message6220;
        std::string item1, item3;
    };
    const Case cases[] = {
        {"ENGLISH.KWW", english, english + " M6221", ""},
        {"English.kww", english, "M45", "Show name, but blank out the details for living people under the age of:"},
        {"German.kww", english, "M45", "Show name, but blank out the details for living people under the age of:"},
        {"German.kww", "Name zeigen", "Name zeigen M6221", ""},
    };
    for (const Case& c : cases) {
        LanguageFile = c.file;
        MSG[6220] = c.message6220;
        GEDCOMOUT window;
        ASSERT_EQ(7, window.ComboExcludeLiving->count()) << c.file;
        EXPECT_EQ(c.item1, window.ComboExcludeLiving->itemText(1).toStdString()) << c.file << " " << c.message6220;
        if (!c.item3.empty()) {
            EXPECT_EQ(c.item3, window.ComboExcludeLiving->itemText(3).toStdString()) << c.file;
        }
    }
    for (int message : {45, 637, 6220, 6221})
        MSG[static_cast<std::size_t>(message)].clear();
}

TEST_F(ExportLanguageTest, Utf8WarnsForScriptsItWasNotTriedWith)
{
    const int16_t savedScript = ScriptCharset;
    MSG[6108] = "M6108";
    MSG[6109] = "M6109";
    MSG[6110] = "M6110";
    struct Case {
        int16_t script;
        bool warned;
    };
    for (const Case& c : {Case{0, false}, Case{204, true}, Case{238, false}, Case{186, false}}) {
        ScriptCharset = c.script;
        ui->messages.clear();
        GEDCOMOUT window;
        window.CharsetOPT[3]->setChecked(true);
        EXPECT_EQ(c.warned ? 1u : 0u, ui->messages.size()) << c.script;
        if (c.warned && !ui->messages.empty()) {
            EXPECT_EQ("M6108 M6109 M6110", ui->messages[0].text);
        }
    }
    ScriptCharset = savedScript;
    for (int message : {6108, 6109, 6110})
        MSG[static_cast<std::size_t>(message)].clear();
}

TEST_F(ExportLanguageTest, TheWindowTakesThePlaceAndSizeOfTheMainWindow)
{
    QWidget main;
    windows().add("KWMain", &main);
    struct Case {
        double left, top, width, height;
        double windowLeft, windowTop;
    };
    const Case cases[] = {
        {300, 450, 12000, 9000, 300, 450},
        {3, 450, 12000, 9000, 0, 450},
        {300, 450, 9500, 9000, 0, 0},
        {300, 450, 12000, 7100, 0, 0},
    };
    for (const Case& c : cases) {
        SetTwips(&main, c.left, c.top, c.width, c.height);
        GEDCOMOUT window;
        EXPECT_EQ(c.windowLeft, TwipsLeft(&window)) << c.left << " " << c.width << "x" << c.height;
        EXPECT_EQ(c.windowTop, TwipsTop(&window)) << c.top << " " << c.width << "x" << c.height;
        EXPECT_EQ(c.width, TwipsWidth(&window));
        EXPECT_EQ(c.height, TwipsHeight(&window));
    }
}

} // namespace
} // namespace kw::test
