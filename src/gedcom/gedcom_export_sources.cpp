#include "gedcom/gedcom_export_run.h"

#include "gedcom/gedcom_export_reading.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/access_state.h"
#include "record/next_numbers.h"
#include "record/other_records.h"

#include <array>

namespace kw {

namespace {

std::string Digits(int32_t number) { return std::to_string(number); }

bool Flag(std::string_view field) { return field == "1"; }
bool Flag(ConstFieldRef field) { return Flag(field.view()); }

// The quality as a GEDCOM certainty: stored 3 is the best (0), 0 the weakest (3).
std::string Certainty(char quality)
{
    if (quality >= '0' && quality <= '3')
        return std::string(1, static_cast<char>('3' - (quality - '0')));
    return "";
}

constexpr std::array<const char*, 16> MediaNames = {
    "",     "Audio",      "Book",    "Card",       "Electronic", "Fiche",     "Film",  "Magazine",
    "Manuscript", "Map", "Microfilm", "Newspaper", "Other",      "Photo", "Tombstone", "Video"};

} // namespace

void GedcomExport::WriteOwnerCitations(int level, char citedKind, const std::string& subKind, int32_t owner)
{
    for (const SourcePointerRecord& citation : citations(citedKind, owner, subKind))
        WriteCitation(level, citation);
}

// Marks the source as used; false (with a message when its number lies
// beyond the sources of the database) when the source is not there to be written.
bool GedcomExport::MarkSource(int32_t source)
{
    if (source >= static_cast<int32_t>(sourceState_.size())) {
        const std::string owner = state_.RunSection == 1
                                      ? "Problem, the source for an event for person number: "
                                      : "Problem, the source for an event for marriage record: ";
        ui().msgBox(owner + Str(current_) + " is not valid.", vbOKOnly);
        return false;
    }
    if (!DecidedOnce(sourceState_, source, [&] { return ReadSourceCopy(source).has_value(); }))
        return false;
    state_.UsedSources[static_cast<std::size_t>(source)] = true;
    return true;
}

bool GedcomExport::MarkRepository(int32_t repository)
{
    const auto isRepository = [&] {
        const auto mail = ReadMailCopy(repository);
        return mail && mail->OwnerKind().view() == "2";
    };
    if (!DecidedOnce(repositoryState_, repository, isRepository))
        return false;
    state_.UsedRepositories[static_cast<std::size_t>(repository)] = true;
    return true;
}

void GedcomExport::WriteCitation(int level, const SourcePointerRecord& citation)
{
    const int32_t source = FieldNumber(citation.SourceNumber().view());
    if (source < 1 || !MarkSource(source))
        return;
    const int16_t mode = settings_.option(12);
    const std::string l1 = std::to_string(level + 1);
    const std::string l2 = std::to_string(level + 2);
    out_.line(std::to_string(level) + " SOUR @S" + Digits(source) + "@");
    const std::optional<const SourceRecord> master =
        settings_.option(14) == 14 || settings_.option(42) == 1 ? ReadSourceCopy(source) : std::nullopt;
    const bool pageBlank = citation.Page().isBlank();
    if (settings_.option(42) == 1 && pageBlank && master)
        out_.line(l1 + " PAGE " + RTrim(oneLine(master->Abbreviation().view())));
    if ((mode != GedChosenSourceFields || settings_.option(38) != 0) &&
        !(mode == GedFootnoteFields && !Flag(citation.PrintPage())) && !pageBlank)
        out_.line(l1 + " PAGE " + RTrim(oneLine(citation.Page().view())));
    if ((mode != GedChosenSourceFields || settings_.option(36) != 0) &&
        !(mode == GedFootnoteFields && !Flag(citation.PrintActualText()))) {
        int32_t note = FieldNumber(citation.ActualTextNote().view());
        if (note == 0 && settings_.option(14) == 14 && master && !master->Title().isBlank()) {
            if (!master->ActualTextNote().isBlank() && Flag(master->ActualTextFlag()))
                note = FieldNumber(master->ActualTextNote().view());
            else if (!master->CommentsNote().isBlank() && Flag(master->CommentsFlag()))
                note = FieldNumber(master->CommentsNote().view());
        }
        const std::string text = converter_.ConvertGedValue(ReadNoteText(note).value_or(""));
        if (!Trim(text).empty()) {
            out_.line(l1 + " DATA");
            out_.WriteLongValue(l2 + " TEXT ", text, level + 3);
        }
    }
    const char quality = citation.Quality().view()[0];
    if ((mode != GedChosenSourceFields || settings_.option(39) != 0) && mode != GedFootnoteFields && quality != ' ' &&
        quality != '4')
        out_.line(l1 + " QUAY " + Certainty(quality));
    if (on(1))
        WriteObjectLinks(level + 1, OtherCitationPicture, FieldNumber(citation.RecordNumber().view()));
    if ((mode != GedChosenSourceFields || settings_.option(37) != 0) &&
        !(mode == GedFootnoteFields && !Flag(citation.PrintComments())) && !citation.CommentsNote().isBlank())
        writeLongText(l1 + " NOTE ", ReadNoteText(FieldNumber(citation.CommentsNote().view())), level + 2);
}

void GedcomExport::WriteSourceRecords()
{
    for (std::size_t n = 1; n < state_.UsedSources.size(); ++n)
        if (state_.UsedSources[n])
            writeSourceRecord(static_cast<int32_t>(n));
}

void GedcomExport::writeSourceRecord(int32_t n)
{
    const auto read = ReadSourceCopy(n);
    if (!read)
        return;
    const SourceRecord& source = *read;
    const int16_t mode = settings_.option(12);
    auto chosen = [&](int position) { return mode != GedChosenSourceFields || settings_.option(position) == 1; };
    auto footnote = [&](ConstFieldRef flag) { return !(mode == GedFootnoteFields && !Flag(flag)); };
    auto noteOf = [&](ConstFieldRef number, ConstFieldRef marker) -> int32_t {
        return !number.isBlank() && Flag(marker) ? FieldNumber(number.view()) : 0;
    };
    const int32_t actualText = noteOf(source.ActualTextNote(), source.ActualTextFlag());
    const int32_t comments = noteOf(source.CommentsNote(), source.CommentsFlag());
    out_.line("0 @S" + Digits(n) + "@ SOUR");
    bool titleWritten = false, publisherWritten = false;
    if (chosen(27) && footnote(source.PrintAuthor()) && !source.Author().isBlank())
        out_.line("1 AUTH " + RTrim(oneLine(source.Author().view())));
    if (chosen(28)) {
        const bool moveNotes = settings_.option(14) == 14;
        if (settings_.option(41) == 1 && source.Title().isBlank() &&
            !(moveNotes && (!source.ActualTextNote().isBlank() || !source.CommentsNote().isBlank()))) {
            out_.line("1 TITL " + RTrim(oneLine(source.Abbreviation().view())));
        } else if (!(mode == GedFootnoteFields && !Flag(source.PrintTitle()) && !source.Title().isBlank())) {
            if (!source.Title().isBlank()) {
                out_.line("1 TITL " + RTrim(oneLine(source.Title().view())));
                titleWritten = true;
            } else if (moveNotes) {
                writeLongText("1 TITL ", ReadNoteText(actualText != 0 ? actualText : comments), 2);
            }
        }
    }
    if (chosen(30) && footnote(source.PrintAbbreviation()) && mode != GedSourcesWithoutAbbreviation &&
        !source.Abbreviation().isBlank())
        out_.line("1 ABBR " + RTrim(oneLine(source.Abbreviation().view())));
    if (chosen(29) && footnote(source.PrintPublisherDate()) && !source.PublisherDate().isBlank()) {
        out_.line("1 PUBL " + RTrim(oneLine(source.PublisherDate().view())));
        publisherWritten = true;
    }
    for (const auto& [position, flag, number, head] :
         {std::tuple{33, source.PrintActualText(), actualText, "1 TEXT "},
          std::tuple{34, source.PrintComments(), comments, "1 NOTE "}}) {
        if (chosen(position) && footnote(flag) && number != 0)
            writeLongText(head, ReadNoteText(number), 2);
    }
    const int32_t repository = FieldNumber(source.RepositoryNumber().view());
    if (chosen(31) && mode != GedFootnoteFields && MarkRepository(repository)) {
        out_.line("1 REPO @R" + Digits(repository) + "@");
        const bool callBlank = source.CallNumber().isBlank();
        if (chosen(32) && !callBlank)
            out_.line("2 CALN " + Trim(oneLine(source.CallNumber().view())));
        const int media = static_cast<unsigned char>(source.MediaCode().view()[0]) - '0';
        if (chosen(26) && media > 0) {
            if (callBlank)
                out_.line("2 CALN none");
            if (media <= 15)
                out_.line("3 MEDI " + std::string(MediaNames[static_cast<std::size_t>(media)]));
        }
    }
    if (on(1))
        WriteObjectLinks(1, OtherPicture, n);
    if (Flag(source.Italics()) && titleWritten)
        out_.line("1 _ITALIC Y");
    if (publisherWritten)
        out_.line(Flag(source.Parentheses()) ? "1 _PAREN Y" : "1 _PAREN N");
}

void GedcomExport::WriteRepositoryRecords()
{
    for (std::size_t n = 1; n < state_.UsedRepositories.size(); ++n)
        if (state_.UsedRepositories[n])
            writeRepositoryRecord(static_cast<int32_t>(n));
}

void GedcomExport::writeRepositoryRecord(int32_t n)
{
    const auto read = ReadMailCopy(n);
    if (!read)
        return;
    const AddressLines lines = FlattenAddressLines(*read);
    out_.line("0 @R" + Digits(n) + "@ REPO");
    if (!lines[1].empty())
        out_.line("1 NAME " + lines[1]);
    writeAddressLines(lines, 2, 1);
    writeContactLines(lines, 1);
}

} // namespace kw
