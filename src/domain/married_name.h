#pragma once
// The married-name form of a woman's name for the all-relatives list: her
// name followed by the surname of each husband in parentheses, in marriage
// order ("Mary Smith (Jones) (Brown)").

namespace kw {

// For the person numbered xcode, just read into PersonRec: puts into its
// full-name field her current-name alternate name when she has one, else,
// unless wives keep their maiden names, the married-name form for a woman
// with marriages, else the name as it is. PersonRec holds the same person
// again afterwards (re-read with her principal dates); on the way xcode,
// ncode, KeyText, NameIn, NameOut, PickedName, MarriageList and MarrRec change.
void SGetMarriedName();

} // namespace kw
