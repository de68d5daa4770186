// Witness and source-text lines under the events and facts of persons and families.

#include "gedcom/gedcom_witness_lines.h"

#include "common/error_trap.h"
#include "gedcom/gedcom_events.h"
#include "gedcom/gedcom_individual.h"
#include "platform/runtime.h"

namespace kw {

namespace {

constexpr const char* GEDCOM = "GEDCOM";
// A "3 TEXT" line this short under an item is a citation's page.
constexpr std::size_t ShortPageLine = 26;

} // namespace

bool TakeInlineSourceLine(std::string_view line, bool& sourceOpen)
{
    if (line.starts_with("2 SOUR")) {
        sourceOpen = true;
        return true;
    }
    if ((line.starts_with("3 CONT") || line.starts_with("3 NOTE")) && sourceOpen)
        return true;
    return line.starts_with("3 PAGE") || (line.starts_with("3 TEXT") && !sourceOpen && line.size() < ShortPageLine) ||
           line.starts_with("2 QUAY");
}

void ReadWitnessLines(GedcomImportRun& run, GedcomLineCursor& cursor, const GedcomPassOver& passOver,
                      std::vector<int32_t>& witnesses)
{
    ProcTrace trace("-ReadWitnessLines", GEDCOM);
    const auto id = PointerIdOf(cursor.text(), "ERROR IN   2 ASSO    LINE");
    const int32_t witness = id ? run.Ids().LookUpPersonId(*id) : 0;
    cursor.next();
    if (!cursor.text().starts_with("3 TYPE INDI"))
        return;
    cursor.next();
    if (UCase(Left(cursor.text(), 14)) != "3 RELA WITNESS")
        return;
    if (witness > 0 && witnesses.size() < MaxWitnesses)
        witnesses.push_back(witness);
    // No reader takes the relation line itself.
    passOver(cursor.text());
    cursor.next();
}

} // namespace kw
