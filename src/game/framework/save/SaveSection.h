#pragma once

#include "core/Json.h"
#include "core/Log.h"
#include "game/framework/save/SaveLoadManager.h"

namespace tarnhold {

namespace detail {

/// None for a section that is missing; none and a warning for one that is unreadable or null.
template <class T>
std::optional<T> TryDeserialize(const std::string& key, const SaveDictionary& data, std::string_view typeName) {
    const std::string* text = data.Find(key);
    if (!text) return std::nullopt;
    try {
        if (auto value = FromJson<std::optional<T>>(*text)) return value;
        Log::Warning("Problem with deserializing value with key {} to type {}. Value was default", key, typeName);
    } catch (const DataError& error) {
        Log::Warning("Problem with deserializing value with key {} to type {}. Message: {}. Value: {}", key, typeName,
                     error.what(), *text);
    }
    return std::nullopt;
}

} // namespace detail

/// Makes one record of `SaveLoadManager` a section of the save file. The layer that owns the record's type declares it,
/// with a static object in a source file of its own:
///     const SaveSection<&SaveLoadManager::CurrentKingdomData> KingdomSection{SaveLoadManager::KINGDOM_SAVE_KEY};
/// The key must be one that `SaveLoadManager` lists; the file keeps the order of that list. `keep` copies what no
/// save holds from the record that a read replaces; `keepOverCloudCopy` does the same when a cloud copy replaces it.
template <auto Member>
class SaveSection final {
    using Record = typename std::remove_cvref_t<decltype(std::declval<SaveLoadManager&>().*Member)>::element_type;
    using Keep = void (*)(const Record& previous, Record& read);

public:
    explicit SaveSection(const char* key, Keep keep = nullptr, Keep keepOverCloudCopy = nullptr) {
        _keep = keep;
        _keepOverCloudCopy = keepOverCloudCopy;
        SaveLoadManager::AddSection(key, {&Create, &Write, &Read, &Reads});
    }

private:
    static void Create(SaveLoadManager& saves) { saves.*Member = std::make_shared<Record>(); }

    static std::string Write(const SaveLoadManager& saves) { return ToJson(*(saves.*Member)); }

    static bool Read(SaveLoadManager& saves, const std::string& key, const SaveDictionary& data, bool cloudCopy) {
        auto read = detail::TryDeserialize<Record>(key, data, TypeName(typeid(Record)));
        if (!read) return false;
        auto record = std::make_shared<Record>(std::move(*read));
        // Records whose numbers a damaged file can put out of what the rules count with.
        if constexpr (requires { record->HoldToRanges(); }) record->HoldToRanges();
        const Record& previous = *(saves.*Member);
        if (_keep) _keep(previous, *record);
        if (cloudCopy && _keepOverCloudCopy) _keepOverCloudCopy(previous, *record);
        saves.*Member = std::move(record);
        return true;
    }

    static bool Reads(const std::string& text) {
        try {
            return FromJson<std::optional<Record>>(text).has_value();
        } catch (const DataError&) {
            return false;
        }
    }

    static inline Keep _keep = nullptr;
    static inline Keep _keepOverCloudCopy = nullptr;
};

} // namespace tarnhold
