#pragma once

#include "engine/render/Sprite.h"
#include "game/kingdom/store/records/HCPurchasableProduct.h"
#include "game/kingdom/store/records/SoftCurrencyProduct.h"
#include "game/kingdom/store/records/StoreProduct.h"
#include "rules/InventoryItemIdentifier.h"
#include "rules/InventoryItemType.h"

#include <variant>

namespace tarnhold {

/// One kind of inventory item.
struct InventoryGoods {
    InventoryItemType Type{};
    InventoryItemIdentifier Item;
};

/// The thing that a product stands for, if any.
using StoreGoods = std::variant<std::monostate, InventoryGoods, IslandTheme, AvatarType>;

/// These throw for a value that names nothing; `None` and a settings item stand for no goods.
StoreGoods GoodsOf(SoftCurrencyProduct product);
StoreGoods GoodsOf(HCPurchasableProduct product);
StoreGoods GoodsOf(const StoreItem& item);

/// Empty for no goods.
Sprite PictureOf(const StoreGoods& goods);
/// Whether the player has this theme or avatar. Never true of items, of which one can always use more.
bool IsOwned(const StoreGoods& goods);

/// Hand over what has been paid for. A theme is applied at once, and so is an avatar bought with gems.
void Grant(SoftCurrencyProduct product, int quantity);
void Grant(HCPurchasableProduct product, int quantity);
/// Every content of a real-money product, but for its gems when the backend credits those itself.
void Grant(const StoreProduct& product, bool serverSideHc);

} // namespace tarnhold
