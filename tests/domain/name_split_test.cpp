#include "domain/name_split.h"

#include "common/messages.h"
#include "record/name_forms.h"
#include "common/options.h"
#include "platform/runtime.h"
#include "record/access_state.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace kw {
namespace {

// The splits read the surname marks, the particles and suffix words of the
// language file and the surname field of the buffered person.
class NameSplitTest : public ::testing::Test {
protected:
    NameSplitTest() : savedWords_(ShortWords), savedMarks_(SurnameMarks), savedPerson_(PersonRec)
    {
        SurnameMarks = {"", "[", "]"};
        for (int line = 91; line <= 110; ++line)
            ShortWords[line].clear();
        ShortWords[91] = "VAN";
        ShortWords[92] = "DE";
        ShortWords[102] = "JR";
        ShortWords[103] = "III";
        PersonRec.clear();
    }
    ~NameSplitTest() override
    {
        ShortWords = savedWords_;
        SurnameMarks = savedMarks_;
        PersonRec = savedPerson_;
    }

    std::vector<std::string> savedWords_;
    std::array<std::string, 3> savedMarks_;
    PersonRecord savedPerson_;
};

// The 100-character name field as callers pass it.
std::string Field(const std::string& name)
{
    return Fixed(name, 100);
}

struct SplitCase {
    std::string name;         // as passed
    std::string surnameField; // of the buffered person
    std::string given, surname, suffix;
};

void ExpectSplits(void (*split)(), const std::vector<SplitCase>& cases)
{
    for (const SplitCase& c : cases) {
        PersonRec.Surname() = c.surnameField;
        NameIn = c.name;
        split();
        EXPECT_EQ(NameParts[1], c.given) << "[" << RTrim(c.name) << "]";
        EXPECT_EQ(NameParts[2], c.surname) << "[" << RTrim(c.name) << "]";
        EXPECT_EQ(NameParts[3], c.suffix) << "[" << RTrim(c.name) << "]";
    }
}

TEST_F(NameSplitTest, SurnameMarks)
{
    ExpectSplits(SplitName, {
        {Field("HENRY [SMITH] JR."), "", "HENRY", "SMITH", "JR."},
        // The closing mark is the last character of the passed text.
        {"[SMITH]", "", "", "SMITH ", ""},
        {"HENRY [SMITH]", "", "HENRY ", "SMITH", ""},
        // What follows the surname is kept as it stands, field blanks included.
        {Field("[SMITH] HENRY"), "", "", "SMITH", " HENRY" + Space(87)},
        // Marks that enclose nothing usable: the last word decides, never the surname field.
        {Field("HENRY ]SMITH[ JONES"), "HENRY", "HENRY ]SMITH[", "JONES", ""},
        {"ANNA BROWN [X", "ANNA", "ANNA BROWN", "[X", ""},
    });
}

TEST_F(NameSplitTest, SurnameField)
{
    ExpectSplits(SplitName, {
        // With a birth name the search starts at the front; the field's own case is kept.
        {Field("ANNA M\xDCLLER GEB. SCHMIDT"), "M\xFCller", "ANNA", "M\xFCller", "GEB. SCHMIDT"},
        // Otherwise an occurrence near the end is preferred.
        {Field("THOMAS THOMAS"), "THOMAS", "THOMAS", "THOMAS", ""},
        {Field("Jan Smith Jr"), "SMITH", "Jan", "SMITH", "Jr"},
        // A surname field that the name does not contain: the last word decides.
        {Field("JOHN BROWN"), "GREEN", "JOHN", "BROWN", ""},
    });
}

TEST_F(NameSplitTest, LastWord)
{
    ExpectSplits(SplitName, {
        {Field("HENRY SMITH, JR."), "", "HENRY", "SMITH", ", JR."},
        {Field("ANNA PERSDTR."), "", "ANNA", "PERSDTR.", ""},
        {Field("HENRY SMITH SR."), "", "HENRY", "SMITH", "SR."},
        {Field("JOHN ADAMS III"), "", "JOHN", "ADAMS", "III"},
        {Field("JOHN ADAMS jr"), "", "JOHN", "ADAMS", "jr"},
        {Field("LUDWIG VAN BEETHOVEN"), "", "LUDWIG", "VAN BEETHOVEN", ""},
        {Field("MARIA DE SOUSA"), "", "MARIA", "DE SOUSA", ""},
        // Only the one word before the surname is looked at.
        {Field("MARY ANN DE LA CRUZ"), "", "MARY ANN DE LA", "CRUZ", ""},
        // One word: the whole text as passed is the given part.
        {Field("MADONNA"), "", Field("MADONNA"), "", ""},
        {Field(""), "", "", "", ""},
    });
}

TEST_F(NameSplitTest, LastWordKeepingTheFirstGivenName)
{
    ExpectSplits(SplitNameLastWord, {
        {Field("MARY ANN JONES"), "JONES", "MARY", "JONES", ""},
        {Field("[MARY] ANN JONES, SR."), "", "[MARY]", "JONES", ", SR."},
        {Field("CHER"), "", Field("CHER"), "", ""},
        {Field(""), "", "", "", ""},
    });
}

TEST_F(NameSplitTest, SoundexCodes)
{
    struct Case {
        std::string name;
        std::string code;
        std::string surname;
    };
    const std::vector<Case> cases = {
        {"John ASHCRAFT", "A261", "ASHCRAFT"},
        {"Anna Pfister", "P236", "PFISTER"},
        {"Jan Tymczak", "T522", "TYMCZAK"},
        {"Bruce Lee", "L000", "LEE"},
        // A letter after H or W that repeats the last coded group is dropped even across a vowel.
        {"Ed Sahs", "S000", "SAHS"},
        // A hyphen separates like a vowel.
        {"Al Rob-by", "R110", "ROB-BY"},
        // The text before the comma, particles and blanks included.
        {"Jan [van Dyke]", "V532", "VAN DYKE"},
        // A surname of one character, or no surname at all: four blanks.
        {"John X", "    ", ""},
        {"Madonna", "    ", ""},
        {"", "    ", ""},
    };
    for (const Case& c : cases) {
        PersonRec.FullName() = c.name;
        SoundexCode();
        EXPECT_EQ(SoundexOut, c.code) << c.name;
        EXPECT_EQ(SoundexSurname, c.surname) << c.name;
    }
}

} // namespace
} // namespace kw
