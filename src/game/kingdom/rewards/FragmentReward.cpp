/*
 * Grants quest fragments through `QuestManager` and takes their name and icon from the quest
 * catalogue. Both getters go through `FragmentData`, so both throw if the catalogue lacks the
 * fragment, while the price needs no lookup.
 */
#include "game/kingdom/rewards/FragmentReward.h"

#include "game/kingdom/quests/QuestDataStore.h"
#include "game/kingdom/quests/QuestManager.h"

namespace tarnhold {

namespace {

constexpr int StarCallerFragmentPrice = 15;

} // namespace

DESCRIBE(FragmentReward) {
    schema.Base<RewardItemBase>();
    FIELDS(FragmentType, RewardAmount);
}

const QuestFragmentData& FragmentReward::FragmentData() const {
    const QuestFragmentData* data = QuestDataStore::Reference().GetFragmentDataOrDefault(FragmentType);
    if (!data) throw std::runtime_error(fmt::format("The quest catalogue lacks the fragment {}", FragmentType));
    return *data;
}

TextKey FragmentReward::GetNameKey() const {
    return FragmentData().NameLocalizationKey;
}

Sprite FragmentReward::GetSprite() const {
    return FragmentData().Icon;
}

void FragmentReward::AddRewardToInventory() const {
    QuestManager::Instance->UpdateFragments(FragmentType, RewardAmount);
}

// The price is for the whole reward, whatever `RewardAmount` says: 1 or 5 `StarCallerUnlock`
// fragments both cost 15, and any other type gives 0.
int FragmentReward::GetChestHardCurrencyPrice() const {
    return FragmentType == QuestFragmentType::StarCallerUnlock ? StarCallerFragmentPrice : 0;
}

} // namespace tarnhold
