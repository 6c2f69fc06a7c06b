#include "game/framework/text/SystemLanguage.h"

#include <algorithm>

namespace tarnhold {

SystemLanguage LanguageOfCode(std::string_view code) {
    // In the order of the enumeration; the two scripts of Chinese have no code of their own.
    static constexpr std::string_view Codes[] = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl",
                                                 "en", "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is",
                                                 "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
                                                 "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};
    static_assert(std::size(Codes) == static_cast<size_t>(SystemLanguage::ChineseSimplified));

    const auto* match = std::ranges::find(Codes, code);
    return match == std::end(Codes) ? SystemLanguage::Unknown : static_cast<SystemLanguage>(match - Codes);
}

} // namespace tarnhold
