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

#include <array>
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
    void CreateGedcom();
    void writeHeader();
    void writeSubmitter();
    void writeTrailerPart();
    void step();
    bool on(int position) const { return settings_.option(position) == GedYes; }
    bool sourcesOn() const { return settings_.option(12) != GedNo; }
    bool notesOn() const;
    int16_t LivingPrivacy() const { return settings_.option(21); }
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
    // Whether record `number` is written, decided once and kept in `states`
    // (0 not yet known, 1 written, 2 not written); false for a number outside them.
    template <typename Decide>
    static bool DecidedOnce(std::vector<int8_t>& states, int32_t number, Decide decide)
    {
        if (number <= 0 || number >= static_cast<int32_t>(states.size()))
            return false;
        int8_t& state = states[static_cast<std::size_t>(number)];
        if (state == 0)
            state = decide() ? 1 : 2;
        return state == 1;
    }
    bool personWritten(int32_t person);
    bool familyWritten(int32_t family);
    bool familyLinked(int32_t family, const MarriageRecord& marriage);
    static bool MarkedNotUsed(const PersonRecord& person);
    int ageOf(const PersonRecord& person, bool ignoreDeath) const;

    // ---- persons
    void writePerson(int32_t n);
    bool WriteIndividualHead(int32_t n, PersonRecord& person);
    void writeNameLine(const PersonRecord& person);
    void writeAltNames(int32_t n);
    std::string nameReplacement(const PersonRecord& person) const;
    bool detailsWithheld(int32_t n, const PersonRecord& person);
    void writeSex(const PersonRecord& person);
    void WriteIndividualEvents(int32_t n, const std::vector<OtherRecord>& facts);
    // An event's place name and its location record, when it has one.
    struct EventPlace {
        std::string PlaceText;
        std::optional<LocationRecord> location;
    };
    EventPlace ReadEventPlace(const EventRecord& event) const;
    void WriteEventBlock(const EventRecord& event, const EventPlace& place);
    void WriteEventDateLines(std::string d1, std::string d2, char rangeKind, bool yearRange);
    void WriteEventPlaceLines(const EventPlace& place, int32_t locationNumber);
    bool eventWorthWriting(const EventRecord& event, const std::string& placeText, int selfStanding1,
                           int selfStanding2, int selfStanding3);
    // True when the item has a citation (sources on) or a note that is written (notes on).
    bool citedOrNoted(char citedKind, char noteOwnerKind, int32_t number) const;
    int selectionType(const EventRecord& event, const std::vector<int16_t>& customs, int generic) const;
    void writeEventAttachments(const EventRecord& event, const std::string& cause);
    void writeFacts(const std::vector<OtherRecord>& facts, bool family);
    bool factWorthWriting(const OtherRecord& fact, bool family) const;
    bool HasWitnesses(char ownerKind, int32_t number) const;
    void WriteFamilyLinks(const PersonRecord& person);
    void WriteFlags(const PersonRecord& person);
    void WriteChangeDate(const PersonRecord& person);

    // ---- notes and objects
    void writeOwnNotes(char ownerKind, int32_t owner, const std::string& missingWording);
    // Converts a long text and writes it after head, with CONC and CONT lines
    // of level contLevel; false (nothing written) when it is missing or blank.
    bool writeLongText(std::string_view head, const std::optional<std::string>& text, int contLevel);
    void WriteLinkedNotes(char ownerKind, int32_t owner, int level);
    // The description an event keeps as a note, converted for the file; empty when none.
    std::string eventDescription(int32_t eventNumber);
    bool hasDescription(int32_t eventNumber) const;
    bool noteKindPasses(int16_t where) const;
    static bool SkippedLink(const OtherRecord& link);
    std::optional<std::string> noteText(const OtherRecord& link, bool keepTrailingBlanks,
                                        const std::string& missingPrefix);
    std::optional<std::string> attachedFileText(const std::string& path, bool keepTrailingBlanks,
                                                const std::string& missingPrefix);
    void writeObjectFile(int level, const std::string& form, const OtherRecord& object);
    void writeObjectTitle(int level, const OtherRecord& object);
    void writeObjects(char ownerKind, int32_t owner);
    void WriteObjectLinks(int level, char recordType, int32_t owner);
    void listFile(const std::string& path);

    // ---- to-do items
    void writePersonToDoItems(int32_t owner, int level);
    void WriteToDoItem(const OtherRecord& item, int k);

    // ---- citations, sources, repositories
    void WriteOwnerCitations(int level, char citedKind, const std::string& subKind, int32_t owner);
    void WriteCitation(int level, const SourcePointerRecord& citation);
    bool MarkSource(int32_t source);
    bool MarkRepository(int32_t repository);
    void WriteSourceRecords();
    void writeSourceRecord(int32_t n);
    void WriteRepositoryRecords();
    void writeRepositoryRecord(int32_t n);

    // ---- addresses and associations
    // Lines 1 to 10 of an address or repository, converted and each on one line.
    using AddressLines = std::array<std::string, 11>;
    AddressLines FlattenAddressLines(const MailRecord& mail) const;
    // Address lines first to 5: the first written under ADDR at `level`, the
    // others under CONT one level deeper; true when one was written.
    bool writeAddressLines(const AddressLines& lines, std::size_t first, int level);
    // Phone, fax, e-mail and web page (lines 6 to 9) at `level`.
    void writeContactLines(const AddressLines& lines, int level);
    void WriteAddressBlock(char ownerKind, int32_t owner);
    void gatherWitnessLinks();
    void WriteAssociations(int32_t n);
    bool hiddenAsLiving(int32_t person);

    // ---- families
    void writeFamily(int32_t f);
    void writeFamilyPartner(const char* tag, const std::string& number, bool& living);
    void writeChildren(int32_t f, const MarriageRecord& marriage);
    void writeFamilyEvents(int32_t f);
    void WriteMarriageStatus(const std::vector<OtherRecord>& facts);
    void writePartnerLinesAfter(int type);

    GedcomExportSettings settings_;
    GedcomValueConverter converter_;
    GedcomOutput out_;
    std::ofstream pictureList_;
    bool pictureListOpen_ = false;
    bool noPartnerLines_ = false;

    // Where the run stands, under the names its steps use.
    struct RunState {
        // 1 while persons are written, 2 while families are.
        int RunSection = 1;
        // Persons and families visited, also those not written.
        int32_t RunCounter = 0;
        // By number: true once a written record points to the source or repository.
        std::vector<bool> UsedSources, UsedRepositories;
        // The next entry of witnessLinks_ to write: links are consumed in
        // witness order, in step with the ascending person numbers.
        std::size_t WitnessCursor = 0;
    } state_;
    int32_t current_ = 0;
    int32_t sinceProgress_ = 0;
    // Per number, as DecidedOnce keeps them.
    std::vector<int8_t> personState_, familyState_, sourceState_, repositoryState_;
    // Witness person and witness record, in person order.
    std::vector<std::pair<int32_t, int32_t>> witnessLinks_;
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
