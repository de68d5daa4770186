#pragma once
// Control-key text macros: up to 36 short texts, one for each letter A to Z
// and digit 0 to 9, that Ctrl+Shift and the key types into a text field of an
// editing window. They live in CTRLKEYS.DTA, 38 records of 81 bytes: the text
// followed by the end mark "<" and blanks in 78 characters, "*", CR LF.
// Letters use records 1-26, digits 27-36; records 37 and 38 are unused.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kw {

// Key code of the macro key, set by the calling window; GetCtrlKeyText sets it back to 0.
inline int16_t MacroKeyCode = 0;

// The longest macro text a record holds beside its end mark.
inline constexpr std::size_t CtrlKeyTextLimit = 77;

// CTRLKEYS.DTA: in the work folder while the database is read-only or the
// data folder cannot take work files, otherwise in the program folder.
std::filesystem::path CtrlKeysFilePath();

// The record of a key code: A-Z (65-90) records 1-26, main-keyboard digits
// 0-9 (48-57) records 27-36; 0 for any other key.
int16_t CtrlKeyRecordNumber(int keyCode);

// ReturnText := the macro text of the key in MacroKeyCode (empty when it has
// none; record 1 for a code that is no macro key); MacroKeyCode := 0. A
// missing or short file is first brought to its 38 records.
void GetCtrlKeyText();

// Stores the text for the record (an empty text removes the macro). A text
// longer than CtrlKeyTextLimit keeps its first CtrlKeyTextLimit characters,
// so that the end mark always fits.
void StoreCtrlKeyText(int16_t record, const std::string& text);

// The listing of all macros: for each key with a macro, A to Z then 0 to 9,
// the key character, three blanks and the text.
std::vector<std::string> CtrlKeyListing();

} // namespace kw
