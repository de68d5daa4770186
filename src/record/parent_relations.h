#pragma once
// Parent relations and the living test, shared by the report and chart
// writers.
//
// The relation code of a parent family (stored in the person record as the
// character of code 48 + n, n from 0 to 24; blank or any other character
// counts as 0) tells at once how the person stands to the father and to the
// mother: natural, adoptive, step, foster or other. The relation procedures
// turn it into the word or phrase a report prints beside a parent or a child.

#include <cstdint>
#include <string>

namespace kw {

// The inputs and results of the relation word and the living test, in one struct so
// that they go back to their start values in one assignment.
struct RelationTestState {
    // In: the parent family (marriage number) whose relation is wanted; only
    // parent families 1 and 2 of PersonRec are looked at.
    int32_t RelationFamily = 0;
    // In: the report's style; 1 or 2 encloses the word in "(" ")", 3 or 4 in
    // "[" "]", any other value gives no word.
    std::string RelationStyle;
    // Out: the word or phrase with its enclosing characters, or empty.
    std::string RelationWord;

    // In: the person under test, who is in PersonRec when the test starts.
    int32_t LivingTestPerson = 0;
    // In: the age in years under which a person counts as possibly living.
    int32_t AgeLimit = 0;
    // Out: 1 when a relative's age shows that the person may be living.
    int16_t MayBeLiving = 0;
};

inline RelationTestState RelationTests;

// The historic names.
inline auto& RelationFamily = RelationTests.RelationFamily;
inline auto& RelationStyle = RelationTests.RelationStyle;
inline auto& RelationWord = RelationTests.RelationWord;
inline auto& LivingTestPerson = RelationTests.LivingTestPerson;
inline auto& AgeLimit = RelationTests.AgeLimit;
inline auto& MayBeLiving = RelationTests.MayBeLiving;

// "adopted", "step" or "foster" (lower case, from the message table) for the
// father (mother) of RelationFamily; with ReportKind "T" the letter "A", "S"
// or "F" whatever the style.
void FatherRelationWord();
void MotherRelationWord();
// The phrase for the pair ("adopted by father", "parents are stepparents", ...)
// as the message table gives it, enclosed as RelationStyle says.
void ParentRelationText();

// Judges a person without a birth date by the first relative whose birth date
// gives an age of 2 to 999 years today: in the order spouse of marriage 1, its
// children 1 to 20, spouse of marriage 2, ... marriage 10, father, mother. The
// person may be living when that relative is younger than AgeLimit (a spouse),
// AgeLimit - 20 (a child) or AgeLimit + 20 (a parent). Reads persons and
// marriages, so PersonRec, MarrRec, the lists and the shared numbers hold
// what the last read left.
void CheckLivingRelatives();

} // namespace kw
