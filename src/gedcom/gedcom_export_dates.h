#pragma once
// Stored dates in the form of a GEDCOM DATE value.

#include "gedcom/gedcom_export_charset.h"

#include <string>
#include <string_view>

namespace kw {

inline constexpr std::string_view EnglishMonthList = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";

// The GEDCOM form of a date stored in the layout of DateFormat with the
// month names of MonthNames, optionally led by a qualifier word (English or
// the language's short words 26 to 29). datesToEnglish writes English month
// names and qualifiers; otherwise the date is converted by `converter`.
std::string ConvertGedDate(std::string_view stored, bool datesToEnglish, const GedcomValueConverter& converter);

// The month letters at positions 4 to 6 of a date replaced by the English
// ones (a one-digit day is led by a blank first); dates of fewer than five
// characters come back as they are.
std::string EnglishMonthInDate(std::string text);

} // namespace kw
