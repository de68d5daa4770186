#include "record/person_age.h"

#include "common/options.h"
#include "record/access_state.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace kw {
namespace {

TEST(PersonAge, ComputeAgeCountsFromTheBornToTheDiedDateOfPersonRec)
{
    const int16_t savedFormat = DateFormat;
    DateFormat = 2;
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    const std::string fortyYearsAgo = std::to_string(today.tm_year + 1900 - 40);
    const struct {
        const char* what;
        std::string born, died;
        int16_t age;
    } cases[] = {
        {"to the died date", "04 May 1954", "03 May 2004", 49},
        {"to today without a died date", fortyYearsAgo, "", 40},
        {"nothing without a born date", "", "03 May 2004", 0},
    };
    for (const auto& c : cases) {
        PersonRec.clear();
        PersonRec.PrincipalDate(1) = c.born;
        PersonRec.PrincipalDate(4) = c.died;
        PersonAge = -1;
        ComputeAge();
        EXPECT_EQ(PersonAge, c.age) << c.what;
    }
    DateFormat = savedFormat;
}

} // namespace
} // namespace kw
