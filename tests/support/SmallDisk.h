#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace tarnhold {

/// While this lives, a file system of its own, `bytes` large, lies over `folder`, seen by this process alone. It is
/// as real a disk as the game meets: it fills, and frees room when a file shrinks.
class SmallDisk final {
public:
    /// Whether this process may mount one; a container without the right may not.
    static bool CanMount() { return EnterOwnMounts(); }

    SmallDisk(const std::filesystem::path& folder, size_t bytes) : _folder(folder) {
        const std::string size = "size=" + std::to_string(bytes);
        _isMounted = EnterOwnMounts() && mount("tarnhold-test", folder.c_str(), "tmpfs", 0, size.c_str()) == 0;
    }
    ~SmallDisk() {
        if (_filler >= 0) close(_filler);
        // Files that the game still holds open would keep an ordinary unmount waiting.
        if (_isMounted) umount2(_folder.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return _isMounted; }

    /// Takes every byte that is left.
    void Fill() {
        if (_filler < 0) _filler = open((_folder / ".filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const std::string page(4096, 'x');
        while (write(_filler, page.data(), page.size()) == static_cast<ssize_t>(page.size())) _filled += page.size();
    }

    /// Gives back this much of what `Fill` took.
    void Free(size_t bytes) {
        _filled -= std::min(bytes, _filled);
        if (ftruncate(_filler, static_cast<off_t>(_filled)) != 0) _filled = 0;
    }

private:
    static bool EnterOwnMounts() {
        static const bool isAlone =
            unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return isAlone;
    }

    std::filesystem::path _folder;
    bool _isMounted = false;
    int _filler = -1;
    size_t _filled = 0;
};

} // namespace tarnhold
