// Citations of a GEDCOM import.

#include "gedcom/gedcom_citations.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/options.h"
#include "gedcom/gedcom_notes.h"
#include "gedcom/gedcom_sources.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/citations_sources.h"
#include "record/next_numbers.h"
#include "record/notes.h"
#include "record/other_records.h"
#include "record/record_clear.h"

#include <map>

namespace kw {

namespace {

constexpr const char* GEDCOM = "GEDCOM";
constexpr int64_t PageWidth = 80;
constexpr int64_t PieceWidth = 255;
constexpr int64_t ObjectFileWidth = 120;
constexpr int64_t ObjectTitleWidth = 100;
// Owner kind of the pictures of citations and master sources.
constexpr char PictureOwner = '8';

char LevelDigit(int level)
{
    return static_cast<char>('0' + level);
}

std::string Tag(int level, std::string_view tag)
{
    return std::string(1, LevelDigit(level)) + " " + std::string(tag);
}

std::string Piece(std::string_view line)
{
    return RTrim(Mid(line, 8, PieceWidth));
}

// The next free sequence of each cited item and sub-kind in this run.
std::map<std::string, int32_t>& NextSequences()
{
    static std::map<std::string, int32_t> sequences;
    return sequences;
}

// The cited text: the TEXT line's value, its CONC and CONT lines at levels 4
// to 6 joined to it; other lines of levels 5 and 6 are passed over.
std::string ReadCitationText(GedcomLineCursor& cursor, const GedcomPassOver& passOver)
{
    std::string text = Piece(cursor.text());
    for (cursor.next(); !cursor.atEnd(); cursor.next()) {
        const std::string_view line = cursor.text();
        if (line.starts_with("4 CONC") || line.starts_with("5 CONC") || line.starts_with("6 CONC"))
            AppendConcPiece(text, Piece(line));
        else if (line.starts_with("4 CONT") || line.starts_with("5 CONT") || line.starts_with("6 CONT"))
            AppendContPiece(text, Piece(line));
        else if (line.starts_with("5") || line.starts_with("6"))
            passOver(line);
        else
            break;
    }
    return text;
}

// The citation's note: the text of the NOTE record it points to, or its own
// text with its CONC and CONT lines at levels 4 and 5; other lines of those
// levels are passed over.
std::string ReadCitationNote(GedcomImportRun& run, GedcomLineCursor& cursor, const GedcomPassOver& passOver)
{
    const std::string_view head = cursor.text();
    if (head.size() > 7 && head[7] == '@') {
        const std::string id = cursor.lines[cursor.pos].pointer();
        cursor.next();
        return NoteRecordText(run, id);
    }
    std::string text = Piece(head);
    for (cursor.next(); !cursor.atEnd(); cursor.next()) {
        const std::string_view line = cursor.text();
        if (line.starts_with("4 CONC") || line.starts_with("5 CONC"))
            AppendConcPiece(text, Piece(line));
        else if (line.starts_with("4 CONT") || line.starts_with("5 CONT"))
            AppendContPiece(text, Piece(line));
        else if (line.starts_with("4") || line.starts_with("5"))
            passOver(line);
        else
            break;
    }
    return text;
}

} // namespace

std::string_view GedcomLineCursor::text() const
{
    return atEnd() ? std::string_view() : std::string_view(lines[pos].text);
}

void GedcomLineCursor::next()
{
    if (!atEnd())
        ++pos;
}

void StartCitationImport()
{
    NextSequences().clear();
}

GedcomPicture ReadPictureLines(GedcomLineCursor& cursor, int level)
{
    GedcomPicture picture;
    const std::string file = Tag(level + 1, "FILE");
    const std::string title = Tag(level + 1, "TITL");
    const std::string form = Tag(level + 1, "FORM");
    for (cursor.next(); !cursor.atEnd(); cursor.next()) {
        const std::string_view line = cursor.text();
        if (line.starts_with(file))
            picture.file = Trim(Mid(line, 8, ObjectFileWidth));
        else if (line.starts_with(title))
            picture.title = Trim(Mid(line, 8, ObjectTitleWidth));
        else if (!line.starts_with(form))
            break;
    }
    return picture;
}

void WritePictures(const std::vector<GedcomPicture>& pictures, char recordType, int32_t owner)
{
    ProcTrace trace("-WritePictures", GEDCOM);
    int32_t sequence = 1;
    for (const GedcomPicture& picture : pictures) {
        if (picture.file.empty())
            continue;
        ClearOther();
        OtherRec.OwnerKind() = std::string(1, PictureOwner);
        OtherRec.OwnerNumber().setRight(std::to_string(owner));
        OtherRec.RecordType() = std::string(1, recordType);
        OtherRec.Sequence().setRight(std::to_string(sequence));
        OtherRec.Text() = picture.file;
        OtherRec.SecondText() = picture.title;
        if (InsertOther())
            sequence = FieldNumber(OtherRec.Sequence().view()) + 1;
    }
}

bool IsCitationLine(std::string_view line, int level)
{
    return line.starts_with(Tag(level, "SOUR @"));
}

GedcomCitation ReadCitation(GedcomImportRun& run, GedcomLineCursor& cursor, const GedcomPassOver& passOver)
{
    ProcTrace trace("-ReadCitation", GEDCOM);
    const std::string_view sourLine = cursor.text();
    const int level = sourLine.empty() ? 0 : sourLine[0] - '0';
    GedcomCitation citation;
    citation.sourceNumber = FindCitedSource(run, cursor.lines[cursor.pos].pointer());
    const std::string page = Tag(level + 1, "PAGE");
    const std::string textPage = Tag(level + 1, "TEXT PAGE");
    const std::string note = Tag(level + 1, "NOTE");
    const std::string data = Tag(level + 1, "DATA");
    const std::string text = Tag(level + 2, "TEXT");
    const std::string quality = Tag(level, "QUAY");
    const std::string lowerQuality = Tag(level + 1, "QUAY");
    // A citation of the top level has no objects of its own.
    const std::string object = level >= 2 ? Tag(level + 1, "OBJE") : std::string();
    cursor.next();
    while (!cursor.atEnd()) {
        const std::string_view line = cursor.text();
        if (line.starts_with(page) || UCase(Left(line, 11)) == textPage) {
            citation.page = RTrim(Mid(line, 8, PageWidth));
        } else if (line.starts_with(note)) {
            citation.note = ReadCitationNote(run, cursor, passOver);
            continue;
        } else if (line.starts_with(data)) {
        } else if (line.starts_with(text)) {
            citation.text = ReadCitationText(cursor, passOver);
            continue;
        } else if (!object.empty() && line.starts_with(object)) {
            citation.pictures.push_back(ReadPictureLines(cursor, level + 1));
            continue;
        } else if (line.starts_with(quality) || line.starts_with(lowerQuality)) {
            citation.quality = Mid(line, 8, 1);
        } else if (!line.empty() && line[0] > LevelDigit(level) && line[0] <= LevelDigit(level + 3)) {
            passOver(line);
        } else {
            break;
        }
        cursor.next();
    }
    return citation;
}

char CitationQualityCode(std::string_view quay)
{
    if (quay.empty())
        return '4';
    switch (quay[0]) {
    case '0':
        return '3';
    case '1':
        return '2';
    case '2':
        return '1';
    case '3':
        return '0';
    default:
        return '4';
    }
}

int32_t MakeGedCitation(const GedcomCitation& citation, char citedKind, int32_t citedNumber, std::string_view subKind)
{
    ProcTrace trace("-MakeGedCitation", GEDCOM);
    const int32_t number = NextCitationNumber;
    std::string textNote;
    std::string commentsNote;
    const auto addText = [number](const std::string& text, int16_t kind) {
        ReturnText = RTrim(text);
        MessageOwner = number;
        MessageKind = kind;
        AddMessage();
        return MessageHeader.RecordNumber().str();
    };
    if (!Trim(citation.text).empty())
        textNote = addText(citation.text, CitationTextNote);
    if (!Trim(citation.note).empty())
        commentsNote = addText(citation.note, CitationCommentsNote);

    ClearSourcePoint();
    SourPtRec.CitedKind() = std::string(1, citedKind);
    SourPtRec.CitedNumber().setRight(std::to_string(citedNumber));
    SourPtRec.SubKind().setRight(subKind);
    const std::string owner = CitationOwnerKey(citedKind, citedNumber, std::string(subKind));
    int32_t& sequence = NextSequences().try_emplace(owner, 1).first->second;
    SourPtRec.Sequence().setRight(std::to_string(sequence));
    SourPtRec.SourceNumber().setRight(citation.sourceNumber);
    SourPtRec.Page() = Left(citation.page, PageWidth);
    SourPtRec.Quality() = std::string(1, CitationQualityCode(citation.quality));
    if (!Trim(textNote).empty()) {
        SourPtRec.ActualTextNote() = textNote;
        SourPtRec.ActualTextFlag() = "1";
    }
    if (!Trim(commentsNote).empty()) {
        SourPtRec.CommentsNote() = commentsNote;
        SourPtRec.CommentsFlag() = "1";
    }
    SourPtRec.PrintPage() = OptionPage == 1 ? "1" : " ";
    SourPtRec.DateAdded() = TodayStamp;
    SourPtRec.DateAddedOrigin() = "2";
    SourPtRec.DateChanged() = TodayStamp;
    SourPtRec.DateChangedOrigin() = "2";
    SourPtRec.EndMark() = "*";
    if (!InsertSourcePoint())
        return 0;
    sequence = FieldNumber(SourPtRec.Sequence().view()) + 1;
    WritePictures(citation.pictures, OtherCitationPicture, number);
    return number;
}

} // namespace kw
