#include "export_fixture.h"

#include "common/event_names.h"
#include "common/messages.h"
#include "common/options.h"
#include "gedcom/gedcom_export_run.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/addresses.h"
#include "record/citations_sources.h"
#include "record/notes.h"
#include "record/event_records.h"
#include "record/locations.h"
#include "record/open_close.h"
#include "record/other_records.h"
#include "record/person_records.h"
#include "record/record_clear.h"
#include "record/record_ops.h"

#include <fstream>

namespace kw::test {

namespace {

std::string Digits(int32_t number) { return std::to_string(number); }

} // namespace

ExportFixtureTest::ExportFixtureTest()
{
    settings.charSet = GedcomWindows;
    for (int position : {1, 2, 3, 4, 13})
        settings.options[static_cast<std::size_t>(position)] = GedYes;
    settings.options[5] = GedNo;
    settings.options[10] = GedNotes;
    settings.options[11] = GedNo;
    settings.options[12] = GedAllSourceFields;
    settings.options[6] = 7;
    settings.options[9] = 1;
    settings.options[25] = 1;
    settings.todayDay = 5;
    settings.todayMonth = 3;
    settings.todayYear = 2024;
    settings.fileName = "C:\\DATA\\TREE.GED";
    settings.pictureList = db.data() / "KWGedcomPicMedia.TXT";
    settings.submitterFile = db.program() / "Submittr.KW";
    settings.noPartnerLinesMarker = db.program() / "NO_MSTAT.KW";

    DateFormat = 2;
    MonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";
    ShortWords[10] = "M";
    ShortWords[11] = "F";
    ShortWords[26] = "ABT";
    ShortWords[27] = "CIR";
    ShortWords[28] = "BEF";
    ShortWords[29] = "AFT";
    ShortWords[76] = "";
    MSG[68] = "File not found";
    MSG[7381] = "living - details excluded";
    FlagNames = {"", "Emigrants", "", "Soldiers", "", ""};
}

std::string ExportFixtureTest::exportText()
{
    GedcomExport run(settings);
    return run.writeToMemory();
}

int32_t ExportFixtureTest::storeOther(char ownerKind, int32_t owner, char recordType, int typeCode,
                                      const std::string& text, const std::function<void(OtherRecord&)>& fill)
{
    ClearOther();
    OtherRec.OwnerKind() = std::string(1, ownerKind);
    OtherRec.OwnerNumber().setRight(Digits(owner));
    OtherRec.RecordType() = std::string(1, recordType);
    OtherRec.Sequence().setRight("1");
    if (typeCode > 0)
        OtherRec.TypeCode().setRight(Digits(typeCode));
    OtherRec.Text() = text;
    if (fill)
        fill(OtherRec);
    EXPECT_TRUE(InsertOther()) << text;
    return FieldNumber(OtherRec.RecordNumber().view());
}

int32_t ExportFixtureTest::storeCitation(char citedKind, int32_t cited, const std::string& subKind, int32_t source,
                                         const std::function<void(SourcePointerRecord&)>& fill)
{
    ClearSourcePoint();
    SourPtRec.CitedKind() = std::string(1, citedKind);
    SourPtRec.CitedNumber().setRight(Digits(cited));
    SourPtRec.SubKind() = subKind;
    SourPtRec.Sequence().setRight("1");
    SourPtRec.SourceNumber().setRight(Digits(source));
    if (fill)
        fill(SourPtRec);
    EXPECT_TRUE(InsertSourcePoint());
    return FieldNumber(SourPtRec.RecordNumber().view());
}

int32_t ExportFixtureTest::storeSource(const std::function<void(SourceRecord&)>& fill)
{
    ClearSource();
    fill(SourceRec);
    EXPECT_TRUE(InsertSource());
    return FieldNumber(SourceRec.RecordNumber().view());
}

void ExportFixtureTest::changeEvent(int32_t number, const std::function<void(EventRecord&)>& change)
{
    EventKey = RSet(Digits(number), 8);
    ReadEvent();
    ASSERT_EQ(0, BtrStatus);
    change(EventRec);
    UpdateEvent();
    ASSERT_EQ(0, BtrStatus);
}

void ExportFixtureTest::changeLocation(int32_t number, const std::function<void(LocationRecord&)>& change)
{
    KeyText = RSet(Digits(number), 7);
    ReadLoc();
    ASSERT_EQ(0, BtrStatus);
    change(LocRec);
    UpdateLoc();
}

void ExportFixtureTest::changePerson(int32_t number, const std::function<void(PersonRecord&)>& change)
{
    xcode = number;
    ReadCode();
    ASSERT_EQ(0, BtrStatus);
    change(PersonRec);
    UpdatePerson();
}

void ExportFixtureTest::buildWorkedExamples()
{
    // The submitter: an empty third line is left out, a line of blanks gives an empty value.
    std::ofstream(settings.submitterFile, std::ios::binary)
        << "Olwen Example\r\n12 High Street\r\n\r\n   \r\n555 1234\r\nolwen@example.org\r\n";
    // Sources and the repository first, so their numbers are small and fixed.
    const int32_t archive = fx.repository({"County archive", "High Street", "Oldtown"});
    const int32_t nameSource = fx.source("Church book", "Baptisms of Bergen");
    const int32_t register_ = storeSource([&](SourceRecord& s) {
        s.Title() = "Parish register";
        s.Author() = "Parish clerk";
        s.RepositoryNumber().setRight(Digits(archive));
        s.CallNumber() = "C 12";
        s.MediaCode() = "2";
    });
    const int32_t census = fx.source("Census 1900", "Census\r\nof 1900");
    fx.source("Never cited", "Nobody points here");

    const int32_t erik = fx.person("Erik [Berg]").number(3).male().born("1 Jan 1850").id();
    const int32_t karin = fx.person("Karin [Berg]").number(4).female().id();
    const int32_t olof = fx.person("Olof [Berg]").number(7).male().id();
    const int32_t nils = fx.person("Nils [Berg]").number(8).male().id();
    const int32_t anna = fx.person("Anna Maria [Berg]").number(12).sex("2").with([](PersonRecord& p) {
        p.NamePrefix() = "Dr.";
        p.Title() = "Dr. med.";
        p.SortName() = "Berg, Anna";
        p.Flag(1) = "1";
        p.Flag(3) = "1";
    }).id();
    fx.person("Not used any more").number(13).id();
    const int32_t family = fx.family(erik, karin).children({olof, nils, anna}).id();
    changePerson(nils, [](PersonRecord& p) { p.ParentRelation(1) = "2"; });

    // The name: a citation, and an alternate name with its two dates.
    storeCitation(CitedPerson, anna, " 1", nameSource);
    storeOther(OwnerPerson, anna, OtherAltName, 1, "Anna Lindqvist", [](OtherRecord& o) {
        o.Date() = "1901";
        o.SecondDate() = "1920";
    });

    // The death: place with coordinates, a citation, a witness and the cause.
    const int32_t death = fx.event(OwnerPerson, anna, Died, "4 May 1954", "Bergen");
    EventKey = RSet(Digits(death), 8);
    ReadEvent();
    const int32_t bergen = FieldNumber(EventRec.LocationNumber().view());
    changeLocation(bergen, [](LocationRecord& l) {
        l.Longitude() = "E5.32";
        l.Latitude() = "N60.39";
    });
    storeCitation(CitedEvent, death, " 0", register_);
    storeOther('3', death, OtherFactOrLink, 0, Digits(erik));
    storeOther(OwnerPerson, anna, OtherFactOrLink, 570, "Pneumonia");

    // A fact with a range, a citation and a note.
    const int32_t miller = storeOther(OwnerPerson, anna, OtherFactOrLink, 401, "Miller", [](OtherRecord& o) {
        o.Date() = "1850";
        o.SecondDate() = "1860";
        o.RangeKind() = "2";
    });
    storeCitation(CitedFact, miller, " 0", census);
    const int32_t millerNote = fx.note(6, miller, "Worked the\r\nmill at Oldtown");
    storeOther('6', miller, OtherFactOrLink, 0, "(internal textfile)",
               [&](OtherRecord& o) { o.NoteNumber().setRight(Digits(millerNote)); });

    // Her own note, pictures and media.
    fx.internalText(OwnerPerson, anna, "First line\r\nSecond line");
    storeOther(OwnerPerson, anna, OtherPicture, 0, "C:\\Photos\\anna.jpg", [](OtherRecord& o) {
        o.PrintWhere().setRight("2");
        o.SecondText() = "Anna 1920";
    });
    storeOther(OwnerPerson, anna, OtherMedia, 0, "C:\\Sound\\voice.mp3");

    // A to-do item of hers, and a general one.
    const int32_t oldtown = fx.location("Oldtown");
    storeOther(OwnerPerson, anna, OtherToDo, 1, "Search parish books", [&](OtherRecord& o) {
        o.Date() = "1 Jan 1990";
        o.Status() = "2";
        o.Priority() = "3";
        o.SecondText() = RSet(Digits(oldtown), 7) + RSet(Digits(archive), 7);
    });
    storeOther(OwnerPerson, 0, OtherToDo, 9, "Write to the\r\ncounty archive", [](OtherRecord& o) {
        o.Status() = "9";
        o.Priority() = "1";
    });

    // Her own citation: page, quality and a note as its actual text.
    const int32_t baptism = fx.note(CitationTextNote, 0, "Entry of baptism");
    storeCitation(CitedPerson, anna, " 0", register_, [&](SourcePointerRecord& c) {
        c.Page() = "p. 12";
        c.Quality() = "1";
        c.ActualTextNote().setRight(Digits(baptism));
    });

    fx.address(MailOwnerPerson, anna, {"12 High Street", "Oldtown", "", "", "", "555 1234"});

    // The family: a marriage witnessed by Anna, and a not-married fact.
    const int32_t marriage = fx.event(OwnerFamily, family, Married, "12 Jun 1875");
    storeCitation(CitedEvent, marriage, " 0", register_);
    storeOther('3', marriage, OtherFactOrLink, 0, Digits(anna));
    fx.fact(OwnerFamily, family, NotMarried, "");
}

} // namespace kw::test
