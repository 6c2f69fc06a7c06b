#pragma once

#include "core/Codec.h"
#include "game/online/analytics/GameAnalyticsProgression.h"

namespace tarnhold {

/// An event on its way to the backend.
struct PlayerEvent {
    static void Describe(Schema<PlayerEvent>& schema);

    std::string EventName{};
    Value Body{};
    DateTime Timestamp{};
};

/// What analytics and the review prompt remember of the player. Times are local.
struct BehaviourData {
    static void Describe(Schema<BehaviourData>& schema);

    /// The save manager's record. Fetch it at each use: a load or a cloud copy replaces it.
    static BehaviourData& Current();

    /// Oldest first.
    std::vector<PlayerEvent> UnsentEvents;
    std::vector<std::string> SentUniqueEvents;
    /// The chat button has been pressed once.
    bool ChatNotificationShown = false;
    std::vector<GameAnalyticsProgression> SentProgressionEvents;
    /// Not saved: every login sets it to when the account was made.
    DateTime FirstLoginTimestamp;
    bool HasGivenRating = false;
    DateTime LastRatingPopupShown;
    /// Not saved.
    bool HasBattledInThisSession = false;
};

} // namespace tarnhold
