#include "record/person_age.h"

#include "common/dates.h"
#include "common/error_trap.h"
#include "record/access_state.h"

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";

} // namespace

void ComputeAge()
{
    ProcTrace trace("-ComputeAge", ALLNEEDW);
    PersonAge = AgeInYears(PersonRec.PrincipalDate(1).view(), PersonRec.PrincipalDate(4).view());
}

} // namespace kw
