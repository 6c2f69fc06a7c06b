/*
 * Turns event members into colon-separated keys, fills in their numbered placeholders, and swaps
 * colons for underscores for Facebook.
 */
#include "game/online/analytics/GameAnalyticsEvent.h"

#include "core/Strings.h"

namespace tarnhold {

std::string GetGameAnalyticsEventKey(GameAnalyticsEvent event) {
    return ReplaceAll(NameOf(event), "_", ":");
}

std::string FormatEventKey(std::string key, const std::vector<std::string>& values) {
    // "Chest:RewardPosition:0:1" with {"A", "7"} becomes "Chest:RewardPosition:A:1", then
    // "Chest:RewardPosition:A:7".
    for (size_t i = 0; i < values.size(); ++i) key = ReplaceAll(key, std::to_string(i), values[i]);
    return key;
}

std::string TransformToFacebookAnalyticsKey(std::string_view key) {
    return ReplaceAll(key, ":", "_");
}

} // namespace tarnhold
