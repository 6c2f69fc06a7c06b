#pragma once

#include "game/kingdom/store/ui/PricedTile.h"

namespace tarnhold {

class HardCurrencySpendingComponent;
struct HardCurrencyProductInfo;

/// A tile priced in gems. That of a unique product reads as owned once the player has it.
class HardCurrencyStoreProduct final : public PricedTile {
public:
    static void Describe(Schema<HardCurrencyStoreProduct>& schema);

    /// Sets the tile up from the catalogue's entry for its product.
    void Initialize();
    HCPurchasableProduct Product() const { return _product; }

private:
    const HardCurrencyProductInfo& Info() const;
    void InitializeSpendingComponent(bool owned);
    void MakePurchase();

    HCPurchasableProduct _product{};
    Handle<HardCurrencySpendingComponent> _spendingComponent;

    /// Empty unless the product has a place in the backend's inventory.
    std::string _inventoryItemId;
};

} // namespace tarnhold
