#include "gedcom_family_import_fixture.h"
#include "gedcom_import_test_support.h"

#include "common/language_tables.h"
#include "common/messages.h"
#include "gedcom/gedcom_family.h"
#include "gedcom/gedcom_citations.h"
#include "gedcom/gedcom_individual.h"
#include "gedcom/gedcom_notes.h"
#include "gedcom/gedcom_todo.h"
#include "gedcom/gedcom_witness_pass.h"
#include "platform/runtime.h"
#include "record/marriage_records.h"
#include "record/person_records.h"
#include "record/record_ops.h"

#include <filesystem>
#include <fstream>

namespace kw::test {

namespace {

// Lines GED.LST starts with before anything is logged.
constexpr std::size_t LogHeaderLines = 3;

} // namespace

FamilyImportTest::FamilyImportTest()
    : savedMonths_(MonthNames), savedLead_(DayLead), savedFormat_(DateFormat), savedOptions_(GedOptions)
{
    LoadEnglishMessages();
    MonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";
    DayLead = "0";
    DateFormat = 2;
    GedOptions.fill(0);
    GedCharSetChoice = 0;
    ConvertEnglishDates = 0;
    HasChildRelationTags = 0;
    ObjectFileMode = 0;
    KeepGedcomNumbers = 0;
    FamcCount = 0;
    ChilCount = 0;
    ChildLimitFamily = 0;
    ChildLimitNoteShown = 0;
    SpouseLimitShown = 0;
    ShortWords[215] = "Husband";
    ShortWords[216] = "Wife";
    ShortWords[218] = "Child";
    MSG[188] = "Marriage of";
    ShortWords[219] = "not in file:";
}

FamilyImportTest::~FamilyImportTest()
{
    MonthNames = savedMonths_;
    DayLead = savedLead_;
    DateFormat = savedFormat_;
    GedOptions = savedOptions_;
    FamcCount = 0;
    ChilCount = 0;
}

GedcomImportResult FamilyImportTest::Import(const std::vector<std::string>& records, GedcomRecordHandler individual)
{
    const std::filesystem::path file = db_.data() / "family.ged";
    test::WriteGedcomFile(file, records);
    GedcomImportHandlers handlers;
    handlers.runStart = [](GedcomImportRun& run) {
        StartIndividualImport(run);
        StartNoteImport();
        StartCitationImport();
        StartToDoImport(run);
    };
    handlers.individual = individual ? std::move(individual) : GedcomRecordHandler(ImportIndividual);
    handlers.family = ImportFamily;
    handlers.generalToDo = ImportGeneralToDo;
    handlers.witnessPass = ImportWitnessLinks;
    run_ = std::make_unique<GedcomImportRun>(file, handlers);
    run_->SetRecordIndex(RecordIndexOf(file));
    return run_->Run();
}

std::vector<std::string> FamilyImportTest::Logged() const
{
    std::ifstream in(db_.data() / "GED.LST", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(LogHeaderLines, lines.size())));
    return lines;
}

PersonRecord FamilyImportTest::Person(int32_t number)
{
    xcode = number;
    ReadCode();
    EXPECT_EQ(BtrStatus, B_OK) << "person " << number;
    return PersonRec;
}

MarriageRecord FamilyImportTest::Marriage(int32_t number)
{
    xcode = number;
    ReadMarr();
    EXPECT_EQ(BtrStatus, B_OK) << "family " << number;
    return MarrRec;
}

} // namespace kw::test
