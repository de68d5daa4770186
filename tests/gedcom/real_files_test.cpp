// Imports of GEDCOM files that other programs wrote: the example family tree
// of the gramps package (exported to GEDCOM by gramps itself), gramps'
// sample.ged and lifelines' ti.ged; and small files that break the usual
// rules the way real files do. Each import must end without a message box,
// store the persons and families the file holds, and log what it could not
// take to GED.LST. scripts/install-deps installs both packages.

#include "common/globals.h"
#include "common/language_tables.h"
#include "common/messages.h"
#include "common/options.h"
#include "character_set_check.h"

#include "gedcom/gedcom_export_run.h"
#include "gedcom/gedcom_import_charset.h"
#include "gedcom/gedcom_import_dispatch.h"
#include "gedcom/gedcom_import_prescan.h"
#include "gedcom/gedcom_import_run.h"
#include "gedcom/gedcom_note_links.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/other_records.h"
#include "record/person_records.h"
#include "record/record_ops.h"
#include "record/recovery_file.h"
#include "gedcom/msgboxj12_form.h"
#include "platform/window_openers.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"
#include "gedcom_family_import_fixture.h"
#include "gedcom_import_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>

namespace kw {
namespace {

namespace fs = std::filesystem;

const fs::path GrampsExampleTree = "/usr/share/doc/gramps/example/gramps/example.gramps";
const fs::path GrampsSample = "/usr/share/doc/gramps/example/gedcom/sample.ged";
const fs::path LifelinesSample = "/usr/share/lifelines/st/ti.ged";

struct ImportOutcome {
    GedcomPreScan::Outcome scan = GedcomPreScan::Outcome::CannotOpen;
    GedcomImportResult result = GedcomImportResult::CannotOpenFile;
    int32_t persons = 0;
    int32_t families = 0;
    int64_t loggedLines = 0;
    int64_t changedCharacterLines = 0;
    std::string log;
};

int32_t CountOf(void (*count)())
{
    count();
    return xcode;
}

std::string ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The pre-scan and the run as the import window drives them, into the open
// (empty) database.
ImportOutcome ImportIntoDatabase(const fs::path& file)
{
    TodayStamp = "20240105   ";
    KeepGedcomNumbers = 0;
    SetDefaultImportOptions();
    ImportOutcome outcome;
    GedcomPreScan scan([](int) { return std::string(); }, [](std::string_view) {});
    outcome.scan = scan.Scan(file);
    if (outcome.scan != GedcomPreScan::Outcome::Accepted)
        return outcome;
    GedcomImportRun run(scan.OutputFile, ProgramImportHandlers());
    run.SetRecordIndex(scan.RecordIndex);
    outcome.result = run.Run();
    outcome.persons = CountOf(CountPersons);
    outcome.families = CountOf(CountMarriages);
    outcome.loggedLines = run.LoggedLineCount();
    outcome.changedCharacterLines = run.ChangedCharacterValues();
    outcome.log = ReadBytes(FindFile(DataPath, "GED.LST"));
    return outcome;
}

// The notice that letters beyond the database's code page were written as
// "X": shown once while the program runs, it is no failure.
const std::string ConversionNotice = "Had a problem converting some characters from line:";

void ExpectNoFailureBoxes(const test::ScriptedUi& ui)
{
    for (const test::ShownMessage& message : ui.messages) {
        if (!message.text.starts_with(ConversionNotice + " "))
            ADD_FAILURE() << "box shown: " << message.text;
    }
}

fs::path TestProgramFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

// The example tree exported by gramps as GEDCOM. The export takes most of a
// minute, so it is kept beside the test program and made again only when the
// example tree is newer. Gramps works in a home folder of its own.
fs::path GrampsExampleGedcom()
{
    const fs::path cached = TestProgramFolder() / "gramps_example" / "example.ged";
    if (fs::exists(cached) && fs::last_write_time(cached) >= fs::last_write_time(GrampsExampleTree))
        return cached;
    const fs::path work = cached.parent_path() / ("work" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work / "home");
    const fs::path exported = work / "example.ged";
    const std::string command = "HOME='" + (work / "home").string() + "' LANG=C.UTF-8 gramps -y -C Example -i '" +
                                GrampsExampleTree.string() + "' -e '" + exported.string() + "' >'" +
                                (work / "gramps.out").string() + "' 2>&1";
    if (std::system(command.c_str()) != 0 || !fs::exists(exported))
        return {};
    // Renamed into place, so that a test program running beside this one
    // never reads half a file.
    fs::rename(exported, cached);
    fs::remove_all(work);
    return cached;
}

// What gramps says when it imports a GEDCOM file into a new family tree of
// its own, in a home folder of its own beside the file.
std::string GrampsImportReport(const fs::path& file)
{
    const fs::path home = file.parent_path() / "gramps_home";
    fs::create_directories(home);
    const fs::path report = file.parent_path() / "gramps_import.out";
    const std::string command = "HOME='" + home.string() + "' LANG=C.UTF-8 gramps -y -C '" + file.stem().string() +
                                "' -i '" + file.string() + "' >'" + report.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return "exit status " + std::to_string(status) + "\n" + ReadBytes(report);
}

class RealFileTest : public ::testing::Test {
protected:
    RealFileTest()
    {
        test::EnsureApp();
        LoadEnglishMessages();
        MSG[7398] = ConversionNotice;
    }

    test::ScopedScriptedUi ui;
    test::TempDatabase db;
};

TEST_F(RealFileTest, GrampsExampleTreeImportsEveryPersonAndFamily)
{
    ASSERT_TRUE(fs::exists(GrampsExampleTree)) << "scripts/install-deps installs gramps";
    const fs::path file = GrampsExampleGedcom();
    ASSERT_FALSE(file.empty()) << "gramps did not export its example tree";
    const ImportOutcome outcome = ImportIntoDatabase(file);
    ASSERT_EQ(outcome.scan, GedcomPreScan::Outcome::Accepted);
    EXPECT_EQ(outcome.result, GedcomImportResult::Completed);
    EXPECT_EQ(outcome.persons, 2157);
    EXPECT_EQ(outcome.families, 762);
    ExpectNoFailureBoxes(*ui);
}

// Texts of the lines of a GEDCOM file that start with `head`, after it.
std::set<std::string> ValuesOf(const fs::path& file, const std::string& head)
{
    std::set<std::string> values;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.starts_with(head) && line.size() > head.size())
            values.insert(line.substr(head.size()));
    }
    return values;
}

// The example tree writes a text on many EVEN lines (gramps' own descriptions
// of the events): each becomes the description of its event, never a place.
TEST_F(RealFileTest, EventTextsOfTheExampleTreeAreDescriptionsNotPlaces)
{
    ASSERT_TRUE(fs::exists(GrampsExampleTree)) << "scripts/install-deps installs gramps";
    const fs::path file = GrampsExampleGedcom();
    ASSERT_FALSE(file.empty()) << "gramps did not export its example tree";
    ASSERT_EQ(ImportIntoDatabase(file).result, GedcomImportResult::Completed);
    const std::set<std::string> places = ValuesOf(file, "2 PLAC ");
    std::set<std::string> eventTexts;
    for (const std::string& text : ValuesOf(file, "1 EVEN "))
        if (!places.contains(text))
            eventTexts.insert(text);
    ASSERT_FALSE(eventTexts.empty());
    for (const LocationRecord& location : test::AllRecords(DbFile::Location, LocRec)) {
        const std::string name = RTrim(location.PlaceName().view());
        if (name.empty())
            continue;
        for (const std::string& text : eventTexts)
            EXPECT_FALSE(text.starts_with(name)) << "place " << name;
    }
    std::set<std::string> descriptions;
    for (const OtherRecord& link : test::AllRecords(DbFile::Other, OtherRec))
        if (FieldNumber(link.TypeCode().view()) == DescriptionNoteLink && link.OwnerKind() == "5")
            descriptions.insert(test::NoteText(link.NoteNumber().view()));
    EXPECT_EQ(descriptions, ValuesOf(file, "1 EVEN "));
}

// The example tree holds names in Cyrillic, Polish and other scripts that
// Windows-1252 cannot hold: each changed line is logged and counted, and the
// exports of what was stored hold only characters of their character set, as
// gramps, importing them, confirms.
TEST_F(RealFileTest, ExampleTreeCharactersAreLoggedAndItsExportsHoldOnlyValidCharacters)
{
    ASSERT_TRUE(fs::exists(GrampsExampleTree)) << "scripts/install-deps installs gramps";
    const fs::path file = GrampsExampleGedcom();
    ASSERT_FALSE(file.empty()) << "gramps did not export its example tree";
    const ImportOutcome outcome = ImportIntoDatabase(file);
    ASSERT_EQ(outcome.result, GedcomImportResult::Completed);
    std::istringstream log(outcome.log);
    int64_t changedLines = 0;
    for (std::string line; std::getline(log, line);)
        changedLines += line.starts_with("Characters the database cannot hold were changed, line ") ? 1 : 0;
    EXPECT_GT(outcome.changedCharacterLines, 0);
    EXPECT_EQ(changedLines, outcome.changedCharacterLines);

    GedcomExportSettings settings;
    settings.fileName = "example.ged";
    settings.pictureList = db.data() / "KWGedcomPicMedia.TXT";
    settings.submitterFile = db.program() / "Submittr.KW";
    settings.noPartnerLinesMarker = db.program() / "NO_MSTAT.KW";
    const struct {
        int16_t charSet;
        std::size_t (*firstInvalid)(std::string_view);
    } sets[] = {{GedcomAnsel, test::FirstInvalidAnsel}, {GedcomUtf8, test::FirstInvalidUtf8}};
    for (const auto& [charSet, firstInvalid] : sets) {
        settings.charSet = charSet;
        const std::string gedcom = GedcomExport(settings).writeToMemory();
        const std::size_t bad = firstInvalid(gedcom);
        EXPECT_EQ(bad, std::string::npos) << "character set " << charSet << " near: "
                                          << gedcom.substr(bad == std::string::npos ? 0 : bad, 40);
        // Gramps reads the file back without a word about its characters.
        const fs::path exported = db.data() / ("export" + std::to_string(charSet) + ".ged");
        std::ofstream(exported, std::ios::binary) << gedcom;
        const std::string report = GrampsImportReport(exported);
        EXPECT_NE(report.find("Importing: file"), std::string::npos) << report;
        EXPECT_EQ(report.find("Illegal character"), std::string::npos) << report;
    }
}

// The recovery file the run brings up to date in one pass over the database
// holds what the keyed form, person by person, writes: names, parents and
// marriages of a real tree with remarriages and persons of unknown sex.
TEST_F(RealFileTest, RecoveryFileOfTheExampleTreeMatchesThePersonByPersonForm)
{
    ASSERT_TRUE(fs::exists(GrampsExampleTree)) << "scripts/install-deps installs gramps";
    const fs::path file = GrampsExampleGedcom();
    ASSERT_FALSE(file.empty()) << "gramps did not export its example tree";
    CreateRecoveryFile();
    ASSERT_EQ(RecoveryFileOpen, 1);
    const ImportOutcome outcome = ImportIntoDatabase(file);
    ASSERT_EQ(outcome.result, GedcomImportResult::Completed);
    const fs::path recovery = FindFile(DataPath, "KWFIXFLE.SAV");
    const std::string written = ReadBytes(recovery);
    ASSERT_GE(written.size(), static_cast<std::size_t>(outcome.persons) * RecoveryRecord::Size);
    QuietNotFound = 1;
    for (int32_t person = 1; person <= outcome.persons; ++person) {
        xcode = person;
        ReadCode();
        ASSERT_EQ(BtrStatus, B_OK);
        WriteRecoveryRecord(person);
    }
    QuietNotFound = 0;
    EXPECT_EQ(ReadBytes(recovery), written);
}

struct SampleFile {
    const char* name;
    fs::path file;
    int32_t persons;
    int32_t families;
};

class RealSampleTest : public RealFileTest, public ::testing::WithParamInterface<SampleFile> {};

TEST_P(RealSampleTest, ImportsEveryPersonAndFamily)
{
    const SampleFile& sample = GetParam();
    ASSERT_TRUE(fs::exists(sample.file)) << "scripts/install-deps installs the package of " << sample.file;
    const fs::path file = db.data() / sample.file.filename();
    fs::copy_file(sample.file, file);
    const ImportOutcome outcome = ImportIntoDatabase(file);
    ASSERT_EQ(outcome.scan, GedcomPreScan::Outcome::Accepted);
    EXPECT_EQ(outcome.result, GedcomImportResult::Completed);
    EXPECT_EQ(outcome.persons, sample.persons);
    EXPECT_EQ(outcome.families, sample.families);
    ExpectNoFailureBoxes(*ui);
}

INSTANTIATE_TEST_SUITE_P(PackagedSamples, RealSampleTest,
                         ::testing::Values(SampleFile{"GrampsSample", GrampsSample, 42, 15},
                                           SampleFile{"LifelinesSample", LifelinesSample, 10, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Files that break the usual rules ------------------------------------------

// A small family: a couple and their son, with the lines of the case added
// to the son, joined with the case's line end.
std::string SmallFamily(const std::string& charSet, const std::vector<std::string>& sonLines,
                        const std::string& lineEnd)
{
    std::vector<std::string> lines = {"0 HEAD", "1 SOUR OTHERPROGRAM", "1 CHAR " + charSet,
                                      "0 @I1@ INDI", "1 NAME John /Miller/", "1 SEX M", "1 FAMS @F1@",
                                      "0 @I2@ INDI", "1 NAME Mary /Baker/", "1 SEX F", "1 FAMS @F1@",
                                      "0 @I3@ INDI", "1 NAME Peter /Miller/", "1 SEX M", "1 FAMC @F1@"};
    lines.insert(lines.end(), sonLines.begin(), sonLines.end());
    const std::vector<std::string> rest = {"0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@", "1 CHIL @I3@", "0 TRLR"};
    lines.insert(lines.end(), rest.begin(), rest.end());
    std::string text;
    for (const std::string& line : lines)
        text += line + lineEnd;
    return text;
}

struct BrokenFile {
    const char* name;
    std::string bytes;
    // Texts GED.LST must hold; none when the file imports whole.
    std::vector<std::string> logged;
    // Citations of sources the file lacks, each noticed in the missing-source box.
    int missingSources = 0;
};

class BrokenFileTest : public RealFileTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenFileTest, ImportsWhatItCanAndLogsTheRest)
{
    const BrokenFile& broken = GetParam();
    ScopedWindowOpener missingSourceBox("msgboxj12FRM", ShowMsgboxj12);
    for (int n = 0; n < broken.missingSources; ++n) {
        ui->answerModal([](QDialog& dialog) {
            auto* box = dynamic_cast<msgboxj12FRM*>(&dialog);
            if (box == nullptr) {
                ADD_FAILURE() << "not the missing-source box";
                return 0;
            }
            box->ContinueCMD_Click();
            return 0;
        });
    }
    const fs::path file = db.data() / "broken.ged";
    std::ofstream(file, std::ios::binary) << broken.bytes;
    const ImportOutcome outcome = ImportIntoDatabase(file);
    ASSERT_EQ(outcome.scan, GedcomPreScan::Outcome::Accepted);
    EXPECT_EQ(outcome.result, GedcomImportResult::Completed);
    EXPECT_EQ(outcome.persons, 3);
    EXPECT_EQ(outcome.families, 1);
    for (const std::string& text : broken.logged)
        EXPECT_NE(outcome.log.find(text), std::string::npos) << "GED.LST lacks " << text << ":\n" << outcome.log;
    if (broken.logged.empty()) {
        EXPECT_EQ(outcome.loggedLines, 0) << outcome.log;
    }
    xcode = 3;
    ReadCode();
    EXPECT_EQ(Trim(PersonRec.FullName().view()), "Peter Miller");
    ExpectNoFailureBoxes(*ui);
}

const std::string LongText(300, 'x');

INSTANTIATE_TEST_SUITE_P(
    UsualFaults, BrokenFileTest,
    ::testing::Values(
        BrokenFile{"LinesOver255Bytes",
                   SmallFamily("ASCII", {"1 OCCU Miller " + LongText, "1 NOTE Long " + LongText}, "\r\n"),
                   {}},
        BrokenFile{"DanglingPointers",
                   SmallFamily("ASCII",
                               {"1 FAMC @F9@", "1 FAMS @F8@", "1 NOTE @N9@", "1 SOUR @S9@", "1 OBJE @O9@",
                                "1 ASSO @I99@", "2 RELA Godfather"},
                               "\r\n"),
                   {"Family not in file: @F9@", "Family not in file: @F8@"},
                   1},
        BrokenFile{"CarriageReturnsOnly", SmallFamily("ASCII", {"1 OCCU Miller"}, "\r"), {}},
        BrokenFile{"AnselDeclaredButAscii", SmallFamily("ANSEL", {"1 OCCU Miller"}, "\r\n"), {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kw
