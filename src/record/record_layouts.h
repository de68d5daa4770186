#pragma once
// The record layouts of the nine database files.
//
// Every record is one block of text fields with no separators; numbers are
// decimal digits aligned right with blanks in front, and a blank number means
// none. Each layout is written once, as a field table (name, offset, width,
// count); the table generates the named accessors and the FieldSpec list that
// canonical dumps and the layout checks below use. Reserved fields carry no
// meaning but are copied unchanged wherever a record is copied, so they get
// accessors named after their offset.

#include "platform/fixed_record.h"

#include <cstddef>

namespace kw {

// True when the fields follow each other without gap or overlap from offset 0
// and end exactly at the record's length.
template <std::size_t M>
constexpr bool FieldsCoverRecord(const FieldSpec (&fields)[M], std::size_t recordLength)
{
    std::size_t next = 0;
    for (const FieldSpec& f : fields) {
        if (f.offset != next || f.width == 0 || f.count == 0)
            return false;
        next += f.width * f.count;
    }
    return next == recordLength;
}

// Declares the accessors and the FieldSpec table of a layout from its field list.
#define KW_RECORD_FIELDS(list)                                                         \
    list(KW_FIELD, KW_FIELD_ARRAY)                                                     \
    static constexpr ::kw::FieldSpec Fields[] = {list(KW_FIELD_SPEC, KW_FIELD_ARRAY_SPEC)};

// ---- KWPERSON.DT6 -------------------------------------------------------------

#define KW_PERSON_FIELDS(F, A)                                                         \
    F(RecordNumber, 0, 7)                                                              \
    F(ShortNameKey, 7, 10)                                                             \
    F(FullName, 17, 100)                                                               \
    F(RefNumber, 117, 30)                                                              \
    F(LongNameKey, 147, 20)                                                            \
    F(Reserved167, 167, 40)                                                            \
    F(PermanentNumber, 207, 15)                                                        \
    F(AfnNumber, 222, 15)                                                              \
    F(SocialSecurityNumber, 237, 15)                                                   \
    F(NamePrefix, 252, 40)                                                             \
    F(NameSuffix, 292, 40)                                                             \
    F(GivenNames, 332, 40)                                                             \
    F(Surname, 372, 40)                                                                \
    F(SortName, 412, 40)                                                               \
    F(Title, 452, 50)                                                                  \
    F(TitlePlace, 502, 1)                                                              \
    F(Sex, 503, 1)                                                                     \
    A(PrincipalDate, 504, 20, 5)                                                       \
    A(VitalLocationNumber, 604, 7, 5)                                                  \
    A(ParentFamily, 639, 7, 4)                                                         \
    A(ParentRelation, 667, 1, 4)                                                       \
    A(Reserved671, 671, 1, 4)                                                          \
    A(Reserved675, 675, 7, 4)                                                          \
    A(Reserved703, 703, 7, 4)                                                          \
    A(OlderMarriageNumber, 731, 7, 6)                                                  \
    F(EitherRoleMark, 773, 1)                                                          \
    F(Reserved774, 774, 1)                                                             \
    F(DateAdded, 775, 11)                                                              \
    F(DateAddedOrigin, 786, 1)                                                         \
    F(DateChanged, 787, 11)                                                            \
    F(DateChangedOrigin, 798, 1)                                                       \
    F(Reserved799, 799, 7)                                                             \
    F(Reserved806, 806, 1)                                                             \
    F(Reserved807, 807, 1)                                                             \
    F(Reserved808, 808, 15)                                                            \
    F(Reserved823, 823, 15)                                                            \
    F(Reserved838, 838, 15)                                                            \
    A(Reserved853, 853, 15, 5)                                                         \
    A(Flag, 928, 1, 10)                                                                \
    F(PrimarySpouse, 938, 1)                                                           \
    F(DeleteListMark, 939, 1)                                                          \
    F(Reserved940, 940, 4)                                                             \
    F(Reserved944, 944, 7)                                                             \
    F(Reserved951, 951, 7)                                                             \
    F(Reserved958, 958, 8)                                                             \
    F(Reserved966, 966, 8)                                                             \
    F(EndMark, 974, 1)

// A person: numbers, name keys, names, principal dates, parent families, dates, flags.
class PersonRecord : public FixedRecord<975> {
public:
    KW_RECORD_FIELDS(KW_PERSON_FIELDS)
};

// ---- KWMARR.DT6 ----------------------------------------------------------------

#define KW_MARRIAGE_FIELDS(F, A)                                                       \
    F(RecordNumber, 0, 7)                                                              \
    F(Husband, 7, 7)                                                                   \
    F(HusbandSequence, 14, 3)                                                          \
    F(Wife, 17, 7)                                                                     \
    F(WifeSequence, 24, 3)                                                             \
    F(MarriageDate, 27, 20)                                                            \
    F(Reserved47, 47, 7)                                                               \
    F(NotMarriedMark, 54, 1)                                                           \
    F(EndKind, 55, 1)                                                                  \
    F(EndDate, 56, 20)                                                                 \
    F(Reserved76, 76, 1)                                                               \
    F(Reserved77, 77, 1)                                                               \
    A(Child, 78, 7, 75)                                                                \
    F(Reserved603, 603, 7)                                                             \
    F(DateAdded, 610, 11)                                                              \
    F(DateAddedOrigin, 621, 1)                                                         \
    F(DateChanged, 622, 11)                                                            \
    F(DateChangedOrigin, 633, 1)                                                       \
    F(Reserved634, 634, 1)                                                             \
    F(Reserved635, 635, 1)                                                             \
    A(Reserved636, 636, 15, 5)                                                         \
    A(Reserved711, 711, 1, 10)                                                         \
    F(Reserved721, 721, 1)                                                             \
    F(Reserved722, 722, 2)                                                             \
    F(Reserved724, 724, 5)                                                             \
    F(Reserved729, 729, 7)                                                             \
    F(Reserved736, 736, 7)                                                             \
    F(Reserved743, 743, 7)                                                             \
    F(Reserved750, 750, 8)                                                             \
    F(Reserved758, 758, 8)                                                             \
    F(Reserved766, 766, 20)                                                            \
    F(EndMark, 786, 1)

// A family: husband and wife with their sequences, the marriage's end, 75 children.
class MarriageRecord : public FixedRecord<787> {
public:
    KW_RECORD_FIELDS(KW_MARRIAGE_FIELDS)
};

// ---- KWEVENT.DT6 ---------------------------------------------------------------

#define KW_EVENT_FIELDS(F, A)                                                          \
    F(RecordNumber, 0, 8)                                                              \
    F(OwnerKind, 8, 1)                                                                 \
    F(OwnerNumber, 9, 7)                                                               \
    F(Sequence, 16, 3)                                                                 \
    F(EventType, 19, 3)                                                                \
    F(PlaceWordCode, 22, 2)                                                            \
    F(Date, 24, 20)                                                                    \
    F(SecondDate, 44, 20)                                                              \
    F(LocationNumber, 64, 7)                                                           \
    F(Reserved71, 71, 7)                                                               \
    F(RangeKind, 78, 1)                                                                \
    F(Reserved79, 79, 11)                                                              \
    F(Reserved90, 90, 8)                                                               \
    F(Reserved98, 98, 8)                                                               \
    F(Reserved106, 106, 8)                                                             \
    F(Reserved114, 114, 1)                                                             \
    F(Reserved115, 115, 5)                                                             \
    F(CustomEventName, 120, 18)                                                        \
    F(EndMark, 138, 1)

// An event of a person (owner kind "0") or a family ("1").
class EventRecord : public FixedRecord<139> {
public:
    KW_RECORD_FIELDS(KW_EVENT_FIELDS)
};

// ---- KWOTHER.DT6 ---------------------------------------------------------------

#define KW_OTHER_FIELDS(F, A)                                                          \
    F(RecordNumber, 0, 8)                                                              \
    F(OwnerKind, 8, 1)                                                                 \
    F(OwnerNumber, 9, 8)                                                               \
    F(RecordType, 17, 1)                                                               \
    F(Sequence, 18, 3)                                                                 \
    F(TypeCode, 21, 3)                                                                 \
    F(Reserved24, 24, 1)                                                               \
    F(Text, 25, 150)                                                                   \
    F(Date, 175, 20)                                                                   \
    F(SecondDate, 195, 20)                                                             \
    F(RangeKind, 215, 1)                                                               \
    F(Status, 216, 1)                                                                  \
    F(Reserved217, 217, 1)                                                             \
    F(Reserved218, 218, 1)                                                             \
    F(Reserved219, 219, 1)                                                             \
    F(Reserved220, 220, 1)                                                             \
    F(Reserved221, 221, 1)                                                             \
    F(PictureSize, 222, 2)                                                             \
    F(Reserved224, 224, 1)                                                             \
    F(Priority, 225, 1)                                                                \
    F(Reserved226, 226, 1)                                                             \
    F(PrintWhere, 227, 3)                                                              \
    F(SecondText, 230, 100)                                                            \
    F(NoteNumber, 330, 8)                                                              \
    F(Reserved338, 338, 15)                                                            \
    F(Reserved353, 353, 15)                                                            \
    F(Reserved368, 368, 8)                                                             \
    F(Reserved376, 376, 8)                                                             \
    F(EndMark, 384, 1)

// Facts, witnesses, alternate names, text files and note links, pictures, media
// and to-do items, told apart by owner kind and record type.
class OtherRecord : public FixedRecord<385> {
public:
    KW_RECORD_FIELDS(KW_OTHER_FIELDS)
};

// ---- KWSOURCE.DT6 --------------------------------------------------------------

#define KW_SOURCE_FIELDS(F, A)                                                         \
    F(RecordNumber, 0, 7)                                                              \
    F(Abbreviation, 7, 120)                                                            \
    F(Reserved127, 127, 80)                                                            \
    F(Reserved207, 207, 20)                                                            \
    F(Reserved227, 227, 20)                                                            \
    F(Reserved247, 247, 8)                                                             \
    F(Reserved255, 255, 8)                                                             \
    F(Reserved263, 263, 8)                                                             \
    F(MediaCode, 271, 1)                                                               \
    F(Title, 272, 120)                                                                 \
    F(Author, 392, 120)                                                                \
    F(PublisherDate, 512, 120)                                                         \
    F(RepositoryNumber, 632, 7)                                                        \
    F(Reserved639, 639, 8)                                                             \
    F(CallNumber, 647, 80)                                                             \
    F(Reserved727, 727, 8)                                                             \
    F(Reserved735, 735, 8)                                                             \
    F(Reserved743, 743, 8)                                                             \
    F(ActualTextNote, 751, 8)                                                          \
    F(ActualTextFlag, 759, 1)                                                          \
    F(CommentsNote, 760, 8)                                                            \
    F(CommentsFlag, 768, 1)                                                            \
    F(Reserved769, 769, 30)                                                            \
    F(Reserved799, 799, 1)                                                             \
    F(Reserved800, 800, 30)                                                            \
    F(DateAdded, 830, 11)                                                              \
    F(DateAddedOrigin, 841, 1)                                                         \
    F(DateChanged, 842, 11)                                                            \
    F(DateChangedOrigin, 853, 1)                                                       \
    F(PrintTitle, 854, 1)                                                              \
    F(PrintAuthor, 855, 1)                                                             \
    F(PrintPublisherDate, 856, 1)                                                      \
    F(PrintAbbreviation, 857, 1)                                                       \
    F(PrintActualText, 858, 1)                                                         \
    F(PrintComments, 859, 1)                                                           \
    F(Parentheses, 860, 1)                                                             \
    F(Italics, 861, 1)                                                                 \
    F(Reserved862, 862, 6)                                                             \
    F(Reserved868, 868, 16)                                                            \
    F(Reserved884, 884, 16)                                                            \
    F(EndMark, 900, 1)

// A master source.
class SourceRecord : public FixedRecord<901> {
public:
    KW_RECORD_FIELDS(KW_SOURCE_FIELDS)
};

// ---- KWSOURPT.DT6 --------------------------------------------------------------

#define KW_SOURCE_POINTER_FIELDS(F, A)                                                 \
    F(RecordNumber, 0, 8)                                                              \
    F(CitedKind, 8, 1)                                                                 \
    F(CitedNumber, 9, 8)                                                               \
    F(SubKind, 17, 2)                                                                  \
    F(Sequence, 19, 3)                                                                 \
    F(SourceNumber, 22, 7)                                                             \
    F(Page, 29, 80)                                                                    \
    F(AppliesTo, 109, 1)                                                               \
    F(Reserved110, 110, 15)                                                            \
    F(Reserved125, 125, 15)                                                            \
    F(Reserved140, 140, 20)                                                            \
    F(ActualTextNote, 160, 8)                                                          \
    F(ActualTextFlag, 168, 1)                                                          \
    F(CommentsNote, 169, 8)                                                            \
    F(CommentsFlag, 177, 1)                                                            \
    F(Quality, 178, 1)                                                                 \
    F(DateAdded, 179, 11)                                                              \
    F(DateAddedOrigin, 190, 1)                                                         \
    F(DateChanged, 191, 11)                                                            \
    F(DateChangedOrigin, 202, 1)                                                       \
    F(PrintActualText, 203, 1)                                                         \
    F(PrintComments, 204, 1)                                                           \
    F(PrintPage, 205, 1)                                                               \
    F(Reserved206, 206, 1)                                                             \
    F(Reserved207, 207, 1)                                                             \
    F(Reserved208, 208, 1)                                                             \
    F(Reserved209, 209, 1)                                                             \
    F(Reserved210, 210, 1)                                                             \
    F(Reserved211, 211, 6)                                                             \
    F(Reserved217, 217, 16)                                                            \
    F(EndMark, 233, 1)

// A citation: one master source cited by one item.
class SourcePointerRecord : public FixedRecord<234> {
public:
    KW_RECORD_FIELDS(KW_SOURCE_POINTER_FIELDS)
};

// ---- KWMESSG.DT6 ---------------------------------------------------------------

#define KW_MESSAGE_FIELDS(F, A)                                                        \
    F(RecordNumber, 0, 8)                                                              \
    F(NoteKind, 8, 1)                                                                  \
    F(OwnerNumber, 9, 7)                                                               \
    F(Sequence, 16, 3)                                                                 \
    F(Reserved19, 19, 8)                                                               \
    F(DateAdded, 27, 11)                                                               \
    F(DateAddedMark, 38, 1)                                                            \
    F(DateChanged, 39, 11)                                                             \
    F(DateChangedMark, 50, 1)                                                          \
    F(Reserved51, 51, 15)                                                              \
    F(EndMark, 66, 1)                                                                  \
    F(Text, 67, 22000)

// A note: a fixed part of 67 characters and up to 22,000 characters of text.
// The file keeps variable-length records, so a stored note is only as long as
// its text; the buffer offers the whole text area and the data length of the
// last call tells how much of it the note uses (the data length less 67).
class MessageRecord : public FixedRecord<22067> {
public:
    KW_RECORD_FIELDS(KW_MESSAGE_FIELDS)
};

// ---- KWLOCATE.DT6 --------------------------------------------------------------

#define KW_LOCATION_FIELDS(F, A)                                                       \
    F(RecordNumber, 0, 7)                                                              \
    F(PlaceName, 7, 100)                                                               \
    F(ShortPlaceName, 107, 40)                                                         \
    F(Reserved147, 147, 1)                                                             \
    A(DetailLine, 148, 40, 5)                                                          \
    F(Reserved348, 348, 8)                                                             \
    F(Latitude, 356, 15)                                                               \
    F(Longitude, 371, 15)                                                              \
    F(Reserved386, 386, 16)                                                            \
    F(EndMark, 402, 1)

// A place, stored once and referred to by its number.
class LocationRecord : public FixedRecord<403> {
public:
    KW_RECORD_FIELDS(KW_LOCATION_FIELDS)
};

// ---- KWMAIL.DT6 ----------------------------------------------------------------

#define KW_MAIL_FIELDS(F, A)                                                           \
    F(RecordNumber, 0, 7)                                                              \
    F(OwnerKind, 7, 1)                                                                 \
    F(OwnerNumber, 8, 7)                                                               \
    F(Sequence, 15, 3)                                                                 \
    F(SortName, 18, 30)                                                                \
    A(Line, 48, 60, 10)                                                                \
    A(ListFlag, 648, 1, 10)                                                            \
    F(Reserved658, 658, 1)                                                             \
    F(Reserved659, 659, 40)                                                            \
    F(Reserved699, 699, 40)                                                            \
    F(Reserved739, 739, 20)                                                            \
    F(Reserved759, 759, 40)                                                            \
    F(Reserved799, 799, 15)                                                            \
    F(Reserved814, 814, 15)                                                            \
    F(Reserved829, 829, 8)                                                             \
    F(DateAdded, 837, 11)                                                              \
    F(DateAddedOrigin, 848, 1)                                                         \
    F(DateChanged, 849, 11)                                                            \
    F(DateChangedOrigin, 860, 1)                                                       \
    F(Reserved861, 861, 16)                                                            \
    F(EndMark, 877, 1)

// The address of a person or family (owner kind "0", "1") or a repository ("2").
class MailRecord : public FixedRecord<878> {
public:
    KW_RECORD_FIELDS(KW_MAIL_FIELDS)
};

static_assert(FieldsCoverRecord(PersonRecord::Fields, PersonRecord::Size));
static_assert(FieldsCoverRecord(MarriageRecord::Fields, MarriageRecord::Size));
static_assert(FieldsCoverRecord(EventRecord::Fields, EventRecord::Size));
static_assert(FieldsCoverRecord(OtherRecord::Fields, OtherRecord::Size));
static_assert(FieldsCoverRecord(SourceRecord::Fields, SourceRecord::Size));
static_assert(FieldsCoverRecord(SourcePointerRecord::Fields, SourcePointerRecord::Size));
static_assert(FieldsCoverRecord(MessageRecord::Fields, MessageRecord::Size));
static_assert(FieldsCoverRecord(LocationRecord::Fields, LocationRecord::Size));
static_assert(FieldsCoverRecord(MailRecord::Fields, MailRecord::Size));

} // namespace kw
