#include "gedcom/gedcom_names.h"

#include "gedcom/gedcom_import_tags.h"

#include <gtest/gtest.h>

#include <string>

namespace kw {
namespace {

struct NameCase {
    const char* text;     // the NAME text as it stands after "1 NAME "
    const char* fullName; // the cleaned full name
    const char* slashSurname;
};

TEST(GedcomNamesTest, NameTextsBecomeFullNamesAndSlashSurnames)
{
    const NameCase cases[] = {
        {"Peter /Smith/", "Peter Smith", "Smith"},
        {"Peter /Van Dyke/", "Peter Van Dyke", "Van Dyke"},
        {"/Smith/ Peter", "Smith Peter", "Smith"},
        {"/Smith/, Peter", "Smith, Peter", "Smith"},
        {"", "_____ _____", ""},
        {"/ /", "_____ _____", " "},
        {"//", "_____ _____", ""},
        {"/_____/ /_/", "_____", ""},
        {"Peter /_____/", "Peter _____", ""},
        {"Mary_Ann /Smith/", "Mary Ann Smith", "Smith"},
        {"Peter  Paul   /Smith/  ", "Peter Paul Smith", "Smith"},
        {"Peter -----", "Peter _____", ""},
        {"Peter /Smith", "Peter Smith", ""},
        {"Peter / Smith /", "Peter Smith", " Smith "},
        {"Peter/Smith/Jones", "Peter Smith Jones", "Smith"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(CleanNameText(c.text), c.fullName) << c.text;
        EXPECT_EQ(SlashSurnameOf(c.text), c.slashSurname) << c.text;
    }
}

TEST(GedcomNamesTest, AliasTextsKeepUnderscoresAndALeadingSlash)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Jack /Smith/", "Jack Smith"},
        {"/Smith/ Jack", "/Smith/ Jack"},
        {"Jack_the /Lad/", "Jack_the Lad"},
        {"Jack   Smith  ", "Jack Smith"},
        {"", ""},
    };
    for (const auto& [text, alias] : cases)
        EXPECT_EQ(CleanAliasText(text), alias) << text;
}

TEST(GedcomNamesTest, TheSlashSurnameIsStoredOnlyWhereTheNameOrderWouldTakeAnother)
{
    struct Case {
        const char* fullName;
        const char* slashSurname;
        bool stored;
    };
    const Case cases[] = {
        {"Peter Smith", "Smith", false},
        {"Smith Peter", "Smith", true},
        {"Peter Lloyd George", "Lloyd George", true},
        {"Peter Smith", "", false},
        {"Peter _____", "_____", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SlashSurnameDisagrees(c.fullName, c.slashSurname), c.stored) << c.fullName;
}

TEST(GedcomNamesTest, GenerationWordsAreToldFromOtherTitles)
{
    for (const char* title : {"Jr.", "JR", "sr.", "III", "viii.", "IV  "})
        EXPECT_TRUE(IsGenerationTitle(title)) << title;
    for (const char* title : {"Dr.", "IX", "Jr.,", " Jr", "", "Sir"})
        EXPECT_FALSE(IsGenerationTitle(title)) << title;
}

TEST(GedcomNamesTest, NameSubLinesGiveTheirAlternateNameTagAndTextColumn)
{
    struct Case {
        const char* line;
        const char* tag;
        std::size_t column;
    };
    const Case cases[] = {
        {"2 NICK Jack", "NICK", 8},
        {"2 NICK", "NICK", 8},
        {"2 _MARNM Jones", "_MARN", 9},
        {"2 _MARN Jones", "_MARN", 8},
        {"2 _RUFNAME Hans", "_RUFNAME", 11},
        {"2 _RUFN Hans", "_RUFNAME", 8},
        {"2 _GERN Hans", "_GERN", 8},
        {"2 GIVN Peter", "GIVN ", 8},
        {"2", "xxxx", 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AltNameLineTag(c.line), c.tag) << c.line;
        EXPECT_EQ(AltNameTextColumn(c.line), c.column) << c.line;
    }
}

} // namespace
} // namespace kw
