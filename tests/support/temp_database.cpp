#include "support/temp_database.h"

#include "bench/common/generate_database.h"
#include "common/globals.h"
#include "platform/btrieve.h"
#include "platform/file_lookup.h"
#include "record/data_folder.h"
#include "record/database_creation.h"
#include "record/open_close.h"
#include "record/record_call.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <system_error>

namespace kw::test {

namespace {

std::filesystem::path MakeUniqueFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "kwXXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        ADD_FAILURE() << "cannot create a temporary folder from " << pattern;
    return pattern;
}

} // namespace

TempDataFolder::TempDataFolder()
    : root_(MakeUniqueFolder()), savedDataPath_(DataPath), savedDataPathShow_(DataPathShow),
      savedWorkPath_(WorkPath), savedProgramPath_(ProgramPath)
{
    std::filesystem::create_directories(data());
    std::filesystem::create_directories(program());
    DataPath = FolderText(data());
    DataPathShow.clear();
    WorkPath = DataPath;
    ProgramPath = FolderText(program());
}

TempDataFolder::~TempDataFolder()
{
    DataPath = savedDataPath_;
    DataPathShow = savedDataPathShow_;
    WorkPath = savedWorkPath_;
    ProgramPath = savedProgramPath_;
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

TempDatabase::TempDatabase()
{
    CreatingDatabase = 1;
    PreparePersonOpen();
    CreateFiles();
    EXPECT_EQ(BtrStatus, B_OK) << "the temporary database could not be created in " << DataPath;
}

TempDatabase::~TempDatabase()
{
    if (secondSetOpen_)
        for (int i = 0; i < SecondSetFileCount; ++i)
            CallRecordManager(B_CLOSE, SecondSet.access(AllDbFiles[i]));
    CloseFiles();
}

int16_t TempDatabase::insert(DbFile file)
{
    FileAccess access = MainSet.access(file);
    access.dataLength = access.recordLength;
    KeyNumber = 0;
    return CallRecordManager(B_INSERT, access);
}

int16_t TempDatabase::insertPerson(int32_t number, const std::string& fullName)
{
    generate::StorePerson({fullName, "", number, {}});
    return BtrStatus;
}

void TempDatabase::openSecondSet()
{
    KeyNumber = B_MODE_NORMAL;
    for (int i = 0; i < SecondSetFileCount; ++i) {
        FileAccess access = SecondSet.access(AllDbFiles[i]);
        access.dataLength = access.recordLength;
        CallWithFileName(B_OPEN, access, DataFilePath(AllDbFiles[i]), access.record, access.dataLength);
        EXPECT_EQ(BtrStatus, B_OK) << "second set, file " << i + 1;
    }
    secondSetOpen_ = true;
}

} // namespace kw::test
