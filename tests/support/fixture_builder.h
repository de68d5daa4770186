#pragma once
// Small databases for tests, stored through the record layer's own inserters.
//
//   class MyTest : public kw::test::FixtureDatabaseTest {};   // ui, db and fx
//
//   const int32_t anna = fx.person("Anna [Smith]").female().born("02 Mar 1921", "Leeds").id();
//   const int32_t john = fx.person("John [Smith]").male().born("01 Jan 1890", "York").id();
//   const int32_t mary = fx.person("Mary [Hall]").female().id();
//   fx.family(john, mary).married("04 May 1920", "Leeds").children({anna});
//   const int32_t death = fx.event(OwnerPerson, john, generate::Died, "1970");
//
// Every call returns the number it stored, and a write that fails fails the
// test. A person() or family() chain stores its record when id() is called or
// when the statement ends. Fields of the record itself (number, sex,
// sequences) come first in a chain; its items (events, facts, names, notes,
// children) follow, each stored as it is added.
//
// The builder numbers as the program does (the next free numbers, the next
// free sequences) and leaves the record buffers, xcode, KeyText and
// ReturnText as its last write left them: a test sets what it needs after
// building.

#include "bench/common/generate_database.h"
#include "record/record_layouts.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kw::test {

class FixtureBuilder;

// One person: its fields, then its items.
class PersonBuilder {
public:
    PersonBuilder(const PersonBuilder&) = delete;
    PersonBuilder& operator=(const PersonBuilder&) = delete;
    ~PersonBuilder();

    // 0 (the default): the next free person number.
    PersonBuilder& number(int32_t number);
    PersonBuilder& male();
    PersonBuilder& female();
    // The sex character as stored ("1", "2", "0", "M", "F", blank).
    PersonBuilder& sex(const std::string& code);
    // Any other field of the record.
    PersonBuilder& with(std::function<void(PersonRecord&)> fill);

    PersonBuilder& born(const std::string& date, const std::string& place = "");
    PersonBuilder& died(const std::string& date, const std::string& place = "");
    PersonBuilder& event(int type, const std::string& date, const std::string& place = "");
    PersonBuilder& fact(int type, const std::string& text);
    PersonBuilder& altName(const std::string& name, int type);
    // An internal text, listed among the person's text files.
    PersonBuilder& note(const std::string& text);
    PersonBuilder& address(const std::vector<std::string>& lines);

    // Stores the person if it is not yet stored; its number (0 when it could not be stored).
    int32_t id();

private:
    friend class FixtureBuilder;
    PersonBuilder(FixtureBuilder& fx, std::string fullName);
    bool fieldsOpen(const char* field);

    FixtureBuilder& fx_;
    generate::NewPerson person_;
    bool stored_ = false;
    int32_t number_ = 0;
};

// One family: husband and wife (0 for none), their sequences, then its items.
class FamilyBuilder {
public:
    FamilyBuilder(const FamilyBuilder&) = delete;
    FamilyBuilder& operator=(const FamilyBuilder&) = delete;
    ~FamilyBuilder();

    // 0 (the default): the spouse's first free sequence.
    FamilyBuilder& sequences(int husband, int wife);

    // Stored persons, after the family's last child; each gets the family as its next parent family.
    FamilyBuilder& children(const std::vector<int32_t>& children);
    FamilyBuilder& married(const std::string& date, const std::string& place = "");
    FamilyBuilder& event(int type, const std::string& date, const std::string& place = "");
    FamilyBuilder& fact(int type, const std::string& text);
    // An internal text, listed among the family's text files.
    FamilyBuilder& note(const std::string& text);

    // Stores the family if it is not yet stored; its number (0 when it could not be stored).
    int32_t id();

private:
    friend class FixtureBuilder;
    FamilyBuilder(FixtureBuilder& fx, int32_t husband, int32_t wife);

    FixtureBuilder& fx_;
    generate::NewFamily family_;
    bool stored_ = false;
    int32_t number_ = 0;
};

// Works on the database open in the main set (a TempDatabase).
class FixtureBuilder {
public:
    PersonBuilder person(std::string fullName);
    FamilyBuilder family(int32_t husband, int32_t wife);

    // An event of a person (OwnerPerson) or a family (OwnerFamily) after the
    // owner's last one; the place is found or added, the place-word code is 1
    // "in" to 6 "to" (0 none).
    int32_t event(char ownerKind, int32_t owner, int type, const std::string& date = "",
                  const std::string& place = "", int placeWord = 0);
    // An event that names a location by its number as it stands, also one the file does not have.
    int32_t eventAtLocation(char ownerKind, int32_t owner, int type, const std::string& date, int32_t locationNumber);
    // Other records: a fact (record type "0" with its type code), an
    // alternate name, a text file and a picture of a person or a family.
    int32_t fact(char ownerKind, int32_t owner, int type, const std::string& text);
    int32_t altName(int32_t person, const std::string& name, int type);
    int32_t textFile(char ownerKind, int32_t owner, const std::string& file);
    int32_t picture(char ownerKind, int32_t owner, const std::string& file);

    // A new note of the kind and owner (AddMessage); its number.
    int32_t note(int16_t kind, int32_t owner, const std::string& text);
    // A note of a person or family (note kind as the owner kind) with its
    // "(internal textfile)" row among the owner's text files; the note's number.
    int32_t internalText(char ownerKind, int32_t owner, const std::string& text);

    int32_t source(const std::string& abbreviation, const std::string& title = "");
    // A citation of the source by an item (cited kind, cited number), sub-kind " 0".
    int32_t citation(char citedKind, int32_t cited, int32_t source, const std::string& page = "");
    int32_t location(const std::string& place);
    // The address of a person or family (MailOwnerPerson, MailOwnerFamily), lines 1 to 10.
    int32_t address(char ownerKind, int32_t owner, const std::vector<std::string>& lines);
    // A repository; line 1 is its name.
    int32_t repository(const std::vector<std::string>& lines);

private:
    int32_t other(char ownerKind, int32_t owner, char recordType, int typeCode, const std::string& text,
                  int32_t noteNumber = 0);
};

// A test on a new, open database with the builder at hand. What creating the
// database showed is forgotten: only what the test itself shows counts.
class FixtureDatabaseTest : public ::testing::Test {
protected:
    FixtureDatabaseTest();

    ScopedScriptedUi ui;
    TempDatabase db;
    FixtureBuilder fx;
};

} // namespace kw::test
