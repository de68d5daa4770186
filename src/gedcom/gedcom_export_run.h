#pragma once
// The GEDCOM export run: header and submitter, every person, every family,
// the general to-do items, the sources and repositories that written records
// point to, and the trailer. It reads the open database through the record
// layer and talks to the user only through the Ui service.
//
// Every record is written from a copy taken when it was read, so the look-ups
// a writer makes (notes, citations, places, witnesses) never leave it with
// another record's buffer. A pointer (HUSB, WIFE, CHIL, FAMS, FAMC, ASSO,
// SOUR, REPO) is written only when the record it names is written too.

#include "gedcom/gedcom_export_charset.h"
#include "gedcom/gedcom_export_lines.h"
#include "gedcom/gedcom_export_reading.h"
#include "gedcom/gedcom_export_settings.h"
#include "record/record_layouts.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kw {

class GedcomExport {
public:
    explicit GedcomExport(GedcomExportSettings settings);

    // Writes the whole file; false when the output file could not be written.
    bool run();
    // Called after every fifth person or family visited, with the number visited.
    std::function<void(int32_t visited)> progress;

    // The first body of the run, without opening a file: for tests and benches.
    const std::string& writeToMemory();

private:
    // ---- run and header
    void writeAll();
    void writeHeader();
    void writeSubmitter();
    void writeTrailerPart();
    void step();
    bool on(int position) const { return settings_.option(position) == GedYes; }
    bool sourcesOn() const { return settings_.option(12) != GedNo; }
    bool notesOn() const;
    std::string value(std::string_view text) const { return converter_.convert(text); }
    std::string oneLine(std::string_view text) const;
    std::string date(std::string_view stored) const;

    // The items of one record type of a person or family, read with all its
    // other items in one walk and kept while the same owner is written.
    std::vector<OtherRecord> ownItems(char ownerKind, int32_t owner, char recordType, std::size_t limit = 999);
    // The citations of an item, and the other records of an owner that is
    // not a person or family; an owner known to have none is not searched.
    std::vector<SourcePointerRecord> citations(char citedKind, int32_t cited, const std::string& subKind) const;
    std::vector<OtherRecord> links(char ownerKind, int32_t owner, char recordType, std::size_t limit = 999) const;

    // ---- who is written
    bool personWritten(int32_t person);
    bool familyWritten(int32_t family);
    bool familyLinked(int32_t family, const MarriageRecord& marriage);
    static bool MarkedNotUsed(const PersonRecord& person);
    int ageOf(const PersonRecord& person, bool ignoreDeath) const;

    // ---- persons
    void writePerson(int32_t n);
    bool writeIndividualHead(int32_t n, PersonRecord& person);
    void writeNameLine(const PersonRecord& person);
    void writeAltNames(int32_t n);
    std::string nameReplacement(const PersonRecord& person) const;
    bool detailsWithheld(int32_t n, const PersonRecord& person);
    void writeSex(const PersonRecord& person);
    void writeIndividualEvents(int32_t n, const std::vector<OtherRecord>& facts);
    void writeEventBlock(const EventRecord& event, const std::string& place, const std::optional<LocationRecord>& loc);
    void writeDateLines(std::string d1, std::string d2, char rangeKind, bool yearRange);
    bool eventWorthWriting(const EventRecord& event, const std::string& place, int selfStanding1,
                           int selfStanding2, int selfStanding3);
    int selectionType(const EventRecord& event, const std::vector<int16_t>& customs, int generic) const;
    // The event's place name and its location record, when it has one.
    std::pair<std::string, std::optional<LocationRecord>> eventPlace(const EventRecord& event) const;
    void writeEventAttachments(const EventRecord& event, const std::string& cause);
    void writeFacts(const std::vector<OtherRecord>& facts, bool family);
    bool factWorthWriting(const OtherRecord& fact, bool family) const;
    bool hasWitnesses(char ownerKind, int32_t number) const;
    void writeFamilyLinks(const PersonRecord& person);
    void writeFlags(const PersonRecord& person);
    void writeChangeDate(const PersonRecord& person);

    // ---- notes and objects
    void writeOwnNotes(char ownerKind, int32_t owner, const std::string& missingWording);
    void writeLinkedNotes(char ownerKind, int32_t owner, int level);
    bool noteKindPasses(int16_t where) const;
    static bool SkippedLink(const OtherRecord& link);
    std::optional<std::string> noteText(const OtherRecord& link, bool keepTrailingBlanks,
                                        const std::string& missingPrefix);
    std::optional<std::string> attachedFileText(const std::string& path, bool keepTrailingBlanks,
                                                const std::string& missingPrefix);
    void writeObjects(char ownerKind, int32_t owner);
    void writeObjectLinks(int level, char recordType, int32_t owner);
    void listFile(const std::string& path);

    // ---- to-do items
    void writeToDoItems(int32_t owner, int level);
    void writeToDoItem(const OtherRecord& item, int k);

    // ---- citations, sources, repositories
    void writeOwnerCitations(int level, char citedKind, const std::string& subKind, int32_t owner);
    void writeCitation(int level, const SourcePointerRecord& citation);
    bool markSource(int32_t source);
    bool markRepository(int32_t repository);
    void writeSourceRecords();
    void writeSourceRecord(int32_t n);
    void writeRepositoryRecords();
    void writeRepositoryRecord(int32_t n);

    // ---- addresses and associations
    void writeAddressBlock(char ownerKind, int32_t owner);
    void gatherWitnessLinks();
    void writeAssociations(int32_t n);
    bool hiddenAsLiving(int32_t person);

    // ---- families
    void writeFamily(int32_t f);
    void writeFamilyPartner(const char* tag, const std::string& number, bool& living);
    void writeChildren(int32_t f, const MarriageRecord& marriage);
    void writeFamilyEvents(int32_t f);
    void writeMarriageStatus(const std::vector<OtherRecord>& facts);
    void writePartnerLinesAfter(int type);

    GedcomExportSettings settings_;
    GedcomValueConverter converter_;
    GedcomOutput out_;
    std::ofstream pictureList_;
    bool pictureListOpen_ = false;
    bool noPartnerLines_ = false;

    int section_ = 1;
    int32_t current_ = 0;
    int32_t visited_ = 0;
    int32_t sinceProgress_ = 0;
    // Per number: 0 not yet known, 1 written, 2 not written.
    std::vector<int8_t> personState_, familyState_, sourceState_, repositoryState_;
    std::vector<bool> usedSources_, usedRepositories_;
    // Witness person and witness record, in person order.
    std::vector<std::pair<int32_t, int32_t>> witnessLinks_;
    std::size_t witnessAt_ = 0;
    // The person and family custom events matched by name, taken once per run.
    std::vector<int16_t> personCustoms_, familyCustoms_;
    RecordOwners citationOwners_, linkOwners_;
    char itemsOwnerKind_ = ' ';
    int32_t itemsOwner_ = -1;
    std::vector<OtherRecord> items_;
    // The person personWritten read last, so writing it reads it only once.
    std::optional<PersonRecord> lastPerson_;
    int32_t lastPersonNumber_ = 0;
};

} // namespace kw
