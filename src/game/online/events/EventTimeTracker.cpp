/*
 * Fills the label once per enabling, so the text does not count down while it stays on screen.
 */
#include "game/online/events/EventTimeTracker.h"

#include "engine/Widgets.h"
#include "game/framework/core/Utility.h"
#include "game/framework/text/TranslationService.h"
#include "game/online/events/EventManager.h"

namespace tarnhold {

DESCRIBE(EventTimeTracker) {
    schema.Needs<Label>();
}

void EventTimeTracker::OnEnable() {
    // Without an event manager or an active event the label is emptied, which also removes an
    // earlier time.
    const GameEvent* event = EventManager::Instance ? EventManager::Instance->GetActiveEventOrDefault() : nullptr;
    Object().Require<Label>().Text =
        event ? Utility::GetPrettyTimeDaysHours(event->GetRemainingTime(), Translate("TimeHours"),
                                                Translate("TimeDaysHours"))
              : "";
}

} // namespace tarnhold
