/*
 * Holds what rewards have in common: accepting one, and turning one into either of two records.
 * `AsRewardItemWrapper` keeps just type, tier and amount for the save, while `AsGenericRewardItem`
 * makes a popup entry with its name already translated. Both draw on the subclass through virtual
 * getters.
 */
#include "game/kingdom/rewards/RewardItemBase.h"

#include "core/Log.h"
#include "game/framework/text/TranslationService.h"

namespace tarnhold {

namespace {

// Sorts the many chest types into a few looks: `Cannon`, for one, is listed under `Weapon`. A type
// in no list, such as `Vines1`, gives `None`.
GenericRewardType GenericTypeOf(ChestRewardType type) {
    using enum ChestRewardType;
    static const OrderedMap<GenericRewardType, std::vector<ChestRewardType>> members{
        {GenericRewardType::Interior,
         {ArcaneShield, Footmen, BlackHole, PhantomLantern, Pikemen, Archers, StarCaller, FireElemental,
          ElectricElemental, ArcaneElemental}},
        {GenericRewardType::Weapon, {Ballista, Cannon, Catapult, Trebuchet}},
        {GenericRewardType::RoomBlock, {CrystalRoom, IronRoom, StoneRoom, WoodRoom}},
        {GenericRewardType::Gold, {ResourceGold}},
        {GenericRewardType::Chest, {ResourceChestPoints}},
        {GenericRewardType::Experience, {ResourceExperience}},
        {GenericRewardType::SpiritPoints, {ResourceSpiritPoints}},
        {GenericRewardType::Decoration, {Decoration}},
    };
    for (const auto& [generic, types] : members)
        if (std::ranges::count(types, type) > 0) return generic;
    return GenericRewardType::None;
}

} // namespace

DESCRIBE(RewardItemBase) {
    FIELDS(RewardType, Tier);
}

void RewardItemBase::AcceptItem() const {
    AddRewardToInventory();
    Log::Info("Selected reward item: {}", GetNameKey().Name());
}

RewardItemWrapper RewardItemBase::AsRewardItemWrapper() const {
    // The three flags left out start as false, so a fresh wrapper is unclaimed.
    return {RewardType, Tier, GetRewardAmount()};
}

GenericRewardItem RewardItemBase::AsGenericRewardItem() const {
    return {GenericTypeOf(RewardType), GetRewardAmount(), true, GetSprite(), Translate(GetNameKey())};
}

} // namespace tarnhold
