#include "tools/source_repair.h"

#include "common/globals.h"
#include "common/main_window_view.h"
#include "common/messages.h"
#include "platform/btrieve.h"
#include "platform/codepage.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/data_folder.h"
#include "record/notes.h"
#include "record/record_call.h"
#include "record/record_ops.h"
#include "tools/maintenance.h"

#include <QDateTime>
#include <QFileInfo>

#include <filesystem>

namespace kw {

namespace {

// Marks of a source that an import of before April 2013 made and nothing changed since.
constexpr std::string_view EarlyImportMark = "2";
constexpr std::string_view SavedInProgramMark = "1";
constexpr char HighestMediaCode = '?';
const std::string MissingNotePlaceholder = "[message missing]";

// Rewrites the current source with the key number, data length and key buffer as the walk left them.
constexpr RecordOperation UpdateSourceOp{DbFile::Source, B_UPDATE, std::nullopt, nullptr, DataLength::AsLeft,
                                         OnFailure::StatusOnly};

// Reads the sources in abbreviation order and hands each to `visit`; the walk
// ends at the first failed read, the end of the file included.
template <typename Visit>
void WalkSourcesByAbbreviation(Visit visit)
{
    SetKeyBuffer(KeyBufSource, std::string(1, '\0'));
    for (ReadSourcePlus(); BtrStatus == B_OK; ReadSourceNext())
        visit();
}

bool IsEarlyImportWithLowMediaCode()
{
    return SourceRec.DateAddedOrigin() == EarlyImportMark && SourceRec.DateChangedOrigin() == EarlyImportMark &&
           static_cast<unsigned char>(SourceRec.MediaCode().view()[0]) > '7';
}

void ReplacePlaceholderNote()
{
    if (SourceRec.CommentsNote().isBlank() || SourceRec.CommentsFlag() != "1")
        return;
    MessageKey = SourceRec.CommentsNote().str();
    ReadMessage();
    const std::string abbreviation = Trim(SourceRec.Abbreviation().view());
    if (BtrStatus != B_OK || Trim(MessageText) != MissingNotePlaceholder || abbreviation.empty())
        return;
    MessageText = abbreviation;
    LenMessg = static_cast<int16_t>(NoteFixedPart + MessageText.size());
    UpdateMessage();
}

// The item of dateofFile that shows each file's date.
constexpr std::pair<DbFile, int> DateLabelItems[] = {
    {DbFile::Person, 1},   {DbFile::Marriage, 3}, {DbFile::Location, 4}, {DbFile::Source, 5}, {DbFile::Citation, 9},
    {DbFile::Event, 8},    {DbFile::Other, 7},    {DbFile::Mail, 0},     {DbFile::Note, 2},
};

std::string FileDateText(const std::string& file)
{
    const QFileInfo info{std::filesystem::path(file)};
    if (!info.exists())
        return {};
    // Month names in English whatever the system's language, as the labels always showed them.
    return info.lastModified().toString(QStringLiteral("dd-MMM-yyyy")).toStdString();
}

} // namespace

char ShiftedMediaCode(char code) { return code > '7' && code < HighestMediaCode ? static_cast<char>(code + 1) : code; }

void SourceMediaMNU_Click()
{
    ShowBackupReminder();
    const std::string question =
        std::string("Before April 2013 there was a bug in some versions of KW6 that caused the Media field of "
                    "Sources to be wrong on Gedcom Import.") +
        "\r" + "This routine will fix the Media field in sources that were imported from Gedcom." + "\r" + MSG[450];
    if (ui().msgBox(question, vbYesNo) != vbYes)
        return;
    OnMainWindow([](MainWindowView& view) { view.setBusyPointer(true); });
    DoEvents();
    WalkSourcesByAbbreviation([] {
        if (!IsEarlyImportWithLowMediaCode())
            return;
        SourceRec.MediaCode() = std::string(1, ShiftedMediaCode(SourceRec.MediaCode().view()[0]));
        SourceRec.DateChangedOrigin() = SavedInProgramMark;
        PerformOperation(MainSet.access(DbFile::Source), UpdateSourceOp);
        if (BtrStatus != B_OK)
            ReportFileFailure(DbFile::Source);
    });
    OnMainWindow([](MainWindowView& view) { view.setBusyPointer(false); });
    DoEvents();
    ui().msgBox("Done", vbOKOnly);
}

void sourcemissingMNU_Click()
{
    ShowBackupReminder();
    const std::string question = "This routine will change all [message missing] comments in a source to what is "
                                 "in the abbreviation field.\r" +
                                 MSG[450];
    if (ui().msgBox(question, vbYesNo) != vbYes)
        return;
    WalkSourcesByAbbreviation(ReplacePlaceholderNote);
    ui().msgBox("Done", vbOKOnly);
}

std::vector<std::pair<int, std::string>> DatabaseFileDates()
{
    std::vector<std::pair<int, std::string>> dates;
    for (const auto& [file, item] : DateLabelItems)
        dates.emplace_back(item, FileDateText(DataFilePath(file)));
    return dates;
}

void ShowDatabaseFileDates()
{
    const auto dates = DatabaseFileDates();
    OnMainWindow([&dates](MainWindowView& view) {
        for (const auto& [item, date] : dates)
            view.setControlCaption("dateofFile", item, date);
    });
}

} // namespace kw
