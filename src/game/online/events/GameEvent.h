#pragma once

#include "engine/core/Codec.h"

namespace tarnhold {

struct EventPopupSettings {
    static void Describe(Schema<EventPopupSettings>& schema);

    bool ShowPopup = false;
    int PopupFrequencyHours = 0;
    /// Items of the backend's inventory.
    std::vector<std::string> HideIfOwnedAnyItemIDs;
};

/// When an event shows one section of the store.
struct StoreEventCategoryRules {
    static void Describe(Schema<StoreEventCategoryRules>& schema);

    std::string StoreEventCategoryID;
    bool Active = false;
    std::vector<std::string> HideIfOwnedAnyItemIDs;
    /// Empty shows the section to everyone.
    std::vector<std::string> ShowIfOwnedAnyItemIDs;
};

/// A live event, as the operators define it in the title data.
struct GameEvent {
    static void Describe(Schema<GameEvent>& schema);

    /// Zero once the event is over.
    TimeSpan GetRemainingTime() const;

    std::string Id;
    /// Empty means that no client takes part.
    std::string MinimumClientVersion;
    bool EventActive = false;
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
