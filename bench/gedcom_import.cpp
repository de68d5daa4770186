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

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using namespace kw;
namespace fs = std::filesystem;

constexpr int32_t GrampsSize = 10000;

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
int ImportInChild(const fs::path& file, int timePipe)
{
    bench::InstallNoDialogs();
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
    const double seconds = SecondsSince(start);
    if (write(timePipe, &seconds, sizeof seconds) != static_cast<ssize_t>(sizeof seconds))
        return 4;
    return result == GedcomImportResult::Completed ? 0 : 5;
}

struct Measured {
    double seconds = 0;
    double peakMegabytes = 0;
};

Measured MeasureImport(const bench::GeneratedFolder& database, const fs::path& file)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        Fail("no pipe");
    const pid_t child = fork();
    if (child < 0)
        Fail("cannot fork");
    if (child == 0) {
        close(pipeEnds[0]);
        database.select();
        _exit(ImportInChild(file, pipeEnds[1]));
    }
    close(pipeEnds[1]);
    Measured measured;
    if (read(pipeEnds[0], &measured.seconds, sizeof measured.seconds) != static_cast<ssize_t>(sizeof measured.seconds))
        measured.seconds = -1;
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail("the import of " + file.string() + " failed (" + std::to_string(WEXITSTATUS(status)) + ")");
    measured.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return measured;
}

std::optional<fs::path> FindOnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    if (!path)
        return std::nullopt;
    std::string folders = path;
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const fs::path candidate = fs::path(folders.substr(start, end - start)) / program;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

// Gramps imports into a new family tree of a throw-away home folder.
std::optional<double> TimeGramps(const fs::path& gramps, const fs::path& file, const fs::path& home)
{
    fs::create_directories(home);
    std::vector<std::string> args = {gramps.string(), "-y", "-C", "tree", "-i", file.string()};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = {"HOME=" + home.string(), "LANG=C.UTF-8"};
    if (const char* path = std::getenv("PATH"))
        env.push_back(std::string("PATH=") + path);
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, gramps.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return std::nullopt;
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return SecondsSince(start);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<int32_t> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {10000, 100000};

    std::printf("%9s %9s %9s %10s %10s %10s\n", "persons", "families", "lines", "MB file", "seconds", "peak MB");
    std::optional<double> oursAtGrampsSize;
    fs::path grampsFile;
    std::vector<std::unique_ptr<bench::GeneratedFolder>> keep;
    for (const int32_t persons : sizes) {
        auto database = std::make_unique<bench::GeneratedFolder>(0);
        database->select();
        const fs::path file = fs::path(DataPath) / "generated.ged";
        const generate::GeneratedGedcom made = generate::WriteGeneratedGedcom(file, persons);
        const Measured measured = MeasureImport(*database, file);
        std::printf("%9d %9d %9lld %10.1f %10.2f %10.1f\n", made.persons, made.families,
                    static_cast<long long>(made.lines), static_cast<double>(fs::file_size(file)) / 1e6,
                    measured.seconds, measured.peakMegabytes);
        std::fflush(stdout);
        if (persons == GrampsSize) {
            oursAtGrampsSize = measured.seconds;
            grampsFile = file;
            keep.push_back(std::move(database));
        }
    }

    const std::optional<fs::path> gramps = FindOnPath("gramps");
    if (!gramps) {
        std::printf("gramps is not on PATH: no comparison (scripts/install-deps --bench installs it)\n");
        return 0;
    }
    if (!oursAtGrampsSize) {
        std::printf("no %d-person import to compare with gramps\n", GrampsSize);
        return 0;
    }
    const std::optional<double> grampsSeconds = TimeGramps(*gramps, grampsFile, grampsFile.parent_path() / "home");
    if (!grampsSeconds) {
        std::printf("gramps did not import the file: no comparison\n");
        return 0;
    }
    std::printf("gramps %d persons: %.2f s, ours %.2f s, gramps / ours = %.1f\n", GrampsSize, *grampsSeconds,
                *oursAtGrampsSize, *grampsSeconds / *oursAtGrampsSize);
    return 0;
}
