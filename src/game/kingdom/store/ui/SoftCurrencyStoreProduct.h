#pragma once

#include "game/kingdom/store/ui/PricedTile.h"

namespace tarnhold {

class SoftCurrencySpendingComponent;

/// A tile priced in gold.
class SoftCurrencyStoreProduct final : public PricedTile {
public:
    static void Describe(Schema<SoftCurrencyStoreProduct>& schema);

    /// Sets the tile up from the catalogue's entry for its product.
    void Initialize();
    SoftCurrencyProduct Product() const { return _product; }

private:
    void MakePurchase(int amount);

    SoftCurrencyProduct _product{};
    Handle<SoftCurrencySpendingComponent> _spendingComponent;
};

} // namespace tarnhold
