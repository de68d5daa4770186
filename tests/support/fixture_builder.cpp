#include "support/fixture_builder.h"

#include "common/globals.h"
#include "platform/btrieve.h"
#include "record/access_state.h"
#include "record/addresses.h"
#include "record/citations_sources.h"
#include "record/notes.h"
#include "record/other_records.h"
#include "record/record_clear.h"

#include <string_view>
#include <utility>

namespace kw::test {

namespace {

std::string Digits(int64_t number) { return std::to_string(number); }

std::string Owner(char ownerKind, int32_t owner) { return std::string(1, ownerKind) + " " + Digits(owner); }

// The number, or a failed test when nothing was stored.
int32_t Stored(int32_t number, const std::string& what)
{
    if (number == 0)
        ADD_FAILURE() << "the fixture could not store " << what << " (status " << BtrStatus << ")";
    return number;
}

// The record number an inserter wrote, or a failed test when it stored nothing.
int32_t Inserted(bool stored, std::string_view numberField, const std::string& what)
{
    return Stored(stored ? FieldNumber(numberField) : 0, what);
}

generate::NewEvent EventOf(char ownerKind, int32_t owner, int type, const std::string& date)
{
    generate::NewEvent event;
    event.ownerKind = ownerKind;
    event.owner = owner;
    event.type = type;
    event.date = date;
    return event;
}

int32_t StoredEvent(const generate::NewEvent& event)
{
    return Stored(generate::StoreEvent(event),
                  "event " + Digits(event.type) + " of " + Owner(event.ownerKind, event.owner));
}

// MailRec blank but for the lines.
void FillAddress(const std::vector<std::string>& lines)
{
    ClearAddress();
    for (std::size_t i = 0; i < lines.size(); ++i)
        MailRec.Line(i + 1) = lines[i];
}

} // namespace

// ---- PersonBuilder -------------------------------------------------------------------------

PersonBuilder::PersonBuilder(FixtureBuilder& fx, std::string fullName) : fx_(fx)
{
    person_.fullName = std::move(fullName);
}

PersonBuilder::~PersonBuilder() { id(); }

bool PersonBuilder::fieldsOpen(const char* field)
{
    if (stored_)
        ADD_FAILURE() << "the " << field << " of " << person_.fullName << " comes after the person was stored";
    return !stored_;
}

PersonBuilder& PersonBuilder::number(int32_t number)
{
    if (fieldsOpen("number"))
        person_.number = number;
    return *this;
}

PersonBuilder& PersonBuilder::male() { return sex(generate::Male); }

PersonBuilder& PersonBuilder::female() { return sex(generate::Female); }

PersonBuilder& PersonBuilder::sex(const std::string& code)
{
    if (fieldsOpen("sex"))
        person_.sex = code;
    return *this;
}

PersonBuilder& PersonBuilder::with(std::function<void(PersonRecord&)> fill)
{
    if (fieldsOpen("fields"))
        person_.fill = std::move(fill);
    return *this;
}

PersonBuilder& PersonBuilder::born(const std::string& date, const std::string& place)
{
    return event(Born, date, place);
}

PersonBuilder& PersonBuilder::died(const std::string& date, const std::string& place)
{
    return event(Died, date, place);
}

PersonBuilder& PersonBuilder::event(int type, const std::string& date, const std::string& place)
{
    if (id() > 0)
        fx_.event(OwnerPerson, number_, type, date, place);
    return *this;
}

PersonBuilder& PersonBuilder::fact(int type, const std::string& text)
{
    if (id() > 0)
        fx_.fact(OwnerPerson, number_, type, text);
    return *this;
}

PersonBuilder& PersonBuilder::altName(const std::string& name, int type)
{
    if (id() > 0)
        fx_.altName(number_, name, type);
    return *this;
}

PersonBuilder& PersonBuilder::note(const std::string& text)
{
    if (id() > 0)
        fx_.internalText(OwnerPerson, number_, text);
    return *this;
}

PersonBuilder& PersonBuilder::address(const std::vector<std::string>& lines)
{
    if (id() > 0)
        fx_.address(MailOwnerPerson, number_, lines);
    return *this;
}

int32_t PersonBuilder::id()
{
    if (!stored_) {
        stored_ = true;
        number_ = Stored(generate::StorePerson(person_), "the person " + person_.fullName);
    }
    return number_;
}

// ---- FamilyBuilder -------------------------------------------------------------------------

FamilyBuilder::FamilyBuilder(FixtureBuilder& fx, int32_t husband, int32_t wife) : fx_(fx)
{
    family_.husband = husband;
    family_.wife = wife;
}

FamilyBuilder::~FamilyBuilder() { id(); }

FamilyBuilder& FamilyBuilder::sequences(int husband, int wife)
{
    if (stored_) {
        ADD_FAILURE() << "the sequences of the family of " << family_.husband << " and " << family_.wife
                      << " come after the family was stored";
        return *this;
    }
    family_.husbandSequence = husband;
    family_.wifeSequence = wife;
    return *this;
}

FamilyBuilder& FamilyBuilder::children(const std::vector<int32_t>& children)
{
    if (!stored_)
        family_.children.insert(family_.children.end(), children.begin(), children.end());
    else if (number_ > 0 && !generate::AddChildren(number_, children))
        Stored(0, "the children of family " + Digits(number_));
    return *this;
}

FamilyBuilder& FamilyBuilder::married(const std::string& date, const std::string& place)
{
    return event(Married, date, place);
}

FamilyBuilder& FamilyBuilder::event(int type, const std::string& date, const std::string& place)
{
    if (id() > 0)
        fx_.event(OwnerFamily, number_, type, date, place);
    return *this;
}

FamilyBuilder& FamilyBuilder::fact(int type, const std::string& text)
{
    if (id() > 0)
        fx_.fact(OwnerFamily, number_, type, text);
    return *this;
}

FamilyBuilder& FamilyBuilder::note(const std::string& text)
{
    if (id() > 0)
        fx_.internalText(OwnerFamily, number_, text);
    return *this;
}

int32_t FamilyBuilder::id()
{
    if (!stored_) {
        stored_ = true;
        number_ = Stored(generate::StoreFamily(family_), "the family of " + Digits(family_.husband) + " and " +
                                                             Digits(family_.wife) + " with its children");
    }
    return number_;
}

// ---- FixtureBuilder ------------------------------------------------------------------------

PersonBuilder FixtureBuilder::person(std::string fullName) { return PersonBuilder(*this, std::move(fullName)); }

FamilyBuilder FixtureBuilder::family(int32_t husband, int32_t wife) { return FamilyBuilder(*this, husband, wife); }

int32_t FixtureBuilder::event(char ownerKind, int32_t owner, int type, const std::string& date,
                              const std::string& place, int placeWord)
{
    generate::NewEvent event = EventOf(ownerKind, owner, type, date);
    event.place = place;
    event.placeWord = placeWord;
    return StoredEvent(event);
}

int32_t FixtureBuilder::eventAtLocation(char ownerKind, int32_t owner, int type, const std::string& date,
                                        int32_t locationNumber)
{
    generate::NewEvent event = EventOf(ownerKind, owner, type, date);
    event.locationNumber = locationNumber;
    return StoredEvent(event);
}

int32_t FixtureBuilder::other(char ownerKind, int32_t owner, char recordType, int typeCode, const std::string& text,
                              int32_t noteNumber)
{
    ClearOther();
    OtherRec.OwnerKind() = std::string(1, ownerKind);
    OtherRec.OwnerNumber().setRight(Digits(owner));
    OtherRec.RecordType() = std::string(1, recordType);
    OtherRec.Sequence().setRight("1");
    if (typeCode > 0)
        OtherRec.TypeCode().setRight(Digits(typeCode));
    OtherRec.Text() = text;
    if (noteNumber > 0)
        OtherRec.NoteNumber().setRight(Digits(noteNumber));
    const bool stored = InsertOther();
    return Inserted(stored, OtherRec.RecordNumber().view(), "\"" + text + "\" of " + Owner(ownerKind, owner));
}

int32_t FixtureBuilder::fact(char ownerKind, int32_t owner, int type, const std::string& text)
{
    return other(ownerKind, owner, OtherFactOrLink, type, text);
}

int32_t FixtureBuilder::altName(int32_t person, const std::string& name, int type)
{
    return other(OwnerPerson, person, OtherAltName, type, name);
}

int32_t FixtureBuilder::textFile(char ownerKind, int32_t owner, const std::string& file)
{
    return other(ownerKind, owner, OtherTextFile, 0, file);
}

int32_t FixtureBuilder::picture(char ownerKind, int32_t owner, const std::string& file)
{
    return other(ownerKind, owner, OtherPicture, 0, file);
}

int32_t FixtureBuilder::note(int16_t kind, int32_t owner, const std::string& text)
{
    MessageKind = kind;
    MessageOwner = owner;
    ReturnText = text;
    AddMessage();
    return Stored(FieldNumber(MessageHeader.RecordNumber().view()),
                  "a note of kind " + Digits(kind) + " of " + Digits(owner));
}

int32_t FixtureBuilder::internalText(char ownerKind, int32_t owner, const std::string& text)
{
    const int32_t number = note(static_cast<int16_t>(ownerKind - '0'), owner, text);
    if (number > 0)
        other(ownerKind, owner, OtherTextFile, 0, "(internal textfile)", number);
    return number;
}

int32_t FixtureBuilder::source(const std::string& abbreviation, const std::string& title)
{
    ClearSource();
    SourceRec.Abbreviation() = abbreviation;
    SourceRec.Title() = title;
    const bool stored = InsertSource();
    return Inserted(stored, SourceRec.RecordNumber().view(), "the source " + abbreviation);
}

int32_t FixtureBuilder::citation(char citedKind, int32_t cited, int32_t source, const std::string& page)
{
    ClearSourcePoint();
    SourPtRec.CitedKind() = std::string(1, citedKind);
    SourPtRec.CitedNumber().setRight(Digits(cited));
    SourPtRec.SubKind() = " 0";
    SourPtRec.Sequence().setRight("1");
    SourPtRec.SourceNumber().setRight(Digits(source));
    SourPtRec.Page() = page;
    const bool stored = InsertSourcePoint();
    return Inserted(stored, SourPtRec.RecordNumber().view(),
                    "a citation of source " + Digits(source) + " by " + Owner(citedKind, cited));
}

int32_t FixtureBuilder::location(const std::string& place)
{
    return Stored(generate::StoreLocation(place), "the place " + place);
}

int32_t FixtureBuilder::address(char ownerKind, int32_t owner, const std::vector<std::string>& lines)
{
    FillAddress(lines);
    SetAddressOwner(ownerKind, owner);
    const bool stored = InsertAddress();
    return Inserted(stored, MailRec.RecordNumber().view(), "the address of " + Owner(ownerKind, owner));
}

int32_t FixtureBuilder::repository(const std::vector<std::string>& lines)
{
    FillAddress(lines);
    SetRepositoryOwner();
    const bool stored = InsertAddress();
    return Inserted(stored, MailRec.RecordNumber().view(), "a repository");
}

// ---- FixtureDatabaseTest -------------------------------------------------------------------

FixtureDatabaseTest::FixtureDatabaseTest()
{
    QuietNotFound = 0;
    ui->messages.clear();
}

} // namespace kw::test
