/*
 * Keeps one card per unlocked building in the buildings list. RebuildCards adds only the cards
 * that are missing, so existing ones stay in place and are refreshed, while UpdateEverySecond
 * touches just their countdowns. Both stop early while the list is hidden.
 */
#include "game/kingdom/panels/KingdomBuildingsListController.h"

#include "game/framework/core/CollectionExtensions.h"
#include "game/kingdom/buildings/BuildingController.h"
#include "game/kingdom/buildings/UnlockManager.h"
#include "game/kingdom/panels/BuildingSlotCardController.h"
#include "game/kingdom/screen/KingdomController.h"
#include "game/kingdom/screen/KingdomStateManager.h"

namespace tarnhold {

DESCRIBE(KingdomBuildingsListController) {
    schema.Base<KingdomListPanel>();
}

void KingdomBuildingsListController::RebuildCards(bool destroyExisting) {
    if (destroyExisting) {
        CardPanel->DestroyChildren();
        _cards.clear();
    }
    // The destruction above happens even in a hidden list, which then stays empty until OnEnable
    // calls UpdateContent.
    if (!Object().IsActive()) return;

    for (const auto& [type, building] : KingdomStateManager::Instance->KingdomController->BuildingLookup) {
        // The search for an existing card comes first, so a repeated call with the same buildings
        // adds nothing.
        if (!CardAlreadyExist(*building) &&
            UnlockManager::Instance->PlayerHasUnlock(building->Settings().RequiredToUnlock))
            _cards.emplace_back(CardTemplate.Instantiate<BuildingSlotCardController>(CardPanel))->Initialize(*building);
    }
    for (BuildingSlotCardController* card : _cards) card->UpdateCard();
}

bool KingdomBuildingsListController::CardAlreadyExist(const BuildingController& building) const {
    return FindBy(_cards, &building, &SlotCardControllerBase::GetBuildingController) != nullptr;
}

void KingdomBuildingsListController::UpdateEverySecond() {
    if (!Object().IsActive()) return;
    for (BuildingSlotCardController* card : _cards) card->UpdateRemainingUpgradeTime();
}

} // namespace tarnhold
