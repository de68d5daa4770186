#include "gedcom/gedcom_import_prescan.h"

#include "common/globals.h"
#include "common/language_tables.h"
#include "common/messages.h"
#include "common/options.h"
#include "gedcom/gedcom_import_charset.h"
#include "gedcom/gedcom_import_run.h"
#include "platform/file_lookup.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace kw {
namespace {

std::string Lines(std::initializer_list<std::string> lines, const std::string& end = "\r\n")
{
    std::string text;
    for (const std::string& line : lines)
        text += line + end;
    return text;
}

std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class PreScanTest : public ::testing::Test {
protected:
    PreScanTest()
    {
        LoadEnglishMessages();
        MonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";
        HasChildRelationTags = 0;
        FamcCount = ChilCount = 0;
    }

    std::filesystem::path write(const std::string& bytes, const std::string& name = "family.ged")
    {
        const std::filesystem::path file = folder.data() / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    GedcomPreScan::Outcome scan(const std::filesystem::path& file)
    {
        return prescan.Scan(file);
    }

    test::ScopedScriptedUi ui;
    test::TempDataFolder folder;
    std::vector<std::string> printed;
    // Language lines show as their number, so that a test sees which line a message took.
    GedcomPreScan prescan{[](int line) { return "L" + std::to_string(line); },
                          [this](std::string_view text) { printed.emplace_back(text); }};
};

const std::string Head = "0 HEAD";
const std::string Trailer = "0 TRLR";

TEST_F(PreScanTest, LineFeedOnlyFileIsScannedFromAWorkCopyWithCarriageReturns)
{
    const auto file = write(Lines({Head, "1 CHAR ANSI", "0 @I1@ INDI", "1 NAME A /B/", Trailer}, "\n"));
    ASSERT_EQ(scan(file), GedcomPreScan::Outcome::Accepted);
    const std::filesystem::path copy = FindFile(WorkPath, "kwtempxx.ged");
    EXPECT_EQ(prescan.OutputFile, copy);
    EXPECT_EQ(ReadBytes(copy), Lines({Head, "1 CHAR ANSI", "0 @I1@ INDI", "1 NAME A /B/", Trailer}));
    EXPECT_EQ(prescan.IndiCount, 1);
    EXPECT_NE(std::find(printed.begin(), printed.end(), MSG[193]), printed.end());
    EXPECT_EQ(SignalCode, 0);
}

TEST_F(PreScanTest, CarriageReturnFilesAreReadWhereTheyAre)
{
    for (const std::string end : {"\r\n", "\r"}) {
        const auto file = write(Lines({Head, "0 @I1@ INDI", "0 @I2@ INDI", "0 @F1@ FAM", Trailer}, end));
        ASSERT_EQ(scan(file), GedcomPreScan::Outcome::Accepted);
        EXPECT_EQ(prescan.OutputFile, file);
        EXPECT_EQ(prescan.IndiCount, 2);
        EXPECT_EQ(prescan.FamCount, 1);
    }
}

struct CharsetCase {
    const char* what;
    std::string header;
    int16_t expected;
};

class PreScanCharsetTest : public PreScanTest, public ::testing::WithParamInterface<CharsetCase> {};

TEST_P(PreScanCharsetTest, HeaderDecidesCharacterSet)
{
    const CharsetCase& c = GetParam();
    ASSERT_EQ(scan(write(c.header + Lines({"0 @I1@ INDI", Trailer}))), GedcomPreScan::Outcome::Accepted);
    EXPECT_EQ(GedCharSetChoice, c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Headers, PreScanCharsetTest,
    ::testing::Values(CharsetCase{"no CHAR line", Lines({Head}), GedcomAnsel},
                      CharsetCase{"ANSEL", Lines({Head, "1 CHAR ANSEL"}), GedcomAnsel},
                      CharsetCase{"unknown name", Lines({Head, "1 CHAR MACINTOSH"}), GedcomAnsel},
                      CharsetCase{"ANSI", Lines({Head, "1 CHAR ANSI"}), GedcomWindows},
                      CharsetCase{"UTF-8", Lines({Head, "1 CHAR UTF-8"}), GedcomUtf8},
                      CharsetCase{"IBMPC", Lines({Head, "1 CHAR IBMPC"}), GedcomIbmPc},
                      CharsetCase{"ASCII", Lines({Head, "1 CHAR ASCII"}), GedcomIbmPc},
                      CharsetCase{"IBMPC after UTF-8", Lines({Head, "1 CHAR UTF-8", "1 CHAR IBMPC"}), GedcomUtf8},
                      CharsetCase{"REUNION", Lines({Head, "1 SOUR REUNION"}), GedcomWindows},
                      CharsetCase{"FAMILYORIGINS for Windows",
                                  Lines({Head, "1 SOUR FamilyOrigins", "2 NAME FamilyOrigins for Windows"}),
                                  GedcomWindows},
                      CharsetCase{"byte-order mark", "\xEF\xBB\xBF" + Lines({Head, "1 CHAR ANSEL"}), GedcomUtf8}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

struct VoteCase {
    int dosLetters;
    int windowsLetters;
    const char* tag;
    int16_t expected;
};

class PreScanVoteTest : public PreScanTest, public ::testing::WithParamInterface<VoteCase> {};

TEST_P(PreScanVoteTest, AccentedLettersOfNamesAndPlacesVoteForDosOrWindows)
{
    const VoteCase& c = GetParam();
    // 0x82 is a DOS letter only, 0xE9 a Windows letter only.
    const std::string letters = std::string(c.dosLetters, '\x82') + std::string(c.windowsLetters, '\xE9');
    const std::string line = std::string(c.tag) + letters;
    ASSERT_EQ(scan(write(Lines({Head, "1 CHAR IBMPC", "0 @I1@ INDI", line, Trailer}))),
              GedcomPreScan::Outcome::Accepted);
    EXPECT_EQ(GedCharSetChoice, c.expected) << line;
}

INSTANTIATE_TEST_SUITE_P(Votes, PreScanVoteTest,
                         ::testing::Values(VoteCase{10, 4, "1 NAME ", GedcomIbmPc},
                                           VoteCase{4, 10, "1 NAME ", GedcomWindows},
                                           VoteCase{6, 4, "1 NAME ", GedcomIbmPc},
                                           VoteCase{0, 3, "2 PLAC ", GedcomWindows},
                                           VoteCase{0, 3, "2 PLACE ", GedcomIbmPc},
                                           VoteCase{0, 3, "1 OCCU ", GedcomIbmPc}));

TEST_F(PreScanTest, MissingTrailerIsRefusedWithTheLastLineAndItsNumber)
{
    ASSERT_EQ(scan(write(Lines({Head, "0 @I1@ INDI", "1 NAME A /B/", "1 SEX M"}))),
              GedcomPreScan::Outcome::Refused);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "L783\r\nL784\r\nL793 1 SEX M\r\n" + MSG[647] + "4");
    EXPECT_EQ(ui->beeps, 1);
    EXPECT_EQ(SignalCode, 0);
}

// The same GEDCOM text in UTF-16, little-endian, without a byte-order mark.
std::string Utf16WithoutByteOrderMark(const std::string& text)
{
    std::string wide;
    for (char c : text) {
        wide.push_back(c);
        wide.push_back('\0');
    }
    return wide;
}

std::string RandomBytes()
{
    std::string bytes;
    uint32_t state = 12345;
    for (int i = 0; i < 3000; ++i) {
        state = state * 1103515245u + 12345u;
        bytes.push_back(static_cast<char>(state >> 16));
    }
    return bytes;
}

TEST_F(PreScanTest, FilesThatAreNotGedcomGetOneClearMessage)
{
    const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + RandomBytes();
    struct Case {
        const char* what;
        std::string bytes;
    };
    for (const Case& c : {Case{"empty file", ""}, Case{"blank lines only", "\r\n\r\n  \r\n"},
                          Case{"text file", Lines({"Dear Ann,", "here is the family tree.", "0 TRLR"})},
                          Case{"picture", png}, Case{"random bytes", RandomBytes()},
                          Case{"UTF-16 without byte-order mark",
                               Utf16WithoutByteOrderMark(Lines({Head, "0 @I1@ INDI", Trailer}))}}) {
        SCOPED_TRACE(c.what);
        ui->messages.clear();
        const auto file = write(c.bytes);
        ASSERT_EQ(scan(file), GedcomPreScan::Outcome::Refused);
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text, file.string() + "\r\n\r\n" + NotGedcomMessage);
        EXPECT_EQ(prescan.LineCount, 0);
    }
}

TEST_F(PreScanTest, HeaderAfterByteOrderMarkAndBlankLinesIsGedcom)
{
    ASSERT_EQ(scan(write("\xEF\xBB\xBF\r\n" + Lines({Head, "1 CHAR ANSI", "0 @I1@ INDI", Trailer}))),
              GedcomPreScan::Outcome::Accepted);
    EXPECT_EQ(prescan.IndiCount, 1);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(PreScanTest, OldFormatsAreRefusedWithTheirTwoLines)
{
    struct Case {
        std::string file;
        std::string first, second;
    };
    for (const Case& c : {Case{Lines({Head, "1 SOURCE FTW", Trailer}), "L785", "L786"},
                          Case{Lines({Head, "0 @I1@ INDI", "0 EOF"}), "L788", "L789"}}) {
        ui->messages.clear();
        ASSERT_EQ(scan(write(c.file)), GedcomPreScan::Outcome::Refused);
        ASSERT_EQ(ui->messages.size(), 2u);
        EXPECT_EQ(ui->messages[0].text, c.first);
        EXPECT_EQ(ui->messages[1].text, c.second);
    }
}

TEST_F(PreScanTest, UnreadableFileGivesTheOpenFailureMessage)
{
    ASSERT_EQ(scan(folder.data() / "missing.ged"), GedcomPreScan::Outcome::CannotOpen);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text.rfind("Error trying to open file: ", 0), 0u);
}

TEST_F(PreScanTest, NotesRecordKindsAndTagsAreFound)
{
    const std::string text = Lines({Head, "1 SOUR KINWELLS", "0 @R1@ REPO", "0 @S1@ SOUR", "0 @I1@ INDI",
                                    "1 NOTE @N12@", "1 FAMC @F1@", "2 _MREL Natural", "1 OBJE", "1 _FLGS",
                                    "0 @N12@ NOTE first", "1 CONC more", "0 @F1@ FAM", "1 CHIL @I1@",
                                    "0 @O1@ OBJE", "1 FILE a.jpg", Trailer});
    const auto file = write(text);
    ASSERT_EQ(scan(file), GedcomPreScan::Outcome::Accepted);
    EXPECT_EQ(HasRepoRecords, 1);
    EXPECT_EQ(HasSourceRecords, 1);
    EXPECT_EQ(NoteRecordMode, 2);
    EXPECT_EQ(ObjectFileMode, 2);
    EXPECT_EQ(HasChildRelationTags, 1);
    EXPECT_EQ(FamcCount, 1);
    EXPECT_EQ(ChilCount, 1);
    EXPECT_EQ(prescan.OwnProgramFile, 1);
    EXPECT_EQ(prescan.ConcSeen, 1);
    EXPECT_EQ(prescan.ObjeSeen, 1);
    EXPECT_EQ(prescan.FlgsSeen, 1);
    EXPECT_EQ(prescan.LineCount, 17);
    // Each record's offset points at its head line.
    for (const std::string id : {"R1", "S1", "N12", "O1"}) {
        ASSERT_TRUE(prescan.RecordIndex.contains(id)) << id;
        const std::size_t at = text.find("0 @" + id + "@");
        EXPECT_EQ(prescan.RecordIndex.at(id), at) << id;
    }
    EXPECT_FALSE(prescan.RecordIndex.contains("I1"));
}

TEST_F(PreScanTest, NotePointerFollowedByItsRecordSetsModeOne)
{
    ASSERT_EQ(scan(write(Lines({Head, "0 @I1@ INDI", "1 NOTE @N1@", "0 @N1@ NOTE text", Trailer}))),
              GedcomPreScan::Outcome::Accepted);
    EXPECT_EQ(NoteRecordMode, 1);
}

TEST_F(PreScanTest, EnglishMonthNamesNeedNoDateConversion)
{
    for (const auto& [months, expected] : {std::pair{"JanFebMarAprMayJunJulAugSepOctNovDec", 0},
                                           std::pair{"JanFebMrtAprMeiJunJulAugSepOktNovDec", 1}}) {
        MonthNames = months;
        ASSERT_EQ(scan(write(Lines({Head, Trailer}))), GedcomPreScan::Outcome::Accepted);
        EXPECT_EQ(ConvertEnglishDates, expected) << months;
    }
}

TEST_F(PreScanTest, ThirtyFiveBlankLinesWarnOnce)
{
    std::string text = Lines({Head});
    for (int i = 0; i < 40; ++i)
        text += "\r\n";
    ASSERT_EQ(scan(write(text + Lines({Trailer}))), GedcomPreScan::Outcome::Accepted);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, MSG[196] + "\r\n" + MSG[197] + "\r\n" + MSG[198] + "\r\n" + MSG[199]);
}

} // namespace
} // namespace kw
