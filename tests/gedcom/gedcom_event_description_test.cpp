// The text on an EVEN line describes the event: it is kept as the event's
// description note, never as its place, and the export writes it back on the
// event's own line.

#include "export_fixture.h"
#include "gedcom_family_import_fixture.h"
#include "gedcom_import_test_support.h"

#include "common/options.h"
#include "gedcom/gedcom_import_run.h"
#include "gedcom/gedcom_note_links.h"
#include "record/access_state.h"
#include "record/next_numbers.h"
#include "record/other_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <sstream>

namespace kw::test {
namespace {

class EventDescriptionTest : public ExportFixtureTest {
protected:
    ~EventDescriptionTest() override { GedOptions = savedOptions_; }

    void import(const std::vector<std::string>& records)
    {
        SetDefaultImportOptions();
        ConvertEnglishDates = 0;
        const std::filesystem::path file = db.data() / "tree.ged";
        WriteGedcomFile(file, records);
        ASSERT_EQ(ImportAsTheWindowDoes(file), GedcomImportResult::Completed);
        FindNextNumbers();
    }

    // The description notes by the number of the event that owns them.
    static std::map<int32_t, std::string> Descriptions()
    {
        std::map<int32_t, std::string> descriptions;
        for (const OtherRecord& link : AllRecords(DbFile::Other, OtherRec))
            if (FieldNumber(link.TypeCode().view()) == DescriptionNoteLink) {
                EXPECT_EQ(link.OwnerKind(), "5");
                descriptions[FieldNumber(link.OwnerNumber().view())] = NoteText(link.NoteNumber().view());
            }
        return descriptions;
    }

    static std::vector<std::string> ExportedLines(const std::string& text)
    {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

private:
    std::array<int16_t, 61> savedOptions_ = GedOptions;
};

const std::vector<std::string> Tree = {
    "0 @I1@ INDI", "1 NAME Ann /Lee/",
    // Text, type and place.
    "1 EVEN Lived in the mill", "2 TYPE Miller", "2 PLAC Leeds",
    // Text and date.
    "1 EVEN Graduated", "2 DATE 1920",
    // Text alone.
    "1 EVEN Custom tag to specify living",
    // Place alone.
    "1 EVEN", "2 PLAC York",
    "0 @F1@ FAM", "1 HUSB @I1@", "1 EVEN Lived apart", "2 TYPE Ceremony", "2 DATE 1950"};

TEST_F(EventDescriptionTest, TextOfAnEventLineIsItsDescriptionNeverItsPlace)
{
    import(Tree);
    std::vector<std::string> places;
    for (const LocationRecord& place : AllRecords(DbFile::Location, LocRec))
        places.push_back(Trimmed(place.PlaceName()));
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (std::vector<std::string>{"Leeds", "York"}));

    std::map<int32_t, std::string> expected;
    for (const EventRecord& event : AllRecords(DbFile::Event, EventRec)) {
        const int32_t number = FieldNumber(event.RecordNumber().view());
        const std::string type = Trimmed(event.EventType());
        if (Trimmed(event.CustomEventName()) == "Miller")
            expected[number] = "Lived in the mill";
        else if (Trimmed(event.Date()) == "1920")
            expected[number] = "Graduated";
        else if (type == "140" && event.LocationNumber().isBlank())
            expected[number] = "Custom tag to specify living";
        else if (type == "810")
            expected[number] = "Lived apart";
    }
    ASSERT_EQ(expected.size(), 4u);
    EXPECT_EQ(Descriptions(), expected);
}

TEST_F(EventDescriptionTest, ExportWritesTheDescriptionOnTheEventLine)
{
    import(Tree);
    const std::vector<std::string> lines = ExportedLines(exportText());
    const auto has = [&](const std::vector<std::string>& block) {
        return std::search(lines.begin(), lines.end(), block.begin(), block.end()) != lines.end();
    };
    EXPECT_TRUE(has({"1 EVEN Lived in the mill", "2 TYPE Miller", "2 PLAC Leeds"}));
    EXPECT_TRUE(has({"1 EVEN Graduated", "2 DATE 1920"}));
    EXPECT_TRUE(has({"1 EVEN Custom tag to specify living", "1 EVEN", "2 PLAC York"}));
    for (const std::string& line : lines) {
        EXPECT_FALSE(line.starts_with("2 NOTE")) << line;
        EXPECT_FALSE(line.starts_with("2 PLAC") && line != "2 PLAC Leeds" && line != "2 PLAC York") << line;
    }
}

} // namespace
} // namespace kw::test
