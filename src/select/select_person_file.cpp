#include "select/select_person_file.h"

#include "record/access_state.h"
#include "record/other_records.h"
#include "record/record_call.h"

#include <QGuiApplication>
#include <QCursor>

namespace kw {

int16_t CallPersonFile(int16_t op)
{
    LenPerson = PersonRecord::Size;
    return CallRecordManager(op, MainSet.access(DbFile::Person));
}

int32_t ListedPerson()
{
    ncode = FieldNumber(PersonRec.RecordNumber().view());
    return ncode;
}

BusyCursor::BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

BusyCursor::~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }

} // namespace kw
