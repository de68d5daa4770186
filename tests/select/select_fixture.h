#pragma once
// A selection window on a small database of about thirty persons, with the
// options, short words and window texts the window reads set to known values
// and put back afterwards.

#include "select/select_form.h"

#include "support/fixture_builder.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class QListWidget;

namespace kw::test {

class SelectTest : public FixtureDatabaseTest {
protected:
    SelectTest();
    ~SelectTest() override;

    // About thirty persons, stored with their surnames unmarked (the last word),
    // known by their full names.
    void BuildPeople();
    int32_t number(const std::string& name) const { return people_.at(name); }

    // A loaded window (created on first use), with its window texts set.
    SelectF& form();
    // Types the text and presses Find.
    void find(const std::string& typed);

    static std::vector<std::string> Lines(const QListWidget& list);

private:
    std::map<std::string, int32_t> people_;
    struct Saved;
    Saved* saved_;
};

// The texts the tests give the window's language lines.
inline const std::string NotFoundText = "Name not found";
inline const std::string MoreText = "More names...";

} // namespace kw::test
