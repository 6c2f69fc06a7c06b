/*
 * Fills the dialog that offers an upgrade or announces a finished one, depending on the status it
 * was given. Both ways meet in `ShowOutcome` and differ in how they learn which kind of upgrade it
 * is: an offer asks the building what it can do next, an announcement reads the type of the active
 * job. Price, time and the accept button are updated only for an offer.
 */
#include "game/kingdom/panels/BuildingPanelController.h"

#include "engine/Widgets.h"
#include "game/castle/builder/StarBarController.h"
#include "game/framework/core/Utility.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/text/TranslationService.h"
#include "game/kingdom/buildings/BuildingController.h"
#include "game/kingdom/jobs/Job.h"

namespace tarnhold {

DESCRIBE(BuildingPanelController) {
    schema.Base<PanelControllerBase>();
    FIELDS(_targetBuildingName, _targetBuildingDescription, _targetBuildingRewardText, _targetBuildingIcon, _starBar,
           _targetBuildingUpgradePriceText, _targetBuildingUpgradeTimeText);
}

void BuildingPanelController::Fill() {
    const BuildingController& building = *_targetBuildingController;
    if (_status == BuildingMasterPanelStatus::ConfirmBuildOrder)
        ShowOffer();
    else if (const Job* job = building.ActiveJob())
        ShowOutcome(job->JobType == JobType::BuildingTierUpgrade, LocalizationKey::KingdomUpgradeReady);
    // The description does not depend on the upgrade, so it is set even when there is no offer or
    // job to show.
    UpdateTargetBuildingDescription(building.Settings().DescriptionKey);
}

void BuildingPanelController::ShowOffer() {
    const BuildingController& building = *_targetBuildingController;
    const UpradeOperationType operation = building.ValidateUpgradeOperationType();
    // Returning here leaves the name, the price and the accept button as they were.
    if (operation == UpradeOperationType::None) return;

    const bool isTierUpgrade = operation == UpradeOperationType::TierUpgrade;
    const BuildingTierSettings& tier = building.CurrentTier();
    ShowOutcome(isTierUpgrade,
                isTierUpgrade ? tier.UpgradeRewardDescriptionKey : tier.SubTierSettings.UpgradeRewardDescriptionKey);

    const int price = building.GetUpgradeGoldCost();
    // One answer drives both the colour of the price and the accept button, so the two cannot
    // disagree.
    const bool affordable = ResourceManager::Instance->HasEnoughResource(ResourceType::Gold, price);
    UpdateTargetBuildingUpgradePrice(price, affordable);
    UpdateTargetBuildingUpgradeTime(building.GetUpgradeTime());
    UpdateAcceptButtonStatus(affordable);
}

/// Shows the building as it will be once the upgrade has been collected.
void BuildingPanelController::ShowOutcome(bool isTierUpgrade, const TextKey& rewardText) {
    const BuildingSettings& settings = _targetBuildingController->Settings();
    const BuildingData& now = _targetBuildingController->BuildingData();
    const int tier = isTierUpgrade ? now.Tier + 1 : now.Tier;
    // A tier upgrade from the last tier leads to a tier that does not exist; its name and icon
    // must not be looked up.
    if (!settings.HasTier(tier)) return;

    UpdateTargetBuildingName(settings.GetNameKey(tier));
    UpdateTargetBuildingIcon(settings.Tier(tier).IconInCurrentTier);
    UpdateTargetBuildingUpgradeRewardDescription(rewardText);
    // A new tier starts again at one star. From tier 1 with level 2, a tier upgrade shows tier 2
    // with 1 star, and the other kind shows tier 1 with 3 stars.
    UpdateStarBar(isTierUpgrade ? 1 : now.UpgradeLevel + 1, StarBarController::GetCorrectStarType(tier));
}

void BuildingPanelController::UpdateTargetBuildingName(const TextKey& key) {
    _targetBuildingName->Text = Translate(key);
}

void BuildingPanelController::UpdateTargetBuildingDescription(const TextKey& key) {
    _targetBuildingDescription->Text = Translate(key);
}

void BuildingPanelController::UpdateTargetBuildingUpgradeRewardDescription(const TextKey& key) {
    _targetBuildingRewardText->Text = Translate(key);
}

void BuildingPanelController::UpdateTargetBuildingIcon(Sprite sprite) {
    _targetBuildingIcon->Sprite = sprite;
}

// Call this and the time below only for an offer, as the dialog for a finished upgrade has neither
// label.
void BuildingPanelController::UpdateTargetBuildingUpgradePrice(int price, bool affordable) {
    const std::string priceText = Translate(LocalizationKey::KingdomBuildCost, price);
    _targetBuildingUpgradePriceText->Text = affordable ? priceText : "<color=bad>" + priceText + "</color>";
}

void BuildingPanelController::UpdateTargetBuildingUpgradeTime(int seconds) {
    _targetBuildingUpgradeTimeText->Text = "<sprite=38> " + Utility::DisplayTime(seconds);
}

void BuildingPanelController::UpdateStarBar(int stars, StarType starType) {
    const BuildingSettings& settings = _targetBuildingController->Settings();
    const BuildingData& now = _targetBuildingController->BuildingData();
    // The next tier decides whether the bar shows, whichever kind of upgrade is on display. On the
    // last tier there is no next one, so the current tier decides.
    const int tierAhead = settings.HasTier(now.Tier + 1) ? now.Tier + 1 : now.Tier;
    _starBar->Object().SetActive(settings.Tier(tierAhead).TierUpgradeLevelRequirement != 0);
    _starBar->DisplayStars(stars, starType);
}

} // namespace tarnhold
