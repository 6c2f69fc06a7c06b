#pragma once

#include "game/kingdom/store/records/StoreEventCategoryRules.h"

namespace tarnhold {

struct EventPopupSettings {
    static void Describe(Schema<EventPopupSettings>& schema);

    bool ShowPopup = false;
    int PopupFrequencyHours = 0;
    /// Items of the backend's inventory.
    std::vector<std::string> HideIfOwnedAnyItemIDs;
};

/// A live event, as the operators define it in the title data.
struct GameEvent {
    static void Describe(Schema<GameEvent>& schema);

    bool IsInWindow() const;
    /// Zero once the event is over.
    TimeSpan GetRemainingTime() const;

    std::string Id;
    /// Empty means that no client takes part.
    std::string MinimumClientVersion;
    bool EventActive = false;
    /// For the operators; the game does not act on it.
    bool DebugActive = false;
    bool GauntletActive = false;
    tarnhold::EventPopupSettings EventPopupSettings;
    /// In UTC; both ends are part of the event.
    DateTime StartTimestamp;
    DateTime EndTimestamp;
    std::vector<tarnhold::StoreEventCategoryRules> StoreEventCategoryRules;
};

struct EventWrapper {
    static void Describe(Schema<EventWrapper>& schema);

    std::vector<GameEvent> Events;
};

} // namespace tarnhold
