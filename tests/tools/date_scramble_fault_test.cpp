// Date scrambling on a database that fails a write or the commit: every date
// stays as it was and the user is told that none was changed.

#include "tools/date_scramble.h"

#include "common/globals.h"
#include "common/messages.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "record/event_records.h"
#include "record/other_records.h"
#include "record/record_ops.h"
#include "support/fixture_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kw {
namespace {

class ScrambleDatesFault : public test::FixtureDatabaseTest {
protected:
    // The dates of a person's events in the order of their key.
    static std::vector<std::string> eventDates(int32_t person)
    {
        std::vector<std::string> dates;
        EventKey = std::string(1, OwnerPerson) + RSet(std::to_string(person), 7) + Space(3);
        for (ReadEventPlus(); BtrStatus == B_OK; ReadEventNext()) {
            if (FieldNumber(EventRec.OwnerNumber().view()) != person)
                break;
            dates.push_back(RTrim(EventRec.Date().view()));
        }
        return dates;
    }
};

TEST_F(ScrambleDatesFault, FailedWriteOrCommitChangesNoDateAndSaysSo)
{
    struct Case {
        const char* what;
        ScopedWriteFault::Fault fault;
    };
    const Case cases[] = {
        {"the first rewrite on a full disk", {WriteFaultPoint::Write, 1, B_DISK_FULL, false}},
        {"the second rewrite, SQLite giving up the transaction", {WriteFaultPoint::Write, 2, B_IO_ERROR, true}},
        {"the commit", {WriteFaultPoint::Commit, 1, B_DISK_FULL, false}},
    };
    ShortWords[120] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const int32_t anna = fx.person("Anna").born("12 Jan 1900").died("3 Feb 1950").id();
    const int32_t ben = fx.person("Ben").born("5 May 1910").died("6 Jun 1980").id();
    const std::vector<std::string> annasDates = eventDates(anna);
    const std::vector<std::string> bensDates = eventDates(ben);
    ASSERT_EQ(annasDates.size(), 2u);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui->messages.clear();
        ui->answerMsgBox(vbOK);  // the backup reminder
        ui->answerMsgBox(vbYes); // the question
        {
            ScopedWriteFault fault(c.fault);
            scrambledatesmnu_Click();
            EXPECT_TRUE(fault.struck());
        }
        EXPECT_EQ(eventDates(anna), annasDates);
        EXPECT_EQ(eventDates(ben), bensDates);
        ASSERT_FALSE(ui->messages.empty());
        EXPECT_NE(ui->messages.back().text.find("No date was changed"), std::string::npos);
    }
}

} // namespace
} // namespace kw
