#pragma once

#include "game/kingdom/panels/KingdomListPanel.h"

namespace tarnhold {

class BuildingController;
class BuildingSlotCardController;

/// One card for each building that the player has unlocked.
class KingdomBuildingsListController final : public KingdomListPanel {
public:
    static void Describe(Schema<KingdomBuildingsListController>& schema);

    const std::vector<Handle<BuildingSlotCardController>>& Cards() const { return _cards; }
    /// Adds the cards that are missing and refreshes all. A hidden list leaves that until it is shown.
    void RebuildCards(bool destroyExisting);
    void UpdateCards() { RebuildCards(false); }
    bool CardAlreadyExist(const BuildingController& building) const;

    void UpdateContent() override { RebuildCards(false); }
    void UpdateEverySecond() override;

private:
    std::vector<Handle<BuildingSlotCardController>> _cards;
};

} // namespace tarnhold
