#include "app/single_instance.h"

#include "common/error_trap.h"

#include <QStandardPaths>
#include <QString>

namespace kw {

namespace {

constexpr const char* KWMAIN = "KWMAIN";

struct NoticeRow {
    const char* languageFile;
    const char* notice;
};

constexpr NoticeRow Notices[] = {
    {"NORWAY.KWW", "KW6 er startet.\rTrykk <Alt> ned og med Tab bla frem til Kinwell"},
    {"NY-NORSK.KWW", "KW6 er startet.\rTrykk <Alt> ned og med Tab bla frem til Kinwell"},
    {"DANSK.KWW", "KW6 er startet.\rTryk ALT ned og med TAB blader frem til Kinwell"},
};

constexpr const char* EnglishNotice =
    "ZO6 Duzarud is already running.\rHold ALT and press TAB a few times to get back into the running program.";

} // namespace

std::filesystem::path DefaultInstanceLockFile()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    return std::filesystem::path(folder.toStdString()) / "kw6-running.lock";
}

std::unique_ptr<QLockFile> LockSingleInstance(const std::string& lockFile)
{
    ProcTrace trace("-LockSingleInstance", KWMAIN);
    auto lock = std::make_unique<QLockFile>(QString::fromStdString(lockFile));
    lock->setStaleLockTime(0);
    if (!lock->tryLock())
        return nullptr;
    return lock;
}

std::string SecondCopyNotice(const std::string& languageFile)
{
    for (const NoticeRow& row : Notices)
        if (languageFile == row.languageFile)
            return row.notice;
    return EnglishNotice;
}

} // namespace kw
