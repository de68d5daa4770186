// The in-program sort of work files against coreutils sort on the same bytes.
//
// A work file of 400,000 fixed-length records is generated: name-list lines
// of surname, given names, dates, places and a number, with surnames drawn
// unevenly from a few thousand (as in a real family database, many people
// share a few names). Each record ends in a line feed, so that sort(1) sees
// one line per record. Each case sorts the file with SortWorkFile and with
// `sort -s` (LC_ALL=C, the same key columns as character positions of one
// field that spans the line), checks that both outputs are the same bytes,
// and prints the best of a few runs of each and their ratio (engine time
// divided by sort time). sort(1) runs twice: with its default threads and
// with --parallel=1, since the engine uses one thread.
//
//   bench_sort_workfile [records]

#include "common/sort_workfile.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace kw;

constexpr int Runs = 3;

// ---- Generated records -----------------------------------------------------------

std::string Syllables(std::mt19937& random, int count, bool capital)
{
    static const char* const parts[] = {"an", "ber", "son", "ka", "lin", "mar", "tho", "ri", "sen", "dal",
                                        "gor", "ve", "stra", "ni", "hol", "wen", "ack", "mu", "zel", "fa"};
    std::string word;
    for (int i = 0; i < count; ++i)
        word += parts[random() % std::size(parts)];
    if (capital)
        word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

std::vector<std::string> Words(std::mt19937& random, int count, int minSyllables, int maxSyllables)
{
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i)
        words.push_back(Syllables(random, minSyllables + static_cast<int>(random() % (maxSyllables - minSyllables + 1)),
                                  true));
    return words;
}

std::string Field(const std::string& text, std::size_t width)
{
    std::string field = text.substr(0, width);
    field.resize(width, ' ');
    return field;
}

// records of `length` bytes, the last one a line feed.
std::string GenerateRecords(int records, std::size_t length)
{
    std::mt19937 random(20240611);
    const std::vector<std::string> surnames = Words(random, 3000, 1, 3);
    const std::vector<std::string> givenNames = Words(random, 400, 1, 2);
    const std::vector<std::string> places = Words(random, 1500, 2, 3);
    // Uneven: the square of a uniform number favours the first surnames.
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::string all;
    all.reserve(static_cast<std::size_t>(records) * length);
    for (int i = 0; i < records; ++i) {
        const double u = uniform(random);
        const std::string& surname = surnames[static_cast<std::size_t>(u * u * surnames.size())];
        std::string given = givenNames[random() % givenNames.size()];
        if (random() % 3 == 0)
            given += " " + givenNames[random() % givenNames.size()];
        std::string line = Field(surname + ", " + given, 40);
        char dates[40];
        std::snprintf(dates, sizeof dates, "%04d%02d%02d %04d%02d%02d ", 1600 + static_cast<int>(random() % 400),
                      1 + static_cast<int>(random() % 12), 1 + static_cast<int>(random() % 28),
                      1650 + static_cast<int>(random() % 370), 1 + static_cast<int>(random() % 12),
                      1 + static_cast<int>(random() % 28));
        line += dates;
        line += Field(places[random() % places.size()] + ", " + places[random() % places.size()], 50);
        line += std::to_string(1 + random() % 9999999);
        line = Field(line, length - 1) + "\n";
        all += line;
    }
    return all;
}

// ---- Running and timing ------------------------------------------------------------

double Milliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Best(const std::function<void()>& work)
{
    double best = 1e300;
    for (int run = 0; run < Runs; ++run)
        best = std::min(best, Milliseconds(work));
    return best;
}

// sort(1) with an argument list and the C locale; false when it could not run or failed.
bool RunSort(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> environment = {"LC_ALL=C"};
    for (char** e = environ; *e != nullptr; ++e)
        if (std::string(*e).rfind("LC_", 0) != 0 && std::string(*e).rfind("LANG", 0) != 0)
            environment.emplace_back(*e);
    std::vector<char*> envp;
    for (const std::string& e : environment)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, "sort", nullptr, nullptr, argv.data(), envp.data()) != 0)
        return false;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The key columns as sort(1) keys: one field spanning the line (the separator
// never occurs), characters counted from 1 within it.
std::vector<std::string> SortKeys(const std::vector<KeyColumns>& columns)
{
    std::vector<std::string> keys;
    for (const KeyColumns& run : columns)
        keys.push_back("-k1." + std::to_string(run.first) + ",1." + std::to_string(run.first + run.count - 1));
    return keys;
}

struct Case {
    const char* name;
    std::size_t recordLength;
    std::vector<KeyColumns> columns;
    KeyRule rule;
    bool foldCase;
};

void RunCase(const Case& c, int records, const fs::path& folder)
{
    const fs::path input = folder / "In1.DTA";
    const fs::path engineOutput = folder / "In2.DTA";
    const fs::path sortOutput = folder / "sorted.txt";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out << GenerateRecords(records, c.recordLength);
    }
    WorkFileSort job;
    job.input = input;
    job.output = engineOutput;
    job.recordLength = c.recordLength;
    job.keyColumns = c.columns;
    job.rule = c.rule;

    bool engineOk = true;
    const double engine = Best([&] { engineOk = SortWorkFile(job).outcome == SortOutcome::Sorted && engineOk; });

    std::vector<std::string> arguments = {"sort", "-s", "-t", "\x01"};
    if (c.foldCase)
        arguments.push_back("-f");
    for (const std::string& key : SortKeys(c.columns))
        arguments.push_back(key);
    arguments.insert(arguments.end(), {"-o", sortOutput.string(), input.string()});
    std::vector<std::string> singleThread = arguments;
    singleThread.insert(singleThread.begin() + 1, "--parallel=1");

    bool sortOk = true;
    const double sortDefault = Best([&] { sortOk = RunSort(arguments) && sortOk; });
    const double sortSingle = Best([&] { sortOk = RunSort(singleThread) && sortOk; });
    const bool same = engineOk && sortOk && ReadAll(engineOutput) == ReadAll(sortOutput);

    std::printf("%-34s %10.1f %12.1f %7.2f %12.1f %7.2f  %s\n", c.name, engine, sortDefault, engine / sortDefault,
                sortSingle, engine / sortSingle, same ? "same output" : "OUTPUTS DIFFER");
}

} // namespace

int main(int argc, char** argv)
{
    const int records = argc > 1 ? std::atoi(argv[1]) : 400000;
    const fs::path folder = fs::temp_directory_path() / ("kwsortbench" + std::to_string(getpid()));
    fs::create_directories(folder);

    const std::vector<Case> cases = {
        {"126-byte records, columns 1-125", 126, {{1, 125}}, KeyRule::AsStored, false},
        {"126-byte records, upper case", 126, {{1, 125}}, KeyRule::UpperCase, true},
        {"200-byte records, 12-199 then 1-11", 200, {{12, 188}, {1, 11}}, KeyRule::AsStored, false},
    };
    std::printf("%d records, best of %d runs (ms); ratio = engine / sort(1)\n", records, Runs);
    std::printf("%-34s %10s %12s %7s %12s %7s\n", "work file", "engine", "sort", "ratio", "sort -p1", "ratio");
    for (const Case& c : cases)
        RunCase(c, records, folder);
    fs::remove_all(folder);
    return 0;
}
