#include "common/file_utils.h"

#include <system_error>

namespace kw {

bool FileExists(const std::filesystem::path& fullName)
{
    std::error_code error;
    return std::filesystem::is_regular_file(fullName, error);
}

} // namespace kw
