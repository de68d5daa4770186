// The GEDCOM import of generated family files into an empty database: the
// pre-scan and the run together, wall time and peak memory, for 10,000 and
// 100,000 persons (or the sizes given). Each import runs in a child process
// of its own, so that its peak memory is its own.
//
// Beside it, when `gramps` is on PATH, the Gramps command-line importer on the
// 10,000-person file, printed as the ratio of the two times.
//
//   bench_gedcom_import [persons ...]

#include "bench/common/bench_database.h"
#include "bench/common/child_process.h"
#include "bench/common/gedcom_generator.h"
#include "common/globals.h"
#include "common/options.h"
#include "gedcom/gedcom_import_dispatch.h"
#include "gedcom/gedcom_import_prescan.h"
#include "gedcom/gedcom_import_run.h"
#include "platform/btrieve.h"
#include "platform/file_lookup.h"
#include "record/access_state.h"
#include "record/open_close.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace kw;
namespace fs = std::filesystem;

constexpr int32_t GrampsSize = 10000;
// The import option of media file names: on besides the window's first
// options (which take picture names), so that every generated object is stored.
constexpr std::size_t MediaNamesOption = 3;
constexpr int16_t OptionOn = 22;

[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "bench_gedcom_import: %s\n", why.c_str());
    std::exit(1);
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The import as the import window drives it: the database opened in the
// accelerated mode of an empty database, the pre-scan, the run.
int Import(const fs::path& file, double& seconds)
{
    bench::InstallNoDialogs();
    SetDefaultImportOptions();
    GedOptions[MediaNamesOption] = OptionOn;
    KeyNumber = B_MODE_ACCELERATED;
    OpenFiles();
    if (!FilesOpen)
        return 2;
    const auto start = std::chrono::steady_clock::now();
    GedcomPreScan scan([](int) { return std::string(); }, [](std::string_view) {});
    if (scan.Scan(file) != GedcomPreScan::Outcome::Accepted)
        return 3;
    GedcomImportRun run(scan.OutputFile, ProgramImportHandlers());
    run.SetRecordIndex(std::move(scan.RecordIndex));
    const GedcomImportResult result = run.Run();
    CloseFiles();
    seconds = SecondsSince(start);
    return result == GedcomImportResult::Completed ? 0 : 5;
}

bench::ChildMeasurement MeasureImport(const bench::GeneratedFolder& database, const fs::path& file)
{
    const bench::ChildMeasurement measured = bench::MeasureInChild([&](double& seconds) {
        database.select();
        return Import(file, seconds);
    });
    if (measured.exitCode != 0)
        Fail("the import of " + file.string() + " failed (" + std::to_string(measured.exitCode) + ")");
    return measured;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<int32_t> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {10000, 100000};

    std::printf("%9s %9s %7s %7s %7s %9s %8s %8s %8s\n", "persons", "families", "notes", "sources", "objects", "lines",
                "MB file", "seconds", "peak MB");
    std::optional<double> oursAtGrampsSize;
    fs::path grampsFile;
    std::vector<std::unique_ptr<bench::GeneratedFolder>> keep;
    for (const int32_t persons : sizes) {
        auto database = std::make_unique<bench::GeneratedFolder>(0);
        database->select();
        const fs::path file = fs::path(DataPath) / "generated.ged";
        const generate::GeneratedGedcom made = generate::WriteGeneratedGedcom(file, persons);
        const bench::ChildMeasurement measured = MeasureImport(*database, file);
        std::printf("%9d %9d %7d %7d %7d %9lld %8.1f %8.2f %8.1f\n", made.persons, made.families, made.notes,
                    made.sources, made.objects, static_cast<long long>(made.lines), static_cast<double>(fs::file_size(file)) / 1e6,
                    measured.seconds, measured.peakMegabytes);
        std::fflush(stdout);
        if (persons == GrampsSize) {
            oursAtGrampsSize = measured.seconds;
            grampsFile = file;
            keep.push_back(std::move(database));
        }
    }

    const std::optional<fs::path> gramps = bench::FindOnPath("gramps");
    if (!gramps) {
        std::printf("gramps is not on PATH: no comparison (scripts/install-deps installs it)\n");
        return 0;
    }
    if (!oursAtGrampsSize) {
        std::printf("no %d-person import to compare with gramps\n", GrampsSize);
        return 0;
    }
    // Gramps imports into a new family tree of a throw-away home folder.
    const fs::path home = grampsFile.parent_path() / "home";
    fs::create_directories(home);
    const std::optional<double> grampsSeconds =
        bench::TimeProgram(*gramps, {"-y", "-C", "tree", "-i", grampsFile.string()},
                           {"HOME=" + home.string(), "LANG=C.UTF-8"});
    if (!grampsSeconds) {
        std::printf("gramps did not import the file: no comparison\n");
        return 0;
    }
    std::printf("gramps %d persons: %.2f s, ours %.2f s, gramps / ours = %.1f\n", GrampsSize, *grampsSeconds,
                *oursAtGrampsSize, *grampsSeconds / *oursAtGrampsSize);
    return 0;
}
