// Names of an individual: the NAME block, ALIA lines and the title.

#include "gedcom/gedcom_names.h"

#include "common/error_trap.h"
#include "common/messages.h"
#include "record/name_forms.h"
#include "common/text_positions.h"
#include "gedcom/gedcom_import_tags.h"
#include "gedcom/gedcom_individual.h"
#include "gedcom/gedcom_notes.h"
#include "gedcom/gedcom_passed_over.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/citations_sources.h"
#include "record/next_numbers.h"
#include "record/other_records.h"
#include "record/record_clear.h"

#include <algorithm>
#include <array>

namespace kw {

namespace {

constexpr const char* GEDCOM = "GEDCOM";
// Five underscores stand for a name part that is not known.
constexpr std::string_view UnknownPart = "_____";
constexpr std::string_view UnknownPartGuard = "-----";
constexpr int64_t AltNameTextWidth = 120;
// A citation keeps this much of its page; the page line of a name's
// citation is read a little further, and joined with its continuation
// while it is no longer than the limit.
constexpr int64_t CitationPageWidth = 80;
constexpr int64_t NamePageLineWidth = 85;
constexpr std::size_t NamePageJoinLimit = 70;
constexpr int AliasType = 1;
constexpr int FurtherNameType = 95;
constexpr int GermanNameType = 35;
// The captions of the four log lines of a shortened name.
constexpr int LongNameWords = 208;
constexpr std::array<const char*, 3> LongNameCaptions = {"Name too long for person:", "Name in gedcom file:",
                                                         "Name shortened to:"};

std::string ReplacedAll(std::string text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The character at `position` becomes a blank; characters after the text's
// last non-blank one are dropped.
std::string BlankedAt(const std::string& text, int64_t position)
{
    const auto used = static_cast<int64_t>(RTrim(text).size());
    return Left(text, position - 1) + " " + Mid(text, position + 1, used - position);
}

std::string WithoutCharAt(const std::string& text, int64_t position)
{
    const auto used = static_cast<int64_t>(RTrim(text).size());
    return Left(text, position - 1) + Mid(text, position + 1, used - position);
}

// Trailing blanks removed and every run of blanks made one blank.
std::string CollapsedBlanks(std::string text)
{
    text = RTrim(text);
    for (std::size_t at = text.find("  "); at != std::string::npos; at = text.find("  ", at))
        text.erase(at, 1);
    return text;
}

int AltNameTypeOfTag(const std::string& tag)
{
    const int type = FindNameTag(tag);
    return type == 0 && tag == "_GERN" ? GermanNameType : type;
}

// The language file's caption, or the built-in English one when it has none.
std::string LongNameCaption(std::size_t line)
{
    const std::string& word = ShortWords[LongNameWords + line];
    return word.empty() ? std::string(LongNameCaptions[line]) : word;
}

// The page line of a citation of the person's name.
bool IsNamePageLine(std::string_view line)
{
    return line.starts_with("3 PAGE") || UCase(Left(line, 11)) == "3 TEXT PAGE";
}

// The page a name citation's page line gives, before any continuation.
std::string NamePageText(std::string_view line)
{
    return RTrim(Mid(line, 8, NamePageLineWidth));
}

} // namespace

// ---- Name texts ---------------------------------------------------------------------------

std::string NameLineText(std::string_view line)
{
    return RTrim(Mid(line, 8, NameLineTextWidth));
}

std::string SlashSurnameOf(std::string_view nameText)
{
    const int64_t first = InStr(nameText, "/");
    if (first == 0)
        return {};
    const int64_t second = InStr(nameText, "/", first + 1);
    if (second == 0 || second - first <= 1)
        return {};
    const std::string surname = Mid(nameText, first + 1, second - first - 1);
    return surname == UnknownPart ? std::string() : surname;
}

std::string CleanNameText(std::string_view nameText)
{
    // The placeholder is kept out of the underscore rule below.
    std::string text = ReplacedAll(RTrim(nameText), UnknownPart, UnknownPartGuard);
    if (const int64_t at = InStr(text, "/,"); at > 1)
        text = WithoutCharAt(text, at);
    for (int64_t at = InStr(text, "/"); at > 0; at = InStr(text, "/"))
        text = at > 1 ? BlankedAt(text, at) : WithoutCharAt(text, at);
    text = CollapsedBlanks(text);
    std::replace(text.begin(), text.end(), '_', ' ');
    text = CollapsedBlanks(text);
    if (text.empty())
        text = "----- -----";
    return ReplacedAll(text, UnknownPartGuard, UnknownPart);
}

std::string CleanAliasText(std::string_view aliasText)
{
    std::string text = RTrim(aliasText);
    for (int64_t at = InStr(text, "/"); at > 1; at = InStr(text, "/"))
        text = BlankedAt(text, at);
    return CollapsedBlanks(text);
}

bool SlashSurnameDisagrees(const std::string& fullName, const std::string& slashSurname)
{
    if (slashSurname.empty())
        return false;
    NameIn = fullName;
    NameLastFirst();
    const int64_t comma = InStr(NameOut, ",");
    if (comma <= 1 || Left(NameOut, comma - 1) == RTrim(slashSurname))
        return false;
    return !(InStr(NameOut, UnknownPart) > 0 && InStr(slashSurname, "_") > 0);
}

bool IsGenerationTitle(std::string_view title)
{
    static constexpr std::array<std::string_view, 20> Words = {
        "JR", "SR", "JR.", "SR.", "I",  "II",  "III",  "IV",  "V",  "VI",
        "VII", "VIII", "I.", "II.", "III.", "IV.", "V.", "VI.", "VII.", "VIII."};
    const std::string word = UCase(RTrim(title));
    return std::find(Words.begin(), Words.end(), word) != Words.end();
}

std::string AltNameLineTag(std::string_view line)
{
    std::string tag = TagAfterLevel(line, 5);
    if (tag == "NICK ")
        tag = "NICK";
    else if (tag == "_RUFN")
        tag = "_RUFNAME";
    return tag;
}

std::size_t AltNameTextColumn(std::string_view line)
{
    if (Mid(line, 3, 6) == "_MARNM")
        return 9;
    if (Mid(line, 3, 8) == "_RUFNAME")
        return 11;
    return 8;
}

// ---- The reader's name lines --------------------------------------------------------------

// The first NAME line of a record gives the person's names; every further
// one is an alternate name. The sub-lines act on the person's own name
// parts after either.
bool IndividualReader::ReadName()
{
    ProcTrace trace("-ReadName", GEDCOM);
    ReadNameText();
    const bool firstName = PersonRec.FullName().isBlank();
    if (firstName)
        SlashSurname = SlashSurnameOf(NameText);
    NameText = CleanNameText(NameText);
    if (NameText.size() > FullNameWidth)
        ShortenLongName();
    if (firstName) {
        PersonRec.FullName() = NameText;
        if (SlashSurnameDisagrees(NameText, SlashSurname)) {
            PersonRec.Surname() = SlashSurname;
            PersonRec.SortName() = SlashSurname;
        }
    } else {
        InsertAltName(FurtherNameType, NameText, GedcomItemDate{}, true);
    }
    ReadNameSubLines();
    return true;
}

// The NAME text with its continuation lines joined without a blank.
void IndividualReader::ReadNameText()
{
    NameText = NameLineText(GedLine);
    NextLine();
    while (Starts("2 CONC")) {
        NameText += NameLineText(GedLine);
        NextLine();
    }
}

void IndividualReader::ReadNameSubLines()
{
    while (!AtEnd()) {
        if (Starts("2 SURN") || Starts("2 NPFX") || Starts("2 NSFX")) {
            const std::string part = RTrim(Mid(GedLine, 8, NamePartWidth));
            if (Starts("2 SURN"))
                PersonRec.Surname() = part;
            else if (Starts("2 NPFX"))
                PersonRec.NamePrefix() = part;
            else
                PersonRec.NameSuffix() = part;
            NextLine();
        } else if (IsCitationLine(GedLine, 2)) {
            MakeGedCitation(ReadNameCitation(), CitedPerson, run_.CurrentNumber, " 1");
        } else if (Starts("0") || Starts("1")) {
            return;
        } else if (Starts("2 ") && AltNameTypeOfTag(AltNameLineTag(GedLine)) != 0) {
            ReadAltNameOfNameLine();
        } else {
            // Given names, notes and other name pieces carry nothing the person does not have.
            NextLine();
        }
    }
}

// A citation of the person's name. Its page may go on in the one CONC or
// CONT line right after a short page line; a page longer than a citation
// keeps is logged, and its first part kept.
GedcomCitation IndividualReader::ReadNameCitation()
{
    ProcTrace trace("-ReadNameCitation", GEDCOM);
    GedcomLineCursor cursor = Cursor();
    const std::size_t start = pos_;
    std::string continuation;
    const auto passOver = [&](std::string_view line) {
        const bool followsShortPage = cursor.pos > start + 1 &&
                                      IsNamePageLine(lines_[cursor.pos - 1].text) &&
                                      NamePageText(lines_[cursor.pos - 1].text).size() <= NamePageJoinLimit;
        if (continuation.empty() && followsShortPage && (line.starts_with("4 CONC") || line.starts_with("4 CONT")))
            continuation = line;
        else
            PassOverPersonLine(run_, line, PlaceNoteIgnored);
    };
    GedcomCitation citation = ReadCitation(run_, cursor, passOver);
    Resume(cursor);
    std::string page;
    for (std::size_t i = start + 1; i < cursor.pos; ++i)
        if (IsNamePageLine(lines_[i].text))
            page = NamePageText(lines_[i].text);
    if (!continuation.empty()) {
        const std::string piece = RTrim(Mid(continuation, 8, CitationPageWidth));
        if (continuation.starts_with("4 CONC"))
            AppendConcPiece(page, piece);
        else
            page += " " + piece;
    }
    if (page.size() > static_cast<std::size_t>(CitationPageWidth))
        PassOverPersonLine(run_, "Page for source more than 80 characters: " + page, PlaceNoteIgnored);
    if (!page.empty())
        citation.page = Left(page, CitationPageWidth);
    return citation;
}

// An alternate name from a tag under the NAME (NICK, _MARNM, ...) with its date.
void IndividualReader::ReadAltNameOfNameLine()
{
    ProcTrace trace("-ReadAltNameOfNameLine", GEDCOM);
    const int type = AltNameTypeOfTag(AltNameLineTag(GedLine));
    const std::string text = LTrim(Mid(GedLine, static_cast<int64_t>(AltNameTextColumn(GedLine)), AltNameTextWidth));
    GedcomItemDate date;
    std::vector<GedcomCitation> citations;
    std::vector<GedcomNote> notes;
    NextLine();
    while (!AtEnd()) {
        if (Starts("3 DATE")) {
            date = ConvertedItemDate(GedLine);
        } else if (IsCitationLine(GedLine, 3)) {
            citations.push_back(ReadCitationHere());
            continue;
        } else if (Starts("3 NOTE")) {
            notes.push_back(ReadNoteHere(3));
            continue;
        } else if (Starts("3 ") || Starts("4 ") || Starts("5 ")) {
            PassOver();
        } else {
            break;
        }
        NextLine();
    }
    const int32_t number = InsertAltName(type, text, date, false);
    if (number == 0)
        return;
    for (const GedcomCitation& citation : citations)
        MakeGedCitation(citation, CitedAltName, number);
    for (const GedcomNote& note : notes)
        StoreReadNote(note, NoteOfAltName, number);
}

// An ALIA line: an alternate name of the first type, with the date on the
// line after it. An alias that points to another record is not a name.
bool IndividualReader::ReadAliasLine()
{
    ProcTrace trace("-ReadAliasLine", GEDCOM);
    NameText = CleanAliasText(NameLineText(GedLine));
    if (InStr(NameText, "@") > 0) {
        NameText.clear();
        PassOver();
        NextLine();
        return true;
    }
    GedcomItemDate date;
    NextLine();
    if (Starts("2 DATE") || Starts("3 DATE")) {
        date = ConvertedItemDate(GedLine);
        NextLine();
    }
    InsertAltName(AliasType, NameText, date, false);
    return true;
}

// The first title of the record; a generation word given as a title is
// also the full name's suffix. Later titles are passed over.
bool IndividualReader::ReadTitle()
{
    if (!PersonRec.Title().isBlank())
        return false;
    ProcTrace trace("-ReadTitle", GEDCOM);
    const std::string title = RTrim(Mid(GedLine, 8, TitleWidth));
    PersonRec.Title() = title;
    if (!PersonRec.FullName().isBlank() && IsGenerationTitle(title))
        PersonRec.FullName() = RTrim(PersonRec.FullName().view()) + " " + title;
    NextLine();
    return true;
}

// A name too long for the name field is fitted into it, and the log tells
// which name was shortened to what.
void IndividualReader::ShortenLongName()
{
    ProcTrace trace("-ShortenLongName", GEDCOM);
    NameIn = NameText;
    NameWidth = static_cast<int16_t>(FullNameWidth);
    NameOut.clear();
    FormatName();
    run_.LogLine(LongNameCaption(0) + " " + run_.CurrentNumberText);
    run_.LogLine(LongNameCaption(1) + " " + NameText);
    run_.LogLine(LongNameCaption(2) + " " + NameOut);
    run_.LogLine(" ");
    NameText = NameOut;
}

int32_t IndividualReader::InsertAltName(int type, const std::string& text, const GedcomItemDate& date, bool fromNameLine)
{
    ProcTrace trace("-InsertAltName", GEDCOM);
    ClearOther();
    OtherRec.OwnerKind() = std::string(1, OwnerPerson);
    OtherRec.OwnerNumber().setRight(std::to_string(run_.CurrentNumber));
    OtherRec.RecordType() = std::string(1, OtherAltName);
    OtherRec.Sequence().setRight(std::to_string(AltNameSeq++));
    OtherRec.TypeCode().setRight(std::to_string(type));
    OtherRec.Text() = text;
    StoreItemDate(date, OtherRec);
    // A further NAME line is told from the names the user gave types to.
    if (fromNameLine)
        OtherRec.PrintWhere().setRight("0");
    const int32_t number = nOTHERmax;
    return InsertOther() ? number : 0;
}

} // namespace kw
