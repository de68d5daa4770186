#pragma once
// The nine database files: the name each is created under, its record length,
// page size, file flags, keys and whether its keys use the alternate
// collating sequence; with the file codes and names that reports use.

#include "platform/btrieve.h"
#include "record/access_state.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kw {

struct DatabaseFile {
    DbFile file;
    const char* name;              // as created; looked up without regard to letter case
    const char* displayName;       // as messages name it
    int16_t errorCode;             // ErrorFile code of its failure reports
    int16_t recordLength;          // the fixed part for the note file
    int16_t pageSize;
    int16_t fileFlags;             // FileFlag bits
    int16_t preallocatePages;
    std::span<const BtrKeySpec> keys;
    bool collatingSequence;        // the keys flagged KF_ALT_COLLATE compare through it
    const char* createFailureText; // names the file in the message of a failed creation
};

const DatabaseFile& DatabaseFileOf(DbFile file);
// The file of an ErrorFile code; nullptr for codes that name no file (0, 2, ...).
const DatabaseFile* DatabaseFileByErrorCode(int16_t code);

// The alternate collating sequence: signature byte 0xAC, the name "KINWELL ",
// and a table of 256 bytes that folds letters to upper case and puts Æ and Ø
// right after Z (at the places of "[" and "]").
std::vector<uint8_t> BuildCollatingSequence();

// The layout a file is created with.
BtrFileSpec FileSpecOf(DbFile file);

} // namespace kw
