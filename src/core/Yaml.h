#pragma once

#include "core/Value.h"

#include <filesystem>

namespace tarnhold {

/// Every value remembers its file and line. Throws `DataError`, also for a key that a map holds twice.
Value LoadYaml(const std::filesystem::path& file);
Value ParseYaml(const std::string& text, const std::string& fileName = "(text)");

} // namespace tarnhold
