#include "gedcom/gedcom_import_prescan.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/messages.h"
#include "common/options.h"
#include "gedcom/gedcom_import_charset.h"
#include "gedcom/gedcom_import_reader.h"
#include "gedcom/gedcom_import_run.h"
#include "gedcom/gedcom_line.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"
#include "platform/ui.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace kw {

namespace {

constexpr const char* GEDCOMIN = "GEDCOMIN";
constexpr const char* LineFeedWorkCopy = "kwtempxx.ged";
constexpr const char* CrLf = "\r\n";
constexpr char CR = '\r';
// The line-end test looks at this many characters of the file.
constexpr int LineEndTestLength = 90;
constexpr int64_t BlankLineWarning = 35;
constexpr int64_t HeaderLines = 25;
constexpr int64_t TagTestLines = 25000;
constexpr int MaxVotedLines = 250;
constexpr int64_t VoteLines = 9999;
constexpr int64_t LargeFileBytes = 2000000;

// Language lines of the import window's block used here.
constexpr int FileLine = 780, EmptyFileLine = 782, NoTrailerLine1 = 783, NoTrailerLine2 = 784,
              FtwLine1 = 785, FtwLine2 = 786, PafLine1 = 788, PafLine2 = 789, LastLineLine = 793;

bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
bool UpperStartsWith(std::string_view text, std::string_view upperPrefix)
{
    return UCase(Left(text, static_cast<int64_t>(upperPrefix.size()))) == upperPrefix;
}

// The accented letters of the DOS code pages: bytes 128..175 and six more.
constexpr std::array<bool, 256> DosLetters = [] {
    std::array<bool, 256> table{};
    for (int byte = 128; byte <= 175; ++byte)
        table[byte] = true;
    for (int byte : {181, 208, 209, 236, 214, 224})
        table[byte] = true;
    return table;
}();

constexpr std::array<bool, 256> WindowsLetters = [] {
    std::array<bool, 256> table{};
    for (unsigned char byte : WinCharTable)
        table[byte] = true;
    return table;
}();

int64_t CountIn(std::string_view line, const std::array<bool, 256>& table)
{
    return std::count_if(line.begin(), line.end(), [&](char c) { return table[static_cast<unsigned char>(c)]; });
}

bool HasHighCharacter(std::string_view line)
{
    return std::any_of(line.begin(), line.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 128 && byte <= 254;
    });
}

constexpr const char* EnglishMonthNames = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";

// A GEDCOM file opens with its header line "0 HEAD", after a byte-order mark
// and blank lines at most. Anything else (an empty file, a picture, UTF-16
// text, a letter) is not read line by line: its bytes would only show up as
// a meaningless "last line read".
bool StartsAsGedcom(const std::filesystem::path& file)
{
    constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
    constexpr std::string_view HeaderLine = "0 HEAD";
    constexpr std::size_t LookAhead = 4096;
    std::ifstream in(file, std::ios::binary);
    std::string start(LookAhead, '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(in.gcount()));
    std::string_view text(start);
    if (text.starts_with(Utf8ByteOrderMark))
        text.remove_prefix(Utf8ByteOrderMark.size());
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text.substr(first).starts_with(HeaderLine);
}

} // namespace

GedcomPreScan::GedcomPreScan(std::function<std::string(int)> languageLine, std::function<void(std::string_view)> print)
    : languageLine_(std::move(languageLine)), print_(std::move(print))
{
}

GedcomPreScan::Outcome GedcomPreScan::Scan(const std::filesystem::path& chosenFile)
{
    ProcTrace trace("-Scan", GEDCOMIN);
    HasSourceRecords = 0;
    HasRepoRecords = 0;
    ObjectFileMode = 0;
    NoteRecordMode = 0;
    LineCount = 0;
    ConcSeen = OwnProgramFile = ObjeSeen = FlgsSeen = 0;
    OutputFile = chosenFile;
    for (;;) {
        print_(languageLine_(FileLine) + " " + OutputFile.string());
        CurrentScanLine = "  " + languageLine_(EmptyFileLine);
        if (!std::filesystem::is_regular_file(OutputFile) || !GedcomFileReader(OutputFile).isOpen()) {
            openFailure(OutputFile);
            return Outcome::CannotOpen;
        }
        if (!StartsAsGedcom(OutputFile))
            return notGedcom();
        // While this holds, the error trap explains running out of memory on
        // one endless line as a file without line ends.
        SignalCode = 22222;
        GedCharSetChoice = GedcomAnsel;
        IndiCount = FamCount = BlankLineCount = 0;
        FamcCount = ChilCount = HasChildRelationTags = 0;
        DosCount = WinCount = 0;
        VotedLines = 0;
        RecordIndex.clear();
        const LineEnds ends = examineLineEnds(OutputFile);
        if (ends == LineEnds::LineFeedsOnly) {
            if (!convertLineFeeds(OutputFile))
                return Outcome::CannotOpen;
            continue;
        }
        if (ends == LineEnds::Undecided)
            ui().msgBox(MSG[691] + " " + MSG[692] + " " + MSG[693], vbOKOnly);
        return readLines();
    }
}

// Decided on the first characters of the file: a carriage return means proper
// line ends; a line feed without one, after "0 HEAD", means bare line feeds.
GedcomPreScan::LineEnds GedcomPreScan::examineLineEnds(const std::filesystem::path& file) const
{
    std::ifstream in(file, std::ios::binary);
    std::string collected;
    for (int count = 0; count < LineEndTestLength; ++count) {
        const int c = in.get();
        if (c == std::char_traits<char>::eof())
            break;
        if (c == '\r')
            return LineEnds::CarriageReturns;
        if (c != '\n') {
            collected.push_back(static_cast<char>(c));
            continue;
        }
        // The character after a line feed is read, not counted and not kept.
        const int next = in.get();
        if (next == '\r')
            continue;
        if (Contains(collected, "0 HEAD"))
            return LineEnds::LineFeedsOnly;
    }
    return LineEnds::Undecided;
}

// Copies the file to the work copy with every line feed written as CR LF.
bool GedcomPreScan::convertLineFeeds(const std::filesystem::path& from)
{
    const std::filesystem::path copy = FindFile(WorkPath, LineFeedWorkCopy);
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(copy, std::ios::binary | std::ios::trunc);
    if (!in || !out) {
        openFailure(in ? copy : from);
        return false;
    }
    print_("");
    print_(MSG[193]);
    print_(MSG[194] + " " + copy.string());
    std::error_code error;
    if (std::filesystem::file_size(from, error) > static_cast<uintmax_t>(LargeFileBytes) && !error) {
        print_("");
        print_(MSG[195]);
    }
    std::string block(1 << 16, '\0');
    std::string converted;
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        converted.clear();
        for (std::streamsize i = 0; i < in.gcount(); ++i) {
            if (block[i] == '\n')
                converted.push_back(CR);
            converted.push_back(block[i]);
        }
        out.write(converted.data(), static_cast<std::streamsize>(converted.size()));
    }
    out.close();
    if (!out) {
        openFailure(copy);
        return false;
    }
    OutputFile = copy;
    return true;
}

GedcomPreScan::Outcome GedcomPreScan::readLines()
{
    GedcomFileReader reader(OutputFile);
    if (!reader.isOpen()) {
        openFailure(OutputFile);
        return Outcome::CannotOpen;
    }
    // Lines of a note or object record are only copied, not examined.
    enum class Copying { None, Note, Object } copying = Copying::None;
    std::string raw;
    while (reader.readLine(raw)) {
        std::string line = LTrim(raw);
        CurrentScanLine = line;
        ++LineCount;
        const bool levelZero = StartsWith(line, "0");
        if (copying != Copying::None && !levelZero) {
            if (copying == Copying::Note && (StartsWith(line, "1 CONC") || StartsWith(line, "2 CONC")))
                ConcSeen = 1;
            continue;
        }
        copying = Copying::None;
        if (Trim(line).empty() && ++BlankLineCount == BlankLineWarning)
            ui().msgBox(MSG[196] + CrLf + MSG[197] + CrLf + MSG[198] + CrLf + MSG[199], vbOKOnly);
        if (StartsWith(line, "0 TRLR"))
            return decide(reader);
        if (LineCount < TagTestLines) {
            if (LineCount < HeaderLines && !headerTests(reader, line))
                return refuse(FtwLine1, FtwLine2);
            if (ConcSeen == 0 && (StartsWith(line, "1 CONC") || StartsWith(line, "2 CONC") ||
                                  StartsWith(line, "3 CONC") || StartsWith(line, "4 CONC")))
                ConcSeen = 1;
            if (ObjeSeen == 0 && (StartsWith(line, "1 OBJE") || StartsWith(line, "2 OBJE")))
                ObjeSeen = 1;
            if (FlgsSeen == 0 && StartsWith(line, "1 _FLGS"))
                FlgsSeen = 1;
        }
        if (StartsWith(line, "0 EOF"))
            return refuse(PafLine1, PafLine2);
        if (NoteRecordMode != 2 && StartsWith(line, "1 NOTE @")) {
            if (!reader.readLine(raw))
                break;
            line = noteHeadTest(line, LTrim(raw));
            if (StartsWith(line, "0 TRLR"))
                return decide(reader);
        }
        if (!StartsWith(line, "0")) {
            lowerLevelLine(line);
            continue;
        }
        const GedcomLine head = ParseGedcomLine(line, LineCount);
        if (head.tag == "NOTE" && !head.xref.empty())
            copying = Copying::Note;
        else if (head.tag == "OBJE" && !head.xref.empty())
            copying = Copying::Object;
        levelZeroLine(line, head, reader.lineOffset());
    }
    return noTrailer();
}

// Header lines that name the producing program or the character set; false
// for a file written in a form the import refuses.
bool GedcomPreScan::headerTests(GedcomFileReader& reader, std::string& line)
{
    if (UpperStartsWith(line, "1 SOUR FAMILY TREASURES") || UpperStartsWith(line, "1 SOUR EMBLA_FAMILIE_OG_SLEKT"))
        ObjectFileMode = 1;
    if (GedCharSetChoice == GedcomAnsel && (StartsWith(line, "1 CHAR IBMPC") || StartsWith(line, "1 CHAR ASCII")))
        GedCharSetChoice = GedcomIbmPc;
    if (StartsWith(line, "1 CHAR ANSI"))
        GedCharSetChoice = GedcomWindows;
    if (StartsWith(line, "1 CHAR UTF-8"))
        GedCharSetChoice = GedcomUtf8;
    if (StartsWith(line, "1 SOUR REUNION"))
        GedCharSetChoice = GedcomWindows;
    if (StartsWith(line, "1 SOURCE FTW") || StartsWith(line, "1 SOURCE Fam"))
        return false;
    if (StartsWith(line, "1 SOUR KINWELLS"))
        OwnProgramFile = 1;
    if (UpperStartsWith(line, "1 SOUR FAMILYORIGINS")) {
        // The next line tells whether the file was written on Windows; the
        // remaining tests of this line look at that line instead.
        std::string next;
        if (reader.readLine(next)) {
            line = next;
            CurrentScanLine = line;
            if (Contains(UCase(line), "WINDOWS"))
                GedCharSetChoice = GedcomWindows;
        }
    }
    return true;
}

// After a pointer to a note: does the note's own record follow at once?
std::string GedcomPreScan::noteHeadTest(const std::string& pointerLine, std::string next)
{
    const std::string id = Trim(Mid(pointerLine, 8, 20));
    ++LineCount;
    CurrentScanLine = next;
    const std::string head = "0 " + id + " NOTE";
    if (next == head || Left(next, static_cast<int64_t>(id.size()) + 7) == head)
        NoteRecordMode = 1;
    else if (next != "1 REPO")
        NoteRecordMode = 2;
    return next;
}

void GedcomPreScan::lowerLevelLine(const std::string& line)
{
    if (VotedLines < MaxVotedLines && LineCount < VoteLines)
        vote(line);
    const std::string tag = Mid(line, 3, 4);
    if (tag == "FAMC")
        ++FamcCount;
    else if (tag == "CHIL")
        ++ChilCount;
    if (HasChildRelationTags == 0 && (StartsWith(line, "2 _MREL") || StartsWith(line, "2 _FREL")))
        HasChildRelationTags = 1;
}

// Accented letters of name and place lines vote for DOS or Windows text.
void GedcomPreScan::vote(const std::string& line)
{
    if (!HasHighCharacter(line) || !(Contains(line, "1 NAME") || Contains(line, " PLAC ")))
        return;
    DosCount += CountIn(line, DosLetters);
    WinCount += CountIn(line, WindowsLetters);
    ++VotedLines;
}

void GedcomPreScan::levelZeroLine(const std::string& line, const GedcomLine& head, uint64_t offset)
{
    if (ObjectFileMode == 0 && Contains(line, "@ OBJE"))
        ObjectFileMode = 2;
    if (!head.xref.empty() &&
        (head.tag == "NOTE" || head.tag == "OBJE" || head.tag == "SOUR" || head.tag == "REPO"))
        RecordIndex.try_emplace(head.xref, offset);
    if (Contains(line, "@ INDI"))
        ++IndiCount;
    if (Contains(line, "@ FAM"))
        ++FamCount;
    if (HasSourceRecords == 0 && StartsWith(line, "0 @") && InStr(line, "@ SOUR") > 3)
        HasSourceRecords = 1;
    if (HasRepoRecords == 0 && HasSourceRecords == 0 && StartsWith(line, "0 @") && InStr(line, "@ REPO") > 3)
        HasRepoRecords = 1;
}

// The trailer was found: the month names and the character-set vote decide
// what the import is offered.
GedcomPreScan::Outcome GedcomPreScan::decide(const GedcomFileReader& reader)
{
    SignalCode = 0;
    ConvertEnglishDates = UCase(Left(MonthNames, 36)) == EnglishMonthNames ? 0 : 1;
    // A byte-order mark says UTF-8 whatever the header claims.
    if (reader.hadByteOrderMark())
        GedCharSetChoice = GedcomUtf8;
    if (GedCharSetChoice == GedcomIbmPc && WinCount > 2 * DosCount)
        GedCharSetChoice = GedcomWindows;
    return Outcome::Accepted;
}

GedcomPreScan::Outcome GedcomPreScan::refuse(int firstLine, int secondLine)
{
    ui().beep();
    ui().msgBox(languageLine_(firstLine), vbOKOnly);
    ui().msgBox(languageLine_(secondLine), vbOKOnly);
    SignalCode = 0;
    return Outcome::Refused;
}

GedcomPreScan::Outcome GedcomPreScan::notGedcom()
{
    ui().beep();
    ui().msgBox(OutputFile.string() + CrLf + CrLf + NotGedcomMessage, vbOKOnly + vbExclamation);
    return Outcome::Refused;
}

GedcomPreScan::Outcome GedcomPreScan::noTrailer()
{
    ui().beep();
    if (StartsWith(CurrentScanLine, "0 HEAD")) {
        ui().msgBox(languageLine_(NoTrailerLine1) + CrLf +
                        "This error will happen if the gedcom file does not have a carriage return after each line." +
                        CR + "A line feed alone is not enough." + CR +
                        "Load gedcom file into your word processor and then pick File, Save AS, and set file type to "
                        "ascii or text with carriage returns.",
                    vbOKOnly);
    } else {
        ui().msgBox(languageLine_(NoTrailerLine1) + CrLf + languageLine_(NoTrailerLine2) + CrLf +
                        languageLine_(LastLineLine) + " " + CurrentScanLine + CrLf + MSG[647] +
                        std::to_string(LineCount),
                    vbOKOnly);
    }
    SignalCode = 0;
    return Outcome::Refused;
}

void GedcomPreScan::openFailure(const std::filesystem::path& file) const
{
    const bool missing = !std::filesystem::exists(file);
    const int number = missing ? 53 : 75;
    const std::string text = missing ? "File not found" : "Path/File access error";
    ui().msgBox("Error trying to open file: " + file.string() + CR + "Error" + std::to_string(number) + " " + text,
                vbOKOnly);
}

} // namespace kw
