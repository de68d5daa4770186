#pragma once
// The report-parameter file KWPARAM.DTA of the work folder: the choices each
// report and chart window remembers, one block of positions per report kind.
//
// The file is 6,000 single-byte characters, addressed from byte 1 through
// records of 1, 4 and 15 bytes (and 42 for the report fonts). Every value is
// text: a one-byte setting is one character, a four-byte value a left-aligned
// number text, a word 15 characters. Each window gives the general-purpose
// settings (ParamByte03 to ParamByte39) its own meaning.

#include "common/file_utils.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace kw {

struct ReportParameters {
    // Number of generations, 0 to 199, as text.
    std::string mgen;
    std::string ParamByte03, ParamByte04, ParamByte05, ParamByte06, ParamByte07;
    // Offsets 8 and 12 each keep a flag ("Y", "N" or another letter) and a level digit in one byte.
    std::string ParamByte08, ParamLevel08;
    std::string ParamByte09, ParamByte10, ParamByte11;
    std::string ParamByte12, ParamLevel12;
    std::string ParamByte12Box; // offset 12 of the box chart ("B"), kept as it is
    std::string ParamByte13, ParamByte14, ParamByte15;
    std::string ParamPair16; // offsets 16 and 17
    std::string ParamByte18, ParamByte19, ParamByte20, ParamByte21, ParamByte22, ParamByte23, ParamByte24;
    std::string ParamByte25, ParamByte25Alt; // the Alt value is saved for "D", "allrelate", "regfrench"
    std::string ParamByte26;
    std::string ParamByte27, ParamByte27Alt; // the Alt value is saved for "R"
    std::string ParamByte28, ParamByte29, ParamByte30, ParamByte31, ParamByte32, ParamByte33, ParamByte34,
        ParamByte35, ParamByte36, ParamByte37, ParamByte38, ParamByte39;
    // The register window's variant (0 or 1) that offset 15 keeps for "I", "L" and "l".
    int16_t ReportVariant = 0;

    // The four-byte group of "R", "I" and "L".
    std::string PrinterLineWidth, PrinterPageLines, FirstPageText, PictureHeightText, ScreenPageLines, AgeText;
    std::string ParamRecChar1, ParamRecChar2;
    // The word group of "R", "I" and "L".
    std::string BaptizedWord, BuriedWord, ChristenedWord, RefWord, OccupationWord, MotherWord, MarriedWord1,
        MarriedWord2;
    // Margins in the unit of the option "InCM ".
    std::string TopMarginText, BottomMarginText, LeftMarginText, RightMarginText;
    int16_t ExtraEventType = 0; // kind "a"
    std::string PageHeadingText;

    // Characters per line and lines per page of the report's text layout.
    std::string LineWidth, PageLines;

    // Where ReadParam found the kind's block, for SaveParam: the start byte (0
    // none), the first four-byte and word records (-1 none) and the first
    // margin record.
    int16_t BlockStart = 0;
    int16_t NumberRecord = -1;
    int16_t WordRecord = -1;
    int16_t MarginRecord = 0;
};

inline ReportParameters ReportParams;

// KWPARAM.DTA in the work folder.
std::filesystem::path ReportParamFilePath();
// The file as a report window first finds it: under 3,000 bytes it gets its
// initial fill (blanks, code 0, "0", blanks); under 6,000 bytes its last
// 3,000 bytes become blanks. The file is written only when it changed.
FileImage PreparedReportParamFile();

// Sets every report parameter to its default for ReportKind, then reads the
// kind's block when it was saved (some kinds read it regardless).
void ReadParam();
// Writes the parameters of ReportKind to the block the last ReadParam found.
void SaveParam();

} // namespace kw
