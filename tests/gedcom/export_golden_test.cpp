// The export of a small database built from worked examples, compared byte
// for byte with tests/gedcom/golden_export/example.ged (CR LF line ends and
// the trailing blanks the format keeps). Set KW6_UPDATE_GOLDEN=1 to rewrite
// the expected file, then read the difference before committing it.

#include "export_fixture.h"
#include "export_pointer_check.h"

#include "common/about_texts.h"
#include "gedcom/gedcom_export_run.h"
#include "platform/runtime.h"
#include "support/golden_file.h"

#include <gtest/gtest.h>

namespace kw::test {
namespace {

// The expected file names the program's version as @VERSION@, so a new
// version number does not change it.
std::string WithVersionMark(std::string text)
{
    const std::string version = Trim(VersionText());
    const auto at = text.find("2 VERS " + version + " WINDOWS");
    if (at != std::string::npos)
        text.replace(at + 7, version.size(), "@VERSION@");
    return text;
}

class ExportGoldenTest : public ExportFixtureTest {};

TEST_F(ExportGoldenTest, WorkedExamplesExportByteForByte)
{
    buildWorkedExamples();
    const std::string written = WithVersionMark(exportText());
    ExpectMatchesGoldenFile(written, GoldenFile("gedcom", "golden_export/example.ged"));
}

TEST_F(ExportGoldenTest, EveryPointerNamesAWrittenRecordAndNoLineJumpsALevel)
{
    buildWorkedExamples();
    const std::string written = exportText();
    EXPECT_EQ(std::vector<std::string>{}, UnresolvedPointers(written));
    EXPECT_EQ(std::vector<std::string>{}, LevelJumps(written));
}

} // namespace
} // namespace kw::test
