#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarnhold {

/// Throws `std::system_error`.
std::string ReadFile(const std::filesystem::path& file);

/// Writes a temporary file, syncs it and renames it, so that `file` is always whole: the old or the new. Makes missing
/// folders. Only the user can read the file. Throws `std::system_error`.
void WriteFile(const std::filesystem::path& file, std::string_view content);

/// The files with this extension (".yaml") anywhere below `folder`, sorted; none when the folder is missing.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension);

/// Where the program's own files are, in a build tree and in an installation alike.
namespace Paths {

/// The hand-written data: data/.
const std::filesystem::path& Data();
/// What the build renders from it, such as audio/.
const std::filesystem::path& Generated();
/// The user's cache, which may be deleted at any time.
const std::filesystem::path& Cache();

/// Reads data from another folder; call it before anything is loaded.
void SetData(const std::filesystem::path& folder);

} // namespace Paths

} // namespace tarnhold
