#include "record/addresses.h"

#include "common/error_trap.h"
#include "record/name_forms.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/next_numbers.h"
#include "record/other_records.h"
#include "record/record_call.h"

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";
constexpr const char* OnlySequence = "001";
constexpr std::size_t OwnerNumberWidth = 7;

constexpr RecordOperation UpdateMailOp{DbFile::Mail, B_UPDATE, std::nullopt, nullptr, DataLength::Record,
                                       OnFailure::Report};

// The owner fields of MailRec and its sort name from line 1.
void SetOwnerFields(char ownerKind, std::string_view ownerNumberField)
{
    MailRec.OwnerKind() = std::string(1, ownerKind);
    MailRec.OwnerNumber() = ownerNumberField;
    MailRec.Sequence() = OnlySequence;
    NameIn = MailRec.Line(1).str();
    NameLastFirst();
    MailRec.SortName() = NameOut;
}

std::string RightAlignedOwner(int32_t ownerNumber) { return RSet(std::to_string(ownerNumber), OwnerNumberWidth); }

} // namespace

std::string AddressOwnerKey(char ownerKind, int32_t ownerNumber)
{
    return std::string(1, ownerKind) + RightAlignedOwner(ownerNumber) + OnlySequence;
}

std::string RepositoryOwnerKey(std::string_view name)
{
    return std::string(1, MailOwnerRepository) + Fixed(name, OwnerNumberWidth) + OnlySequence;
}

void SetAddressOwner(char ownerKind, int32_t ownerNumber)
{
    ProcTrace trace("-SetAddressOwner", ALLNEEDW);
    SetOwnerFields(ownerKind, RightAlignedOwner(ownerNumber));
}

void SetRepositoryOwner()
{
    ProcTrace trace("-SetRepositoryOwner", ALLNEEDW);
    SetOwnerFields(MailOwnerRepository, MailRec.Line(1).view().substr(0, OwnerNumberWidth));
}

bool InsertAddress()
{
    ProcTrace trace("-InsertAddress", ALLNEEDW);
    return InsertNumberedRecord(DbFile::Mail, NextMailNumber, MailRec.RecordNumber());
}

bool UpdateAddress()
{
    ProcTrace trace("-UpdateAddress", ALLNEEDW);
    PerformOperation(MainSet.access(DbFile::Mail), UpdateMailOp);
    return BtrStatus == B_OK;
}

} // namespace kw
