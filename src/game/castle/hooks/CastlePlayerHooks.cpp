/*
 * Subscribes three handlers to the player manager's benefit events, each of which puts items into
 * the inventory. The inventory and the item catalogue are looked up only when an event fires, so
 * registering needs neither to exist yet.
 */
#include "game/castle/inventory/InventoryManager.h"
#include "game/castle/items/ItemDataStore.h"
#include "game/framework/player/PlayerManager.h"

namespace tarnhold {

namespace {

constexpr int EarlyAccessBannerCount = 2;
constexpr int AlphaTesterItemCount = 25;
constexpr int HighestElementTier = 3;

/// The early-access banners, the alpha tester's element interiors and the developer's pile of decorations.
[[maybe_unused]] const bool Registered = [] {
    PlayerManager::OnEarlyAccessBenefitsDue.Subscribe(nullptr, [] {
        for (const Decoration banner : {Decoration::BannerAlpha, Decoration::BannerBeta})
            InventoryManager::Instance->AddDecorationsUntilRequiredCount(banner, 1, EarlyAccessBannerCount);
    });
    PlayerManager::OnAlphaTesterBenefitsDue.Subscribe(nullptr, [] {
        // Three elements at tiers 1 to 3 make nine requests, each for a count of 25.
        for (const RoomInterior element :
             {RoomInterior::ElectricElement, RoomInterior::FireElement, RoomInterior::ArcaneElement})
            for (int tier = 1; tier <= HighestElementTier; ++tier)
                InventoryManager::Instance->AddInteriorsUntilRequiredCount(element, tier, AlphaTesterItemCount);
    });
    PlayerManager::OnAlphaBenefitsDue.Subscribe(nullptr, [] {
        for (const auto* item : ItemDataStore::Reference().Decorations)
            InventoryManager::Instance->AddDecoration(AlphaTesterItemCount, item->Tier, item->Decoration, true, true);
    });
    // The value is unused; initialising the constant is what runs the subscriptions.
    return true;
}();

} // namespace

} // namespace tarnhold
