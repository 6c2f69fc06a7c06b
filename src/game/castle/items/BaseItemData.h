#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Asset.h"
#include "game/framework/text/TextKey.h"
#include "rules/InventoryItemIdentifier.h"
#include "rules/InventoryItemType.h"

namespace tarnhold {

/// What the catalogue knows of any item that can be placed in a castle.
class BaseItemData : public Asset {
public:
    static void Describe(Schema<BaseItemData>& schema);

    virtual InventoryItemType ItemType() const = 0;
    virtual InventoryItemIdentifier Identifier() const = 0;

    bool Mergeable() const { return MergeProduct != nullptr; }

    std::string GetLocalizedName() const;
    /// With the item's own figures filled in.
    std::string GetLocalizedDescription() const;

    TextKey ItemNameKey;
    TextKey DescriptionKey;
    /// For a greyed picture, draw it with `SpriteLook::Grey`.
    Sprite Icon;
    int PowerScoreCost = 0;
    /// What `QuantityNeededForMerge` of these become; null at the end of a chain.
    const BaseItemData* MergeProduct = nullptr;
    int QuantityNeededForMerge = 3;
    /// The gems that unlock it in a locked slot of a chest.
    int ChestHardCurrencyCost = 0;

protected:
    /// The values of the description's placeholders, in order.
    virtual std::vector<Value> DescriptionValues() const { return {}; }
    /// A fraction as a description shows it: 0.05 is 5.
    static Value Percent(float fraction);
};

} // namespace tarnhold
