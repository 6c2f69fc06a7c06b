#pragma once

#include "game/framework/player/IAPProduct.h"
#include "game/kingdom/store/records/StoreContents.h"

namespace tarnhold {

NAMED_ENUM(StoreProductType, Consumable, NonConsumable, Subscription);

/// A product's id in one app store.
struct StoreSpecificData {
    static void Describe(Schema<StoreSpecificData>& schema);
    bool operator==(const StoreSpecificData&) const = default;

    tarnhold::StoreType StoreType{};
    std::string StoreSpecificId;
};

/// What the starting requirements of an offer are measured against. Times are local.
struct OfferContext {
    /// The present, and the player of the current save.
    static OfferContext Current();

    DateTime Now;
    DateTime FirstLoginTime;
    int PlayerLevel = 0;
    int MatchesPlayed = 0;
};

/// One real-money product: static ones ship with the game, dynamic ones come with the feature flags.
struct StoreProduct {
    static void Describe(Schema<StoreProduct>& schema);

    std::string GetId() const { return ProductIdOf(StaticId, DynamicId); }
    /// A store without an id is logged and gets the first one listed. Throws when there is none at all.
    const std::string& GetStoreSpecificId(StoreType store) const;
    TextKey GetNameLocalizationKey() const;
    TextKey GetDescriptionLocalizationKey() const;

    /// Avatars do not count towards a bundle.
    bool IsBundle() const { return Items.size() + Resources.size() + IslandThemes.size() > 1; }
    bool IsSingularItem() const { return !IsBundle(); }
    /// Whether there is exactly one content of that kind, whatever else there is.
    bool IsItem() const { return Items.size() == 1; }
    bool IsResource() const { return Resources.size() == 1; }
    bool IsIslandTheme() const { return IslandThemes.size() == 1; }
    bool IsAvatar() const { return Avatars.size() == 1; }
    /// The first content of that kind. Throws when there is none.
    const StoreItem& GetSingularItem() const { return Items.at(0); }
    const StoreResource& GetSingularResource() const { return Resources.at(0); }
    const StoreIslandTheme& GetSingularIslandTheme() const { return IslandThemes.at(0); }
    const StoreAvatar& GetSingularAvatar() const { return Avatars.at(0); }
    /// The quantity that a tile shows: of the one resource or item; 1 for anything else.
    int GetItemCount(StoreType store) const;

    bool HasEndingTime() const { return EndingTime != DateTime::Min(); }
    bool HasDuration() const { return Duration != TimeSpan{}; }
    bool IsTimed() const { return HasEndingTime() || HasDuration(); }
    /// When an offer that starts now ends.
    DateTime GetEndingTime(DateTime now) const { return HasEndingTime() ? EndingTime : now + Duration; }

    bool HasTimeFromFirstLoginToOffer() const { return TimeFromFirstLoginToOffer != TimeSpan{}; }
    bool HasLevelUntilOffer() const { return LevelUntilOffer != 0; }
    bool HasMatchCountUntilOffer() const { return MatchesPlayedUntilOffer != 0; }
    bool HasRequirementsToOffer() const {
        return HasTimeFromFirstLoginToOffer() || HasLevelUntilOffer() || HasMatchCountUntilOffer();
    }
    bool IsTimeFromFirstLoginReachedForOffer(DateTime firstLoginTime, DateTime now) const {
        return now > firstLoginTime + TimeFromFirstLoginToOffer;
    }
    bool IsLevelLimitReachedForOffer(int playerLevel) const { return playerLevel >= LevelUntilOffer; }
    bool IsMatchLimitReachedForOffer(int matchesPlayed) const { return matchesPlayed >= MatchesPlayedUntilOffer; }
    /// Whether any requirement that is set is reached; so never, if none is set.
    bool StartingRequirementsAreMet(const OfferContext& context) const;

    bool operator==(const StoreProduct&) const = default;

    std::string DynamicId;
    IAPProduct StaticId{};
    std::vector<tarnhold::StoreSpecificData> StoreSpecificData;
    StoreProductType ProductType{};
    std::vector<StoreItem> Items;
    std::vector<StoreResource> Resources;
    std::vector<StoreIslandTheme> IslandThemes;
    std::vector<StoreAvatar> Avatars;
    /// For these five, the default value means none.
    DateTime EndingTime;
    TimeSpan TimeFromFirstLoginToOffer;
    TimeSpan Duration;
    int MatchesPlayedUntilOffer = 0;
    int LevelUntilOffer = 0;
    LocalizationKey StaticNameLocalizationKey{};
    std::string DynamicNameLocalizationKey;
    LocalizationKey StaticDescriptionLocalizationKey{};
    std::string DynamicDescriptionLocalizationKey;
};

} // namespace tarnhold
