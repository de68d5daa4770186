// The GEDCOM export of a generated database: wall time and peak memory of the
// whole run (header to trailer, every option on) for 100,000 persons (or the
// sizes given). Each export runs in a new process started from this program,
// so that its peak memory is its own and none of the generation's; besides
// the peak resident memory it prints the heap the process holds at its end.
//
// Beside it, when `gramps` is on PATH, the Gramps command-line export of a
// 10,000-person tree (imported first from a generated GEDCOM file), printed
// as the ratio of the two times.
//
//   bench_gedcom_export [persons ...]
//   bench_gedcom_export --export <data folder> <program folder> <output> <result file>   (the measured run)

#include "bench/common/bench_database.h"
#include "bench/common/child_process.h"
#include "bench/common/gedcom_generator.h"
#include "common/globals.h"
#include "gedcom/gedcom_export_run.h"
#include "platform/btrieve.h"
#include "record/access_state.h"
#include "record/next_numbers.h"
#include "record/open_close.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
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

// A "Name:   1234 kB" line of /proc/self/status, in megabytes; 0 when missing.
double StatusMegabytes(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, name.size() + 1, name + ":") == 0)
            return std::atof(line.c_str() + name.size() + 1) / 1024.0;
    return 0;
}

// The processor time this process has used, user and system.
double ProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct ExportMeasurement {
    double seconds = 0;
    double processorSeconds = 0; // wall time less the waiting on a busy machine
    double peakMegabytes = 0; // the process's peak resident memory
    double heapMegabytes = 0; // its own (anonymous) memory at the end
};

// The measured run: exports the database of the folders into the output and
// writes seconds, peak and heap megabytes into the result file.
int MeasuredExport(const std::string& dataFolder, const std::string& programFolder, const fs::path& output,
                   const fs::path& result)
{
    DataPath = dataFolder;
    WorkPath = dataFolder;
    ProgramPath = programFolder;
    ExportMeasurement measured;
    const int code = Export(output, measured.seconds);
    std::ofstream(result) << measured.seconds << ' ' << ProcessorSeconds() << ' ' << StatusMegabytes("VmHWM") << ' '
                          << StatusMegabytes("RssAnon") << '\n';
    return code;
}

ExportMeasurement MeasureExport(const fs::path& file)
{
    const fs::path result = file.parent_path() / "export-measurement.txt";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "/tmp";
    const auto ran = bench::TimeProgram(fs::read_symlink("/proc/self/exe"),
                                        {"--export", DataPath, ProgramPath, file.string(), result.string()},
                                        {"HOME=" + home});
    ExportMeasurement measured;
    std::ifstream in(result);
    if (!ran || !(in >> measured.seconds >> measured.processorSeconds >> measured.peakMegabytes >>
                  measured.heapMegabytes))
        Fail("the export to " + file.string() + " failed");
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
    if (argc == 6 && std::string(argv[1]) == "--export")
        return MeasuredExport(argv[2], argv[3], argv[4], argv[5]);
    std::vector<int32_t> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {GrampsSize, 100000};

    std::printf("%9s %9s %10s %10s %10s %10s %10s\n", "persons", "families", "MB file", "seconds", "cpu s", "peak MB",
                "heap MB");
    std::optional<double> oursAtGrampsSize;
    for (const int32_t persons : sizes) {
        const bench::GeneratedFolder database(persons);
        database.select();
        const fs::path file = fs::path(DataPath) / "export.ged";
        const ExportMeasurement measured = MeasureExport(file);
        std::printf("%9d %9d %10.1f %10.2f %10.2f %10.1f %10.1f\n", database.contents().persons,
                    database.contents().families, static_cast<double>(fs::file_size(file)) / 1e6, measured.seconds,
                    measured.processorSeconds, measured.peakMegabytes, measured.heapMegabytes);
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
