// A GEDCOM import that the database fails: whatever write or commit fails, the
// run ends with WriteFailed, says so, and leaves every file as it was.

#include "gedcom_database_dump.h"

#include "gedcom/gedcomin_form.h"
#include "gedcom/gedcom_import_run.h"
#include "common/messages.h"
#include "platform/btrieve.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kw {
namespace {

using Fault = ScopedWriteFault::Fault;

constexpr const char* NothingKept =
    "The gedcom import stopped: the database could not be written.  Nothing of the file was kept.";

std::vector<std::string> MessagesShown(const test::ScriptedUi& ui)
{
    std::vector<std::string> texts;
    for (const auto& message : ui.messages)
        texts.push_back(message.text);
    return texts;
}

TEST(ImportFaultTest, FailedWriteOrCommitEndsWithWriteFailedAndTheDatabaseAsBefore)
{
    struct Case {
        const char* what;
        Fault fault;
    };
    const Case cases[] = {
        {"the first person's record", {WriteFaultPoint::Write, 1, B_DISK_FULL, false}},
        {"a write of a person's details", {WriteFaultPoint::Write, 3, B_DISK_FULL, false}},
        {"a write of the family pass, SQLite giving up", {WriteFaultPoint::Write, 12, B_IO_ERROR, true}},
        {"the commit of the first file", {WriteFaultPoint::Commit, 1, B_DISK_FULL, false}},
        {"the commit of a later file", {WriteFaultPoint::Commit, 3, B_IO_ERROR, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScopedScriptedUi ui;
        test::TempDatabase db;
        test::PrepareGoldenImport();
        ASSERT_EQ(db.insertPerson(1, "Already [There]"), B_OK);
        const std::string before = test::DumpDatabase();

        GedcomImportResult result = GedcomImportResult::Completed;
        {
            ScopedWriteFault fault(c.fault);
            result = test::ImportGoldenFile("family.ged");
            EXPECT_TRUE(fault.struck());
        }
        EXPECT_EQ(result, GedcomImportResult::WriteFailed);
        EXPECT_EQ(test::DumpDatabase(), before);
        const std::vector<std::string> shown = MessagesShown(*ui);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), NothingKept);
    }
}

// The window after a failed run: no word of success, no log offered.
TEST(ImportFaultTest, ImportWindowReportsNothingDoneAfterAFailedWrite)
{
    test::EnsureApp();
    test::ScopedScriptedUi ui;
    test::TempDatabase db;
    test::PrepareGoldenImport();
    ShortWords[151] = "Done";
    const std::filesystem::path file = db.data() / "family.ged";
    std::filesystem::copy_file(test::GoldenFolder() / "family.ged", file);
    const std::string before = test::DumpDatabase();

    GEDCOMIN window;
    ui->answerFile(file);
    window.OKcmd_Click();
    {
        ScopedWriteFault fault({WriteFaultPoint::Write, 2, B_DISK_FULL, false});
        window.OK2CMD_Click();
    }
    const std::vector<std::string> shown = MessagesShown(*ui);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), NothingKept);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Done"), 0);
    EXPECT_EQ(test::DumpDatabase(), before);
}

} // namespace
} // namespace kw
