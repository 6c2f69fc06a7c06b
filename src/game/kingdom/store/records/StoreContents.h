#pragma once

// What a real-money product can hold.

#include "core/Schema.h"
#include "game/framework/player/AvatarType.h"
#include "game/framework/player/IslandTheme.h"
#include "game/framework/resources/ResourceType.h"
#include "game/framework/text/TextKey.h"
#include "game/kingdom/store/records/StoreType.h"

namespace tarnhold {

enum class InventoryItemType : int;

/// The static key, unless that is `None`.
TextKey ChooseTextKey(LocalizationKey staticKey, const std::string& dynamicKey);

struct StoreQuantity {
    static void Describe(Schema<StoreQuantity>& schema);
    bool operator==(const StoreQuantity&) const = default;

    tarnhold::StoreType StoreType{};
    int Quantity = 0;
};

/// The name that every content has.
struct StoreContent {
    TextKey GetLocalizationKey() const { return ChooseTextKey(StaticNameLocalizationKey, DynamicNameLocalizationKey); }
    bool operator==(const StoreContent&) const = default;

    LocalizationKey StaticNameLocalizationKey{};
    std::string DynamicNameLocalizationKey;
};

/// An inventory item.
struct StoreItem : StoreContent {
    static void Describe(Schema<StoreItem>& schema);

    /// A store without a quantity is logged and gets the first one listed. Throws when there is none at all.
    int GetQuantity(StoreType store) const;
    /// The member that `ItemId` names. Throws when it names none.
    template <NamedEnum T>
    T GetItemEnum() const {
        if (const auto member = ParseEnum<T>(ItemId)) return *member;
        throw DataError(fmt::format("{} is no {}", ItemId, TableOf<T>().Name()));
    }
    bool operator==(const StoreItem&) const = default;

    std::vector<StoreQuantity> StoreSpecificData;
    /// Unused for a room block, whose material tells its tier.
    int Tier = 0;
    /// The name of a `BlockMaterial`, `RoomInterior`, `TowerTopArmStatus` or `Decoration`, as the type says.
    std::string ItemId;
    tarnhold::InventoryItemType InventoryItemType{};
};

struct StoreResource : StoreContent {
    static void Describe(Schema<StoreResource>& schema);

    /// As for `StoreItem`.
    int GetQuantity(StoreType store) const;
    bool operator==(const StoreResource&) const = default;

    ResourceType CurrencyType{};
    std::vector<StoreQuantity> StoreSpecificData;
};

struct StoreIslandTheme : StoreContent {
    static void Describe(Schema<StoreIslandTheme>& schema);
    bool operator==(const StoreIslandTheme&) const = default;

    tarnhold::IslandTheme IslandTheme{};
};

struct StoreAvatar : StoreContent {
    static void Describe(Schema<StoreAvatar>& schema);
    bool operator==(const StoreAvatar&) const = default;

    AvatarType Avatar{};
};

} // namespace tarnhold
