#include "bench/common/bench_database.h"

#include "common/globals.h"
#include "platform/btrieve.h"
#include "platform/file_lookup.h"
#include "platform/ui.h"
#include "record/access_state.h"
#include "record/data_folder.h"
#include "record/database_creation.h"
#include "record/open_close.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <system_error>

namespace kw::bench {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Stop(const std::string& why)
{
    std::fprintf(stderr, "bench: %s\n", why.c_str());
    std::exit(1);
}

class NoDialogs : public Ui {
public:
    int msgBox(const std::string& text, int, const std::string&) override { Stop("unexpected message: " + text); }
    std::optional<std::string> inputBox(const std::string& prompt, const std::string&, const std::string&) override
    {
        Stop("unexpected question: " + prompt);
    }
    void beep() override {}
    std::optional<fs::path> openFileName(const FileDialogRequest&) override { Stop("unexpected file dialog"); }
    std::optional<fs::path> saveFileName(const FileDialogRequest&) override { Stop("unexpected file dialog"); }
    std::optional<fs::path> chooseFolder(const std::string&, const fs::path&) override
    {
        Stop("unexpected folder dialog");
    }
    std::optional<FontChoice> chooseFont(const FontChoice&) override { Stop("unexpected font dialog"); }
    std::optional<unsigned> chooseColor(unsigned) override { Stop("unexpected colour dialog"); }
    bool choosePrinter() override { Stop("unexpected printer dialog"); }
    bool openDocument(const fs::path& file, const fs::path&) override { Stop("unexpected document " + file.string()); }
    bool openUrl(const std::string& url) override { Stop("unexpected web page " + url); }
};

fs::path MakeUniqueFolder()
{
    std::string pattern = (fs::temp_directory_path() / "kwbenchXXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        Stop("cannot create a temporary folder from " + pattern);
    return pattern;
}

} // namespace

void InstallNoDialogs() { setUi(std::make_unique<NoDialogs>()); }

GeneratedFolder::GeneratedFolder(int32_t persons) : root_(MakeUniqueFolder())
{
    fs::create_directories(root_ / "data");
    fs::create_directories(root_ / "program");
    select();
    const auto start = std::chrono::steady_clock::now();
    CreatingDatabase = 1;
    PreparePersonOpen();
    CreateFiles();
    if (!FilesOpen)
        Stop("the database could not be created in " + DataPath);
    {
        RecordTransaction transaction;
        contents_ = generate::GenerateFamilies(persons);
        if (contents_.persons != persons || !transaction.commit())
            Stop("generating " + std::to_string(persons) + " persons failed with status " + std::to_string(BtrStatus));
    }
    CloseFiles();
    buildSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

GeneratedFolder::~GeneratedFolder()
{
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void GeneratedFolder::select() const
{
    DataPath = FolderText(root_ / "data");
    DataPathShow.clear();
    WorkPath = DataPath;
    ProgramPath = FolderText(root_ / "program");
}

} // namespace kw::bench
