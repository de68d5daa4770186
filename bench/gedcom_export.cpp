// The GEDCOM export of a generated database: wall time and peak memory of the
// whole run (header to trailer, every option on) for 100,000 persons (or the
// sizes given). Each export runs in a child process of its own, so that its
// peak memory is its own.
//
// Beside it, when `gramps` is on PATH, the Gramps command-line export of a
// 10,000-person tree (imported first from a generated GEDCOM file), printed
// as the ratio of the two times.
//
//   bench_gedcom_export [persons ...]

#include "bench/common/bench_database.h"
#include "bench/common/child_process.h"
#include "bench/common/gedcom_generator.h"
#include "common/globals.h"
#include "gedcom/gedcom_export_run.h"
#include "platform/btrieve.h"
#include "record/access_state.h"
#include "record/next_numbers.h"
#include "record/open_close.h"

#include <unistd.h>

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

[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "bench_gedcom_export: %s\n", why.c_str());
    std::exit(1);
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

GedcomExportSettings EverythingOn(const fs::path& file)
{
    GedcomExportSettings settings;
    settings.charSet = GedcomAnsel;
    for (int position : {1, 2, 3, 4, 5, 13})
        settings.options[static_cast<std::size_t>(position)] = GedYes;
    settings.options[10] = GedNotes;
    settings.options[11] = GedNo;
    settings.options[12] = GedAllSourceFields;
    settings.options[9] = 1;
    settings.options[24] = 1;
    settings.options[25] = 1;
    settings.outputFile = file;
    settings.fileName = file.string();
    settings.pictureList = file.parent_path() / "KWGedcomPicMedia.TXT";
    return settings;
}

int Export(const fs::path& file, double& seconds)
{
    bench::InstallNoDialogs();
    OpenFiles();
    if (!FilesOpen)
        return 2;
    const auto start = std::chrono::steady_clock::now();
    GedcomExport run(EverythingOn(file));
    const bool written = run.run();
    seconds = SecondsSince(start);
    CloseFiles();
    return written ? 0 : 5;
}

bench::ChildMeasurement MeasureExport(const bench::GeneratedFolder& database, const fs::path& file)
{
    const bench::ChildMeasurement measured = bench::MeasureInChild([&](double& seconds) {
        database.select();
        return Export(file, seconds);
    });
    if (measured.exitCode != 0)
        Fail("the export to " + file.string() + " failed (" + std::to_string(measured.exitCode) + ")");
    return measured;
}

// Runs gramps with the arguments in a throw-away home folder; its seconds, or nullopt when it failed.
std::optional<double> RunGramps(const fs::path& gramps, const std::vector<std::string>& args, const fs::path& home)
{
    fs::create_directories(home);
    return bench::TimeProgram(gramps, args, {"HOME=" + home.string(), "LANG=C.UTF-8"});
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<int32_t> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {GrampsSize, 100000};

    std::printf("%9s %9s %10s %10s %10s\n", "persons", "families", "MB file", "seconds", "peak MB");
    std::optional<double> oursAtGrampsSize;
    for (const int32_t persons : sizes) {
        const bench::GeneratedFolder database(persons);
        database.select();
        const fs::path file = fs::path(DataPath) / "export.ged";
        const bench::ChildMeasurement measured = MeasureExport(database, file);
        std::printf("%9d %9d %10.1f %10.2f %10.1f\n", database.contents().persons, database.contents().families,
                    static_cast<double>(fs::file_size(file)) / 1e6, measured.seconds, measured.peakMegabytes);
        std::fflush(stdout);
        if (persons == GrampsSize)
            oursAtGrampsSize = measured.seconds;
    }

    const std::optional<fs::path> gramps = bench::FindOnPath("gramps");
    if (!gramps) {
        std::printf("gramps is not on PATH: no comparison\n");
        return 0;
    }
    if (!oursAtGrampsSize) {
        std::printf("no %d-person export to compare with gramps\n", GrampsSize);
        return 0;
    }
    const fs::path work = fs::temp_directory_path() / ("kw6-gramps-export-" + std::to_string(getpid()));
    fs::create_directories(work);
    const fs::path input = work / "generated.ged";
    generate::WriteGeneratedGedcom(input, GrampsSize);
    const fs::path home = work / "home";
    if (!RunGramps(*gramps, {"-y", "-C", "tree", "-i", input.string()}, home)) {
        std::printf("gramps did not import the file: no comparison\n");
        fs::remove_all(work);
        return 0;
    }
    const std::optional<double> grampsSeconds =
        RunGramps(*gramps, {"-y", "-O", "tree", "-e", (work / "out.ged").string()}, home);
    fs::remove_all(work);
    if (!grampsSeconds) {
        std::printf("gramps did not export the tree: no comparison\n");
        return 0;
    }
    std::printf("gramps export %d persons: %.2f s, ours %.2f s, gramps / ours = %.1f\n", GrampsSize, *grampsSeconds,
                *oursAtGrampsSize, *grampsSeconds / *oursAtGrampsSize);
    return 0;
}
