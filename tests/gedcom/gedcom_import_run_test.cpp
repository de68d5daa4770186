#include "gedcom/gedcom_import_run.h"

#include "common/globals.h"
#include "common/language_tables.h"
#include "common/messages.h"
#include "common/options.h"
#include "gedcom/gedcom_import_charset.h"
#include "common/import_log.h"
#include "platform/kw_error.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/next_numbers.h"
#include "record/person_records.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kw {
namespace {

std::string Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// What a handler saw of one record.
struct SeenRecord {
    int32_t number;
    std::string numberText;
    std::string sexAtStart;
    std::vector<std::string> lines;
    std::vector<int64_t> lineNumbers;
};

class RecordingProgress : public GedcomImportProgress {
public:
    void ShowProgress(int64_t value) override { values.push_back(value); }
    void ShowProgressComplete() override { ++completed; }
    std::vector<int64_t> values;
    int completed = 0;
};

class ImportRunTest : public ::testing::Test {
protected:
    ImportRunTest()
    {
        LoadEnglishMessages();
        TodayStamp = "20240105   ";
        GedCharSetChoice = GedcomWindows;
        KeepGedcomNumbers = 0;
        GaugeScaled = 0;
    }

    std::filesystem::path write(const std::string& bytes)
    {
        const std::filesystem::path file = db.data() / "family.ged";
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    // Handlers that record what they are handed and name each person after its record.
    GedcomImportHandlers recordingHandlers()
    {
        GedcomImportHandlers handlers;
        handlers.runStart = [this](GedcomImportRun&) { ++runStarts; };
        handlers.individual = [this](GedcomImportRun& run, GedcomRecordLines record) {
            SeenRecord seen{run.CurrentNumber, run.CurrentNumberText, std::string(PersonRec.Sex()), {}, {}};
            for (const GedcomLine& line : record) {
                seen.lines.push_back(line.text);
                seen.lineNumbers.push_back(line.number);
                if (line.tag == "NAME")
                    PersonRec.FullName() = line.value;
            }
            persons.push_back(seen);
        };
        return handlers;
    }

    std::string storedName(int32_t number)
    {
        xcode = number;
        QuietNotFound = 1;
        ReadCode();
        QuietNotFound = 0;
        return BtrStatus == B_OK ? RTrim(PersonRec.FullName().view()) : "<none>";
    }

    std::string log() const
    {
        std::ifstream in(FindFile(DataPath, "GED.LST"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    test::ScopedScriptedUi ui;
    test::TempDatabase db;
    std::vector<SeenRecord> persons;
    int runStarts = 0;
};

TEST_F(ImportRunTest, HandsEachIndividualItsLinesAndStoresThePerson)
{
    const auto file = write(Lines({"0 HEAD", "1 CHAR ANSI", "0 @F1@ FAM", "1 HUSB @I1@", "0 @I1@ INDI",
                                   "1 NAME John /Smith/", "  1 SEX M", "0 @N1@ NOTE text", "0 @I2@INDI",
                                   "1 NAME Mary /Jones/", "1 CHEC", "1 NAME passed over", "0 TRLR"}));
    GedcomImportRun run(file, recordingHandlers());
    ASSERT_EQ(run.Run(), GedcomImportResult::Completed);

    ASSERT_EQ(persons.size(), 2u);
    EXPECT_EQ(persons[0].number, 1);
    EXPECT_EQ(persons[0].numberText, "1      ");
    EXPECT_EQ(persons[0].sexAtStart, "0");
    EXPECT_EQ(persons[0].lines, (std::vector<std::string>{"0 @I1@ INDI", "1 NAME John /Smith/", "1 SEX M"}));
    EXPECT_EQ(persons[0].lineNumbers, (std::vector<int64_t>{5, 6, 7}));
    // A head without the blank is a head; the lines after "1 CHEC" belong to no one.
    EXPECT_EQ(persons[1].number, 2);
    EXPECT_EQ(persons[1].lines, (std::vector<std::string>{"0 @I2@INDI", "1 NAME Mary /Jones/"}));

    EXPECT_EQ(storedName(1), "John /Smith/");
    EXPECT_EQ(storedName(2), "Mary /Jones/");
    EXPECT_EQ(std::string(PersonRec.DateAdded()), "20240105   ");
    EXPECT_EQ(std::string(PersonRec.DateAddedOrigin()), "2");
    EXPECT_EQ(std::string(PersonRec.DateChangedOrigin()), "2");
    EXPECT_NE(RTrim(PersonRec.LongNameKey().view()), "");
    EXPECT_EQ(NCODEMAX, 3);
    EXPECT_EQ(runStarts, 1);
    EXPECT_EQ(run.StoredPersons(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(run.PassedOverRecords(), (std::map<std::string, int64_t>{{"FAM", 1}, {"NOTE", 1}}));
    EXPECT_EQ(run.LoggedLineCount(), 0);
}

// Notes too long for an internal text go to files in the text folder, so a
// missing folder is settled before the file is read: made when the user says
// so, otherwise the run ends with nothing stored.
TEST_F(ImportRunTest, AMissingTextFolderIsOfferedForCreationBeforeAnythingIsRead)
{
    const auto file = write(Lines({"0 HEAD", "0 @I1@ INDI", "1 NAME John /Smith/", "0 TRLR"}));
    ShortWords[202] = "Create the text folder?";
    ShortWords[203] = "The folder could not be made:";
    const int16_t savedMode = TextFolderMode;
    const std::string savedName = TextFolderName;
    TextFolderMode = 2;
    TextFolderName = "Notes";
    const std::filesystem::path folder = db.data() / "Notes";

    struct Case {
        const char* what;
        bool fileInTheWay;
        int answer;
        GedcomImportResult result;
        std::string secondMessage;
    };
    const Case cases[] = {
        {"declined", false, vbNo, GedcomImportResult::NoTextFolder, ""},
        {"a file has the folder's name", true, vbYes, GedcomImportResult::NoTextFolder,
         "The folder could not be made:"},
        {"made", false, vbYes, GedcomImportResult::Completed, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder);
        if (c.fileInTheWay)
            std::ofstream(folder) << "not a folder";
        ui->messages.clear();
        ui->answerMsgBox(c.answer);
        GedcomImportRun run(file, recordingHandlers());
        EXPECT_EQ(run.Run(), c.result);
        ASSERT_FALSE(ui->messages.empty());
        EXPECT_EQ(ui->messages[0].text, "Create the text folder?\r" + UCase(FolderText(folder)));
        if (!c.secondMessage.empty()) {
            ASSERT_EQ(ui->messages.size(), 2u);
            EXPECT_EQ(ui->messages[1].text.rfind(c.secondMessage, 0), 0u) << ui->messages[1].text;
        }
        const bool completed = c.result == GedcomImportResult::Completed;
        EXPECT_EQ(std::filesystem::is_directory(folder), completed);
        EXPECT_EQ(persons.size(), completed ? 1u : 0u);
    }
    // A folder that is there asks nothing.
    ui->messages.clear();
    GedcomImportRun again(file, recordingHandlers());
    EXPECT_EQ(again.Run(), GedcomImportResult::Completed);
    EXPECT_TRUE(ui->messages.empty());
    TextFolderMode = savedMode;
    TextFolderName = savedName;
}

TEST_F(ImportRunTest, LinesReachTheHandlerInTheDatabaseCodePage)
{
    GedCharSetChoice = GedcomUtf8;
    const auto file = write(Lines({"0 HEAD", "0 @I1@ INDI", "1 NAME Ren\xC3\xA9 /M\xC3\xBCller/", "0 TRLR"}));
    GedcomImportRun run(file, recordingHandlers());
    ASSERT_EQ(run.Run(), GedcomImportResult::Completed);
    EXPECT_EQ(storedName(1), "Ren\xE9 /M\xFCller/");
}

TEST_F(ImportRunTest, FamiliesComeAfterEveryPersonWhateverTheFileOrder)
{
    std::vector<std::string> order;
    GedcomImportHandlers handlers = recordingHandlers();
    const auto individual = handlers.individual;
    handlers.individual = [&](GedcomImportRun& run, GedcomRecordLines record) {
        order.push_back(record.front().xref);
        individual(run, record);
    };
    handlers.family = [&](GedcomImportRun& run, GedcomRecordLines record) {
        order.push_back(record.front().xref + "=" + std::to_string(run.CurrentNumber));
    };
    handlers.afterFamilies = [&](GedcomImportRun&) { order.push_back("after"); };
    const auto file = write(Lines({"0 HEAD", "0 @F1@ FAM", "1 CHIL @I2@", "0 @I1@ INDI", "1 FAMS @F2@",
                                   "0 @F2@ FAM", "0 @I2@ INDI", "0 TRLR"}));
    GedcomImportRun run(file, handlers);
    ASSERT_EQ(run.Run(), GedcomImportResult::Completed);
    EXPECT_EQ(order, (std::vector<std::string>{"I1", "I2", "F1=1", "F2=2", "after"}));
    EXPECT_TRUE(run.PassedOverRecords().empty());
}

TEST_F(ImportRunTest, OldFormatsEndThePersonPassButFamiliesStillRun)
{
    struct Case {
        std::string file;
        std::string message;
    };
    for (const Case& c :
         {Case{Lines({"0 HEAD", "1 SOURCE FTW", "0 @I1@ INDI", "0 @F1@ FAM", "0 TRLR"}),
               "When you create a gedcom file with FTW specify abbreviated tags and no indents "},
          Case{Lines({"0 HEAD", "0 EOF", "0 @I1@ INDI", "0 @F1@ FAM", "0 TRLR"}),
               "error - this gedcom file was the old PAF 2.0 format"}}) {
        ui->messages.clear();
        persons.clear();
        int families = 0;
        GedcomImportHandlers handlers = recordingHandlers();
        handlers.family = [&](GedcomImportRun&, GedcomRecordLines) { ++families; };
        GedcomImportRun run(write(c.file), handlers);
        EXPECT_EQ(run.Run(), GedcomImportResult::Completed);
        EXPECT_TRUE(persons.empty());
        EXPECT_EQ(families, 1);
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text, c.message);
    }
}

TEST_F(ImportRunTest, DuplicateIdIsLoggedAndTheRunGoesOn)
{
    const auto file = write(Lines({"0 HEAD", "0 @I1@ INDI", "1 NAME First /One/", "0 @I1@ INDI",
                                   "1 NAME Second /One/", "0 @I2@ INDI", "1 NAME Third /Two/", "0 TRLR"}));
    GedcomImportRun run(file, recordingHandlers());
    ASSERT_EQ(run.Run(), GedcomImportResult::Completed);
    ASSERT_EQ(persons.size(), 2u);
    EXPECT_EQ(storedName(1), "First /One/");
    EXPECT_EQ(storedName(2), "Third /Two/");
    EXPECT_EQ(run.LoggedLineCount(), 2);
    EXPECT_NE(log().find("KW num: 1       0 @I1@ INDI\r\nKW num: 1       1 NAME Second /One/\r\n"),
              std::string::npos);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ImportRunTest, KeptNumberThatIsTakenWritesNothingForThatPerson)
{
    KeepGedcomNumbers = 1;
    std::vector<int32_t> handled;
    GedcomImportHandlers handlers = recordingHandlers();
    const auto individual = handlers.individual;
    handlers.individual = [&](GedcomImportRun& run, GedcomRecordLines record) {
        handled.push_back(run.CurrentNumber);
        individual(run, record);
    };
    const auto file = write(Lines({"0 HEAD", "0 @I7@ INDI", "1 NAME Seven /A/", "0 @P7@ INDI",
                                   "1 NAME Also seven /B/", "0 @I9@ INDI", "0 TRLR"}));
    GedcomImportRun run(file, handlers);
    ASSERT_EQ(run.Run(), GedcomImportResult::Completed);
    EXPECT_EQ(handled, (std::vector<int32_t>{7, 9}));
    EXPECT_EQ(storedName(7), "Seven /A/");
    EXPECT_EQ(run.LoggedLineCount(), 2);
    ASSERT_EQ(ui->messages.size(), 1u); // the record manager's duplicate-key report
}

TEST_F(ImportRunTest, StopOrMissingTrailerLeavesTheDatabaseAsItWas)
{
    ASSERT_EQ(db.insertPerson(1, "Already [Here]"), B_OK);
    struct Case {
        std::string file;
        bool stop;
        GedcomImportResult result;
        std::size_t messages;
    };
    for (const Case& c : {Case{Lines({"0 HEAD", "0 @I1@ INDI", "1 NAME A /B/", "0 @I2@ INDI", "0 TRLR"}), true,
                               GedcomImportResult::Stopped, 0},
                          Case{Lines({"0 HEAD", "0 @I1@ INDI", "1 NAME A /B/", "0 @I2@ INDI"}), false,
                               GedcomImportResult::NoTrailer, 2}}) {
        ui->messages.clear();
        GedcomImportHandlers handlers = recordingHandlers();
        const auto individual = handlers.individual;
        handlers.individual = [&](GedcomImportRun& run, GedcomRecordLines record) {
            individual(run, record);
            if (c.stop)
                run.RequestStop();
        };
        GedcomImportRun run(write(c.file), handlers);
        EXPECT_EQ(run.Run(), c.result);
        EXPECT_EQ(ui->messages.size(), c.messages);
        EXPECT_EQ(storedName(2), "<none>");
        EXPECT_EQ(storedName(3), "<none>");
        EXPECT_EQ(storedName(1), "Already [Here]");
    }
}

TEST_F(ImportRunTest, ErrorInAReaderLeavesNoHalfImportAndClosesTheLog)
{
    GedcomImportHandlers handlers = recordingHandlers();
    const auto individual = handlers.individual;
    handlers.individual = [&](GedcomImportRun& run, GedcomRecordLines record) {
        individual(run, record);
        if (run.CurrentNumber == 2)
            throw KwError(5, "Invalid procedure call");
    };
    GedcomImportRun run(write(Lines({"0 HEAD", "0 @I1@ INDI", "1 NAME A /B/", "0 @I2@ INDI", "0 TRLR"})), handlers);
    EXPECT_THROW(run.Run(), KwError);
    EXPECT_EQ(storedName(1), "<none>");
    EXPECT_FALSE(ImportLogOpen());
}

TEST_F(ImportRunTest, EveryRunStartsAfresh)
{
    const auto file = write(Lines({"0 HEAD", "0 @I1@ INDI", "1 NAME A /B/", "0 TRLR"}));
    GedcomImportRun run(file, recordingHandlers());
    ASSERT_EQ(run.Run(), GedcomImportResult::Completed);
    ASSERT_EQ(run.Run(), GedcomImportResult::Completed);
    // The second run sees the id for the first time: a new person, no duplicate.
    EXPECT_EQ(run.StoredPersons(), (std::vector<int32_t>{2}));
    EXPECT_EQ(run.LoggedLineCount(), 0);
    EXPECT_EQ(runStarts, 2);
}

TEST_F(ImportRunTest, LogHasItsHeaderAndCountsLinesNotBytes)
{
    ShortWords[205] = "File:";
    ShortWords[206] = "Database:";
    GedcomImportHandlers handlers = recordingHandlers();
    handlers.individual = [](GedcomImportRun& run, GedcomRecordLines) { run.LogLine("x"); };
    const auto file = write(Lines({"0 HEAD", "0 @I1@ INDI", "0 TRLR"}));
    GedcomImportRun run(file, handlers);
    ASSERT_EQ(run.Run(), GedcomImportResult::Completed);
    EXPECT_EQ(log(), "01-05-2024   File: " + file.string() + "\r\nDatabase:  " + DataPath + "\r\n \r\nx\r\n");
    EXPECT_EQ(run.LoggedLineCount(), 1);
}

TEST_F(ImportRunTest, ProgressEveryFifthPersonAndFullAtTheEnd)
{
    std::string text = Lines({"0 HEAD"});
    for (int i = 1; i <= 12; ++i)
        text += Lines({"0 @I" + std::to_string(i) + "@ INDI"});
    RecordingProgress progress;
    GedcomImportRun run(write(text + Lines({"0 TRLR"})), recordingHandlers(), &progress);
    ASSERT_EQ(run.Run(), GedcomImportResult::Completed);
    EXPECT_EQ(progress.values, (std::vector<int64_t>{5, 9}));
    EXPECT_EQ(progress.completed, 1);
}

} // namespace
} // namespace kw
