/*
 * Describes the event records to their schemas and measures an event's window against the UTC
 * clock, after turning local timestamps into UTC.
 */
#include "game/online/events/GameEvent.h"

namespace tarnhold {
namespace {

/// A time written without a zone is meant as UTC here.
DateTime AsUtc(DateTime time) {
    return time.Kind == DateTimeKind::Local ? time.ToUtc() : time;
}

} // namespace

DESCRIBE(EventPopupSettings) {
    FIELDS(ShowPopup, PopupFrequencyHours, HideIfOwnedAnyItemIDs);
}

DESCRIBE(GameEvent) {
    FIELDS(Id, MinimumClientVersion, EventActive, DebugActive, GauntletActive, EventPopupSettings, StartTimestamp,
           EndTimestamp, StoreEventCategoryRules);
}

DESCRIBE(EventWrapper) {
    FIELDS(Events);
}

bool GameEvent::IsInWindow() const {
    const DateTime now = Clock::UtcNow();
    return AsUtc(StartTimestamp) <= now && now <= AsUtc(EndTimestamp);
}

TimeSpan GameEvent::GetRemainingTime() const {
    // An event that ended two hours ago gives minus two hours, which is raised to zero. The start
    // is not consulted, so before it the waiting time is included.
    return std::max(TimeSpan{}, AsUtc(EndTimestamp) - Clock::UtcNow());
}

} // namespace tarnhold
