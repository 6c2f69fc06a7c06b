#include "game/framework/save/SaveSystem.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <charconv>

namespace tarnhold {

namespace {

std::string SortableText(DateTime time) {
    const int64_t wholeSeconds = time.Ticks - time.Ticks % TimeSpan::TicksPerSecond;
    return DateTime{wholeSeconds, DateTimeKind::Unspecified}.ToString();
}

/// Throws `DataError` unless the text is empty, null, or an object of strings with a sound version.
SaveDictionary ParseSave(std::string_view text) {
    SaveDictionary data;
    if (const Value file = Trim(text).empty() ? Value() : ParseJson(text); !file.IsNull())
        for (const auto& [key, content] : file.Members()) data[key] = content.AsText();

    for (const auto& [key, fallback] : SaveSystem::CreateDefaultSaveDictionary())
        if (!data.contains(key)) data[key] = fallback;
    SaveSystem::VersionOf(data);
    return data;
}

SaveDictionary Stamped(SaveDictionary data, uint64_t saveVersion, const std::string& appVersion) {
    data[SaveSystem::TIMESTAMP_SAVE_KEY] = SortableText(Clock::Now());
    data[SaveSystem::GAME_VERSION_SAVE_KEY] = appVersion;
    data[SaveSystem::SAVE_VERSION_SAVE_KEY] = std::to_string(saveVersion);
    return data;
}

} // namespace

SaveSystem::SaveSystem(const std::filesystem::path& mainFile)
    : _fileName(mainFile.filename().string()), _backUpFileName(_fileName + "-backup"), _fullPath(mainFile),
      _fullBackUpFilePath(mainFile.parent_path() / _backUpFileName) {}

SaveDictionary SaveSystem::CreateDefaultSaveDictionary() {
    SaveDictionary data;
    for (const char* key : _reservedKeys) data[key] = "0";
    data[TIMESTAMP_SAVE_KEY] = SortableText(DateTime::Min());
    return data;
}

const SaveDictionary& SaveSystem::GetMoreRecent(const SaveDictionary& main, const SaveDictionary& twin) {
    return VersionOf(main) < VersionOf(twin) ? twin : main;
}

uint64_t SaveSystem::VersionOf(const SaveDictionary& data) {
    const std::string& text = data.at(SAVE_VERSION_SAVE_KEY);
    const char* const end = text.data() + text.size();
    uint64_t version = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, version);
    if (error != std::errc() || stop != end) throw DataError("the save version is no number");
    return version;
}

SaveDictionary SaveSystem::LoadData() {
    const SaveDictionary main = LoadData(_fullPath);
    const SaveDictionary twin = LoadData(_fullBackUpFilePath);
    const SaveDictionary& recent = GetMoreRecent(main, twin);

    const SaveDictionary data = Stamped(recent, VersionOf(recent), recent.at(GAME_VERSION_SAVE_KEY));
    SafeSave(data, _fullPath);
    SafeSave(data, _fullBackUpFilePath);
    return data;
}

SaveDictionary SaveSystem::LoadData(const std::filesystem::path& file) {
    _unreadableFiles.erase(file);
    try {
        if (!std::filesystem::exists(file)) {
            Log::Info("Found no file at {}", file.string());
            SafeWrite("", file);
            return CreateDefaultSaveDictionary();
        }
    } catch (const std::exception& error) {
        Log::Error("Could not create {}: {}", file.string(), error.what());
    }
    return SafeLoad(file);
}

SaveDictionary SaveSystem::SafeLoad(const std::filesystem::path& file) {
    try {
        return ParseSave(ReadFile(file));
    } catch (const std::exception& error) {
        Log::Error("Loading failed for {} {} stack trace: {}", file.string(), error.what(), __func__);
        if (dynamic_cast<const DataError*>(&error))
            SafeSave(CreateDefaultSaveDictionary(), file);
        else
            _unreadableFiles.insert(file);
        return CreateDefaultSaveDictionary();
    }
}

void SaveSystem::SaveToFile(SaveDictionary data, uint64_t saveVersion, const std::string& appVersion) const {
    SafeSave(Stamped(std::move(data), saveVersion, appVersion), _fullPath);
}

void SaveSystem::SaveBackupToFile(SaveDictionary data, uint64_t saveVersion, const std::string& appVersion) const {
    SafeSave(Stamped(std::move(data), saveVersion, appVersion), _fullBackUpFilePath);
}

void SaveSystem::SafeSave(const SaveDictionary& data, const std::filesystem::path& file) const {
    SafeWrite(ToJson(data), file);
}

void SaveSystem::SafeWrite(std::string_view content, const std::filesystem::path& file) const {
    try {
        if (_unreadableFiles.contains(file)) throw std::runtime_error("the file could not be read, so it is kept");
        WriteFile(file, content);
    } catch (const std::exception& error) {
        Log::Error("Saving failed {} {} stack trace: {}", file.string(), error.what(), __func__);
    }
}

void SaveSystem::RemoveAllData() {
    for (const auto& file : {_fullPath, _fullBackUpFilePath}) {
        std::error_code error;
        if (std::filesystem::remove(file, error)) _unreadableFiles.erase(file);
        if (error) Log::Error("Could not delete {}: {}", file.string(), error.message());
    }
}

} // namespace tarnhold
