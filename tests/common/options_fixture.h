#pragma once
// A temporary program folder for tests of the options file KWOPTION.P6, with
// the option values as a program start finds them, and byte-level helpers.

#include "common/globals.h"
#include "common/option_file.h"
#include "common/option_table.h"
#include "common/options.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kw::test {

inline std::string FileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Record n of length L out of a file's bytes.
inline std::string RecordOf(const std::string& bytes, std::size_t length, std::size_t number)
{
    return bytes.substr((number - 1) * length, length);
}

// While it lives, no file of more than `bytes` bytes can be written: a write
// past the limit fails as on a full disk (the signal it raises is ignored).
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};

class OptionsFileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApp(); }

    OptionsFileTest()
    {
        FirstStartMark = 0;
        OptionsJustCreated = 0;
        SignalCode = 0;
        LanguageFile.clear();
        StoredDataPath.clear();
        ScreenFontRecordText.clear();
        UseScreenFont = 0;
        ScreenFontName.clear();
        PFontSize = 0;
        PFontName.clear();
    }

    std::filesystem::path optionsFile() const { return folder_.program() / "KWOPTION.P6"; }
    std::string bytes() const { return FileBytes(optionsFile()); }
    std::string record(std::size_t length, std::size_t number) const { return RecordOf(bytes(), length, number); }
    // A file of defaults made as at a first start.
    std::string freshFile()
    {
        ReadOptions();
        FirstStartMark = 0;
        OptionsJustCreated = 0;
        return bytes();
    }
    // Replaces one record of the file on disk.
    void putRecord(std::size_t length, std::size_t number, const std::string& text)
    {
        std::string image = bytes();
        image.replace((number - 1) * length, length, text);
        WriteBytes(optionsFile(), image);
    }
    void putValue(int length, int number, const std::string& value)
    {
        putRecord(static_cast<std::size_t>(length), static_cast<std::size_t>(number),
                  OptionRecordText(length, OptionRecordKey(length, number), value));
    }

    ScopedScriptedUi ui_;
    TempDataFolder folder_;
};

} // namespace kw::test
