/*
 * Names the fields that are saved and finds the current record through the save manager, which
 * must already exist and hold one.
 */
#include "game/online/analytics/BehaviourData.h"

#include "core/Schema.h"
#include "game/framework/save/SaveLoadManager.h"

namespace tarnhold {

DESCRIBE(PlayerEvent) {
    FIELDS(EventName, Body, Timestamp);
}

DESCRIBE(BehaviourData) {
    FIELDS(UnsentEvents, SentUniqueEvents, ChatNotificationShown, SentProgressionEvents, HasGivenRating,
           LastRatingPopupShown);
}

BehaviourData& BehaviourData::Current() {
    return *SaveLoadManager::Instance->CurrentBehaviourData;
}

} // namespace tarnhold
