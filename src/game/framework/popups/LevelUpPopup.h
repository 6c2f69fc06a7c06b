#pragma once

#include "engine/Scene.h"
#include "game/framework/displays/ResourceAnimatorMap.h"
#include "game/framework/popups/LevelUpCard.h"
#include "game/framework/resources/LevelUpRewards.h"

namespace tarnhold {

/// Grants a new level's rewards as it opens, and shows a card for each.
class LevelUpPopup final : public Component {
public:
    static void Describe(Schema<LevelUpPopup>& schema);

    void LoadPopup(int level);
    void ClosePopup();
    bool IsShowing() const { return Object().IsActiveSelf(); }

private:
    void RefillSpiritPoints();
    /// Answers the amount to show on the card.
    static int Grant(LevelUpRewardType type, const LevelUpRewards::Rewards& rewards, int level);

    const LevelUpRewards* _levelUpRewards = nullptr;
    Handle<Label> _levelUpNumber;
    std::vector<Handle<LevelUpCard>> _cards;
    Handle<Label> _breadRefillText;
    ResourceAnimatorMap _map;
    /// How many spirit points fly when the popup closes; 0 without a refill, so no flag of its own says whether there
    /// was one.
    int _maxSpiritPoints = 0;
};

} // namespace tarnhold
