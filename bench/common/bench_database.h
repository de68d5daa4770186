#pragma once
// Generated databases for the benches, each in a temporary folder of its own
// with a "data" and a "program" sub-folder. The record layer works on the
// folder in DataPath, so a bench selects a database before it opens it.

#include "bench/common/generate_database.h"

#include <cstdint>
#include <filesystem>

namespace kw::bench {

// A bench expects no dialog: the record layer asks nothing of a healthy
// database. This service prints any message and ends the bench.
void InstallNoDialogs();

class GeneratedFolder {
public:
    // Creates the database and fills it with GenerateFamilies in one
    // transaction; closed afterwards. Ends the bench when a write fails.
    explicit GeneratedFolder(int32_t persons);
    ~GeneratedFolder();
    GeneratedFolder(const GeneratedFolder&) = delete;
    GeneratedFolder& operator=(const GeneratedFolder&) = delete;

    // DataPath, WorkPath and ProgramPath := this database's folders.
    void select() const;

    const generate::GeneratedDatabase& contents() const { return contents_; }
    // Seconds the creation and the generation took.
    double buildSeconds() const { return buildSeconds_; }

private:
    std::filesystem::path root_;
    generate::GeneratedDatabase contents_;
    double buildSeconds_ = 0;
};

} // namespace kw::bench
