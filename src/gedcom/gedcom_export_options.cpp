#include "gedcom/gedcom_export_options.h"

#include "common/error_trap.h"
#include "common/file_utils.h"
#include "common/report_params.h"
#include "gedcom/gedcom_import_run.h"

#include <algorithm>
#include <string>

namespace kw {

namespace {

constexpr const char* GEDCOMOUT = "GedcomOut";
constexpr int64_t MarkByte = 1001;
constexpr int SavedPositions = 41;

} // namespace

void ReadGedcomExportOptions()
{
    ProcTrace trace("-ReadGedParam", GEDCOMOUT);
    const FileImage file = PreparedReportParamFile();
    if (file.record(1, MarkByte) != "G")
        return;
    for (int n = 1; n <= SavedPositions; ++n)
        GedOptions[static_cast<std::size_t>(n)] =
            static_cast<int16_t>(static_cast<unsigned char>(file.record(1, MarkByte + n)[0]));
}

void SaveGedcomExportOptions()
{
    ProcTrace trace("-SaveGedPar", GEDCOMOUT);
    FileImage file = PreparedReportParamFile();
    file.put(1, MarkByte, "G");
    for (int n = 1; n <= SavedPositions; ++n) {
        const int value = std::clamp<int>(GedOptions[static_cast<std::size_t>(n)], 0, 255);
        file.put(1, MarkByte + n, std::string(1, static_cast<char>(value)));
    }
    file.save();
}

} // namespace kw
