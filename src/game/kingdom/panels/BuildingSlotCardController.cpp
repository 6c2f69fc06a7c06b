/*
 * Shows one building as a card and turns a click into the dialog that suits its state.
 * `UpdateCard` redraws everything from the building's current data, with `GetState` choosing the
 * badge. `StandsFor` and `FinishedMessage` supply the answers in which a building's card differs
 * from other slot cards.
 */
#include "game/kingdom/panels/BuildingSlotCardController.h"

#include "engine/Widgets.h"
#include "game/castle/builder/StarBarController.h"
#include "game/framework/text/TranslationService.h"
#include "game/kingdom/KingdomDataStore.h"
#include "game/kingdom/buildings/BuildingController.h"
#include "game/kingdom/jobs/Job.h"
#include "game/kingdom/panels/BuildingPanelMasterController.h"

namespace tarnhold {

DESCRIBE(BuildingSlotCardController) {
    schema.Base<SlotCardControllerBase>();
    FIELDS(_starBar, _stateBase);
}

void BuildingSlotCardController::Initialize(BuildingController& building) {
    _buildingController = &building;
    Object().SetName(NameOf(building.BuildingType) + "Card");
}

JobState BuildingSlotCardController::GetState() const {
    // This is asked first, so a building that cannot be built yet is `CantUpgrade` and not
    // `Build`.
    if (_buildingController->ValidateUpgradeOperationType() == UpradeOperationType::None) return JobState::CantUpgrade;
    return _buildingController->IsBuilt() ? JobState::Upgrade : JobState::Build;
}

void BuildingSlotCardController::UpdateCard() {
    const BuildingController& building = *_buildingController;
    const BuildingMode mode = building.Settings().BuildingMode;
    // In `Building` mode the card is listed even before construction, in `Upgrade` mode only after
    // it, and in other modes not at all.
    const bool listed = mode == BuildingMode::Building || (mode == BuildingMode::Upgrade && building.IsBuilt());
    Object().SetActive(listed);
    if (!listed) return;

    const BuildingTierSettings& tier = building.CurrentTier();
    _cardName->Text = Translate(tier.BuildingNameInCurrentTierKey);
    _description->Text = Translate(building.Settings().DescriptionKey);
    _cardIcon->Sprite = tier.IconInCurrentTier;

    const BuildingData& data = building.BuildingData();
    // Stars need a finished building and a tier with levels: a requirement of 0 hides the bar, 1
    // shows it.
    _starBar->Object().SetActive(building.IsBuilt() && tier.TierUpgradeLevelRequirement >= 1);
    _starBar->DisplayStars(data.UpgradeLevel, StarBarController::GetCorrectStarType(data.Tier));

    _stateBase->SetActive(GetState() != JobState::CantUpgrade);
    _stateIcon->Sprite = KingdomDataStore::Reference().GetBuildingJobIcon(GetState());
    UpdateRemainingUpgradeTime();
}

void BuildingSlotCardController::OnClick() {
    // The order matters. A restricted card only reports that the building is busy, and a finished
    // job must be collected before a new order, since the confirmation opens only for a building
    // without a job.
    if (IsRestricted())
        SayBuildingIsBusy();
    else if (_buildingController->ActiveJobReady())
        _buildingController->OpenJobResult();
    else
        BuildingPanelMasterController::Instance->ChangeStatus(BuildingMasterPanelStatus::ConfirmBuildOrder,
                                                              _buildingController);
}

bool BuildingSlotCardController::StandsFor(const Job& job) const {
    // A task running in the same building is not this card's concern.
    return job.IsUpgrade();
}

TextKey BuildingSlotCardController::FinishedMessage() const {
    // The finished job of a building that is not yet built is its construction, so it gets its own
    // message.
    return _buildingController->IsBuilt() ? LocalizationKey::KingdomUpgradeReady
                                          : LocalizationKey::ConstructionCompleted;
}

} // namespace tarnhold
