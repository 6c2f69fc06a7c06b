/*
 * Makes a uniquely named folder under the system's temporary directory and deletes the whole tree
 * on destruction.
 */
#include "dev/TemporaryFolder.h"

#include <cstdlib>
#include <system_error>

namespace tarnhold {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tarnhold-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed deletion goes unreported.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace tarnhold
