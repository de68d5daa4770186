#include "select_fixture.h"

#include "common/event_names.h"
#include "common/globals.h"
#include "common/language_tables.h"
#include "common/messages.h"
#include "common/options.h"
#include "platform/codepage.h"
#include "platform/window_registry.h"
#include "record/other_records.h"
#include "support/qt_app.h"

#include <QLineEdit>
#include <QListWidget>

namespace kw::test {

struct SelectTest::Saved {
    int16_t birthOrder = BirthOrder;
    int16_t altNameSearch = AltNameSearch;
    int16_t altNamesWhenAdding = AltNamesWhenAdding;
    int16_t numberMark = NumberMark;
    int16_t largeSelectList = LargeSelectList;
    int16_t motherOnOwnLine = MotherOnOwnLine;
    int16_t rightJustifyRef = RightJustifyRef;
    int16_t dateFormat = DateFormat;
    int16_t languageLoaded = LanguageLoaded;
    std::array<int16_t, 6> panelEvents = SelectPanelEvents;
    std::string reportKind = ReportKind;
    std::vector<std::string> shortWords = ShortWords;
    std::vector<std::string> messages = MSG;
    std::vector<std::string> eventNames = EventName;
};

SelectTest::SelectTest() : saved_(new Saved)
{
    EnsureApp();
    LoadEnglishEvents();
    LoadEnglishMessages();
    BirthOrder = 0;
    AltNameSearch = 0;
    AltNamesWhenAdding = 0;
    NumberMark = 35;
    LargeSelectList = 0;
    MotherOnOwnLine = 0;
    RightJustifyRef = 0;
    DateFormat = 1;
    LanguageLoaded = 0;
    SelectPanelEvents = {Born, Baptized, Christened, Died, Buried, RefNumberFact};
    ReportKind.clear();
    SelectResult = 0;
    ReturnText.clear();
    AbortFlag = 0;
    const std::map<int, std::string> words = {{10, "M"},       {11, "F"},        {40, "Name"},    {41, "Sex"},
                                              {42, "Born:"},   {49, "Married:"}, {53, "Father:"}, {54, "Mother:"},
                                              {55, "in"},      {75, "(no spouse)"}, {150, "Spouse:"}, {155, "names"}};
    for (const auto& [entry, word] : words)
        ShortWords[static_cast<std::size_t>(entry)] = word;
    MSG[6673] = MSG[6674] = "Partner";
    MSG[6675] = "Fiancee";
    MSG[6676] = "Fiance";
    MSG[6677] = MSG[6678] = "Spouse";
}

SelectTest::~SelectTest()
{
    windows().unload("SelectF");
    BirthOrder = saved_->birthOrder;
    AltNameSearch = saved_->altNameSearch;
    AltNamesWhenAdding = saved_->altNamesWhenAdding;
    NumberMark = saved_->numberMark;
    LargeSelectList = saved_->largeSelectList;
    MotherOnOwnLine = saved_->motherOnOwnLine;
    RightJustifyRef = saved_->rightJustifyRef;
    DateFormat = saved_->dateFormat;
    LanguageLoaded = saved_->languageLoaded;
    SelectPanelEvents = saved_->panelEvents;
    ReportKind = saved_->reportKind;
    ShortWords = saved_->shortWords;
    MSG = saved_->messages;
    EventName = saved_->eventNames;
    SelectResult = 0;
    delete saved_;
}

void SelectTest::BuildPeople()
{
    const std::vector<std::string> names = {
        "Anna Maria Berg", "Ann Berg",       "Peter Bergman",   "John Smith",     "Jane Smith",
        "Olwen Smith",     "Adam Smyth",     "Eve Smyth",       "Tom Small",      "Sam Smithers",
        "Olwen Tolland",   "Olwena Tolland", "Mary Tolland",    "Olwen Tollard",  "Olwen Tollander",
        "Olwen Tollander", "Olwenna Tollander", "Bob Tollander", "Olga Jones",    "Oliver Jones",
        "Zed Zulu",        "Carl Carlsson",  "Dora Dahl",       "Erik Eklund",    "Frida Fors",
        "Gunnar Gran",     "Hanna Holm",     "Ivar Isaksson",   "Johan Jansson",  "Karin Krantz"};
    const std::map<std::string, std::string> refs = {
        {"John Smith", "A-17"}, {"Eve Smyth", "a-17"}, {"Tom Small", "B-2"}};
    for (const std::string& typed : names) {
        auto builder = [&]() -> int32_t {
            const auto ref = refs.find(typed);
            if (ref == refs.end())
                return fx.person(typed).id();
            const std::string value = ref->second;
            return fx.person(typed).with([value](PersonRecord& r) { r.RefNumber() = value; }).id();
        };
        const int32_t id = builder();
        people_.emplace(typed, id); // the first of two equal names keeps its number here
    }
    fx.altName(number("Zed Zulu"), "Ann Berg", 1);
    fx.altName(number("Zed Zulu"), "Zed Quist", 1);
    fx.fact(OwnerPerson, number("Karin Krantz"), 502, "Karin Berg");
    fx.fact(OwnerPerson, number("Hanna Holm"), 405, "Hanna Berg");
}

SelectF& SelectTest::form()
{
    auto* window = static_cast<SelectF*>(windows().find("SelectF"));
    if (window == nullptr) {
        window = new SelectF;
        window->WindowTexts[881 - 866] = NotFoundText;
        window->WindowTexts[871 - 866] = MoreText;
    }
    return *window;
}

void SelectTest::find(const std::string& typed)
{
    form().NameTXT->setText(toQt(typed));
    form().SearchCMD_Click();
}

std::vector<std::string> SelectTest::Lines(const QListWidget& list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.count(); ++i)
        lines.push_back(fromQt(list.item(i)->text()));
    return lines;
}

} // namespace kw::test
