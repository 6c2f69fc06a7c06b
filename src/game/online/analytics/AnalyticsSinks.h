#pragma once

#include "core/Value.h"
#include "game/online/analytics/GameAnalyticsEvent.h"
#include "platform/Analytics.h"

namespace tarnhold {

/// The places that `AnalyticsManager` sends to. Nothing else uses them.
namespace sinks {

/// The backend's stream of player events.
void SendPlayFabAnalytics(const std::string& name, std::initializer_list<ValueMember> body = {});
/// The same, once per save.
void SendUniquePlayFabAnalytics(const std::string& name, std::initializer_list<ValueMember> body = {});

platform::Analytics& Service();

/// The template's key, with these in its placeholders.
std::string Key(GameAnalyticsEvent event, const std::vector<std::string>& parts = {});
void Design(GameAnalyticsEvent event, const std::vector<std::string>& parts = {}, std::optional<float> value = {});

/// Counts one for the key on the social network.
void Social(const std::string& key);

} // namespace sinks

} // namespace tarnhold
