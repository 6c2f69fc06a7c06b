#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace tarnhold {

/// The texts of one language, by key.
class TranslationSet final {
public:
    /// Reads a translation file's JSON; of two items with one key the first counts. Throws `DataError`.
    static TranslationSet Parse(std::string_view json);
    /// Reads data/translations/NAME.json.
    static TranslationSet Load(std::string_view name);
    /// The language that has every text.
    static const TranslationSet& English();

    /// Null when the key is missing.
    const std::string* Find(const std::string& key) const;
    const std::unordered_map<std::string, std::string>& Texts() const { return _texts; }

private:
    std::unordered_map<std::string, std::string> _texts;
};

} // namespace tarnhold
