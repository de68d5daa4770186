#pragma once
// Collation keys: the sort keys of work-file records under the language the
// user has chosen. Keys are compared byte by byte as unsigned codes, so each
// rule rewrites the key text in place, one byte for one byte, into codes that
// compare in the language's alphabetical order. A key keeps its length, so the
// record's position in the work file can follow the key text unchanged and
// decide between equal texts.

#include <cstddef>
#include <string>
#include <string_view>

#include "common/sort_workfile.h"

namespace kw {

// The language-dependent rule: the Czech rule only for the language file
// "zzzCZECH.KWW", the Norwegian rule for "NORWAY.KWW" and upper case for every
// other name, compared exactly (case included) with LanguageFile.
KeyRule LanguageKeyRule();

// Rewrites key[0, length) by the rule in place.
void ApplyKeyRule(KeyRule rule, char* key, std::size_t length);

// The same on a copy, for callers that hold one key.
std::string CollationKey(KeyRule rule, std::string_view text);

} // namespace kw
