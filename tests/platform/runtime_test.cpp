#include "platform/runtime.h"

#include "common/error_trap.h"
#include "support/qt_app.h"
#include "support/temp_database.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace fs = std::filesystem;

namespace kw {
namespace {

struct ValCase {
    const char* text;
    double expected;
};

TEST(ValTest, ReadsTheLeadingNumber)
{
    const ValCase cases[] = {
        {"", 0},           {"abc", 0},         {"-", 0},          {".", 0},
        {"12", 12},        {" 12 34abc", 1234}, {"\t1\n2", 12},    {"- 5", -5},
        {"+7", 7},         {"--5", 0},         {"1.5.6", 1.5},    {".5", 0.5},
        {"1e3", 1000},     {"1E-2", 0.01},     {"2d2", 200},      {"1e", 1},
        {"1e+", 1},        {"3 e 2", 300},     {"12,345", 12},    {"007", 7},
        {"&H1F", 31},      {"&h1f", 31},       {"&HFFFF", -1},    {"&H8000", -32768},
        {"&H10000", 65536}, {"&HFFFFFFFF", -1}, {"&O17", 15},     {"&O8", 0},
        {"&H", 0},         {"&", 0},           {"1234567890123", 1234567890123.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ValTest, NumbersBeyondTheRangeAreAnOverflow)
{
    for (const char* text : {"&H100000000", "1e999"}) {
        try {
            Val(text);
            ADD_FAILURE() << text << " gave no error";
        } catch (const KwError& error) {
            EXPECT_EQ(error.number(), 6) << text;
        }
    }
}

TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbour)
{
    const std::pair<double, int32_t> cases[] = {{2.5, 2},  {3.5, 4},   {-2.5, -2}, {-3.5, -4}, {0.5, 0},
                                                {1.5, 2},  {2.4999, 2}, {2.5001, 3}, {-0.4, 0},  {7, 7}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(RoundHalfEven(value), expected) << value;
    EXPECT_THROW(RoundHalfEven(3e9), KwError);
}

TEST(StrTest, NonNegativeNumbersLeadWithABlank)
{
    const std::pair<double, const char*> cases[] = {
        {5, " 5"},          {-5, "-5"},           {0, " 0"},           {-0.0, " 0"},
        {0.5, " .5"},       {-0.5, "-.5"},        {12.25, " 12.25"},   {0.1 + 0.2, " .3"},
        {1e15, " 1E+15"},   {123456789012345.0, " 123456789012345"},   {0.0001, " .0001"},
        {0.00001, " 1E-05"}, {-1234.5, "-1234.5"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(Str(value), expected) << value;
    EXPECT_EQ(Str(42), " 42");
    EXPECT_EQ(Str(int64_t{-9999999999}), "-9999999999");
}

TEST(SubstringTest, MidLeftRightClampInsteadOfFailing)
{
    EXPECT_EQ(Mid("abcdef", 2, 3), "bcd");
    EXPECT_EQ(Mid("abcdef", 4), "def");
    EXPECT_EQ(Mid("abcdef", 5, 100), "ef");
    EXPECT_EQ(Mid("abcdef", 7, 1), "");
    EXPECT_EQ(Mid("abcdef", 0, 2), "ab");
    EXPECT_EQ(Mid("abcdef", 2, -1), "");
    EXPECT_EQ(Left("abc", 5), "abc");
    EXPECT_EQ(Left("abc", -1), "");
    EXPECT_EQ(Right("abc", 2), "bc");
    EXPECT_EQ(Right("abc", 9), "abc");
    EXPECT_EQ(Right("abc", 0), "");
}

TEST(InStrTest, FindsFromStartAndKeepsTheEmptyCases)
{
    EXPECT_EQ(InStr("abcabc", "bc"), 2);
    EXPECT_EQ(InStr("abcabc", "bc", 3), 5);
    EXPECT_EQ(InStr("abcabc", "x"), 0);
    EXPECT_EQ(InStr("", "a"), 0);
    EXPECT_EQ(InStr("", ""), 0);
    EXPECT_EQ(InStr("abc", "", 2), 2);
    EXPECT_EQ(InStr("abc", "", 4), 4);
    EXPECT_EQ(InStr("abc", "", 5), 0);
    EXPECT_EQ(InStr("abc", "c", 9), 0);
    EXPECT_EQ(InStrRev("a\\b\\c", "\\"), 4);
    EXPECT_EQ(InStrRev("abc", "x"), 0);
}

TEST(TrimTest, OnlyBlanksAreTrimmed)
{
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(LTrim("  a "), "a ");
    EXPECT_EQ(RTrim(" a  "), " a");
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(Trim("   "), "");
}

TEST(CaseTest, Windows1252LettersChangeCase)
{
    // Lower-case byte, its upper-case partner.
    const std::pair<unsigned, unsigned> pairs[] = {{'a', 'A'}, {'z', 'Z'}, {224, 192}, {246, 214}, {248, 216},
                                                   {254, 222}, {154, 138}, {156, 140}, {158, 142}};
    for (const auto& [lower, upper] : pairs) {
        EXPECT_EQ(UpperByte(static_cast<unsigned char>(lower)), upper) << lower;
        EXPECT_EQ(LowerByte(static_cast<unsigned char>(upper)), lower) << upper;
    }
    EXPECT_EQ(UpperByte(255), 159);
    // Bytes that are no letter pair stay as they are.
    for (unsigned c : {223u, 247u, 215u, 181u, 131u, 0u, 128u, 160u, unsigned('1')}) {
        EXPECT_EQ(UpperByte(static_cast<unsigned char>(c)), c) << c;
        EXPECT_EQ(LowerByte(static_cast<unsigned char>(c)), c) << c;
    }
    EXPECT_EQ(UCase("M\xfcller \xe9t\xe9"), "M\xdcLLER \xc9T\xc9");
    EXPECT_EQ(LCase("\xc5SA \x8a"), "\xe5sa \x9a");
}

TEST(PaddingTest, FixedRSetSpaceAndZeroPad)
{
    EXPECT_EQ(Fixed("ab", 4), "ab  ");
    EXPECT_EQ(Fixed("abcdef", 3), "abc");
    EXPECT_EQ(RSet("12", 5), "   12");
    EXPECT_EQ(RSet("123456", 4), "3456");
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(Space(-2), "");
    EXPECT_EQ(StringOf(3, '-'), "---");
    EXPECT_EQ(ZeroPad(7, 3), "007");
    EXPECT_EQ(ZeroPad(1234, 3), "1234");
    EXPECT_EQ(ZeroPad(-7, 3), "-007");
}

class FileTest : public ::testing::Test {
protected:
    void write(const fs::path& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static int errorOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const KwError& error) {
            return error.number();
        }
        return 0;
    }

    test::TempDataFolder temp_;
    const fs::path folder_ = temp_.data();
};

TEST_F(FileTest, SequentialFileWritesCrLfAndReadsEveryLineEnd)
{
    const auto path = folder_ / "out.txt";
    {
        SequentialFile out(path, FileMode::Output);
        out.printLine("one");
        out.print("tw");
        out.printLine("o");
    }
    EXPECT_EQ(read(path), "one\r\ntwo\r\n");
    {
        SequentialFile more(path, FileMode::Append);
        more.print("three");
    }
    write(path, read(path) + "\nfour\rfive\r\n\r\nlast");
    SequentialFile in(path, FileMode::Input);
    std::vector<std::string> lines;
    while (!in.eof())
        lines.push_back(in.lineInput());
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "four", "five", "", "last"}));
    try {
        in.lineInput();
        ADD_FAILURE() << "read past the end";
    } catch (const KwError& error) {
        EXPECT_EQ(error.number(), 62);
        EXPECT_STREQ(error.what(), "Input past end of file");
    }
}

TEST_F(FileTest, SequentialFileErrorsCarryTheHistoricNumbers)
{
    EXPECT_EQ(errorOf([&] { SequentialFile(folder_ / "missing.txt", FileMode::Input); }), 53);
    EXPECT_EQ(errorOf([&] { SequentialFile(folder_ / "nofolder" / "a.txt", FileMode::Output); }), 76);
    EXPECT_EQ(errorOf([&] { SequentialFile(folder_, FileMode::Input); }), 75);
    write(folder_ / "in.txt", "x");
    SequentialFile in(folder_ / "in.txt", FileMode::Input);
    EXPECT_EQ(errorOf([&] { in.printLine("y"); }), 54);
    SequentialFile empty(folder_ / "empty.txt", FileMode::Output);
    EXPECT_EQ(errorOf([&] { empty.lineInput(); }), 54);
}

TEST_F(FileTest, RandomFileReadsBlanksPastTheEndAndFillsGapsWithBlanks)
{
    const auto path = folder_ / "work.dta";
    RandomFile file(path, 4);
    EXPECT_EQ(file.recordCount(), 0);
    EXPECT_EQ(file.get(1), "    ");
    file.put(3, "abcdef");
    file.put(1, "x");
    EXPECT_EQ(file.recordCount(), 3);
    EXPECT_EQ(file.get(1), "x   ");
    EXPECT_EQ(file.get(2), "    ");
    EXPECT_EQ(file.get(3), "abcd");
    EXPECT_EQ(file.get(9), "    ");
    EXPECT_EQ(read(path), "x       abcd");
    EXPECT_EQ(errorOf([&] { file.get(0); }), 63);
    file.close();

    write(path, "abcdef"); // the last record cut short
    RandomFile reopened(path, 4);
    EXPECT_EQ(reopened.recordCount(), 1);
    EXPECT_EQ(reopened.get(2), "ef  ");
}

TEST_F(FileTest, NumberedFilesStayOpenUntilClosed)
{
    const int number = FreeFile();
    SequentialFile& out = OpenNumbered(number, folder_ / "n.txt", FileMode::Output);
    EXPECT_EQ(OpenedFile(number), &out);
    EXPECT_NE(FreeFile(), number);
    EXPECT_EQ(errorOf([&] { OpenNumbered(number, folder_ / "other.txt", FileMode::Output); }), 55);
    EXPECT_EQ(errorOf([&] { OpenNumbered(512, folder_ / "other.txt", FileMode::Output); }), 52);
    out.printLine("kept");
    CloseNumbered(number);
    EXPECT_EQ(OpenedFile(number), nullptr);
    EXPECT_EQ(FreeFile(), number);
    EXPECT_EQ(read(folder_ / "n.txt"), "kept\r\n");
}

TEST(DoEventsTest, RunsPendingEvents)
{
    test::EnsureApp();
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    DoEvents();
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace kw
