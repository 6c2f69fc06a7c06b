#pragma once

#include "game/framework/save/SaveDictionary.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>

namespace tarnhold {

/// One save file and its "-backup" twin. Nothing here throws: what cannot be read counts as an empty save, and a
/// write that fails is logged and leaves the old file whole.
class SaveSystem final {
public:
    static constexpr const char* TIMESTAMP_SAVE_KEY = "_timestamp";
    static constexpr const char* GAME_VERSION_SAVE_KEY = "_v";
    static constexpr const char* SAVE_VERSION_SAVE_KEY = "SaveVersion";
    /// The highest version a file may hold: the largest whole number that a double keeps exactly, so that it also
    /// survives the trip through the cloud. At a save a second it lasts for hundreds of millions of years, and a
    /// higher number in a file is damage; it is held to this, so that counting on from it can never wrap to 0.
    static constexpr uint64_t MaxSaveVersion = (uint64_t{1} << 53) - 1;

    /// Whether the text of a section reads as its record.
    using SectionCheck = std::function<bool(const std::string& key, const std::string& text)>;

    explicit SaveSystem(const std::filesystem::path& mainFile);

    /// The version of a dictionary, held to `MaxSaveVersion`; 0 when it has none or it is no number.
    static uint64_t VersionOf(const SaveDictionary& data);

    /// The copy with the higher version (the main one if they are equal), which is also written to both files. A
    /// section of that copy which fails `readable` is taken from the other copy where it reads there, so that the
    /// other file's good record is not written over with damage.
    SaveDictionary LoadData(const SectionCheck& readable = {});
    /// One file, created empty when it is missing.
    SaveDictionary LoadData(const std::filesystem::path& file);
    /// The main file alone.
    SaveDictionary LoadFromFile() { return LoadData(_fullPath); }

    /// False, and an error logged with the file and the reason, when the file could not be written.
    bool SaveToFile(SaveDictionary data, uint64_t saveVersion, const std::string& appVersion) const;
    bool SaveBackupToFile(SaveDictionary data, uint64_t saveVersion, const std::string& appVersion) const;
    void RemoveAllData();

    /// The copy with the higher version; the main one when they are equal.
    static const SaveDictionary& GetMoreRecent(const SaveDictionary& main, const SaveDictionary& twin);
    /// The three keys that every save file holds: "_timestamp", "_v" and "SaveVersion".
    static SaveDictionary CreateDefaultSaveDictionary();

    const std::filesystem::path& FullPath() const { return _fullPath; }
    const std::string& BackUpFileName() const { return _backUpFileName; }
    const std::filesystem::path& FullBackUpFilePath() const { return _fullBackUpFilePath; }

private:
    /// Reads a file that exists: what is not a JSON object reads as the empty save and is written back.
    SaveDictionary SafeLoad(const std::filesystem::path& file);
    bool SafeSave(const SaveDictionary& data, const std::filesystem::path& file) const;
    bool SafeWrite(std::string_view content, const std::filesystem::path& file) const;

    static constexpr std::array<const char*, 3> _reservedKeys{TIMESTAMP_SAVE_KEY, GAME_VERSION_SAVE_KEY,
                                                              SAVE_VERSION_SAVE_KEY};

    std::string _fileName;
    std::string _backUpFileName;
    std::filesystem::path _fullPath;
    std::filesystem::path _fullBackUpFilePath;
    /// Files that exist but could not be opened. They may hold a good save, so they are never overwritten.
    std::set<std::filesystem::path> _unreadableFiles;
};

} // namespace tarnhold
