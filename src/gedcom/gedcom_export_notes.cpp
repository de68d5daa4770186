#include "gedcom/gedcom_export_run.h"

#include "common/messages.h"
#include "gedcom/gedcom_export_reading.h"
#include "gedcom/gedcom_note_links.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/citations_sources.h"
#include "record/other_records.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <system_error>

namespace kw {

namespace {

constexpr std::string_view InternalTextMark = "(internal textfile)";
constexpr std::uintmax_t LargestNoteFile = 949'999;

int16_t WhereOf(const OtherRecord& link) { return static_cast<int16_t>(FieldNumber(link.PrintWhere().view())); }

// The FORM of a picture by the extensions it contains; the last one found wins.
std::string PictureForm(const std::string& upperPath)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> forms = {{
        {".JPG", "JPEG"}, {".JPEG", "JPEG"}, {".TIF", "TIFF"}, {".GIF", "GIF"}, {".PCX", "PCX"},
        {".BMP", "BMP"}, {".PNG", "PNG"}, {".PCD", "PCD"}, {".PSD", "PSD"}}};
    std::string form;
    for (const auto& [extension, name] : forms)
        if (upperPath.find(extension) != std::string::npos)
            form = name;
    return form;
}

// The FORM of a media file by its extension of three or four letters.
std::string ExtensionForm(const std::string& upperPath)
{
    const std::size_t n = upperPath.size();
    if (n >= 5 && upperPath[n - 5] == '.')
        return upperPath.substr(n - 4);
    if (n >= 4 && upperPath[n - 4] == '.')
        return upperPath.substr(n - 3);
    return "";
}

bool StartsWith(const std::string& text, std::string_view head) { return text.compare(0, head.size(), head) == 0; }

std::string MediaType(const std::string& form)
{
    static constexpr std::array<std::string_view, 2> video = {"AVI", "MPG"};
    static constexpr std::array<std::string_view, 3> sound = {"WAV", "MP3", "WMA"};
    static constexpr std::array<std::string_view, 8> picture = {"JPG", "TIF", "GIF", "PCX", "BMP", "PNG", "PCD", "PSD"};
    auto in = [&](const auto& list) { return std::find(list.begin(), list.end(), form) != list.end(); };
    if (in(video))
        return "VIDEO";
    if (in(sound))
        return "SOUND";
    if (in(picture))
        return "PICTURE";
    return "";
}

// True when the file holds no NUL byte: a text file, not a picture or a program.
bool LooksLikeText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::array<char, 4096> chunk{};
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        const auto got = static_cast<std::size_t>(in.gcount());
        if (std::find(chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got), '\0') !=
            chunk.begin() + static_cast<std::ptrdiff_t>(got))
            return false;
    }
    return true;
}

} // namespace

bool GedcomExport::SkippedLink(const OtherRecord& link)
{
    const std::string path = UCase(Trim(link.Text().view()));
    return WhereOf(link) == NeverPrint || path.empty() || path.find(".WAV") != std::string::npos;
}

bool GedcomExport::noteKindPasses(int16_t where) const
{
    if (settings_.option(11) != GedNoteKindsChosen)
        return true;
    const int kind = where == 0 ? 1 : where;
    return kind >= 1 && kind <= 7 && settings_.noteKinds[static_cast<std::size_t>(kind)];
}

std::optional<std::string> GedcomExport::attachedFileText(const std::string& path, bool keepTrailingBlanks,
                                                         const std::string& missingPrefix)
{
    const std::filesystem::path file = ResolveStoredPath(path);
    std::error_code error;
    // Only a regular text file is read into the export: a folder, a device or
    // a picture stored by mistake as a text file is left out.
    if (!std::filesystem::is_regular_file(file, error)) {
        if (!std::filesystem::exists(file, error))
            ui().msgBox(missingPrefix + MSG[68] + " " + path, vbOKOnly);
        return std::nullopt;
    }
    if (std::filesystem::file_size(file, error) > LargestNoteFile || error || !LooksLikeText(file))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string text, line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!keepTrailingBlanks)
            line = RTrim(line);
        if (text.empty())
            text = line;
        else
            text += "\r\n" + line;
    }
    return text;
}

std::optional<std::string> GedcomExport::noteText(const OtherRecord& link, bool keepTrailingBlanks,
                                                  const std::string& missingPrefix)
{
    const std::string path = RTrim(link.Text().view());
    if (StartsWith(path, InternalTextMark)) {
        int32_t number = FieldNumber(link.NoteNumber().view());
        if (number == 0)
            number = FieldNumber(Mid(path, static_cast<int64_t>(InternalTextMark.size()) + 1, 8));
        return ReadNoteText(number);
    }
    return attachedFileText(path, keepTrailingBlanks, missingPrefix);
}

// The own notes of a person ("0") or family ("1"), each with its citations.
void GedcomExport::writeOwnNotes(char ownerKind, int32_t owner, const std::string& missingWording)
{
    const bool family = ownerKind == OwnerFamily;
    for (const OtherRecord& link : ownItems(ownerKind, owner, OtherTextFile, MaxTextFiles)) {
        if (SkippedLink(link) || !noteKindPasses(WhereOf(link)))
            continue;
        const bool internal = StartsWith(RTrim(link.Text().view()), InternalTextMark);
        if (!internal && !family && settings_.option(10) == GedInternalNotesOnly)
            continue;
        if (writeLongText("1 NOTE ", noteText(link, family, missingWording), 2) && sourcesOn())
            WriteOwnerCitations(2, CitedTextFile, " 0", FieldNumber(link.RecordNumber().view()));
    }
}

namespace {

bool IsDescriptionLink(const OtherRecord& link) { return FieldNumber(link.TypeCode().view()) == DescriptionNoteLink; }

} // namespace

void GedcomExport::WriteLinkedNotes(char ownerKind, int32_t owner, int level)
{
    for (const OtherRecord& link : links(ownerKind, owner, OtherFactOrLink)) {
        // A description is written on its event's line.
        if (IsDescriptionLink(link) || SkippedLink(link) || !noteKindPasses(WhereOf(link)))
            continue;
        writeLongText(std::to_string(level) + " NOTE ", noteText(link, false, ""), level + 1);
    }
}

std::string GedcomExport::eventDescription(int32_t eventNumber)
{
    for (const OtherRecord& link : links('5', eventNumber, OtherFactOrLink)) {
        if (!IsDescriptionLink(link))
            continue;
        const std::optional<std::string> text = noteText(link, false, "");
        return text ? Trim(oneLine(converter_.ConvertGedValue(*text))) : std::string();
    }
    return {};
}

bool GedcomExport::hasDescription(int32_t eventNumber) const
{
    const auto eventLinks = links('5', eventNumber, OtherFactOrLink);
    return std::any_of(eventLinks.begin(), eventLinks.end(), IsDescriptionLink);
}

bool GedcomExport::writeLongText(std::string_view head, const std::optional<std::string>& text, int contLevel)
{
    const std::string converted = text ? converter_.ConvertGedValue(*text) : std::string();
    if (Trim(converted).empty())
        return false;
    out_.WriteLongValue(head, converted, contLevel);
    return true;
}

void GedcomExport::listFile(const std::string& path)
{
    if (pictureListOpen_)
        pictureList_ << path << "\r\n";
}

// The OBJE line at `level` with its FORM and FILE lines; the file goes on
// the list of pictures and media unless it is a web or mail address.
void GedcomExport::writeObjectFile(int level, const std::string& form, const OtherRecord& object)
{
    const std::string sub = std::to_string(level + 1);
    out_.line(std::to_string(level) + " OBJE ");
    out_.line(sub + " FORM " + form);
    const std::string path = RTrim(oneLine(object.Text().view()));
    if (Trim(path).empty())
        return;
    out_.line(sub + " FILE " + path);
    if (form != "HTTP" && form != "MAILTO")
        listFile(path);
}

void GedcomExport::writeObjectTitle(int level, const OtherRecord& object)
{
    if (!object.SecondText().isBlank())
        out_.line(std::to_string(level) + " TITL " + RTrim(oneLine(object.SecondText().view())));
}

// The pictures and then the media files of a person ("0") or family ("1").
void GedcomExport::writeObjects(char ownerKind, int32_t owner)
{
    if (on(1)) {
        for (const OtherRecord& picture : ownItems(ownerKind, owner, OtherPicture, 998)) {
            if (Trim(picture.Text().view()).empty() || WhereOf(picture) == NeverPrint)
                continue;
            const std::string form = PictureForm(UCase(RTrim(picture.Text().view())));
            if (form.empty())
                continue;
            writeObjectFile(1, form, picture);
            if (WhereOf(picture) == PrimaryPicture)
                out_.line("2 _PRIM Y ");
            writeObjectTitle(2, picture);
            WriteLinkedNotes('7', FieldNumber(picture.RecordNumber().view()), 2);
        }
    }
    if (on(3)) {
        for (const OtherRecord& media : ownItems(ownerKind, owner, OtherMedia, 998)) {
            if (Trim(media.Text().view()).empty() || WhereOf(media) == NeverPrint)
                continue;
            const std::string upper = UCase(Trim(media.Text().view()));
            if (upper.size() < 5)
                continue;
            const std::string form = StartsWith(upper, "HTTP:")     ? "HTTP"
                                     : StartsWith(upper, "MAILTO:") ? "MAILTO"
                                                                    : ExtensionForm(upper);
            if (form.empty())
                continue;
            writeObjectFile(1, form, media);
            writeObjectTitle(2, media);
            WriteLinkedNotes('2', FieldNumber(media.RecordNumber().view()), 2);
            const std::string type = MediaType(form);
            if (!type.empty())
                out_.line("2 _TYPE " + type);
        }
    }
}

// The pictures of a source ("4") or a citation ("5").
void GedcomExport::WriteObjectLinks(int level, char recordType, int32_t owner)
{
    for (const OtherRecord& picture : links('8', owner, recordType)) {
        if (Trim(picture.Text().view()).empty() || WhereOf(picture) == NeverPrint)
            continue;
        const std::string upper = UCase(RTrim(picture.Text().view()));
        std::string form = StartsWith(upper, "HTTP:") ? "HTTP" : PictureForm(upper);
        if (form.empty())
            form = StartsWith(upper, "MAILTO:") ? "MAILTO" : ExtensionForm(upper);
        if (form.empty())
            continue;
        writeObjectFile(level, form, picture);
        writeObjectTitle(level + 1, picture);
    }
}

} // namespace kw
