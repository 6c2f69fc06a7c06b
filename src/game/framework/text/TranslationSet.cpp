/*
 * Turns a translation file into a lookup from key to text. Load builds the path and reads the
 * file, Parse fills the map from its contents, and English keeps one loaded set for the rest of
 * the run.
 */
#include "game/framework/text/TranslationSet.h"

#include "core/Files.h"
#include "core/Json.h"

#include <system_error>

namespace tarnhold {

TranslationSet TranslationSet::Parse(std::string_view json) {
    const Value file = ParseJson(json);
    TranslationSet set;
    for (const Value& item : file.At("translations").Items())
        set._texts.try_emplace(item.At("key").AsText(), item.At("text").AsText());
    return set;
}

TranslationSet TranslationSet::Load(std::string_view name) {
    const auto file = Paths::Data() / "translations" / fmt::format("{}.json", name);
    try {
        return Parse(ReadFile(file));
    } catch (const DataError& error) {
        // Parse does not know which file its text came from, so the error is thrown again with the
        // path.
        throw DataError(file, error.what());
    } catch (const std::system_error& error) {
        throw DataError(file, error.code().message());
    }
}

const TranslationSet& TranslationSet::English() {
    // Loaded on the first call; if that throws, the next call tries again.
    static const TranslationSet english = Load("English");
    return english;
}

const std::string* TranslationSet::Find(const std::string& key) const {
    const auto entry = _texts.find(key);
    return entry == _texts.end() ? nullptr : &entry->second;
}

} // namespace tarnhold
