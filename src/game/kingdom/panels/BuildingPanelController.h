#pragma once

#include "game/kingdom/panels/BuildingDialog.h"

namespace tarnhold {

class Label;
class StarBarController;
class TextKey;

/// Asks whether to start an upgrade, or announces a finished one.
class BuildingPanelController final : public BuildingDialog {
public:
    static void Describe(Schema<BuildingPanelController>& schema);

private:
    void Fill() override;
    void ShowOffer();
    void ShowOutcome(bool isTierUpgrade, const TextKey& rewardText);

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
