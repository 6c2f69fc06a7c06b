#pragma once

#include "core/Enum.h"
#include "platform/EventJournal.h"

#include <optional>

namespace tarnhold::platform {

NAMED_ENUM(ResourceFlow, Source = 1, Sink = 2);
NAMED_ENUM(AdAction, Undefined, Clicked, Show, FailedShow, RewardReceived, Request);
NAMED_ENUM(AnalyticsAdType, RewardedVideo = 2, Interstitial = 4);

/// Game analytics, written to analytics/events.jsonl in the user folder. Nothing leaves the machine, and nothing is
/// recorded before `Enable`, which waits for the player's consent.
class Analytics final {
public:
    explicit Analytics(const std::filesystem::path& userFolder) : _journal(userFolder / "analytics/events.jsonl") {}

    void Enable() { _enabled = true; }

    /// Goes with every later event.
    void SetCustomDimension(std::string dimension) { _dimension = std::move(dimension); }

    void Design(std::string_view key, std::optional<float> value = {});
    void Progression(std::string_view status, std::string_view first, std::string_view second, std::string_view third);
    void Resource(ResourceFlow flow, std::string_view currency, int amount, std::string_view itemType,
                  std::string_view itemId);
    void Ad(AdAction action, AnalyticsAdType type, std::string_view network, std::string_view placement);
    void Error(std::string_view severity, std::string_view message);
    void LevelComplete(std::string_view scene, const Value& parameters);
    void LevelQuit(std::string_view scene, const Value& parameters);

private:
    void Record(std::string_view kind, Value fields);

    EventJournal _journal;
    std::string _dimension;
    bool _enabled = false;
};

} // namespace tarnhold::platform
