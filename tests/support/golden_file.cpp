#include "support/golden_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace kw::test {

namespace {

// Beyond this many lines on either side the difference is cut short; the
// first lines of a difference are the ones that explain it.
constexpr std::size_t ShownLines = 30;

bool UpdateRequested()
{
    const char* update = std::getenv("KW6_UPDATE_GOLDEN");
    return update != nullptr && std::string(update) == "1";
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string Visible(const std::string& line)
{
    std::string shown = "\"";
    for (char c : line)
        shown += c == '\r' ? std::string("\\r") : std::string(1, c);
    return shown + "\"";
}

void AppendLines(std::ostringstream& out, char mark, const std::vector<std::string>& lines, std::size_t from,
                 std::size_t to)
{
    for (std::size_t i = from; i < to && i < from + ShownLines; ++i)
        out << mark << ' ' << i + 1 << ": " << Visible(lines[i]) << '\n';
    if (to > from + ShownLines)
        out << mark << " ... " << to - from - ShownLines << " more lines\n";
}

} // namespace

std::filesystem::path GoldenFile(const std::string& testFolder, const std::filesystem::path& name)
{
    return std::filesystem::path(KW6_TEST_DATA) / testFolder / name;
}

std::string DifferingLines(const std::string& expected, const std::string& actual)
{
    if (expected == actual)
        return {};
    const std::vector<std::string> want = SplitLines(expected);
    const std::vector<std::string> got = SplitLines(actual);
    // The lines both texts share at their start and at their end frame the
    // part that differs.
    const std::size_t shorter = std::min(want.size(), got.size());
    std::size_t head = 0;
    while (head < shorter && want[head] == got[head])
        ++head;
    std::size_t tail = 0;
    while (tail < shorter - head && want[want.size() - 1 - tail] == got[got.size() - 1 - tail])
        ++tail;
    std::ostringstream out;
    AppendLines(out, '-', want, head, want.size() - tail);
    AppendLines(out, '+', got, head, got.size() - tail);
    if (head == want.size() && head == got.size())
        out << "the texts differ only in their last line end\n";
    return out.str();
}

void ExpectMatchesGoldenFile(const std::string& text, const std::filesystem::path& golden)
{
    if (UpdateRequested()) {
        std::filesystem::create_directories(golden.parent_path());
        std::ofstream(golden, std::ios::binary) << text;
        return;
    }
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in) << "no golden file " << golden << " (run with KW6_UPDATE_GOLDEN=1 to write it)";
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(expected == text) << "differs from " << golden << " (- golden, + written):\n"
                                  << DifferingLines(expected, text);
}

} // namespace kw::test
