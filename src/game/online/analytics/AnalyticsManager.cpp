/*
 * Holds the gates that decide whether an event may be sent, the log hook, and the session and
 * tutorial events. CanSend only needs the managers to exist; ShouldSendAnalytics also asks
 * PlayFabManager.
 */
#include "game/online/analytics/AnalyticsManager.h"

#include "engine/Scene.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/online/analytics/AnalyticsSinks.h"
#include "game/online/analytics/BehaviourData.h"
#include "game/online/backend/PlayFabManager.h"
#include "game/online/login/FacebookManager.h"

namespace tarnhold {

// The facade itself. The events are in AdEvents.cpp, PlayEvents.cpp and EconomyEvents.cpp.

DESCRIBE(AnalyticsManager) {}

void AnalyticsManager::OnCreate() {
    // If InitializeSingleton refuses, no hook is set and this object reports no errors.
    if (!InitializeSingleton()) return;
    // A hook does not hear what it logs itself, so this cannot recurse. The log knows no stack traces.
    _logHook.emplace([](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error && ShouldSendAnalytics())
            sinks::SendPlayFabAnalytics("error",
                                        {{"Message", line}, {"StackTrace", std::string(MaxStacktraceSize, ' ')}});
    });
}

void AnalyticsManager::EnableAnalytics() {
    sinks::Service().Enable();
}

// Guards the unchecked use of these instances further on, so it must come before any sink that
// reaches the backend.
bool AnalyticsManager::CanSend() {
    return Instance && PlayFabManager::Instance && SaveLoadManager::Instance;
}

bool AnalyticsManager::ShouldSendAnalytics() {
    return CanSend() && PlayFabManager::Instance->ShouldSendAnalytics();
}

void AnalyticsManager::SetDimensions(bool isDeveloper) {
    using enum GameAnalyticsCustomDimension01Values;
    // Uses the weaker gate, so the label is set even for an account whose events are held back.
    if (CanSend()) sinks::Service().SetCustomDimension(NameOf(isDeveloper ? DeveloperUser : NormalUser));
}

void AnalyticsManager::SendSessionLength() {
    if (!ShouldSendAnalytics()) return;
    const DateTime now = Clock::Now();
    const TimeSpan session = now - SaveLoadManager::Instance->SessionStartedTimestamp;
    const TimeSpan sinceFirstPlay = now - PlayerData::Current().FirstTimePlayingTimestamp;
    sinks::Service().LevelQuit(
        World::SceneName(),
        Value::Map({{"Session_length", TruncateToInt(session.TotalSeconds())}, {"Day_index", sinceFirstPlay.Days()}}));
}

void AnalyticsManager::SendTutorialProgressionEvent(GameAnalyticsProgression step) {
    if (!CanSend()) return;
    const std::string name = NameOf(step);
    // Runs on every call, since the backend path keeps its own once-only rule; the list below
    // covers only the analytics service and Facebook.
    sinks::SendUniquePlayFabAnalytics(name);

    std::vector<GameAnalyticsProgression>& sent = BehaviourData::Current().SentProgressionEvents;
    if (std::ranges::count(sent, step) > 0) return;
    // The list is part of the saved data, so a step sent in an earlier session is still skipped
    // after a load.
    sent.push_back(step);
    sinks::Service().Progression("Complete", "FTE", World::SceneName(), name);
    FacebookManager::LogAppEvent("FTE", "Complete", World::SceneName(), name);
}

} // namespace tarnhold
