// Addresses of a GEDCOM import.

#include "gedcom/gedcom_addresses.h"

#include "common/error_trap.h"
#include "common/options.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/addresses.h"
#include "record/next_numbers.h"
#include "record/record_clear.h"

#include <array>

namespace kw {

namespace {

constexpr const char* GEDCOM = "GEDCOM";
constexpr int64_t AddressLineWidth = 60;
constexpr std::size_t PhoneLine = 6;
constexpr std::size_t FaxLine = 7;
constexpr std::size_t EmailLine = 8;
constexpr std::size_t WebLine = 9;
// The address lines proper are 1 to 6.
constexpr std::size_t LastAddressLine = 6;

// The mailing-list marks, by list flag 1 to 7.
constexpr std::array<const char*, 7> ListMarks{"_LIST6 Y", "_LIST3 Y", "_LIST2 Y", "_LIST1 Y",
                                               "_LIST4 Y", "_LIST5 Y", "_LIST7 Y"};

std::string Value(std::string_view line, int64_t from)
{
    return Mid(line, from, AddressLineWidth);
}

class AddressReader {
public:
    AddressReader(GedcomLineCursor& cursor, AddressForm form, const AddressOwner& owner, const GedcomPassOver& passOver)
        : cursor_(cursor), owner_(owner), passOver_(passOver), sub_(form == AddressForm::RecordAddress ? '2' : '3'),
          top_(form == AddressForm::RecordAddress ? '1' : '2'), residence_(form == AddressForm::ResidenceAddress)
    {
    }

    int32_t Read()
    {
        ProcTrace trace("-ReadAddress", GEDCOM);
        ClearAddress();
        MailRec.Line(1) = Left(owner_.personName, AddressLineWidth);
        const std::string_view head = cursor_.text();
        next_ = Val(Mid(head, 8, 5)) > 0 ? 2 : 1;
        Put(Value(head, 8));
        for (cursor_.next(); !cursor_.atEnd(); cursor_.next()) {
            if (!Take(cursor_.text()))
                break;
        }
        return Store();
    }

private:
    bool Is(std::string_view line, char level, std::string_view tag) const
    {
        return line.size() >= tag.size() + 2 && line[0] == level && line[1] == ' ' && line.substr(2).starts_with(tag);
    }
    // A line of a level this address passes over.
    bool IsSubLine(std::string_view line) const
    {
        const char level = line.empty() ? ' ' : line[0];
        return residence_ ? level == '2' || level == '3' || level == '4' : level == '2' || level == '3';
    }
    void Put(const std::string& value)
    {
        MailRec.Line(next_++) = value;
    }

    // One line of the address; false when it ends the address.
    bool Take(std::string_view line)
    {
        if (!residence_ && !owner_.personName.empty() && Is(line, '2', "_NAME")) {
            if (Trim(MailRec.Line(1).view()) == Trim(owner_.personName))
                MailRec.Line(1) = Value(line, 9);
        } else if (Is(line, top_, "PHON") || Is(line, residence_ ? '3' : '2', "PHON")) {
            MailRec.Line(PhoneLine) = Value(line, 8);
        } else if (Is(line, top_, "_EMAIL")) {
            MailRec.Line(EmailLine) = Value(line, 10);
        } else if (Is(line, top_, "EMAIL")) {
            MailRec.Line(EmailLine) = Value(line, 9);
        } else if (!residence_ && Is(line, top_, "EMAL")) {
            MailRec.Line(EmailLine) = Value(line, 8);
        } else if (Is(line, top_, "FAX")) {
            MailRec.Line(FaxLine) = Value(line, 7);
        } else if (Is(line, top_, "WWW")) {
            MailRec.Line(WebLine) = Value(line, 7);
        } else if (Is(line, top_, "_URL")) {
            MailRec.Line(WebLine) = Value(line, 8);
        } else if (TakeListMark(line)) {
        } else if (next_ > LastAddressLine) {
            // The address is full: the line goes back to the record's reader.
            return false;
        } else if (Is(line, sub_, "CONT")) {
            Put(Value(line, 8));
        } else if (Is(line, sub_, "ADR1") || Is(line, sub_, "ADR2") || Is(line, sub_, "CITY") ||
                   Is(line, sub_, "STAE") || Is(line, sub_, "CTRY") || Is(line, sub_, "POST")) {
            TakeStructuredPart(line);
        } else if (IsSubLine(line)) {
            passOver_(line);
        } else {
            return false;
        }
        return true;
    }

    bool TakeListMark(std::string_view line)
    {
        if (owner_.kind == MailOwnerPerson || residence_) {
            for (std::size_t flag = 0; flag < ListMarks.size(); ++flag) {
                if (Is(line, sub_, ListMarks[flag])) {
                    MailRec.ListFlag(flag + 1) = "1";
                    return true;
                }
            }
        }
        return false;
    }

    // A structured part is dropped under a level-1 address; under a residence
    // it becomes an address line while the free-form lines leave room.
    void TakeStructuredPart(std::string_view line)
    {
        if (!residence_)
            return;
        if (!(next_ < 3 || structured_))
            return;
        structured_ = true;
        if (Is(line, sub_, "POST") && next_ > 3)
            MailRec.Line(next_ - 1) = RTrim(MailRec.Line(next_ - 1).view()) + " " + Value(line, 8);
        else
            Put(Value(line, 8));
    }

    int32_t Store()
    {
        const std::string first = Trim(MailRec.Line(1).view());
        MailRec.Line(1) = first.empty() ? std::string("name missing") : first;
        SetAddressOwner(owner_.kind, owner_.number);
        MailRec.DateAdded() = TodayStamp;
        MailRec.DateAddedOrigin() = "2";
        MailRec.DateChanged() = TodayStamp;
        MailRec.DateChangedOrigin() = "2";
        const int32_t number = NextMailNumber;
        return InsertAddress() ? number : 0;
    }

    GedcomLineCursor& cursor_;
    const AddressOwner& owner_;
    const GedcomPassOver& passOver_;
    const char sub_;
    const char top_;
    const bool residence_;
    std::size_t next_ = 1;
    bool structured_ = false;
};

} // namespace

int32_t ReadAddress(GedcomLineCursor& cursor, AddressForm form, const AddressOwner& owner,
                    const GedcomPassOver& passOver)
{
    return AddressReader(cursor, form, owner, passOver).Read();
}

} // namespace kw
