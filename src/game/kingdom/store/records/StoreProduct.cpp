/*
 * Registers a product's fields and works out its store id, texts, displayed quantity and readiness
 * to be offered. Readiness is judged against an `OfferContext`, so the same product can be tested
 * for any time and player.
 */
#include "game/kingdom/store/records/StoreProduct.h"

#include "game/framework/core/CollectionExtensions.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/online/analytics/BehaviourData.h"

namespace tarnhold {

DESCRIBE(StoreSpecificData) {
    FIELDS(StoreType, StoreSpecificId);
}

DESCRIBE(StoreProduct) {
    FIELDS(DynamicId, StaticId, StoreSpecificData, ProductType, Items, Resources, IslandThemes, Avatars, EndingTime,
           TimeFromFirstLoginToOffer, Duration, MatchesPlayedUntilOffer, LevelUntilOffer, StaticNameLocalizationKey,
           DynamicNameLocalizationKey, StaticDescriptionLocalizationKey, DynamicDescriptionLocalizationKey);
}

OfferContext OfferContext::Current() {
    const PlayerData& player = PlayerData::Current();
    // The values follow the member order of `OfferContext`. Level and matches are both `int`, so
    // swapping them would still compile.
    return {Clock::Now(), SaveLoadManager::Instance->CurrentBehaviourData->FirstLoginTimestamp, player.PlayerLevel,
            player.MatchesPlayed};
}

// The reference points into this product and must not outlive it.
const std::string& StoreProduct::GetStoreSpecificId(StoreType store) const {
    const auto* entry = FindBy(StoreSpecificData, store, &StoreSpecificData::StoreType);
    // The type is qualified because the member of the same name hides it inside this struct.
    if (entry && *entry != tarnhold::StoreSpecificData{}) return entry->StoreSpecificId;
    Log::Error("You have not defined store specific id for item {} in store {}", GetId(), store);
    return StoreSpecificData.at(0).StoreSpecificId;
}

TextKey StoreProduct::GetNameLocalizationKey() const {
    return ChooseTextKey(StaticNameLocalizationKey, DynamicNameLocalizationKey);
}

TextKey StoreProduct::GetDescriptionLocalizationKey() const {
    return ChooseTextKey(StaticDescriptionLocalizationKey, DynamicDescriptionLocalizationKey);
}

int StoreProduct::GetItemCount(StoreType store) const {
    // These kinds are tested first, since avatars do not count towards a bundle: one avatar with
    // 500 of a resource shows 1, not 500.
    if (IsBundle() || IsIslandTheme() || IsAvatar()) return 1;
    return IsResource() ? GetSingularResource().GetQuantity(store) : GetSingularItem().GetQuantity(store);
}

bool StoreProduct::StartingRequirementsAreMet(const OfferContext& context) const {
    // One reached requirement is enough: with level 5 and 20 matches set, a level 5 player with 3
    // matches qualifies. Each `Has` test keeps an unset limit of 0 from being met by everyone.
    return (HasTimeFromFirstLoginToOffer() &&
            IsTimeFromFirstLoginReachedForOffer(context.FirstLoginTime, context.Now)) ||
           (HasLevelUntilOffer() && IsLevelLimitReachedForOffer(context.PlayerLevel)) ||
           (HasMatchCountUntilOffer() && IsMatchLimitReachedForOffer(context.MatchesPlayed));
}

} // namespace tarnhold
