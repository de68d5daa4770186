#include "gedcom/gedcom_witness_pass.h"

#include "common/error_trap.h"
#include "gedcom/gedcom_citations.h"
#include "gedcom/gedcom_import_run.h"
#include "gedcom/gedcom_line.h"
#include "gedcom/gedcom_passed_over.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/citations_sources.h"
#include "record/next_numbers.h"
#include "record/other_records.h"
#include "record/record_clear.h"

#include <map>
#include <string_view>
#include <utility>
#include <vector>

namespace kw {

namespace {

constexpr const char* GEDCOM = "GEDCOM";
constexpr char OwnerEvent = '3';
constexpr char OwnerFact = '4';

// A witness line: "X", the witness's number (8), the association's kind,
// the associated person's number, then from column 23 the relation's tail,
// "_EVN " and the id for a witness at an event.
constexpr int64_t WitnessColumn = 2;
constexpr int64_t WitnessWidth = 9;
constexpr int64_t RelationColumn = 23;
constexpr int64_t EvnIdColumn = 28;

class WitnessPass {
public:
    explicit WitnessPass(GedcomImportRun& run) : run_(run)
    {
        for (const std::string& line : run_.WitnessLines)
            lines_.push_back(ParseGedcomLine(line, static_cast<int64_t>(lines_.size() + 1)));
    }

    void Run()
    {
        GedcomLineCursor cursor{lines_, 0};
        while (!cursor.atEnd()) {
            const std::string_view line = cursor.text();
            if (line.starts_with("X")) {
                StoreWitness(std::string(line));
                cursor.next();
            } else if (line.starts_with("2 SOUR")) {
                // A source given as text under a witness cannot be placed: the pass ends.
                if (!line.starts_with("2 SOUR @"))
                    return;
                ReadWitnessCitation(cursor);
            } else {
                return;
            }
        }
    }

private:
    void StoreWitness(const std::string& line)
    {
        witness_ = Trim(Mid(line, WitnessColumn, WitnessWidth - 1));
        storedWitness_ = 0;
        if (Mid(line, RelationColumn, 4) != "_EVN")
            return;
        const auto target = run_.Ids().FindEventId(Trim(Mid(line, EvnIdColumn)));
        if (!target)
            return;
        const char ownerKind = target->kind == 'E' ? OwnerEvent : OwnerFact;
        int& sequence = nextSequence_.try_emplace({ownerKind, target->number}, 1).first->second;
        ClearOther();
        OtherRec.OwnerKind() = std::string(1, ownerKind);
        OtherRec.OwnerNumber().setRight(std::to_string(target->number));
        OtherRec.RecordType() = std::string(1, OtherFactOrLink);
        OtherRec.Sequence().setRight(std::to_string(sequence));
        OtherRec.Text() = Mid(line, WitnessColumn, WitnessWidth);
        const int32_t number = nOTHERmax;
        // The insert moves past sequences the event's own witnesses took.
        if (!InsertOther())
            return;
        sequence = FieldNumber(OtherRec.Sequence().view()) + 1;
        storedWitness_ = number;
    }

    // A citation of the witness stored last. The citation of a witness that
    // was not stored has nothing to cite: its lines go to the log, and its
    // source is not made for it.
    void ReadWitnessCitation(GedcomLineCursor& cursor)
    {
        if (storedWitness_ == 0) {
            do {
                PassOver(cursor.text());
                cursor.next();
            } while (!cursor.atEnd() && IsCitationSubLine(cursor.text()));
            return;
        }
        const GedcomCitation citation =
            ReadCitation(run_, cursor, [this](std::string_view line) { PassOver(line); });
        MakeGedCitation(citation, CitedWitness, storedWitness_);
    }

    static bool IsCitationSubLine(std::string_view line)
    {
        return line.starts_with('3') || line.starts_with('4') || line.starts_with('5');
    }

    // The witness's citation lines are logged under the witness's number.
    void PassOver(std::string_view line)
    {
        run_.CurrentNumberText = Fixed(witness_, 7);
        PassOverPersonLine(run_, line);
    }

    GedcomImportRun& run_;
    std::vector<GedcomLine> lines_;
    std::string witness_;
    // Record number of the witness link stored for the last witness line; 0 when none was.
    int32_t storedWitness_ = 0;
    // The next sequence of each event's or fact's witness links.
    std::map<std::pair<char, int32_t>, int> nextSequence_;
};

} // namespace

void ImportWitnessLinks(GedcomImportRun& run)
{
    ProcTrace trace("-ImportWitnessLinks", GEDCOM);
    WitnessPass(run).Run();
}

} // namespace kw
