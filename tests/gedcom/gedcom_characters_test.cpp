// Characters that the database's code page or the file's character set
// cannot hold: what the import stores and logs, and what the export writes.

#include "export_fixture.h"
#include "character_set_check.h"
#include "export_pointer_check.h"
#include "gedcom_import_test_support.h"

#include "gedcom/gedcom_export_run.h"
#include "gedcom/gedcom_import_charset.h"
#include "gedcom/gedcom_import_run.h"
#include "gedcom/gedcom_individual.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/person_records.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace kw {
namespace {

using Page = DatabaseCodePageKind;

constexpr const char* ChangedLinePrefix = "Characters the database cannot hold were changed, line ";

// The log lines of changed characters in GED.LST.
std::vector<std::string> ChangedLines(const std::filesystem::path& log)
{
    std::ifstream in(log, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.starts_with(ChangedLinePrefix))
            lines.push_back(line);
    }
    return lines;
}

struct NameCase {
    const char* what;
    std::string utf8Name;
    std::string stored; // the full name in Windows-1252
    bool logged;
};

TEST(CharacterImportTest, NamesKeepWhatTheCodePageHoldsAndEveryChangedLineIsLoggedAndCounted)
{
    test::ScopedScriptedUi ui;
    test::TempDatabase db;
    const int16_t warned = Utf8WarnShown;
    Utf8WarnShown = 1; // the once-only message has its own test
    GedCharSetChoice = GedcomUtf8;
    const std::vector<NameCase> cases = {
        {"cyrillic has no counterpart", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD /\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2/",
         "XXXX XXXXXX", true},
        {"polish letters lose their marks and strokes", "\xC5\x81ukasz /W\xC4\x85sowski/", "Lukasz Wasowski", true},
        {"arabic has no counterpart", "\xD8\xB9\xD9\x84\xD9\x8A /\xD8\xAD\xD8\xB3\xD9\x86/", "XXX XXX", true},
        {"euro sign is held", "Euro\xE2\x82\xAC /Mark/", "Euro\x80 Mark", false},
        {"no-break space is held", "Anna\xC2\xA0Maria /Berg/", "Anna\xA0Maria Berg", false},
        {"combining acute joins its letter", "Jose\xCC\x81 /Garci\xCC\x81" "a/", "Jos\xE9 Garc\xED" "a", false},
        {"combining mark with no held letter", "Ban\xCC\x81ska /Nowak/", "Banska Nowak", true},
        {"one mark at a time", "Nguy\xE1\xBB\x85n /Van/", "Nguy\xEAn Van", true},
        {"a picture sign is one X", "Ann \xF0\x9F\x98\x80 /Lee/", "Ann X Lee", true},
    };
    std::vector<std::string> records;
    std::vector<std::string> expectedLog;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        records.push_back("0 @I" + std::to_string(i + 1) + "@ INDI");
        records.push_back("1 NAME " + cases[i].utf8Name);
        // Two header lines stand before the records.
        const int64_t lineNumber = static_cast<int64_t>(records.size()) + 2;
        if (cases[i].logged)
            expectedLog.push_back(ChangedLinePrefix + std::to_string(lineNumber) + ": 1 NAME " + cases[i].utf8Name);
    }
    const std::filesystem::path file = db.data() / "names.ged";
    test::WriteGedcomFile(file, records);
    GedcomImportHandlers handlers;
    handlers.runStart = StartIndividualImport;
    handlers.individual = ImportIndividual;
    GedcomImportRun run(file, handlers);
    run.SetRecordIndex(test::RecordIndexOf(file));
    ASSERT_EQ(run.Run(), GedcomImportResult::Completed);

    for (std::size_t i = 0; i < cases.size(); ++i) {
        xcode = static_cast<int32_t>(i + 1);
        ReadCode();
        ASSERT_EQ(BtrStatus, B_OK) << cases[i].what;
        EXPECT_EQ(RTrim(PersonRec.FullName().str()), cases[i].stored) << cases[i].what;
    }
    EXPECT_EQ(ChangedLines(db.data() / "GED.LST"), expectedLog);
    EXPECT_EQ(run.ChangedCharacterValues(), static_cast<int64_t>(expectedLog.size()));
    Utf8WarnShown = warned;
}

struct LineCase {
    const char* what;
    int16_t charSet;
    Page page;
    std::string line;
    std::string stored;
    bool logged;
};

TEST(CharacterImportTest, AnselAndIbmPcCharactersWithoutPlaceAreFoldedAndLogged)
{
    test::ScopedScriptedUi ui;
    const std::vector<LineCase> cases = {
        {"mark and letter outside the table", GedcomAnsel, Page::Western1252, "Gda\xE2nsk", "Gdansk", true},
        {"capital with grave", GedcomAnsel, Page::Western1252, "\xE1" "Agnes", "\xC0gnes", false},
        {"a letter made is never read as a mark", GedcomAnsel, Page::Western1252, "R\xE2" "aez", "R\xE1" "ez", false},
        {"l with stroke", GedcomAnsel, Page::Western1252, "\xA1\xB1", "Ll", true},
        {"degree and o-e ligature", GedcomAnsel, Page::Western1252, "5\xC0 \xB6", "5\xB0 \x9C", false},
        {"mark with nothing after it", GedcomAnsel, Page::Western1252, "ab\xE8", "ab", true},
        {"c with acute outside Central Europe", GedcomAnsel, Page::Western1252, "\xE2" "c", "c", true},
        {"c with acute in Central Europe", GedcomAnsel, Page::Central1250, "\xE2" "c", "\xE6", false},
        {"ibm pc box drawing", GedcomIbmPc, Page::Western1252, "a\xC4\xB3", "a??", true},
        {"ibm pc capital o grave", GedcomIbmPc, Page::Western1252, "\xE3", "\xD2", false},
    };
    for (const LineCase& c : cases) {
        GedcomLineConverter converter(c.charSet, c.page);
        EXPECT_EQ(converter.ConvertGedcomLine(c.line, 7), c.stored) << c.what;
        EXPECT_EQ(converter.ChangedValues(), c.logged ? 1 : 0) << c.what;
    }
}

TEST(CharacterImportTest, ALineReadTwiceIsCountedOnce)
{
    test::ScopedScriptedUi ui;
    const int16_t warned = Utf8WarnShown;
    Utf8WarnShown = 1;
    GedcomLineConverter converter(GedcomUtf8, Page::Western1252);
    converter.ConvertGedcomLine("1 NOTE \xD0\x96", 4);
    converter.ConvertGedcomLine("1 NOTE \xD0\x96", 4);
    converter.ConvertGedcomLine("1 NOTE \xD0\x96", 9);
    EXPECT_EQ(converter.ChangedValues(), 2);
    Utf8WarnShown = warned;
}

// ---- Export --------------------------------------------------------------------------------

std::string Bytes(int first, int last)
{
    std::string text;
    for (int byte = first; byte <= last; ++byte)
        text.push_back(static_cast<char>(byte));
    return text;
}

// The letters of Windows-1252: 0xC0..0xFF without the multiplication and division signs.
std::string UpperLetters() { return Bytes(0xC0, 0xD6) + Bytes(0xD8, 0xDF); }
std::string LowerLetters() { return Bytes(0xE0, 0xF6) + Bytes(0xF8, 0xFF); }

class CharacterExportTest : public test::ExportFixtureTest {
protected:
    CharacterExportTest()
    {
        // Every byte 0x80..0xFF stands in a name; the letters have persons of their own.
        fx.person("Signs " + Bytes(0x80, 0x9F) + " [Upper]").number(1);
        fx.person("Signs " + Bytes(0xA0, 0xBF) + Bytes(0xD7, 0xD7) + Bytes(0xF7, 0xF7) + " [Lower]").number(2);
        fx.person(UpperLetters() + " [Letters]").number(3);
        fx.person(LowerLetters() + " [Letters]").number(4);
    }

    std::string exportIn(int16_t charSet)
    {
        settings.charSet = charSet;
        return exportText();
    }
};

TEST_F(CharacterExportTest, EveryByteOfTheCodePageIsWrittenAsAValidCharacterOfTheFilesSet)
{
    const struct {
        int16_t charSet;
        std::size_t (*firstInvalid)(std::string_view);
    } sets[] = {
        {GedcomAnsel, test::FirstInvalidAnsel},
        {GedcomUtf8, test::FirstInvalidUtf8},
        {GedcomWindows, test::FirstInvalidAnsi},
    };
    for (const auto& set : sets) {
        const std::string gedcom = exportIn(set.charSet);
        const std::size_t bad = set.firstInvalid(gedcom);
        EXPECT_EQ(bad, std::string::npos) << "character set " << set.charSet << " near: "
                                          << gedcom.substr(bad == std::string::npos ? 0 : bad, 12);
    }
}

// The letters of the code page come back from every character set as they
// were; a few that a set has no place for come back as their plain letter.
TEST_F(CharacterExportTest, LettersComeBackFromEveryCharacterSet)
{
    const std::string upper = UpperLetters(), lower = LowerLetters();
    const struct {
        int16_t charSet;
        std::string upper;
        std::string lower;
    } sets[] = {
        {GedcomAnsel, upper, lower},
        // The IBM PC byte of the capital y with acute is read as o with stroke.
        {GedcomIbmPc, std::string(upper).replace(upper.find('\xDD'), 1, "Y"), lower},
        {GedcomUtf8, upper, lower},
        {GedcomWindows, upper, lower},
    };
    for (const auto& set : sets) {
        const std::string gedcom = exportIn(set.charSet);
        GedcomLineConverter converter(set.charSet, Page::Western1252);
        std::vector<std::string> names;
        for (const std::string& line : test::GedcomLines(gedcom)) {
            if (line.starts_with("1 NAME "))
                names.push_back(converter.ConvertGedcomLine(line));
        }
        ASSERT_EQ(names.size(), 4u) << "character set " << set.charSet;
        EXPECT_EQ(names[2], "1 NAME " + set.upper + " /Letters/") << "character set " << set.charSet;
        EXPECT_EQ(names[3], "1 NAME " + set.lower + " /Letters/") << "character set " << set.charSet;
    }
}

} // namespace
} // namespace kw
