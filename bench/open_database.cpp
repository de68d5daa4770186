// Opening a large database: OpenFiles (the nine files, the next free numbers
// and the record counts, the options file, the work folder, the flag names)
// and CloseFiles on a database of 100,000 persons. None of it may walk the
// records, so the time should not grow with the database.
//
//   bench_open_database [--persons=N] [benchmark options]

#include "common/globals.h"
#include "common/name_forms.h"
#include "platform/btrieve.h"
#include "platform/file_lookup.h"
#include "platform/ui.h"
#include "record/access_state.h"
#include "record/data_folder.h"
#include "record/database_creation.h"
#include "record/next_numbers.h"
#include "record/open_close.h"
#include "record/person_records.h"
#include "record/record_ops.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace kw;

// The opening asks nothing of a healthy database; any dialog is a fault of the set-up.
class NoDialogs : public Ui {
public:
    int msgBox(const std::string& text, int, const std::string&) override
    {
        std::fprintf(stderr, "unexpected message: %s\n", text.c_str());
        return vbNo;
    }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    void beep() override {}
    std::optional<fs::path> openFileName(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<fs::path> saveFileName(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<fs::path> chooseFolder(const std::string&, const fs::path&) override { return std::nullopt; }
    std::optional<FontChoice> chooseFont(const FontChoice&) override { return std::nullopt; }
    std::optional<unsigned> chooseColor(unsigned) override { return std::nullopt; }
    bool choosePrinter() override { return false; }
    bool openDocument(const fs::path&, const fs::path&) override { return false; }
    bool openUrl(const std::string&) override { return false; }
};

int32_t PersonCount = 100'000;
fs::path Root;

void InsertPersons()
{
    RecordTransaction transaction;
    for (int32_t number = 1; number <= PersonCount; ++number) {
        ClearPersonRecord();
        PersonRec.RecordNumber().setRight(std::to_string(number));
        PersonRec.FullName() = "Given" + std::to_string(number % 997) + " [Surname" + std::to_string(number % 4099) + "]";
        MakeNameKeys();
        PersonRec.ShortNameKey() = NewShortNameKey;
        PersonRec.LongNameKey() = NewLongNameKey;
        LenPerson = static_cast<int16_t>(PersonRecord::Size);
        KeyNumber = 0;
        bInsertPerson();
        if (BtrStatus != B_OK) {
            std::fprintf(stderr, "insert of person %d failed with status %d\n", number, BtrStatus);
            std::exit(1);
        }
    }
    transaction.commit();
}

// A data folder with a database of PersonCount persons, closed.
void BuildDatabase()
{
    std::string pattern = (fs::temp_directory_path() / "kwbenchXXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    Root = pattern;
    fs::create_directories(Root / "data");
    fs::create_directories(Root / "program");
    DataPath = FolderText(Root / "data");
    WorkPath = DataPath;
    ProgramPath = FolderText(Root / "program");
    CreatingDatabase = 1;
    PreparePersonOpen();
    CreateFiles();
    if (!FilesOpen) {
        std::fprintf(stderr, "the database could not be created in %s\n", DataPath.c_str());
        std::exit(1);
    }
    InsertPersons();
    CloseFiles();
}

void BM_OpenCountClose(benchmark::State& state)
{
    for (auto _ : state) {
        OpenFiles();
        if (!FilesOpen)
            state.SkipWithError("the database did not open");
        CloseFiles();
    }
    OpenFiles();
    CountPersons();
    state.counters["persons"] = xcode;
    state.counters["NCODEMAX"] = NCODEMAX;
    CloseFiles();
}
BENCHMARK(BM_OpenCountClose)->Unit(benchmark::kMillisecond);

void BM_CountPersons(benchmark::State& state)
{
    OpenFiles();
    for (auto _ : state) {
        CountPersons();
        benchmark::DoNotOptimize(xcode);
    }
    CloseFiles();
}
BENCHMARK(BM_CountPersons)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--persons=", 10) == 0)
            PersonCount = std::atoi(argv[i] + 10);
    setUi(std::make_unique<NoDialogs>());
    BuildDatabase();
    std::printf("database of %d persons in %s\n", PersonCount, DataPath.c_str());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    fs::remove_all(Root, ignored);
    return 0;
}
