#pragma once
// The family records of a GEDCOM import (level-0 FAM), read in the second
// pass when every person of the file is stored: the husband, the wife, their
// sequences among each spouse's marriages, up to 75 children with their
// parent links and relation codes, and the family's events and facts.
//
// A family is read in two walks over its lines. The first takes the lines
// that link persons (HUSB, WIFE, CHIL and the relation lines under a child)
// and stores the marriage record. Only when it is stored are the children's
// links written and the second walk made, which reads the family's events,
// facts and the lines no reader takes. So a family that cannot be stored
// leaves no children's links and no events behind; its lines go to the log.

#include "gedcom/gedcom_import_run.h"
#include "gedcom/gedcom_record_reader.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

// A family may hold this many children; later CHIL lines are logged.
constexpr int MaxFamilyChildren = 75;

// The last family whose over-the-limit child was logged, and whether the
// notice about the limit and the message about 999 spouses were given: once
// while the program runs.
inline int32_t ChildLimitFamily = 0;
inline int16_t ChildLimitNoteShown = 0;
inline int16_t SpouseLimitShown = 0;

// Reads one FAM record; the run has set CurrentNumber to the family's number.
void ImportFamily(GedcomImportRun& run, GedcomRecordLines record);

class FamilyReader final : public GedcomRecordReader {
public:
    FamilyReader(GedcomImportRun& run, GedcomRecordLines record);
    void Read();

private:
    using Handler = GedcomLineHandler<FamilyReader>;
    // The lines of the second walk.
    static const Handler DetailHandlers[];

    // ---- Lines (gedcom_family.cpp) ----
    void PassOverLine(std::string_view line) override;
    // "1 CHEC" or a level-0 line: the family's lines end there.
    bool EndsFamily() const;

    // ---- Persons of the family (gedcom_family.cpp) ----
    // What the first walk found, replayed on the children once the family is stored.
    struct ChildStep {
        int32_t child = 0;
        bool fillSlot = false; // a CHIL line: the child's first free parent slot takes the family
        int16_t father = 0;    // otherwise: the relations to apply
        int16_t mother = 0;
    };
    bool IsLinkLine() const;
    // The current level-1 line starts an event or fact, whose lines are its own.
    bool OpensItem() const;
    void ReadLinks();
    void ReadSpouse(bool husband);
    void ReadChild();
    void ReadChildRelation();
    void NoteRelation();
    void LogChildLimit();
    bool StoreMarriage();
    bool ChooseSequences(int32_t husband, int32_t wife, int16_t& husbandSeq, int16_t& wifeSeq);
    void LinkChildren();
    void LogWholeFamily();

    // ---- Events and facts (gedcom_family_events.cpp) ----
    void ReadDetails();
    void DispatchDetail();
    // A line the first walk read (or "1 DIV N", no divorce) is skipped.
    bool SkipLinkLine();
    bool ReadAnnulment();
    bool ReadFamilyObject();
    bool ReadEventOrFact();
    void ReadEvent(int eventType, std::string headLine);
    enum class EventStep { Taken, EventEnds, EventDropped };
    EventStep ReadEventLine();
    EventStep ReadEventTypeLine();
    bool ReadFamilyPhotoObject();
    bool EventWorthStoring() const;
    bool ReadFact();
    bool TakeFactLine() override;
    void StoreFact(int factType);
    bool ReadFamilyNote();
    bool ReadFamilyCitation();
    bool ReadFamilyAddress();
    void ReadFamilyAddress(AddressForm form);

    const int32_t FamilyNumber;
    std::string RelationFamilyKey;

    // First walk.
    std::string husbandKey_;
    std::string wifeKey_;
    std::vector<std::string> children_;
    std::vector<ChildStep> childSteps_;
    int32_t relationChild_ = 0;
    int16_t fatherRelation_ = 0;
    int16_t motherRelation_ = 0;

    // Second walk.
    int16_t NotMarriedFlag = 0;
    int16_t NotMarriedStored = 0;
    std::string eventHeadLine_;
};

} // namespace kw
