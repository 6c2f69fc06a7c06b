#pragma once

#include "game/framework/save/SaveDictionary.h"

#include <cstdint>
#include <filesystem>
#include <set>

namespace tarnhold {

/// One save file and its "-backup" twin. Nothing here throws: what cannot be read counts as an empty save, and a
/// write that fails is logged and leaves the old file whole.
class SaveSystem final {
public:
    static constexpr const char* TIMESTAMP_SAVE_KEY = "_timestamp";
    static constexpr const char* GAME_VERSION_SAVE_KEY = "_v";
    static constexpr const char* SAVE_VERSION_SAVE_KEY = "SaveVersion";

    explicit SaveSystem(const std::filesystem::path& mainFile);

    /// The version of a loaded dictionary, which is always a number.
    static uint64_t VersionOf(const SaveDictionary& data);

    /// The copy with the higher version (the main one if they are equal), which is also written to both files.
    SaveDictionary LoadData();
    /// The main file alone.
    SaveDictionary LoadFromFile() { return LoadData(_fullPath); }

    void SaveToFile(SaveDictionary data, uint64_t saveVersion, const std::string& appVersion) const;
    void SaveBackupToFile(SaveDictionary data, uint64_t saveVersion, const std::string& appVersion) const;
    void RemoveAllData();

private:
    SaveDictionary LoadData(const std::filesystem::path& file);
    void SafeSave(const SaveDictionary& data, const std::filesystem::path& file) const;
    void SafeWrite(std::string_view content, const std::filesystem::path& file) const;

    std::filesystem::path _fullPath;
    std::filesystem::path _fullBackUpFilePath;
    /// Files that exist but could not be opened. They may hold a good save, so they are never overwritten.
    std::set<std::filesystem::path> _unreadableFiles;
};

} // namespace tarnhold
