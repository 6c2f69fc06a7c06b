/*
 * Passes events on to the backend, the analytics service and the social network, and builds the
 * keys they share. The backend functions use PlayFabManager without a check, so callers must have
 * passed one of the AnalyticsManager gates.
 */
#include "game/online/analytics/AnalyticsSinks.h"

#include "game/online/backend/PlayFabManager.h"
#include "platform/Platform.h"

namespace tarnhold {

void sinks::SendPlayFabAnalytics(const std::string& name, std::initializer_list<ValueMember> body) {
    PlayFabManager::Instance->SendAnalyticsEvent(name, Value::Map(body));
}

void sinks::SendUniquePlayFabAnalytics(const std::string& name, std::initializer_list<ValueMember> body) {
    PlayFabManager::Instance->SendUniqueAnalyticsEvent(name, Value::Map(body));
}

platform::Analytics& sinks::Service() {
    return platform::Platform::Get().Analytics;
}

std::string sinks::Key(GameAnalyticsEvent event, const std::vector<std::string>& parts) {
    return FormatEventKey(GetGameAnalyticsEventKey(event), parts);
}

void sinks::Design(GameAnalyticsEvent event, const std::vector<std::string>& parts, std::optional<float> value) {
    Service().Design(Key(event, parts), value);
}

void sinks::Social(const std::string& key) {
    // The key is rewritten into the network's own form here, so callers pass the ordinary design
    // key.
    platform::Platform::Get().SocialNetwork.LogAppEvent(TransformToFacebookAnalyticsKey(key), 1.0f);
}

} // namespace tarnhold
