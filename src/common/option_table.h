#pragma once
// The option table: where every option of KWOPTION.P6 lies, the form its
// value is written in, its default, and the rule a read value must pass.
//
// The file is eight regions of fixed-length text records, each region read
// and written with its own record length (11, 22, 66 or 132 bytes). A record
// is a 5-character key, "=", the value field, blank fill and CR LF; readers
// find an option by its record number, the key only makes the file readable.
// Records of a region that hold no option carry their number as key and a
// blank value.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <variant>

namespace kw {

// How a value is written into its field. Readers take every numeric form
// back the same way (the number at the start, blanks ignored).
enum class ValueForm : uint8_t {
    Right,     // right-aligned digits: "  3"
    Sign,      // a sign position (blank or "-"), then the digits: " 3 "
    Digits,    // digits left-aligned: "3  "
    Left,      // left-aligned, "-" first when negative: "3  ", "-2147483633"
    Text,      // text, left-aligned, cut at the field width
    TextRight, // text, right-aligned
    Blank,     // the whole field blank
};

// How a text option is taken from its field.
enum class TextRead : uint8_t { AsStored, TrimRight, TrimBoth };

// The replacement of a read number that the program no longer accepts.
struct ValueRule {
    enum Kind : uint8_t { None, Outside, Below, Above, Equals } kind = None;
    int64_t low = 0;  // Outside, Below; the value for Equals
    int64_t high = 0; // Outside, Above
    int64_t replacement = 0;
};

// Options whose value is not a plain number or text of their field; the
// reader and the writer treat each of them on its own.
enum class OptionSpecial : uint8_t {
    None,
    PassedOver,     // read over: the value in memory stays
    FormB,          // also copied for the collapsed charts
    NumberMark,     // 0 is saved as 35
    FirstFamilyEvent, // 0 is saved as 600, 600 read as empty
    MenuSwitch,     // saved as 6 or 0
    Background,     // saved as "1" (grey) or "0"
    FontSize,       // taken only when not blank; a size outside 0.5-60 becomes 12
    WindowSize,     // written (blank) only while a new file is being made
    ScreenFont,     // "X" + the screen font name
    PrinterFontName,// taken only when not blank
    LanguageName,   // the language file when the name holds ".KWW"
    OldEditorPath,  // the editor path of old files, moved to "WP"
    EditorPath,     // "WP"
    BirthDeathMarriage, // "BDM"
    Compare,        // "comp1" to "comp8"
};

using OptionValue = std::variant<std::monostate, int16_t*, int32_t*, double*, std::string*>;
// A default: a number, a text, or nothing (the value in memory is written).
using OptionDefault = std::variant<std::monostate, int64_t, const char*>;

struct OptionField {
    int16_t length;     // record length of the option's region
    int16_t record;     // record number in that length
    const char* key;
    ValueForm form;
    OptionValue value;  // empty for records without an option
    OptionDefault fallback;
    ValueRule rule;
    TextRead textRead = TextRead::AsStored;
    OptionSpecial special = OptionSpecial::None;
};

// A region of the file: records first..last of one length, lying at bytes
// (first - 1) * length to last * length - 1.
struct OptionRegion {
    int16_t length;
    int16_t first;
    int16_t last;
};

// The eight regions in file order; together the 7,920 bytes of a full file.
inline constexpr std::array<OptionRegion, 8> OptionRegions{{
    {11, 1, 54},
    {22, 28, 36},
    {66, 13, 17},
    {11, 103, 168},
    {132, 15, 19},
    {22, 115, 132},
    {132, 23, 50},
    {22, 301, 360},
}};
inline constexpr std::size_t OptionFileSize = 7920;
// The record lengths in the order the file is read and saved: where two
// records hold one value (the data folder), the longer one is taken last.
inline constexpr std::array<int16_t, 4> OptionRecordLengthOrder{11, 22, 66, 132};

// "Backg" is stored as "1" for this grey background and "0" for any other.
inline constexpr int32_t GreyBackground = 0x808080;
// "DEvm1" stores an empty first family event as 600.
inline constexpr int16_t NoFamilyEventCode = 600;

// The marks for born, died and married (entries 1-3) that a blank mark
// becomes; the dagger is its Windows-1252 byte.
inline constexpr std::array<const char*, 4> DefaultBDMSymbols{"", "*", "\x86", "&"};

// The value field starts after the key and "=" (counted from 1).
inline constexpr int OptionValueStart = 7;
// The file number the options files share; every user closes it first.
inline constexpr int OptionsFileNumber = 2;

// Width of the value field of a record length: 3, 11, 42 or 124.
std::size_t OptionValueWidth(int length);

// Every record that holds an option or a label key, in file order.
std::span<const OptionField> OptionTable();
// The field at that record of that length; nullptr for a record without one.
const OptionField* FindOptionField(int length, int record);

// The key a record is written with: the option's key, or the record number.
std::string OptionRecordKey(int length, int record);
// The complete record: key cut or filled to 5, "=", the value field, the
// blank fill of the length, CR LF.
std::string OptionRecordText(int length, std::string_view key, std::string_view value);
// A number in a value form, cut or filled to the field width.
std::string FormatOptionNumber(int64_t value, ValueForm form, std::size_t width);

// Puts the option's Default column into its value; an option that is not
// preset keeps its value.
void SetOptionDefault(const OptionField& field);
// The same for every option, the screen font switched off.
void SetOptionDefaults();

} // namespace kw
