#include "record/access_state.h"

#include <stdexcept>

namespace kw {

#define KW_FILE_ACCESS_CASE(file, Layout, buffer, suffix)                              \
    case DbFile::file:                                                                 \
        return {DbFile::file, buffer.data(), static_cast<int16_t>(Layout::Size), Pos##suffix, KeyBuf##suffix, \
                Len##suffix, KeyLen##suffix};

FileAccess RecordAccessSet::access(DbFile file)
{
    switch (file) {
        KW_SECOND_SET_FILES(KW_FILE_ACCESS_CASE)
    case DbFile::Note:
        break;
    }
    throw std::logic_error("the second set has no note file");
}

FileAccess MainAccessSet::access(DbFile file)
{
    switch (file) {
        KW_NOTE_FILE(KW_FILE_ACCESS_CASE)
    default:
        return RecordAccessSet::access(file);
    }
}

#undef KW_FILE_ACCESS_CASE

} // namespace kw
