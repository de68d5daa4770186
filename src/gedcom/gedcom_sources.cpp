// Master sources and repositories of a GEDCOM import.

#include "gedcom/gedcom_sources.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/messages.h"
#include "common/options.h"
#include "gedcom/gedcom_notes.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/access_state.h"
#include "record/addresses.h"
#include "record/citations_sources.h"
#include "record/next_numbers.h"
#include "record/notes.h"
#include "record/other_records.h"
#include "record/record_call.h"
#include "record/record_clear.h"
#include "record/record_ops.h"
#include "platform/window_openers.h"

#include <array>
#include <map>
#include <set>
#include <utility>

namespace kw {

namespace {

constexpr const char* GEDCOM = "GEDCOM";
constexpr std::size_t ConcBlankOption = 23;
constexpr int64_t LineValueWidth = 255;
constexpr std::size_t AbbreviationWidth = 120;
constexpr std::size_t TitleWidth = 120;
constexpr std::size_t CallNumberWidth = 40;
constexpr std::size_t RepositoryLines = 10;
constexpr std::size_t RepositoryLineWidth = 60;
// Owner kind of the pictures of master sources.
constexpr char SourcePictureOwner = '8';

// What this run has made or found: source and repository numbers by GEDCOM id.
struct SourceImportState {
    std::map<std::string, std::string> sources;
    std::map<std::string, std::string> repositories;
};

SourceImportState& State()
{
    static SourceImportState state;
    return state;
}

std::string ValueOf(std::string_view line)
{
    return Trim(Mid(line, 8, LineValueWidth));
}

// A text field: a blank field takes the value, a filled one gets it appended
// after one blank, or directly for a CONC continuation without blank.
void AddToField(std::string& field, const std::string& value, bool joinDirectly)
{
    if (field.empty())
        field = value;
    else if (joinDirectly)
        field += value;
    else
        field += " " + value;
}

// A collected text (TEXT or NOTE lines): each value followed by one blank;
// a CONC continuation without blank joins the previous value directly.
void AddToText(std::string& text, const std::string& value, bool joinDirectly)
{
    if (joinDirectly)
        text = RTrim(text);
    text += value + " ";
}

// The id between the first two "@" signs of a line, trimmed; empty when the
// line has no closed pointer.
std::string PointerOf(std::string_view line)
{
    const auto first = line.find('@');
    if (first == std::string_view::npos)
        return {};
    const auto second = line.find('@', first + 1);
    if (second == std::string_view::npos || second == first + 1)
        return {};
    return Trim(line.substr(first + 1, second - first - 1));
}

void ShowMissingSource(std::string_view id)
{
    if (MissingSourceQuiet == 1)
        return;
    const std::string prompt = MSG[6135] + " " + std::string(id) + "\r" + MSG[6136] + " " + MSG[6137];
    OpenWindow("msgboxj12FRM", {.modal = true, .inputs = {{"Prompt", prompt}}});
}

void Stamp(FieldRef added, FieldRef addedHow, FieldRef changed, FieldRef changedHow, const char* changedCode)
{
    added = TodayStamp;
    addedHow = "2";
    changed = TodayStamp;
    changedHow = changedCode;
}

// Stores a text of the source numbered NextSourceNumber; its note number, blank when none was stored.
std::string SaveSourceText(const std::string& text, int16_t kind)
{
    ReturnText = RTrim(text);
    MessageOwner = NextSourceNumber;
    MessageKind = kind;
    SaveMessage();
    return MessageHeader.RecordNumber().str();
}

std::string FallbackAbbreviation(const GedcomSource& source)
{
    for (const std::string* candidate :
         {&source.title, &source.author, &source.publisher, &source.text, &source.note}) {
        const std::string trimmed = Trim(*candidate);
        if (!trimmed.empty())
            return Left(trimmed, AbbreviationWidth);
    }
    return "unknown";
}

// The trimmed text of a source's note, empty when it has none.
std::string SourceNoteText(FieldRef note)
{
    if (note.isBlank())
        return {};
    MessageKey = note.str();
    QuietNotFound = 1;
    ReadMessage();
    QuietNotFound = 0;
    return BtrStatus == 0 ? Trim(MessageText) : std::string();
}

// The number of a source the database held before this run with the same
// abbreviation (letter case counting), title, author, publisher, actual
// text and comments; empty when there is none.
std::string EqualExistingSource(const GedcomSource& source, const std::string& abbreviation)
{
    OtherKey = Fixed(abbreviation, AbbreviationWidth);
    ReadSourceByTitle();
    for (; BtrStatus == 0 && Trim(SourceRec.Abbreviation().view()) == abbreviation; ReadSourceNext()) {
        const std::string number = Trim(SourceRec.RecordNumber().view());
        const bool equal = Trim(SourceRec.Title().view()) == Trim(Left(source.title, TitleWidth)) &&
                           Trim(SourceRec.Author().view()) == Trim(source.author) &&
                           Trim(SourceRec.PublisherDate().view()) == Trim(source.publisher);
        if (!equal)
            continue;
        const std::string comments = SourceNoteText(SourceRec.CommentsNote());
        if (SourceNoteText(SourceRec.ActualTextNote()) == Trim(source.text) && comments == Trim(source.note))
            return number;
    }
    return {};
}

// The source's pictures that the master source does not show yet: an equal
// source found in the database keeps the pictures it has and gains only new ones.
void AttachSourceObjects(const GedcomSource& source, int32_t number)
{
    std::set<std::string> shown;
    WalkOtherItems(SourcePictureOwner, number, OtherPicture, [&] {
        shown.insert(Trim(OtherRec.Text().view()));
        return true;
    });
    std::vector<GedcomPicture> pictures;
    for (const GedcomPicture& picture : source.pictures) {
        if (!shown.contains(picture.file))
            pictures.push_back(picture);
    }
    WritePictures(pictures, OtherPicture, number);
}

// Stores the source as a new master source, or finds an equal one the
// database held before this run; its number.
std::string StoreSource(GedcomImportRun& run, const GedcomSource& source)
{
    ProcTrace trace("-StoreSource", GEDCOM);
    const std::string abbreviation =
        Trim(source.abbreviation).empty() ? FallbackAbbreviation(source) : Trim(source.abbreviation);
    if (run.FirstNewSource > 1) {
        if (std::string existing = EqualExistingSource(source, abbreviation); !existing.empty()) {
            AttachSourceObjects(source, FieldNumber(existing));
            return existing;
        }
    }
    const std::string actualText = RTrim(source.text);
    const std::string comments = RTrim(source.note);
    std::string actualTextNote;
    std::string commentsNote;
    if (!Trim(actualText).empty())
        actualTextNote = SaveSourceText(actualText, SourceTextNote);
    if (!Trim(comments).empty())
        commentsNote = SaveSourceText(comments, SourceCommentsNote);
    const std::string repository =
        source.repositoryId.empty() ? std::string() : FindCitedRepository(run, source.repositoryId);

    ClearSource();
    SourceRec.Abbreviation() = Trim(source.abbreviation).empty() ? FallbackAbbreviation(source) : source.abbreviation;
    SourceRec.Title() = Left(source.title, TitleWidth);
    SourceRec.Author() = source.author;
    SourceRec.PublisherDate() = source.publisher;
    SourceRec.CallNumber() = Left(source.callNumber, CallNumberWidth);
    const bool mediaKnown = source.mediaCode >= '0' && source.mediaCode <= '@';
    SourceRec.MediaCode() = std::string(1, mediaKnown ? source.mediaCode : '0');
    SourceRec.RepositoryNumber() = repository;
    SourceRec.PrintTitle() = Trim(source.title).empty() ? " " : "1";
    SourceRec.PrintAuthor() = Trim(source.author).empty() ? " " : "1";
    SourceRec.PrintPublisherDate() = Trim(source.publisher).empty() ? " " : "1";
    if (!Trim(actualTextNote).empty()) {
        SourceRec.ActualTextNote() = actualTextNote;
        SourceRec.ActualTextFlag() = "1";
        SourceRec.PrintActualText() = "1";
    }
    if (!Trim(commentsNote).empty()) {
        SourceRec.CommentsNote() = commentsNote;
        SourceRec.CommentsFlag() = "1";
        SourceRec.PrintComments() = "1";
    }
    SourceRec.Parentheses() = source.noParentheses ? " " : "1";
    SourceRec.Italics() = "1";
    Stamp(SourceRec.DateAdded(), SourceRec.DateAddedOrigin(), SourceRec.DateChanged(), SourceRec.DateChangedOrigin(),
          "6");
    const int32_t number = NextSourceNumber;
    if (InsertSource())
        AttachSourceObjects(source, number);
    return std::to_string(number);
}

using RepositoryLinesArray = std::array<std::string, RepositoryLines>;

// The ten address lines of a REPO record: NAME and ADDR lines (and their
// continuations) fill lines 1 to 10 in turn, PHON line 6, FAX line 7,
// EMAIL line 8 and WWW line 9. Lines past the tenth are not kept.
RepositoryLinesArray ReadRepositoryLines(GedcomRecordLines lines)
{
    RepositoryLinesArray out;
    std::size_t next = 0;
    std::string previous = "1 ADDR  ";
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string line = lines[i].text;
        if (line.starts_with("2 CONC") || line.starts_with("2 CONT"))
            line.replace(0, 6, Left(previous, 6));
        const auto put = [&](std::size_t slot, int64_t from) { out[slot] = RTrim(Mid(line, from, RepositoryLineWidth)); };
        if (line.starts_with("1 ADDR") || line.starts_with("1 NAME")) {
            if (next < RepositoryLines)
                put(next++, 8);
        } else if (line.starts_with("1 PHON") || line.starts_with("2 PHON")) {
            put(5, 8);
        } else if (line.starts_with("1 _EMAIL")) {
            put(7, 10);
        } else if (line.starts_with("1 EMAIL")) {
            put(7, 9);
        } else if (line.starts_with("1 FAX")) {
            put(6, 7);
        } else if (line.starts_with("1 WWW")) {
            put(8, 7);
        }
        previous = line;
    }
    return out;
}

// The number (right-aligned in 7) of a repository of the database whose ten
// lines equal these, whether an earlier import or the user stored it; empty
// when there is none.
std::string EqualStoredRepository(const RepositoryLinesArray& lines)
{
    const std::string key = RepositoryOwnerKey(lines[0]);
    SetKeyBuffer(KeyBufMail, key);
    // The walk goes on in key 1, where ReadMail left it.
    ReadMail();
    for (; BtrStatus == B_OK; CallRecordManager(B_GET_NEXT, MainSet.access(DbFile::Mail))) {
        if (MailRec.OwnerKind().str() + MailRec.OwnerNumber().str() + MailRec.Sequence().str() != key)
            break;
        bool equal = true;
        for (std::size_t n = 0; n < RepositoryLines && equal; ++n)
            equal = RTrim(MailRec.Line(n + 1).view()) == lines[n];
        if (equal)
            return RSet(Trim(MailRec.RecordNumber().view()), 7);
    }
    return {};
}

std::string StoreRepository(const RepositoryLinesArray& lines)
{
    ProcTrace trace("-StoreRepository", GEDCOM);
    ClearAddress();
    for (std::size_t n = 0; n < RepositoryLines; ++n)
        MailRec.Line(n + 1) = lines[n];
    SetRepositoryOwner();
    Stamp(MailRec.DateAdded(), MailRec.DateAddedOrigin(), MailRec.DateChanged(), MailRec.DateChangedOrigin(), "2");
    const int32_t number = NextMailNumber;
    if (!InsertAddress())
        return {};
    return RSet(std::to_string(number), 7);
}

} // namespace

void StartSourceImport()
{
    State() = SourceImportState{};
}

std::optional<char> MediaCodeOf(std::string_view medi)
{
    static const std::map<std::string, char, std::less<>> codes{
        {"AUDIO", '1'},     {"BOOK", '2'},      {"CARD", '3'},  {"ELECTRONIC", '4'}, {"FICHE", '5'},
        {"FILM", '6'},      {"MAGAZINE", '7'},  {"MANUSCRIPT", '8'}, {"MAP", '9'},   {"MICROFILM", ':'},
        {"NEWSPAPER", ';'}, {"OTHER", '<'},     {"PHOTO", '='}, {"PHOTOGRAPH", '='}, {"TOMBSTONE", '>'},
        {"VIDEO", '?'}};
    const auto found = codes.find(UCase(Trim(medi)));
    if (found == codes.end())
        return std::nullopt;
    return found->second;
}

GedcomSource ReadSourceRecord(GedcomImportRun& run, GedcomRecordLines lines)
{
    ProcTrace trace("-ReadSourceRecord", GEDCOM);
    GedcomSource source;
    std::string previous = Space(10);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].startsWith("1 OBJE") && lines[i].pointer().empty()) {
            GedcomLineCursor cursor{lines, i};
            source.pictures.push_back(ReadPictureLines(cursor, 1));
            i = cursor.pos - 1;
            previous = lines[i].text;
            continue;
        }
        std::string line = lines[i].text;
        const bool conc = line.starts_with("2 CONC");
        const bool joinDirectly = conc && GedOptions[ConcBlankOption] == 0;
        if (conc || line.starts_with("2 CONT"))
            line.replace(0, 6, Left(previous, 6));
        const std::string tag = Left(line, 6);
        const std::string value = ValueOf(line);
        if (tag == "1 ABBR") {
            AddToField(source.abbreviation, Left(value, 120), joinDirectly);
        } else if (tag == "1 TITL") {
            AddToField(source.title, Left(value, 156), joinDirectly);
        } else if (tag == "1 AUTH") {
            AddToField(source.author, Left(value, 120), joinDirectly);
        } else if (tag == "1 PUBL") {
            AddToField(source.publisher, Left(value, 120), joinDirectly);
        } else if (tag == "1 REPO") {
            if (InStr(line, "@") > 6)
                source.repositoryId = PointerOf(line);
        } else if (tag == "1 CALN" || tag == "2 CALN") {
            source.callNumber = Left(value, 80);
        } else if (tag == "1 MEDI" || tag == "2 MEDI" || tag == "3 MEDI") {
            if (const auto code = MediaCodeOf(Left(value, 40)))
                source.mediaCode = *code;
        } else if (tag == "1 TEXT" || tag == "2 TEXT") {
            AddToText(source.text, value, joinDirectly);
        } else if (tag == "1 NOTE" || tag == "2 NOTE") {
            if (!(tag == "2 NOTE" && previous == "1 REPO")) {
                const std::string id = line.size() > 7 && line[7] == '@' ? PointerOf(line) : std::string();
                AddToText(source.note, id.empty() ? value : NoteRecordText(run, id), joinDirectly);
            }
        } else if (Left(line, 10) == "1 _PAREN N") {
            source.noParentheses = true;
        }
        previous = line;
    }
    if (source.text.size() > MaxNoteText)
        source.text.resize(MaxNoteText);
    return source;
}

std::string FindCitedSource(GedcomImportRun& run, std::string_view sourceId)
{
    ProcTrace trace("-FindCitedSource", GEDCOM);
    const std::string id = Trim(sourceId);
    auto& made = State().sources;
    if (const auto found = made.find(id); found != made.end())
        return found->second;
    const auto record = run.ReadIndexedRecord(id);
    if (!record || record->empty() || record->front().tag != "SOUR") {
        ShowMissingSource(id);
        return {};
    }
    const std::string number = StoreSource(run, ReadSourceRecord(run, *record));
    made.emplace(id, number);
    return number;
}

std::string FindCitedRepository(GedcomImportRun& run, std::string_view repositoryId)
{
    ProcTrace trace("-FindCitedRepository", GEDCOM);
    const std::string id = Trim(repositoryId);
    auto& state = State();
    if (const auto found = state.repositories.find(id); found != state.repositories.end())
        return found->second;
    const auto record = run.ReadIndexedRecord(id);
    if (!record || record->empty() || record->front().tag != "REPO") {
        run.LogLine("KW num: " + run.CurrentNumberText + " " + "0 level REPO repository missing in gedcom file: " + id);
        return {};
    }
    RepositoryLinesArray lines = ReadRepositoryLines(*record);
    if (Trim(lines[0]).empty())
        lines[0] = "name missing";
    std::string number = EqualStoredRepository(lines);
    if (number.empty())
        number = StoreRepository(lines);
    state.repositories.emplace(id, number);
    return number;
}

} // namespace kw
