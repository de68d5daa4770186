// The two tests for lines no reader took: drop them silently or log them.

#include "gedcom/gedcom_passed_over.h"

#include "common/error_trap.h"
#include "common/messages.h"
#include "gedcom/gedcom_import_run.h"
#include "platform/runtime.h"

#include <span>

namespace kw {

namespace {

constexpr const char* GEDCOM = "GEDCOM";
constexpr int MarriageOfMessage = 188;

enum class Match {
    Exactly,     // the whole line
    Prefix,      // its first characters, case counting
    PrefixUpper, // its first characters in capitals
};

// One test of a line. The first rule that matches decides.
struct Rule {
    const char* text;
    Match match = Match::Prefix;
    // The line judged just before must be exactly this, when given.
    const char* after = nullptr;
    // The rule holds only while the caller's condition does (a dropped place
    // note, a family marked as not married).
    bool conditional = false;
    // The line is logged although it matched: it was meant for a reader that did not take it.
    bool logged = false;
};

constexpr Rule PersonRules[] = {
    {.text = "1 CHAN", .match = Match::Exactly},
    {.text = "2 CHAN", .match = Match::Exactly},
    {.text = "2 PEDI"},
    {.text = "3 TIME"},
    {.text = "1 _STAT"},
    {.text = "2 _PREF"},
    {.text = "2 _PRIM"},
    {.text = "2 _TYPE"},
    {.text = "2 _SORT"},
    {.text = "1 _UID"},
    {.text = "2 _UID"},
    {.text = "2 _EVN"},
    {.text = "1 ANCI HIGH", .match = Match::Exactly},
    {.text = "2 DATE", .after = "1 CHAN"},
    {.text = "3 DATE", .after = "2 CHAN"},
    {.text = "2 RELA WIT", .match = Match::PrefixUpper, .logged = true},
    {.text = "2 RELA "},
    {.text = "3 NOTE", .conditional = true},
    {.text = "3 CONC", .conditional = true},
    {.text = "3 CONT", .conditional = true},
    {.text = "4 CONC", .conditional = true},
    {.text = "4 CONT", .conditional = true},
    {.text = "1 _UPD"},
    {.text = "1 RIN M"},
    {.text = "2 RIN M"},
};

constexpr Rule FamilyRules[] = {
    {.text = "1 CHAN", .match = Match::Exactly},
    {.text = "2 CHAN", .match = Match::Exactly},
    {.text = "1 _UID"},
    {.text = "2 _UID"},
    {.text = "1 EVEN", .match = Match::Exactly},
    {.text = "2 _MREL Natural", .match = Match::Exactly},
    {.text = "2 _FREL Natural", .match = Match::Exactly},
    {.text = "1 _MSTAT Partners", .conditional = true},
    {.text = "1 _MARRIED N", .conditional = true},
    {.text = "1 _MSTAT Friends", .conditional = true},
    {.text = "2 TYPE Current Marital", .after = "1 EVEN"},
    {.text = "2 DATE", .after = "1 CHAN"},
    {.text = "3 DATE", .after = "2 CHAN"},
    {.text = "3 TIME"},
    {.text = "1 _STAT"},
    {.text = "2 _PREF"},
    {.text = "2 _PRIM"},
    {.text = "2 _TYPE"},
    {.text = "1 ANCI HIGH", .match = Match::Exactly},
    {.text = "2 _EVN"},
    {.text = "1 _UPD"},
    {.text = "1 RIN M"},
    {.text = "2 RIN M"},
};

bool Matches(const Rule& rule, std::string_view line, bool condition)
{
    if (rule.conditional && !condition)
        return false;
    if (rule.after && PreviousLine != rule.after)
        return false;
    const std::string_view text = rule.text;
    switch (rule.match) {
    case Match::Exactly:
        return line == text;
    case Match::Prefix:
        return line.starts_with(text);
    case Match::PrefixUpper:
        return UCase(Left(line, static_cast<int64_t>(text.size()))) == text;
    }
    return false;
}

// True when the line is to be logged; sets PreviousLine to it either way.
bool JudgedLogged(std::span<const Rule> rules, std::string_view line, bool condition)
{
    bool logged = true;
    for (const Rule& rule : rules) {
        if (Matches(rule, line, condition)) {
            logged = rule.logged;
            break;
        }
    }
    PreviousLine = line;
    return logged;
}

} // namespace

void PassOverPersonLine(GedcomImportRun& run, std::string_view line, bool placeNoteIgnored)
{
    ProcTrace trace("-PassOverPersonLine", GEDCOM);
    if (JudgedLogged(PersonRules, line, placeNoteIgnored))
        run.LogLine("KW num: " + run.CurrentNumberText + " " + std::string(line));
}

void PassOverFamilyLine(GedcomImportRun& run, std::string_view line, bool notMarried)
{
    ProcTrace trace("-PassOverFamilyLine", GEDCOM);
    if (JudgedLogged(FamilyRules, line, notMarried))
        run.LogLine(MSG[MarriageOfMessage] + " " + run.HusbandText + "& " + run.WifeText + " " + std::string(line));
}

} // namespace kw
