/*
 * Formats each distinct number once and afterwards returns the stored text. Entries are never
 * removed, and a map does not move its entries, so a returned reference stays valid.
 */
#include "game/framework/displays/FloatStringCache.h"

#include "core/Math.h"

#include <fmt/core.h>
#include <map>

namespace tarnhold {

const std::string& FloatStringCache::Get(float value, int decimals, char decimalPoint) {
    static std::map<std::tuple<int, int, char>, std::string> cache;
    const float scale = std::pow(10.0f, static_cast<float>(decimals));
    // The floored integer is the key, so nearby values share one text: 1.239 at two decimals
    // becomes 123 and reads "1.23". Negative values go down, so -0.5 at none reads "-1".
    const int scaled = FloorToInt(value * scale);
    const auto [entry, isNew] = cache.try_emplace({scaled, decimals, decimalPoint});
    if (isNew) {
        entry->second = fmt::format("{:.{}f}", scaled / static_cast<double>(scale), std::max(decimals, 0));
        std::ranges::replace(entry->second, '.', decimalPoint);
    }
    return entry->second;
}

std::string FloatStringCache::GetWithPrefixSuffix(float value, int decimals, const std::string& prefix,
                                                  const std::string& suffix, char decimalPoint) {
    return prefix + Get(value, decimals, decimalPoint) + suffix;
}

} // namespace tarnhold
