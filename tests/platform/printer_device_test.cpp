#include "platform/printer_device.h"

#include "support/qt_app.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace kw {
namespace {

class PrinterDeviceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureApp(); }

    static std::string contents(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Pages of a PDF written by Qt: one "/Type /Page" object each.
    static int pageCount(const std::string& pdf)
    {
        int pages = 0;
        for (auto at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
            if (pdf.compare(at, 12, "/Type /Pages") != 0)
                ++pages;
        return pages;
    }
    std::size_t filesInFolder() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    test::TempDataFolder temp_;
    const fs::path folder_ = temp_.data();
    const std::string pdf_ = (folder_ / "job.pdf").string();
    PrinterDevice printer_;
};

TEST_F(PrinterDeviceTest, TwoPageJobGoesToThePdfFile)
{
    printer_.SetPdfOutput(pdf_);
    EXPECT_EQ(printer_.PdfOutput(), pdf_);
    EXPECT_EQ(printer_.PageNumber(), 0);
    printer_.SetFontSize(12);
    const double line = printer_.TextHeight("X");
    const double widthA = printer_.TextWidth("a");

    printer_.Print("Title");
    printer_.Print("a", false);
    printer_.Print("b");
    printer_.NewPage();
    EXPECT_EQ(printer_.PageNumber(), 2);
    printer_.CurrentX = 720;
    printer_.CurrentY = 1440;
    printer_.Print("Page two");
    EXPECT_TRUE(printer_.JobActive());
    EXPECT_TRUE(printer_.EndDoc());
    EXPECT_FALSE(printer_.JobActive());

    const std::string pdf = contents(pdf_);
    ASSERT_GE(pdf.size(), 4u);
    EXPECT_EQ(pdf.substr(0, 4), "%PDF");
    EXPECT_EQ(pageCount(pdf), 2);
    EXPECT_EQ(filesInFolder(), 1u); // no spool file left beside it

    const auto& texts = printer_.PrintedTexts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "Title");
    EXPECT_EQ(texts[0].page, 1);
    EXPECT_EQ(texts[0].x, 0);
    EXPECT_EQ(texts[0].y, 0);
    EXPECT_EQ(texts[1].text, "a");
    EXPECT_DOUBLE_EQ(texts[1].y, line);
    EXPECT_DOUBLE_EQ(texts[2].x, widthA);
    EXPECT_DOUBLE_EQ(texts[2].y, line);
    EXPECT_EQ(texts[3].page, 2);
    EXPECT_EQ(texts[3].x, 720);
    EXPECT_EQ(texts[3].y, 1440);
}

TEST_F(PrinterDeviceTest, PrintMovesThePosition)
{
    printer_.SetPdfOutput(pdf_);
    printer_.CurrentX = 500;
    printer_.CurrentY = 100;
    printer_.Print("abc", false);
    EXPECT_DOUBLE_EQ(printer_.CurrentX, 500 + printer_.TextWidth("abc"));
    EXPECT_EQ(printer_.CurrentY, 100);
    printer_.Print("d");
    EXPECT_EQ(printer_.CurrentX, 0);
    EXPECT_DOUBLE_EQ(printer_.CurrentY, 100 + printer_.TextHeight("d"));
    printer_.KillDoc();
}

TEST_F(PrinterDeviceTest, TextMeasuresFollowTheFontAndTheLines)
{
    const double small = printer_.TextHeight("X");
    EXPECT_GT(small, 0);
    EXPECT_DOUBLE_EQ(printer_.TextHeight("a\r\nb"), 2 * small);
    EXPECT_DOUBLE_EQ(printer_.TextHeight("a\nb\rc"), 3 * small);
    EXPECT_DOUBLE_EQ(printer_.TextWidth("ab\r\nabcd"), printer_.TextWidth("abcd"));
    printer_.SetFontSize(20);
    EXPECT_GT(printer_.TextHeight("X"), small * 1.5);
    printer_.SetFontSize(0); // refused
    EXPECT_EQ(printer_.FontSize(), 20);
}

TEST_F(PrinterDeviceTest, BreakBeforeEndDocMakesNoEmptyPage)
{
    printer_.SetPdfOutput(pdf_);
    printer_.Print("only page");
    printer_.NewPage();
    EXPECT_TRUE(printer_.EndDoc());
    EXPECT_EQ(pageCount(contents(pdf_)), 1);

    printer_.Print("first");
    printer_.NewPage();
    printer_.NewPage();
    printer_.Print("third");
    EXPECT_TRUE(printer_.EndDoc());
    EXPECT_EQ(pageCount(contents(pdf_)), 3);
    EXPECT_EQ(printer_.PrintedTexts().back().page, 3);
}

TEST_F(PrinterDeviceTest, DrawingsGoIntoThePage)
{
    printer_.SetPdfOutput(pdf_);
    QPainter* painter = printer_.hDC();
    ASSERT_NE(painter, nullptr);
    const double pixels = 1440 / printer_.TwipsPerPixelX();
    painter->drawRect(QRectF(0, 0, pixels, pixels));
    printer_.Print("caption");
    EXPECT_TRUE(printer_.EndDoc());
    EXPECT_EQ(pageCount(contents(pdf_)), 1);
}

TEST_F(PrinterDeviceTest, KillDocLeavesNoFile)
{
    printer_.SetPdfOutput(pdf_);
    printer_.Print("thrown away");
    printer_.NewPage();
    printer_.KillDoc();
    EXPECT_FALSE(printer_.JobActive());
    EXPECT_EQ(printer_.PageNumber(), 0);
    EXPECT_TRUE(printer_.PrintedTexts().empty());
    EXPECT_EQ(filesInFolder(), 0u);
    EXPECT_TRUE(printer_.EndDoc()); // nothing left to print
    EXPECT_EQ(filesInFolder(), 0u);
}

TEST_F(PrinterDeviceTest, AFailedJobLeavesTheOldFileAndNoSpool)
{
    std::ofstream(pdf_) << "old";
    printer_.SetPdfOutput((folder_ / "no-such-folder" / "job.pdf").string());
    printer_.Print("x");
    EXPECT_FALSE(printer_.EndDoc());
    EXPECT_FALSE(printer_.JobActive());
    EXPECT_EQ(contents(pdf_), "old");
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(PrinterDeviceTest, WithoutPrinterOrPdfTheJobFailsCleanly)
{
    if (!PrinterDevice::Printers().empty())
        GTEST_SKIP() << "a printer is installed; this job would reach it";
    EXPECT_EQ(printer_.PdfOutput(), "");
    printer_.Print("nowhere to go");
    EXPECT_FALSE(printer_.EndDoc());
    EXPECT_FALSE(printer_.JobActive());
    EXPECT_FALSE(printer_.SetCurrent("No Such Printer"));
}

TEST_F(PrinterDeviceTest, OrientationSwapsWidthAndHeight)
{
    ASSERT_TRUE(printer_.SetOrientation(1));
    const double width = printer_.Width();
    const double height = printer_.Height();
    ASSERT_GT(height, width);
    EXPECT_TRUE(printer_.SetOrientation(2));
    EXPECT_EQ(printer_.Orientation(), 2);
    EXPECT_DOUBLE_EQ(printer_.Width(), height);
    EXPECT_DOUBLE_EQ(printer_.Height(), width);
    EXPECT_LE(printer_.ScaleWidth(), printer_.Width());
    EXPECT_LE(printer_.ScaleHeight(), printer_.Height());
    EXPECT_FALSE(printer_.SetOrientation(3));
    EXPECT_EQ(printer_.Orientation(), 2);
}

TEST_F(PrinterDeviceTest, PaperSizesUseTheWindowsCodes)
{
    ASSERT_TRUE(printer_.SetPaperSize(1)); // letter: 8.5 x 11 inches
    EXPECT_EQ(printer_.PaperSize(), 1);
    EXPECT_NEAR(printer_.Width(), 12240, 1);
    EXPECT_NEAR(printer_.Height(), 15840, 1);
    ASSERT_TRUE(printer_.SetPaperSize(9)); // A4
    EXPECT_EQ(printer_.PaperSize(), 9);
    EXPECT_NEAR(printer_.Width(), 210 / 25.4 * 1440, 1);
    // A code no paper has is refused and the old size stays.
    EXPECT_FALSE(printer_.SetPaperSize(9999));
    EXPECT_EQ(printer_.PaperSize(), 9);
}

TEST_F(PrinterDeviceTest, SetUpWaitsForTheRunningJob)
{
    printer_.SetPdfOutput(pdf_);
    printer_.Print("x");
    EXPECT_FALSE(printer_.SetOrientation(2));
    EXPECT_FALSE(printer_.SetPaperSize(5));
    EXPECT_EQ(printer_.Orientation(), 1);
    printer_.KillDoc();
    EXPECT_TRUE(printer_.SetOrientation(2));
    EXPECT_FALSE(printer_.SetCopies(0));
    EXPECT_TRUE(printer_.SetCopies(2));
    EXPECT_EQ(printer_.Copies(), 2);
}

TEST_F(PrinterDeviceTest, AnOutputChosenDuringAJobServesTheNextJob)
{
    const std::string next = (folder_ / "next.pdf").string();
    printer_.SetPdfOutput(pdf_);
    printer_.Print("first job");
    printer_.SetPdfOutput(next);
    EXPECT_EQ(printer_.PdfOutput(), next);
    EXPECT_TRUE(printer_.EndDoc());
    EXPECT_TRUE(fs::exists(pdf_));
    EXPECT_FALSE(fs::exists(next));
    printer_.Print("second job");
    EXPECT_TRUE(printer_.EndDoc());
    EXPECT_TRUE(fs::exists(next));
    printer_.SetPdfOutput("");
    EXPECT_EQ(printer_.PdfOutput(), "");
}

} // namespace
} // namespace kw
