// The details panel of the selection window: the labels of every line
// (DisplayForm) and the values of the highlighted person printed beside them
// (DisplayPerson): name, six chosen event rows, number and sex, flag groups,
// parents and up to six marriages. The panel only reads the database.

#include "select/select_form.h"

#include "common/error_trap.h"
#include "common/event_names.h"
#include "common/messages.h"
#include "record/name_forms.h"
#include "common/options.h"
#include "platform/picture_box.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/event_readers.h"
#include "record/key_texts.h"
#include "record/marriage_records.h"
#include "record/other_records.h"
#include "record/person_records.h"
#include "record/record_ops.h"
#include "select/select_form_lines.h"

#include <QPushButton>

#include <cmath>
#include <string>
#include <vector>

namespace kw {

namespace {

constexpr const char* SELECTF = "SELECTF";

constexpr double PanelPoints = 8.25;
constexpr double NamePoints = 9.75;
constexpr unsigned Blue = 0xFF0000;
constexpr unsigned WindowTextColor = 0x80000008;

constexpr int LabelRight = 960;
constexpr int ValueLeft = 990;
constexpr int PlaceWordLeft = 2300;
constexpr int PlaceLeft = 2600;
constexpr int NumberSignLeft = 5275;
constexpr int NumberLeft = 5400;
constexpr int SexLabelRight = 6950;
constexpr int SexLeft = 7000;
constexpr int MotherLabelRight = 4300;
constexpr int MotherLeft = 4350;
constexpr int TopLine = 45;
constexpr int SpouseDateHeadingRight = 3900;
constexpr int SpouseDateLeft = 3950;
constexpr int MarriageDateHeadingRight = 6050;
constexpr int MarriageDateLeft = 6100;
constexpr int MarriageLines = 6;
constexpr int GenericEvent = 140;

// Short words of the panel.
constexpr int MaleWord = 10;
constexpr int FemaleWord = 11;
constexpr int NameWord = 40;
constexpr int SexWord = 41;
constexpr int SpouseDateWord = 42;
constexpr int MarriageDateWord = 49;
constexpr int FatherWord = 53;
constexpr int MotherWord = 54;
constexpr int PlaceWordWord = 55;
constexpr int NoSpouseWord = 75;
constexpr int SpouseWord = 150;

const std::string Blank7(7, ' ');

// The principal-date slot (1 born .. 5 buried) of an event type, 0 for others.
int PrincipalSlot(int type)
{
    constexpr int types[] = {Born, Baptized, Christened, Died, Buried};
    for (int k = 0; k < 5; ++k)
        if (types[k] == type)
            return k + 1;
    return 0;
}

const std::string& EventNameOf(int type)
{
    static const std::string none;
    return type >= 0 && type < static_cast<int>(EventName.size()) ? EventName[static_cast<std::size_t>(type)] : none;
}

// Event rows search the person's events for every individual event type,
// the custom ones included; the status types after them stay empty.
bool IsEventRow(int type) { return type >= 1 && type <= LastCustomEvent; }

int Twips(double value) { return static_cast<int>(std::lround(value)); }

} // namespace

// ---- Labels ----------------------------------------------------------------------------

void SelectF::DisplayForm()
{
    ProcTrace trace("-DisplayForm", SELECTF);
    for (int i = 1; i <= 5; ++i)
        GroupCMD[static_cast<std::size_t>(i)]->hide();
    PanelIndex = 0;
    PictureBox& p = *Person[0];
    p.Cls();
    p.setFontSize(PanelPoints);
    PanelFontSize = RoundHalfEven(p.fontSize());
    p.setFontBold(false);
    p.setCurrentY(TopLine);
    auto rightAligned = [&](int right, const std::string& text) { p.setCurrentX(Twips(right - p.TextWidth(text))); };

    rightAligned(LabelRight, ShortWords[NameWord]);
    p.PrintOn(ShortWords[NameWord]);
    p.setCurrentX(NumberSignLeft);
    p.PrintOn(std::string(1, NumberSignCharacter()));
    rightAligned(SexLabelRight, ShortWords[SexWord]);
    p.Print(ShortWords[SexWord]);
    for (int16_t type : SelectPanelEvents) {
        if (type < 1) {
            p.Print(" ");
            continue;
        }
        const std::string label = EventNameOf(type) + ":";
        rightAligned(LabelRight, label);
        p.Print(label);
    }
    rightAligned(LabelRight, ShortWords[FatherWord]);
    p.PrintOn(ShortWords[FatherWord]);
    MotherLabelWidth = RoundHalfEven(p.TextWidth(ShortWords[MotherWord]));
    if (MotherOnOwnLine != 0) {
        p.Print(" ");
        p.setCurrentX(LabelRight - MotherLabelWidth);
    } else {
        p.setCurrentX(MotherLabelRight - MotherLabelWidth);
    }
    p.PrintOn(ShortWords[MotherWord]);
    p.setCurrentY(TopLine);
    p.Print(" ");
    for (int16_t type : SelectPanelEvents) {
        if (!IsEventRow(type)) {
            p.Print(" ");
            continue;
        }
        p.setCurrentX(PlaceWordLeft);
        p.Print(ShortWords[PlaceWordWord]);
    }
    p.setFontBold(true);
}

// ---- Values ----------------------------------------------------------------------------

void SelectF::DisplayPerson()
{
    ProcTrace trace("-DisplayPerson", SELECTF);
    if (xcode == 0)
        return;
    const int32_t shown = xcode;
    ReadCode();
    ReadPersonEvents();
    BtrStatus = 0;
    PanelIndex = 0;
    printNameLine();
    printEventRows();
    printNumberAndSex(shown);
    for (int i = 0; i < 6; ++i)
        Person[0]->Print(" ");
    xcode = shown;
    ListMarriages();
    // The marriages are kept here: a parent or spouse that cannot be read
    // blanks the shared marriage list, and must not hide the later marriages.
    const std::vector<std::string> marriages(MarriageList.begin(), MarriageList.begin() + MarriageLines + 1);
    const std::string sexCode = PersonRec.Sex();
    showFlagButtons();
    printParents();
    printMarriages(shown, marriages, sexCode);
}

void SelectF::printNameLine()
{
    PictureBox& p = *Person[0];
    p.setCurrentX(ValueLeft);
    p.setCurrentY(0);
    p.setFontSize(NamePoints);
    p.setForeColor(Blue);
    p.Print(PersonRec.FullName());
    p.setForeColor(WindowTextColor);
    p.setFontSize(PanelPoints);
}

void SelectF::printEventRows()
{
    for (int16_t type : SelectPanelEvents)
        printEventRow(type);
}

void SelectF::printEventRow(int type)
{
    PictureBox& p = *Person[0];
    if (type <= 0) {
        p.Print(" ");
        return;
    }
    p.setCurrentX(ValueLeft);
    if (const int slot = PrincipalSlot(type); slot > 0) {
        p.PrintOn(PersonRec.PrincipalDate(static_cast<std::size_t>(slot)));
        p.setCurrentX(PlaceLeft);
        p.Print(PersonEventPlace[static_cast<std::size_t>(slot)]);
    } else if (type == RefNumberFact) {
        p.Print(Trim(PersonRec.RefNumber().view()));
    } else if (type == Occupation) {
        p.Print(Trim(OccupationText));
    } else if (IsEventRow(type)) {
        printPersonEvent(type);
    } else if (type < Occupation) {
        p.Print(" ");
    } else {
        printPersonFact(type);
    }
}

// The person's first event of the type in sequence order; a custom event
// also matches a generic event that carries the custom name.
void SelectF::printPersonEvent(int type)
{
    PictureBox& p = *Person[0];
    const std::string customName = UCase(Trim(EventNameOf(type)));
    EventKey = std::string(1, OwnerPerson) + RSet(std::to_string(PersonNumber), 7) + Space(3);
    ReadEventPlus();
    while (BtrStatus == 0) {
        if (EventRec.OwnerKind().view() != std::string_view(&OwnerPerson, 1) ||
            FieldNumber(EventRec.OwnerNumber().view()) != PersonNumber)
            break;
        const int stored = FieldNumber(EventRec.EventType().view());
        const std::string name = UCase(Trim(EventRec.CustomEventName().view()));
        const bool customMatch = type >= FirstCustomEvent && stored == GenericEvent && !name.empty() && name == customName;
        if (customMatch || stored == type) {
            const std::string date = RTrim(EventRec.Date().view());
            p.PrintOn(date);
            if (date.size() < 10 && !Trim(EventRec.SecondDate().view()).empty())
                p.PrintOn(" - " + RTrim(EventRec.SecondDate().view()));
            if (EventRec.LocationNumber().isBlank()) {
                p.Print(" ");
                return;
            }
            KeyText = EventRec.LocationNumber();
            ReadLoc();
            if (BtrStatus == 0) {
                p.setCurrentX(PlaceLeft);
                p.Print(RTrim(LocRec.PlaceName().view()));
            } else {
                p.Print(" ");
            }
            return;
        }
        ReadEventNext();
    }
    p.Print(" ");
}

void SelectF::printPersonFact(int type)
{
    std::string text;
    bool found = false;
    WalkOtherItems(OwnerPerson, PersonNumber, OtherFactOrLink, [&] {
        if (FieldNumber(OtherRec.TypeCode().view()) != type)
            return true;
        text = Trim(OtherRec.Text().view());
        found = true;
        return false;
    });
    Person[0]->Print(found ? text : " ");
}

void SelectF::printNumberAndSex(int32_t person)
{
    PictureBox& p = *Person[0];
    p.setCurrentY(TopLine);
    p.setCurrentX(NumberLeft);
    if (person > 0)
        p.PrintOn(std::to_string(person));
    p.setCurrentX(SexLeft);
    const std::string sex = PersonRec.Sex();
    p.Print(sex == "1" ? ShortWords[MaleWord] : sex == "2" ? ShortWords[FemaleWord] : "?");
}

void SelectF::showFlagButtons()
{
    for (int k = 1; k <= 5; ++k)
        if (PersonRec.Flag(static_cast<std::size_t>(k)) == "1")
            GroupCMD[static_cast<std::size_t>(k)]->show();
}

// The person of a parent or spouse number field: read, or the placeholder
// name for a number that is not blank but names nobody.
static void ReadPartner(const std::string& number)
{
    KeyText = number;
    xcode = KeyToNumber();
    if (xcode > 0) {
        ReadCode();
        return;
    }
    PersonRec.FullName() = ShortWords[NoSpouseWord];
}

void SelectF::printParents()
{
    PictureBox& p = *Person[0];
    const bool motherRight = MotherOnOwnLine == 0;
    if (PersonRec.ParentFamily(1) == Blank7) {
        p.Print(" ");
        if (!motherRight)
            p.Print(" ");
        return;
    }
    KeyText = PersonRec.ParentFamily(1);
    xcode = KeyToNumber();
    ReadMarr();
    const std::string father = MarrRec.Husband();
    const std::string mother = MarrRec.Wife();
    if (father == Blank7) {
        p.PrintOn(" ");
    } else {
        ReadPartner(father);
        p.setCurrentX(ValueLeft);
        if (motherRight)
            FitNameToColumn(3300 - MotherLabelWidth);
        p.PrintOn(PersonRec.FullName());
    }
    if (mother == Blank7) {
        p.Print(" ");
        if (!motherRight)
            p.Print(" ");
        return;
    }
    ReadPartner(mother);
    if (motherRight) {
        p.setCurrentX(MotherLeft);
    } else {
        p.Print(" ");
        p.setCurrentX(ValueLeft);
    }
    p.Print(PersonRec.FullName());
}

// Fits the name of PersonRec into the room before `limit` twips: first in
// regular weight, then shortened at most twice.
void SelectF::FitNameToColumn(double limit)
{
    PictureBox& p = *Person[0];
    auto tooWide = [&] { return p.TextWidth(RTrim(PersonRec.FullName().view())) >= limit; };
    auto shorten = [&] {
        NameIn = PersonRec.FullName();
        NameWidth = static_cast<int16_t>(std::max<std::size_t>(15, Trim(NameIn).size() - std::min<std::size_t>(5, Trim(NameIn).size())));
        FormatName();
        PersonRec.FullName() = NameOut;
    };
    if (!tooWide())
        return;
    p.setFontSize(PanelPoints);
    if (PanelFontSize > 9)
        p.setCurrentY(p.currentY() + 30);
    if (!tooWide())
        return;
    p.setFontBold(false);
    if (!tooWide())
        return;
    shorten();
    if (!tooWide())
        return;
    shorten();
}

// ---- Marriages -------------------------------------------------------------------------

void SelectF::printMarriages(int32_t shown, const std::vector<std::string>& marriages, const std::string& sexCode)
{
    for (int index = 1; index <= MarriageLines; ++index) {
        const std::string& entry = marriages[static_cast<std::size_t>(index)];
        if (entry == Blank7)
            continue;
        KeyText = entry;
        xcode = KeyToNumber();
        if (xcode == 0)
            return;
        ReadMarr();
        ReadFamilyEvents();
        completeMarriageDate();
        printMarriageLine(shown, sexCode);
    }
}

// A family without a dated marriage shows its civil or religious marriage
// date, else its bann date marked " *".
void SelectF::completeMarriageDate()
{
    if (MarrRec.MarriageDate().isBlank())
        MarrRec.MarriageDate() = CivilMarriageDate;
    if (MarrRec.MarriageDate().isBlank())
        MarrRec.MarriageDate() = ReligiousMarriageDate;
    if (MarrRec.MarriageDate().isBlank() && !BannDate.empty())
        MarrRec.MarriageDate() = Left(Trim(BannDate) + " *", 20);
}

std::string SelectF::marriageLabel() const
{
    const bool female = PersonRec.Sex() == "2";
    if (MarrRec.NotMarriedMark() == "N")
        return MSG[female ? 6673 : 6674] + ":";
    if (CommonLawFlag == 1)
        return MSG[female ? 6677 : 6678] + ":";
    if (EngagedFlag == 1)
        return MSG[female ? 6675 : 6676] + ":";
    return ShortWords[SpouseWord];
}

void SelectF::printMarriageLine(int32_t shown, const std::string& sexCode)
{
    PictureBox& p = *Person[0];
    const bool wifeFirst = sexCode == "1" || sexCode == ShortWords[MaleWord];
    std::string spouse = wifeFirst ? MarrRec.Wife().str() : MarrRec.Husband().str();
    if (FieldNumber(spouse) == shown)
        spouse = wifeFirst ? MarrRec.Husband().str() : MarrRec.Wife().str();
    KeyText = spouse;
    xcode = KeyToNumber();
    if (xcode >= 1) {
        ReadCode();
        ReadPersonEvents();
        BtrStatus = 0;
    } else {
        PersonRec.FullName() = ShortWords[NoSpouseWord];
        PersonRec.Sex() = "";
        for (std::size_t k = 1; k <= 5; ++k)
            PersonRec.PrincipalDate(k) = "";
    }

    p.setFontBold(false);
    const std::string label = marriageLabel();
    p.setCurrentX(Twips(LabelRight - p.TextWidth(label)));
    p.PrintOn(label);
    DateHeadingWidth = RoundHalfEven(p.TextWidth(ShortWords[SpouseDateWord]));
    p.setCurrentX(SpouseDateHeadingRight - DateHeadingWidth);
    p.PrintOn(ShortWords[SpouseDateWord]);
    p.setCurrentX(Twips(MarriageDateHeadingRight - p.TextWidth(ShortWords[MarriageDateWord])));
    p.PrintOn(ShortWords[MarriageDateWord]);
    p.setFontBold(true);
    p.setCurrentX(ValueLeft);

    FitNameToColumn(2900 - DateHeadingWidth);
    p.PrintOn(PersonRec.FullName());
    p.setFontBold(true);
    p.setCurrentX(SpouseDateLeft);
    if (!Trim(PersonRec.PrincipalDate(1).view()).empty()) {
        p.PrintOn(PersonRec.PrincipalDate(1));
    } else {
        for (std::size_t slot : {2u, 3u}) {
            const std::string date = Trim(PersonRec.PrincipalDate(slot).view());
            if (date.empty())
                continue;
            p.PrintOn(date);
            p.PrintOn(" *");
            break;
        }
    }
    p.setCurrentX(MarriageDateLeft);
    p.Print(MarrRec.MarriageDate());
}

} // namespace kw
