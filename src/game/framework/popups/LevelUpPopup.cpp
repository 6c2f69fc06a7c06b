/*
 * Opening the popup is what grants the rewards. Loading first refills the spirit points, then
 * walks the cards, and each grant answers the amount that its card shows. A reward type without a
 * card is therefore not granted, and two gold cards would grant the gold twice. Closing animates
 * the spirit points remembered from loading.
 */
#include "game/framework/popups/LevelUpPopup.h"

#include "engine/ui/Label.h"
#include "game/framework/displays/ResourceAnimator.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/online/features/FeatureManager.h"

namespace tarnhold {
namespace {

/// This level's gems only top the balance up: they are meant to pay for the tutorial's purchases.
constexpr int TopUpLevel = 2;

void Give(ResourceType type, int amount, bool canOverflow = false) {
    ResourceManager::Instance->GiveResource(type, amount, ResourceManager::RewardSource, LevelUpRewards::LevelUpSource,
                                            canOverflow);
}

} // namespace

DESCRIBE(LevelUpPopup) {
    FIELDS(_levelUpRewards, _levelUpNumber, _cards, _breadRefillText, _map);
    OPERATIONS(ClosePopup);
}

void LevelUpPopup::LoadPopup(int level) {
    RefillSpiritPoints();
    // A level without an entry still raises the power budget, and shows that card alone.
    const auto rewards = _levelUpRewards->GetRewards(level).value_or(LevelUpRewards::Rewards{});
    for (const auto& card : _cards) {
        const int amount = Grant(card->Type, rewards, level);
        card->SetValue(amount);
        // An amount of zero or below hides the card.
        card->Object().SetActive(amount > 0);
    }
    _levelUpNumber->Text = std::to_string(level);
    Object().SetActive(true);
}

void LevelUpPopup::RefillSpiritPoints() {
    const bool refills = FeatureManager::Instance->GetBreadRefill();
    _maxSpiritPoints = refills ? ResourceManager::GetMaxSpiritPoints() : 0;
    _breadRefillText->Object().SetActive(refills);
    if (!refills) return;
    _breadRefillText->Text = Format("+{0}<sprite=36>", _maxSpiritPoints);
    // This gives the full maximum, not just the gap up to it, and without `canOverflow`.
    Give(ResourceType::SpiritPoints, _maxSpiritPoints);
}

int LevelUpPopup::Grant(LevelUpRewardType type, const LevelUpRewards::Rewards& rewards, int level) {
    switch (type) {
    case LevelUpRewardType::Chest:
        if (rewards.Chest > 0) Give(ResourceType::ChestPoints, rewards.Chest, true);
        return rewards.Chest;
    case LevelUpRewardType::Gold:
        if (rewards.Gold > 0) Give(ResourceType::Gold, rewards.Gold);
        return rewards.Gold;
    case LevelUpRewardType::Gems: {
        // At level 2, a reward of 100 gems with 30 held grants 70; with 120 held it comes to -20,
        // which grants nothing and hides the card. A negative balance counts as 0, so it cannot
        // raise the reward.
        const int gems = rewards.Gems - (level == TopUpLevel ? std::max(0, PlayerResourceData::Current().Gems()) : 0);
        if (gems > 0)
            ResourceManager::Instance->AddHardCurrency(gems, ResourceManager::RewardSource,
                                                       LevelUpRewards::LevelUpSource);
        return gems;
    }
    // Nothing is given here: the amount is only for the card.
    case LevelUpRewardType::Power: return ResourceManager::PowerPerLevel;
    case LevelUpRewardType::None: break;
    }
    return 0;
}

void LevelUpPopup::ClosePopup() {
    PopupManager::Instance->ResourceAnimator->Play(_maxSpiritPoints, ResourceType::SpiritPoints, _map);
    Object().SetActive(false);
}

} // namespace tarnhold
