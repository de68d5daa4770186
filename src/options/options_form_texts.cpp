#include "options/options_form.h"

#include "common/globals.h"
#include "common/language_blocks.h"
#include "common/language_file.h"
#include "common/messages.h"
#include "platform/codepage.h"
#include "platform/control_kit.h"
#include "platform/runtime.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>
#include <optional>
#include <utility>

namespace kw {

namespace {

enum class When { NotEmpty, NotBlank };

struct LineText {
    int line;
    std::function<void(const std::string&)> apply;
    When when = When::NotEmpty;
};

bool Applies(const std::string& text, When when)
{
    return when == When::NotBlank ? !RTrim(text).empty() : !text.empty();
}

// The two captions of a month example: the first "24" of the line (or "28"
// without one) replaced by "  1" and by "01"; nullopt when neither stands
// after the line's first character and before its end.
std::optional<std::pair<std::string, std::string>> MonthExamples(const std::string& line)
{
    int64_t p = InStr(line, "24");
    if (p == 0)
        p = InStr(line, "28");
    if (p < 2 || p >= static_cast<int64_t>(line.size()))
        return std::nullopt;
    const std::string before = Left(line, p - 1);
    const std::string after = Mid(line, p + 2);
    return std::make_pair(before + "  1" + after, before + "01" + after);
}

const BlockRules FirstBlockRules{BlockRules::Missing::Message, BlockRules::Damaged::Message,
                                 BlockRules::Short::Partial, false};
const BlockRules SecondBlockRules{BlockRules::Missing::Message, BlockRules::Damaged::English,
                                  BlockRules::Short::English, false};

} // namespace

const std::string& OptionsFRM::OptionLine(int line) const
{
    static const std::string none;
    const auto pick = [line](const std::vector<std::string>& lines, int first) -> const std::string& {
        const auto at = static_cast<std::size_t>(line - first);
        return line >= first && at < lines.size() ? lines[at] : none;
    };
    return line >= OptionLines2First ? pick(OptionLines2, OptionLines2First) : pick(OptionLines, OptionLinesFirst);
}

void OptionsFRM::ApplyLanguageTexts()
{
    const auto first = ReadWindowBlock(LanguageBlockOf("OptionsFRM", 0), FirstBlockRules);
    if (!first)
        return;
    OptionLines = first->lines;
    const auto second = ReadWindowBlock(LanguageBlockOf("OptionsFRM", 1), SecondBlockRules);
    if (!second || second->cutShort)
        return;
    OptionLines2 = second->lines;

    const auto text = [](QWidget* control) { return [control](const std::string& t) { SetCaption(control, t); }; };
    const auto menu = [](QMenu* item) { return [item](const std::string& t) { item->setTitle(toQt(t)); }; };
    const auto action = [](QAction* item) { return [item](const std::string& t) { item->setText(toQt(t)); }; };
    const auto tab = [this](int index) {
        return [this, index](const std::string& t) { SSIndexTab1->setTabText(index, toQt(t)); };
    };
    std::vector<LineText> table{
        {2265, text(this)},
        {3611, tab(1)}, {2268, tab(2)}, {3612, tab(3)}, {2270, tab(4)}, {2266, tab(0)},
        {2271, text(DateFrame)},
        {2286, text(MonthFrame)},
        {2287, text(OptionMonth[1])},
        {2288, text(OptionMonth[0])},
        {2289, menu(fileopt)},
        {2290, action(Saveopt)},
        {2291, action(SaveCloseopt)},
        {2292, action(closenosave)},
        {2295, text(Label4)},
        {2297, text(labels[1])},
        {2298, text(labels[2])},
        {2301, text(labels[4])},
        {2303, text(labels[5])},
        {2304, text(OptionCHK[0])},
        {2305, text(OptionCHK[1])},
        {2306, text(OptionCHK[3])},
        {2307, text(OptionCHK[5])},
        {2308, text(OptionCHK[8])},
        {2309, text(OptionCHK[9])},
        {2323, text(Label2)},
        {2331, text(OptionCHK[6])},
        {2332, text(checkstart)},
        {2334, text(OptionCHK[4])},
        {2336, text(Label7)},
        {2343, text(Label1)},
        {2344, text(OptionCHK[11]), When::NotBlank},
        {2347, text(OptionCHK[12]), When::NotBlank},
        {2348, text(OptionCHK[13]), When::NotBlank},
        {2349, text(OptionCHK[14]), When::NotBlank},
        {2350, text(sortlab)},
        {2351, text(SpacingLab)},
        {2353, text(PausePrinter)},
        {3590, text(Frame2)},
        {3596, text(Frame1)},
        {3603, text(CheckStop)},
        {3604, text(CheckPage)},
        {3605, text(CheckParen)},
        {3606, text(CheckItalic)},
        {3607, text(OptionCHK[15])},
        {3610, text(OptionCHK[10])},
        {3616, text(OptionCHK[16])},
    };
    for (std::size_t n = 0; n < DateOpt.size(); ++n)
        table.push_back({2272 + static_cast<int>(n), text(DateOpt[n])});
    for (std::size_t n = 0; n < EOption.size(); ++n)
        table.push_back({2324 + static_cast<int>(n), text(EOption[n])});
    for (std::size_t n = 0; n < OptionEditor.size(); ++n)
        table.push_back({2337 + static_cast<int>(n), text(OptionEditor[n])});
    for (std::size_t n = 0; n < 4; ++n) {
        table.push_back({3594 - static_cast<int>(n), text(OPTpicture[n])});
        table.push_back({3600 - static_cast<int>(n), text(OPTtext[n])});
    }
    table.push_back({3602, text(OptionEditor[0])});
    for (const LineText& entry : table)
        if (Applies(OptionLine(entry.line), entry.when))
            entry.apply(OptionLine(entry.line));

    const std::string label3 = OptionLine(2293) + " " + OptionLine(2294);
    if (!Trim(label3).empty())
        SetCaption(Label3, label3);
    if (const auto ones = MonthExamples(OptionLine(2287))) {
        SetCaption(OptionMonth[1], ones->first);
        SetCaption(OptionMonth[2], ones->second);
    }
    if (const auto zeros = MonthExamples(OptionLine(2288))) {
        SetCaption(OptionMonth[3], zeros->first);
        SetCaption(OptionMonth[0], zeros->second);
    }

    const std::vector<std::pair<int, std::function<void(const std::string&)>>> messages{
        {901, text(Label5)}, {275, text(OptionCHK[2])}, {108, text(OptionCHK[7])}, {107, text(CheckButtons)},
        {359, text(CheckWitness)}, {629, text(CheckWitNeverPrint)}, {631, text(Frame3)},
        {635, text(OPTmedia[0])}, {634, text(OPTmedia[1])}, {633, text(OPTmedia[2])}, {632, text(OPTmedia[3])},
        {1062, text(OptionCHK[18])}, {1063, text(OptionCHK[19])}, {1064, text(OptionCHK[17])},
        {5726, [this](const std::string& t) { TextBDM[2]->setToolTip(toQt(t)); }},
        {5728, [this](const std::string& t) { TextBDM[3]->setToolTip(toQt(t)); }},
        {1004, [this](const std::string& t) {
             for (std::size_t n = 1; n < MailTXT.size(); ++n)
                 MailTXT[n]->setToolTip(toQt(t));
         }},
    };
    for (const auto& [number, apply] : messages)
        if (!MSG[static_cast<std::size_t>(number)].empty())
            apply(MSG[static_cast<std::size_t>(number)]);
    const std::string symbols = MSG[5724] + " " + MSG[5725];
    if (!Trim(symbols).empty())
        SetCaption(CheckSymbols, symbols);
    static constexpr std::array SymbolWords{0, 32, 34, 39};
    for (std::size_t i = 1; i <= 3; ++i)
        SetCaptionIfAny(labelBDM[i], ShortWords[static_cast<std::size_t>(SymbolWords[i])]);
}

} // namespace kw
