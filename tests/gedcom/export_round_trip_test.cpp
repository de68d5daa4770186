// Export with every option on, import the file into an empty database, export
// again: the two files agree line by line, apart from the header's date and
// file name and the losses listed below, each with the reason it is lost.

#include "export_fixture.h"
#include "gedcom_import_test_support.h"

#include "common/options.h"
#include "gedcom/gedcom_export_run.h"
#include "gedcom/gedcom_import_run.h"
#include "record/next_numbers.h"
#include "record/open_close.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kw::test {
namespace {

// Every option of the export on, in the ANSEL character set.
void EveryOptionOn(GedcomExportSettings& settings)
{
    settings.charSet = GedcomAnsel;
    for (int position : {1, 2, 3, 4, 5, 13})
        settings.options[static_cast<std::size_t>(position)] = GedYes;
    settings.options[6] = 7;
    settings.options[9] = 1;
    settings.options[10] = GedNotes;
    settings.options[11] = GedNo;
    settings.options[12] = GedAllSourceFields;
    settings.options[24] = 1;
    settings.options[25] = 1;
}

// The import's options as its window sets them at start-up, with media files
// and person flags taken in too and CONC values joined without a blank.
void ImportEverything()
{
    SetDefaultImportOptions();
    GedOptions[3] = 22; // names of media files
    GedOptions[25] = 1; // person flags
    KeepGedcomNumbers = 1;
    ConvertEnglishDates = 0;
    // The days of the fixture are typed without a leading zero.
    DayLead = " ";
}

// The lines of a GEDCOM text without the header lines that name the day and the file.
std::vector<std::string> ComparedLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    bool inHeader = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("0 ", 0) == 0)
            inHeader = line == "0 HEAD";
        const bool dayOrFile = line.rfind("1 DATE ", 0) == 0 || line.rfind("2 TIME ", 0) == 0 ||
                               line.rfind("1 FILE ", 0) == 0;
        if (!(inHeader && dayOrFile))
            lines.push_back(line);
    }
    return lines;
}

// One line that the second export has and the first has not (added), or the reverse.
struct LineDifference {
    bool added;
    std::string line;
    friend bool operator==(const LineDifference&, const LineDifference&) = default;
};

std::ostream& operator<<(std::ostream& out, const LineDifference& d)
{
    return out << (d.added ? "+ " : "- ") << d.line;
}

// The lines only one side has, by a longest common subsequence of the two.
std::vector<LineDifference> Differences(const std::vector<std::string>& first, const std::vector<std::string>& second)
{
    const std::size_t n = first.size(), m = second.size();
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            common[i][j] = first[i] == second[j] ? common[i + 1][j + 1] + 1
                                                 : std::max(common[i + 1][j], common[i][j + 1]);
    std::vector<LineDifference> differences;
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && first[i] == second[j]) {
            ++i;
            ++j;
        } else if (j < m && (i == n || common[i][j + 1] >= common[i + 1][j])) {
            differences.push_back({true, second[j++]});
        } else {
            differences.push_back({false, first[i++]});
        }
    }
    return differences;
}

// The import's settings, restored after the test.
class ExportRoundTripTest : public ExportFixtureTest {
protected:
    ~ExportRoundTripTest() override
    {
        GedOptions = savedOptions_;
        DayLead = savedDayLead_;
        KeepGedcomNumbers = 0;
    }

private:
    std::array<int16_t, 61> savedOptions_ = GedOptions;
    std::string savedDayLead_ = DayLead;
};

TEST_F(ExportRoundTripTest, SecondExportEqualsTheFirstButForTheDocumentedLosses)
{
    buildWorkedExamples();
    EveryOptionOn(settings);
    const std::string first = exportText();

    std::string second;
    CloseFiles();
    {
        TempDatabase empty;
        ImportEverything();
        const std::filesystem::path file = empty.data() / "tree.ged";
        std::ofstream(file, std::ios::binary) << first;
        ASSERT_EQ(ImportAsTheWindowDoes(file), GedcomImportResult::Completed);
        // As the import window does after a run: the numbers kept from the
        // file set the next free ones, and a database without flag-group
        // names takes those of the file.
        FindNextNumbers();
        FlagNames = GedFlagNames;
        second = exportText();
    }

    // What the import does not keep or adds of its own, in file order: "-" a
    // line only the first export has, "+" one only the second has.
    const std::vector<LineDifference> documentedLosses = {
        // The import takes no sort name from the file.
        {false, "1 _NSRT Berg, Anna"},
        // The import puts the person's name above an address whose first
        // line starts with a house number.
        {true, "2 ADDR Anna Maria Berg"},
        {true, "3 CONT 12 High Street"},
        {false, "2 ADDR 12 High Street"},
        // The import marks every source it makes to print its title in italics.
        {true, "1 _ITALIC Y"},
        // A source without an abbreviation takes its title as one.
        {true, "1 ABBR Parish register"},
        {true, "1 _ITALIC Y"},
        {true, "1 _ITALIC Y"},
    };
    EXPECT_EQ(documentedLosses, Differences(ComparedLines(first), ComparedLines(second)));
    for (const auto& message : ui->messages)
        ADD_FAILURE() << "message shown: " << message.text;
}

} // namespace
} // namespace kw::test
