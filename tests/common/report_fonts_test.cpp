#include "common/report_fonts.h"

#include "common/options.h"
#include "common/report_params.h"
#include "options_fixture.h"
#include "platform/kw_error.h"
#include "platform/printer_device.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <QFontDatabase>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace kw {
namespace {

using test::FileBytes;
using test::WriteBytes;

// A font family of this system; empty when there is none.
std::string AFontFamily(int skip = 0)
{
    const QStringList families = QFontDatabase::families();
    return families.size() > skip ? families[skip].toStdString() : std::string();
}

class ReportFontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureApp(); }

    ReportFontTest()
    {
        PFontName = "Probe";
        PFontSize = 10;
        PFontBold = 1;
        PFontItalic = 0;
        ScriptCharset = 0;
        ReportKind = "R";
        ReadParam(); // makes KWPARAM.DTA as a window's opening does
    }

    std::filesystem::path file() const { return folder_.data() / "KWPARAM.DTA"; }
    // The 42 bytes of the slot's record.
    std::string slotBytes(int slot) const
    {
        const std::size_t record = slot <= 19 ? slot + 28 : slot + 115;
        return FileBytes(file()).substr((record - 1) * 42, 42);
    }

    test::ScopedScriptedUi ui_;
    test::TempDataFolder folder_;
};

TEST_F(ReportFontTest, SlotsLieInTheirRecordsOfTheFile)
{
    const std::pair<int, std::size_t> cases[] = {{1, 1177}, {19, 1933}, {20, 5629}, {24, 5797}};
    for (const auto& [slot, firstByte] : cases) {
        const std::string before = FileBytes(file());
        FontSlot = static_cast<int16_t>(slot);
        SaveFont();
        const std::string after = FileBytes(file());
        EXPECT_EQ(after.substr(0, firstByte - 1), before.substr(0, firstByte - 1)) << slot;
        EXPECT_EQ(after.substr(firstByte - 1, 42), std::string("Probe") + std::string(30, ' ') + "   101" + "0") << slot;
        EXPECT_EQ(after.substr(firstByte - 1 + 42), before.substr(firstByte - 1 + 42)) << slot;
    }
}

TEST_F(ReportFontTest, AnUnsavedSlotChangesNothing)
{
    FontSlot = 7;
    GetFont();
    EXPECT_EQ(slotBytes(7), std::string(42, '\0'));
    EXPECT_EQ(PFontName, "Probe");
    EXPECT_EQ(PFontSize, 10);
}

TEST_F(ReportFontTest, BoldFromTheFontDialogIsStoredAsOne)
{
    FontSlot = 7;
    PFontBold = -1;
    PFontItalic = 2;
    SaveFont();
    EXPECT_EQ(slotBytes(7).substr(40), "11");
}

TEST_F(ReportFontTest, APrintingSlotWithoutASizeGetsTwelvePoints)
{
    FontSlot = 9;
    PFontSize = 0;
    SaveFont();
    EXPECT_EQ(slotBytes(9).substr(35, 5), "   12");
    EXPECT_EQ(PFontSize, 12);
    FontSlot = 21;
    PFontSize = 0;
    SaveFont();
    EXPECT_EQ(slotBytes(21).substr(35, 5), "    0");
}

TEST_F(ReportFontTest, AStoredPrintingFontGoesToThePrinter)
{
    const std::string family = AFontFamily();
    if (family.empty() || family.size() > 35)
        GTEST_SKIP() << "no usable font family on this system";
    FontSlot = 6;
    PFontName = family;
    PFontSize = 14;
    PFontBold = 0;
    PFontItalic = 1;
    SaveFont();
    PFontName = "Other";
    PFontSize = 9;
    GetFont();
    EXPECT_EQ(PFontName, family);
    EXPECT_EQ(PFontSize, 14);
    EXPECT_EQ(PFontItalic, 1);
    EXPECT_EQ(Printer().FontName(), family);
    EXPECT_EQ(Printer().FontSize(), 14);
    EXPECT_TRUE(Printer().FontItalic());
    EXPECT_FALSE(Printer().FontBold());
}

TEST_F(ReportFontTest, ASmallStoredSizeKeepsTheCurrentFontButAppliesIt)
{
    const std::string family = AFontFamily();
    if (family.empty())
        GTEST_SKIP() << "no font family on this system";
    FontSlot = 8;
    PFontName = "Stored";
    PFontSize = 3;
    SaveFont();
    PFontName = family;
    PFontSize = 11;
    GetFont();
    EXPECT_EQ(PFontName, family);
    EXPECT_EQ(PFontSize, 11);
    EXPECT_EQ(Printer().FontSize(), 11);
}

TEST_F(ReportFontTest, AFontTheSystemLacksFallsBackToThePrintersFont)
{
    const std::string family = AFontFamily();
    if (family.empty())
        GTEST_SKIP() << "no font family on this system";
    Printer().SetFontName(family);
    FontSlot = 10;
    PFontName = "No Such Font Anywhere";
    SaveFont();
    GetFont();
    EXPECT_EQ(PFontName, family);
    EXPECT_EQ(Printer().FontName(), family);
}

TEST_F(ReportFontTest, ScreenSlotsFillTheScreenFontAndLeaveThePrinter)
{
    FontSlot = 4;
    SFontName = "Screen Face";
    SFontSize = 11;
    SFontBold = 0;
    SFontItalic = 1;
    SaveFont();
    EXPECT_EQ(slotBytes(4), "Screen Face" + std::string(24, ' ') + "   1101");
    const std::string printerFont = Printer().FontName();
    SFontName.clear();
    SFontSize = 0;
    SFontItalic = 0;
    GetFont();
    EXPECT_EQ(SFontName, "Screen Face");
    EXPECT_EQ(SFontSize, 11);
    EXPECT_EQ(SFontBold, 0);
    EXPECT_EQ(SFontItalic, 1);
    EXPECT_EQ(Printer().FontName(), printerFont);
}

TEST_F(ReportFontTest, SavingIntoAShortFileWarnsAndWritesAllTheSame)
{
    WriteBytes(file(), std::string(2000, ' '));
    FontSlot = 1;
    SaveFont();
    ASSERT_EQ(ui_->messages.size(), 1u);
    EXPECT_EQ(ui_->messages[0].text, "error kwparam.dta file too small");
    EXPECT_EQ(slotBytes(1).substr(0, 5), "Probe");
}

TEST_F(ReportFontTest, SavingWithoutTheFileIsAnError)
{
    std::filesystem::remove(file());
    FontSlot = 1;
    EXPECT_THROW(SaveFont(), KwError);
}

} // namespace
} // namespace kw
