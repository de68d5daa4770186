#pragma once
// Marriage records (families): writing the current marriage back, inserting a
// new one, the first free sequence of a husband or a wife, and the working
// lists built from the marriage file: a person's marriages by sequence and the
// children of the current marriage.
//
// A person's marriages are not listed in the person record; they are found
// through key 1 (husband and his sequence) and key 2 (wife and her sequence)
// of the marriage file, sequence 1 first.

#include <cstdint>
#include <string>
#include <vector>

namespace kw {

// The marriage and child lists and the sequence results, in one struct so that they go
// back to their start values in one assignment.
struct MarriageListState {
    // Entry n (1..1001) is the marriage in which the person has sequence n, as a
    // 7-character key text; blank: none. The list builders and ClearPersonRecord
    // blank entries 1 to 100.
    std::vector<std::string> MarriageList = std::vector<std::string>(1002, std::string(7, ' '));
    // The children of the current marriage, entries 1 to 75 copied from the
    // record; entry 76 is never filled.
    std::vector<std::string> ChildList = std::vector<std::string>(77, std::string(7, ' '));
    // Results of NextHusbSeq and NextWifeSeq.
    int16_t HusbSeq = 0;
    int16_t WifeSeq = 0;
    // The second-database person whose marriages ZListMarriages lists.
    int32_t ZSelectedPerson = 0;
};

inline MarriageListState MarriageLists;

// The historic names.
inline auto& MarriageList = MarriageLists.MarriageList;
inline auto& ChildList = MarriageLists.ChildList;
inline auto& HusbSeq = MarriageLists.HusbSeq;
inline auto& WifeSeq = MarriageLists.WifeSeq;
inline auto& ZSelectedPerson = MarriageLists.ZSelectedPerson;

// Writes MarrRec over the current marriage (key 0). A failure is reported
// with file code 3 unless QuietNotFound is set. DateChanged is the caller's.
void UpdateMarr();
// Stores MarrRec (filled by the caller) as a new marriage under the next free
// marriage number: the number is written into the record and nmarrmax
// advanced before the insert, so a failed insert does not give it back.
// Nothing is stored while the next number is unknown. A failure is reported;
// true when the marriage was stored.
bool InsertMarr();

// The lowest sequence from 1 under which the person xcode has no marriage as
// husband (wife); 0 when xcode is 0, 1000 when 1 to 999 are all taken.
void NextHusbSeq();
void NextWifeSeq();

// The marriages of the person xcode (who is in PersonRec) into MarriageList,
// by husband or wife key as the sex says ("1"/"M", "2"/"F"), by both when the
// either-role mark is "1"; the list ends at the first sequence without one,
// leaving MarrRec blank.
void ListMarriages();
// As ListMarriages, but a missing sequence of 8 or less leaves its entry
// blank and the next one is tried.
void ListMarriagesWithGaps();
// As ListMarriages for ZSelectedPerson in the second database (ZPersonRec,
// ZMarrRec); xcode is not changed.
void ZListMarriages();

// ChildList 1..75 := the children of MarrRec (blank slots as blanks).
void CopyChildList();
// ChildList 1..75 := blanks.
void ClearChildList();

} // namespace kw
