/*
 * Shows a popup that, once a rating is pressed, notes this in the player's behaviour data, saves
 * and hides itself.
 */
#include "game/online/prompts/ReviewRequestPopup.h"

#include "engine/Scene.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/online/analytics/BehaviourData.h"

namespace tarnhold {

DESCRIBE(ReviewRequestPopup) {
    OPERATIONS(RatingPressed);
}

void ReviewRequestPopup::ShowPopup() {
    Object().SetActive(true);
}

void ReviewRequestPopup::RatingPressed() {
    BehaviourData::Current().HasGivenRating = true;
    // Must follow the flag, or this save would miss it.
    SaveLoadManager::Instance->Save();
    Object().SetActive(false);
}

} // namespace tarnhold
