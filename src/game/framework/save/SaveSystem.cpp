/*
 * Keeps a save in two JSON files, a main one and its backup, and turns them back into one
 * dictionary of section texts. A load parses both, picks the copy with the higher version, mends
 * its bad sections from the other copy and writes the result to both files. A save stamps time,
 * game version and save version into the dictionary and writes one file. Loads and saves share the
 * set of files that could not be read: loading fills it and writing refuses whatever is in it.
 */
#include "game/framework/save/SaveSystem.h"

#include "core/Files.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/Strings.h"

#include <charconv>

namespace tarnhold {

namespace {

std::string SortableText(DateTime time) {
    const int64_t wholeSeconds = time.Ticks - time.Ticks % TimeSpan::TicksPerSecond;
    return DateTime{wholeSeconds, DateTimeKind::Unspecified}.ToString();
}

std::optional<uint64_t> ParseVersion(const std::string& text) {
    // The whole text must be digits: "12" gives 12, while "12a", "-1" and an empty text give none.
    // A number too long for 64 bits still consumes all its digits, so it counts as a number and is
    // held to the maximum.
    const char* const end = text.data() + text.size();
    uint64_t version = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, version);
    if (stop != end || (error != std::errc() && error != std::errc::result_out_of_range)) return std::nullopt;
    return error == std::errc() ? std::min(version, SaveSystem::MaxSaveVersion) : SaveSystem::MaxSaveVersion;
}

/// Throws `DataError` unless the text is empty, null, or an object. A version that is no number counts as none: the
/// sections may still be whole, and any twin with a version wins over them.
SaveDictionary ParseSave(std::string_view text, const std::filesystem::path& file) {
    SaveDictionary data;
    // Blank text stands for null, so a file just created empty yields the default keys and version
    // 0 instead of an error.
    if (const Value content = Trim(text).empty() ? Value() : ParseJson(text); !content.IsNull())
        for (const auto& [key, section] : content.Members()) {
            if (section.IsText()) {
                data[key] = section.AsText();
                continue;
            }
            // A section written as its value, not as the text of it, still holds its record; throwing the file
            // away for it would lose every other section, and whether the record reads is its own reader's call.
            Log::Warning("Section {} of {} is no text; it is read as the text of its value", key, file.string());
            data[key] = WriteJson(section);
        }

    // Fills in only the reserved keys that the file lacks, which lets the code below and
    // `LoadData` rely on their presence.
    for (const auto& [key, fallback] : SaveSystem::CreateDefaultSaveDictionary())
        if (!data.contains(key)) data[key] = fallback;
    std::string& version = data[SaveSystem::SAVE_VERSION_SAVE_KEY];
    const std::optional<uint64_t> number = ParseVersion(version);
    if (!number)
        Log::Warning("The save version \"{}\" of {} is no number; its sections are read as of version 0", version,
                     file.string());
    else if (std::to_string(*number) != version)
        Log::Warning("The save version {} of {} is out of range; it is read as {}", version, file.string(), *number);
    // The version is put back in plain form, so later readers of this dictionary get the same
    // number without a second warning.
    version = std::to_string(number.value_or(0));
    return data;
}

SaveDictionary Stamped(SaveDictionary data, uint64_t saveVersion, const std::string& appVersion) {
    data[SaveSystem::TIMESTAMP_SAVE_KEY] = SortableText(Clock::Now());
    data[SaveSystem::GAME_VERSION_SAVE_KEY] = appVersion;
    data[SaveSystem::SAVE_VERSION_SAVE_KEY] = std::to_string(saveVersion);
    return data;
}

} // namespace

// The backup lies in the same folder: "SaveData" gets "SaveData-backup". Each member is built from
// earlier ones, so their order of declaration in the class matters.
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
    // The strict comparison lets the main copy win a tie. The result refers to one of the
    // arguments, so both must outlive it.
    return VersionOf(main) < VersionOf(twin) ? twin : main;
}

uint64_t SaveSystem::VersionOf(const SaveDictionary& data) {
    const std::string* text = data.Find(SAVE_VERSION_SAVE_KEY);
    return text ? ParseVersion(*text).value_or(0) : 0;
}

SaveDictionary SaveSystem::LoadData(const SectionCheck& readable) {
    const SaveDictionary main = LoadData(_fullPath);
    const SaveDictionary twin = LoadData(_fullBackUpFilePath);
    const SaveDictionary& recent = GetMoreRecent(main, twin);
    const SaveDictionary& other = &recent == &main ? twin : main;

    // The merged copy keeps the version and game version of the chosen one; only its timestamp is
    // renewed.
    SaveDictionary data = Stamped(recent, VersionOf(recent), recent.at(GAME_VERSION_SAVE_KEY));
    if (readable)
        for (const auto& [key, text] : other) {
            // Version and stamps describe the chosen copy as a whole, so they are never mixed with
            // those of the other.
            if (std::ranges::find(_reservedKeys, key) != _reservedKeys.end()) continue;
            const std::string* chosen = data.Find(key);
            if (chosen && readable(key, *chosen)) continue;
            // With main at version 7 holding a damaged section and the twin at 6 holding a
            // readable one, the result is version 7 with that section from the twin. If neither
            // reads, the newer text stays.
            if (!readable(key, text)) continue;
            Log::Warning("Section {} of the newer save copy is {}; the one of the older copy is kept", key,
                         chosen ? "unreadable" : "missing");
            data[key] = text;
        }
    // Writing both files makes them agree again; a file marked as unreadable is skipped by
    // `SafeWrite`.
    SafeSave(data, _fullPath);
    SafeSave(data, _fullBackUpFilePath);
    return data;
}

SaveDictionary SaveSystem::LoadData(const std::filesystem::path& file) {
    // Each load gives the file a new chance; the mark returns if reading fails again.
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
        return ParseSave(ReadFile(file), file);
    } catch (const std::exception& error) {
        Log::Error("Loading failed for {}: {}", file.string(), error.what());
        // A `DataError` means the text was read but is no save, so defaults may replace it. Other
        // failures, such as a denied read, say nothing about the content, so the file is marked
        // and left alone.
        if (dynamic_cast<const DataError*>(&error))
            SafeSave(CreateDefaultSaveDictionary(), file);
        else
            _unreadableFiles.insert(file);
        return CreateDefaultSaveDictionary();
    }
}

bool SaveSystem::SaveToFile(SaveDictionary data, uint64_t saveVersion, const std::string& appVersion) const {
    // Writes the main file alone; the backup keeps its older content until `SaveBackupToFile` or
    // the next full load.
    return SafeSave(Stamped(std::move(data), saveVersion, appVersion), _fullPath);
}

bool SaveSystem::SaveBackupToFile(SaveDictionary data, uint64_t saveVersion, const std::string& appVersion) const {
    return SafeSave(Stamped(std::move(data), saveVersion, appVersion), _fullBackUpFilePath);
}

bool SaveSystem::SafeSave(const SaveDictionary& data, const std::filesystem::path& file) const {
    return SafeWrite(ToJson(data), file);
}

bool SaveSystem::SafeWrite(std::string_view content, const std::filesystem::path& file) const {
    try {
        // Thrown inside the `try`, so that a refusal is logged and answered with false just like a
        // failed write.
        if (_unreadableFiles.contains(file)) throw std::runtime_error("it could not be read, so it is kept as it is");
        WriteFile(file, content);
        return true;
    } catch (const std::exception& error) {
        // The reason of a failed write already names the file it wrote to.
        Log::Error("Saving failed for {}: {}", file.string(), error.what());
        return false;
    }
}

void SaveSystem::RemoveAllData() {
    for (const auto& file : {_fullPath, _fullBackUpFilePath}) {
        std::error_code error;
        // The mark goes only when a file was really deleted. A missing file is no error here, and
        // a failure on the first does not keep the second from being tried.
        if (std::filesystem::remove(file, error)) _unreadableFiles.erase(file);
        if (error) Log::Error("Could not delete {}: {}", file.string(), error.message());
    }
}

} // namespace tarnhold
