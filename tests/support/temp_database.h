#pragma once
// Temporary data folders and databases for tests of the record layer and of
// everything built on it.
//
//   kw::test::ScopedScriptedUi ui;   // install the dialog service first
//   kw::test::TempDatabase db;       // nine empty files, open in the main set
//
// The folders live under the system's temporary folder with names of at most
// eight characters, so the data folder passes the folder-name test unchanged.

#include "record/access_state.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace kw::test {

// A fresh folder with a "data" and a "program" sub-folder that become
// DataPath and WorkPath, and ProgramPath. The folders are removed and the
// paths restored at the end.
class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path data() const { return root_ / "data"; }
    std::filesystem::path program() const { return root_ / "program"; }

private:
    std::filesystem::path root_;
    std::string savedDataPath_, savedDataPathShow_, savedWorkPath_, savedProgramPath_;
};

// A new, empty database created in a temporary data folder and open in the
// main set; closed (both sets) at the end.
class TempDatabase : public TempDataFolder {
public:
    TempDatabase();
    ~TempDatabase();

    // Stores the file's record buffer of the main set as a new record; the status.
    int16_t insert(DbFile file);
    // Stores a person as a program window would (ClearPersonRecord, the name
    // keys, bInsertPerson); the status. PersonRec holds the person afterwards.
    int16_t insertPerson(int32_t number, const std::string& fullName);
    // Opens the eight files of the second set on this database.
    void openSecondSet();

private:
    bool secondSetOpen_ = false;
};

} // namespace kw::test
