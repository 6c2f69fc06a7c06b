#pragma once

#include "game/framework/core/ImmortalSingletonBase.h"
#include "game/online/events/GameEvent.h"

#include <map>

namespace tarnhold {

/// Knows the live events. They are read once per run, and start and end by the clock.
class EventManager final : public ImmortalSingletonBase<EventManager> {
public:
    static void Describe(Schema<EventManager>& schema);

    static constexpr const char* EventPath = "Event";

    /// Reads the events from the title data. There are none before.
    void Initialize();

    /// The first active event, or null.
    const GameEvent* GetActiveEventOrDefault() const;
    /// The first event of that id, or null.
    const GameEvent* GetEventDataOrDefault(std::string_view eventId) const;

    bool IsEventActive(std::string_view eventId) const;
    static bool IsEventActive(const GameEvent& event);
    TimeSpan GetEventRemainingTime(std::string_view eventId) const;

    bool ShouldShowStoreEventCategory(std::string_view eventId, std::string_view storeEventCategoryId) const;

    /// The player owns something that makes the event's popup needless.
    static bool HasAcquiredEventItem(const GameEvent& gameEvent);
    /// Announces the active event, unless the player is too new, has bought its offer or has seen it lately.
    void ShowActiveEventPopup() const;

private:
    EventWrapper _eventData;
    /// The first event of each id in `_eventData`, which stays as it is until the next `Initialize`.
    std::map<std::string, const GameEvent*, std::less<>> _eventLookup;
};

} // namespace tarnhold
