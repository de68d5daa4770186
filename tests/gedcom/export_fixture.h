#pragma once
// A test database for the export tests, the export settings they start from,
// and small writers for the record fields the fixture builder leaves blank.

#include "gedcom/gedcom_export_settings.h"
#include "support/fixture_builder.h"

#include <functional>
#include <string>

namespace kw::test {

class ExportFixtureTest : public FixtureDatabaseTest {
protected:
    ExportFixtureTest();

    // Windows character set, every option on but the change date, the sort
    // name, flags and coordinates on, no privacy; today 5 March 2024.
    GedcomExportSettings settings;

    // The export as text, written to memory.
    std::string exportText();

    // Persons 3, 4, 7, 8 and 12 with family 1, sources, a repository, to-do
    // items, notes, pictures and witnesses, as the worked examples describe them.
    void buildWorkedExamples();

    // An other record stored with the fields the fill sets; its number.
    int32_t storeOther(char ownerKind, int32_t owner, char recordType, int typeCode, const std::string& text,
                       const std::function<void(OtherRecord&)>& fill = {});
    // A citation of sub-kind subKind; its number.
    int32_t storeCitation(char citedKind, int32_t cited, const std::string& subKind, int32_t source,
                          const std::function<void(SourcePointerRecord&)>& fill = {});
    int32_t storeSource(const std::function<void(SourceRecord&)>& fill);
    // Changes a stored event or location in place.
    void changeEvent(int32_t number, const std::function<void(EventRecord&)>& change);
    void changeLocation(int32_t number, const std::function<void(LocationRecord&)>& change);
    void changePerson(int32_t number, const std::function<void(PersonRecord&)>& change);
};

} // namespace kw::test
