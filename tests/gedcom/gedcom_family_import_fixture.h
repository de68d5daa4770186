#pragma once
// Imports small GEDCOM texts into an empty database through the import run,
// with the individual, family, witness and to-do readers set, and reads back
// what was stored and logged.

#include "common/options.h"
#include "gedcom/gedcom_import_run.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/record_call.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace kw::test {

// Every record of a database file in key-0 order, as its buffer type.
template <class Record>
std::vector<Record> AllRecords(DbFile file, Record& buffer)
{
    std::vector<Record> records;
    KeyNumber = 0;
    for (int16_t op = B_GET_FIRST; CallRecordManager(op, MainSet.access(file)) == B_OK; op = B_GET_NEXT)
        records.push_back(buffer);
    return records;
}

// A field's text without its trailing blanks.
template <class Field>
std::string Trimmed(const Field& field)
{
    return RTrim(field.view());
}

class FamilyImportTest : public ::testing::Test {
protected:
    FamilyImportTest();
    ~FamilyImportTest() override;

    // Runs an import of the records between a header and a trailer.
    // `individual` replaces the individual reader when given.
    GedcomImportResult Import(const std::vector<std::string>& records, GedcomRecordHandler individual = {});

    // The lines the run logged after the log's header.
    std::vector<std::string> Logged() const;

    static PersonRecord Person(int32_t number);
    static MarriageRecord Marriage(int32_t number);
    static std::vector<EventRecord> Events() { return AllRecords(DbFile::Event, EventRec); }
    static std::vector<OtherRecord> Others() { return AllRecords(DbFile::Other, OtherRec); }
    static std::vector<LocationRecord> Locations() { return AllRecords(DbFile::Location, LocRec); }

    ScopedScriptedUi ui_;
    TempDatabase db_;
    std::unique_ptr<GedcomImportRun> run_;

private:
    std::string savedMonths_, savedLead_;
    int16_t savedFormat_;
    std::array<int16_t, 61> savedOptions_;
};

} // namespace kw::test
