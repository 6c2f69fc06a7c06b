#pragma once

#include "game/castle/builder/StarBarController.h"
#include "game/kingdom/panels/BuildingDialog.h"

namespace tarnhold {

class Label;
class TextKey;

/// Asks whether to start an upgrade, or announces a finished one.
class BuildingPanelController final : public BuildingDialog {
public:
    static void Describe(Schema<BuildingPanelController>& schema);

private:
    void Fill() override;
    void ShowOffer();
    void ShowOutcome(bool isTierUpgrade, const TextKey& rewardText);

    void UpdateTargetBuildingName(const TextKey& key);
    void UpdateTargetBuildingDescription(const TextKey& key);
    void UpdateTargetBuildingUpgradeRewardDescription(const TextKey& key);
    void UpdateTargetBuildingIcon(Sprite sprite);
    /// Red when the player is short of gold.
    void UpdateTargetBuildingUpgradePrice(int price, bool affordable);
    void UpdateTargetBuildingUpgradeTime(int seconds);
    /// Hidden where the building's tiers have no levels.
    void UpdateStarBar(int stars, StarType starType);

    Handle<Label> _targetBuildingName;
    Handle<Label> _targetBuildingDescription;
    Handle<Label> _targetBuildingRewardText;
    Handle<Image> _targetBuildingIcon;
    Handle<StarBarController> _starBar;
    /// Only the confirmation has these two.
    Handle<Label> _targetBuildingUpgradePriceText;
    Handle<Label> _targetBuildingUpgradeTimeText;
};

} // namespace tarnhold
