/*
 * Reads, replaces and lists files, and finds the program's folders relative to its own executable.
 * File access goes through a small owner of a descriptor, which turns failing system calls into
 * `std::system_error`. The folders are worked out on first use and then kept; only the data folder
 * can be changed afterwards.
 */
#include "core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <system_error>

namespace tarnhold {
namespace {

namespace fs = std::filesystem;

class OpenFile final {
public:
    OpenFile(fs::path path, int flags)
        : _path(std::move(path)), _descriptor(open(_path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
        // If this throws, the destructor does not run, so a descriptor of -1 is never closed.
        Check(_descriptor);
    }
    ~OpenFile() { close(_descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() const {
        std::string content;
        std::array<char, 16384> block;
        // A read may return less than a block; only 0 means the end of the file. The retry macro
        // repeats a call that a signal interrupted.
        while (const size_t count = Check(TEMP_FAILURE_RETRY(read(_descriptor, block.data(), block.size()))))
            content.append(block.data(), count);
        return content;
    }

    void WriteAll(std::string_view content) const {
        // A write may accept only part of the content, so the accepted part is dropped and the
        // rest is offered again.
        while (!content.empty())
            content.remove_prefix(Check(TEMP_FAILURE_RETRY(write(_descriptor, content.data(), content.size()))));
        Check(fsync(_descriptor));
    }

private:
    size_t Check(ssize_t result) const {
        if (result < 0) throw std::system_error(errno, std::generic_category(), _path.string());
        return static_cast<size_t>(result);
    }

    // Declared before the descriptor, because members are initialized in this order and opening
    // uses the path.
    fs::path _path;
    int _descriptor;
};

const fs::path& ProgramFolder() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

/// An installation keeps `name` in share/tarnhold/, beside its bin/.
fs::path Locate(const char* name, const fs::path& inBuildTree) {
    const fs::path installed = ProgramFolder().parent_path() / "share/tarnhold" / name;
    return fs::exists(installed) ? installed : inBuildTree;
}

fs::path& DataFolder() {
    static fs::path folder = Locate("data", ProgramFolder().parent_path() / "data");
    return folder;
}

} // namespace

std::string ReadFile(const fs::path& file) {
    return OpenFile(file, O_RDONLY).ReadAll();
}

void WriteFile(const fs::path& file, std::string_view content) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // Beside the target, so that the rename stays within one file system, where it replaces the
    // file in one step.
    const fs::path temporary = file.string() + ".tmp";
    try {
        // The unnamed object closes the file at the end of this statement, after the sync and
        // before the rename.
        OpenFile(temporary, O_WRONLY | O_CREAT | O_TRUNC).WriteAll(content);
        fs::rename(temporary, file);
    } catch (const std::system_error&) {
        // `fs::rename` throws a type derived from `std::system_error`, so its failures are cleaned
        // up here too.
        unlink(temporary.c_str());
        throw;
    }
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

const fs::path& Paths::Data() {
    return DataFolder();
}

const fs::path& Paths::Generated() {
    static const fs::path folder = Locate("generated", ProgramFolder() / "generated");
    return folder;
}

const fs::path& Paths::Cache() {
    static const fs::path folder = [] {
        // A variable that is set but empty counts as missing and leads to the next choice.
        if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return fs::path(cache) / "tarnhold";
        if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache/tarnhold";
        return ProgramFolder() / "cache";
    }();
    return folder;
}

void Paths::SetData(const fs::path& folder) {
    // Assigns in place, so references that `Data` returned earlier show the new folder as well.
    DataFolder() = folder;
}

} // namespace tarnhold
