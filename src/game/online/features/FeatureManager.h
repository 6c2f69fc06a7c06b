#pragma once

#include "game/framework/core/ImmortalSingletonBase.h"
#include "game/online/features/FeaturePayloads.h"

namespace tarnhold {

enum class IAPProduct : int;
enum class InterstitialAdSource : int;

NAMED_ENUM(AlwaysOnlineLocation, Kingdom, Store, CastleBuilding, Battle);

/// Answers the remotely tuned rules from the saved features. Built-in backups serve only until the first `Initialize`
/// of a save: from then on, a key that the backend lacks switches its feature off.
class FeatureManager final : public ImmortalSingletonBase<FeatureManager> {
public:
    static void Describe(Schema<FeatureManager>& schema);

    /// The title-data keys of the features, which the treatments share.
    static constexpr std::string_view InterstitialPath = "Ad.Interstitial";
    static constexpr std::string_view ChestRewardPath = "Chest.Reward";
    static constexpr std::string_view AlwaysOnlinePath = "Popup.AlwaysOnline";
    static constexpr std::string_view ChestRerollPath = "Chest.Reroll";
    static constexpr std::string_view StoreProductsPath = "Store.DynamicProducts";
    static constexpr std::string_view ReviewRequestPath = "Review.Request";
    static constexpr std::string_view GauntletContinuePath = "Gauntlet.Continue";
    static constexpr std::string_view BreadRefillPath = "Bread.Refill";
    static constexpr std::string_view HidePlayerLevelPath = "Level.Hide";

    static std::string MakePropertyPath(std::string_view basePath, std::string_view propertyName);
    static std::string MakeInterstitialPath(InterstitialAdSource source);
    static std::string MakeStoreProductPath(IAPProduct iapProduct);

    /// Rebuilds the saved features from what the login brought. Once per start-up.
    void Initialize();

    BattleInterstitialFeatureData GetFeatureDefinition(InterstitialAdSource source) const;
    bool IsInterstitialEnabled() const;

    RewardUnlockType GetChestRewardUnlockType() const;
    int GetChestRerollCount() const;
    int GetGauntletContinueCount() const;
    bool GetBreadRefill() const;
    /// What the battle's avatar panel hides: 0 the power score, 1 the level, 2 both.
    int GetHidePlayerLevel() const;
    GauntletContinueFeatureData GetGauntletContinueFeatureData() const;
    BreadRefillFeatureData GetBreadRefillFeatureData() const;
    HidePlayerLevelFeatureData GetHidePlayerLevelFeatureData() const;
    ReviewRequestFeatureData GetReviewRequestFeature() const;

    AlwaysOnlineFeatureData GetActiveAlwaysOnlineFeatureData() const;
    bool ShouldForceOnline(AlwaysOnlineLocation location) const;

    /// The feature that supplies this product, or else a backup made of the product itself.
    StoreProductFeatureData GetStoreProductFeatureData(const StoreProduct& bundle) const;
    /// Those that are switched off have no product.
    std::vector<StoreProductFeatureData> GetStoreProductFeatures() const;

private:
    void OnCreate() override;
};

} // namespace tarnhold
