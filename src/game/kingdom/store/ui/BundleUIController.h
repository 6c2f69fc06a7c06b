#pragma once

#include "game/kingdom/store/ui/BundleView.h"

namespace tarnhold {

/// The tile of a bundle, shown while the bundle is on offer. It has a `PurchaseButton` beside it.
class BundleUIController final : public BundleView {
public:
    static void Describe(Schema<BundleUIController>& schema);

    /// Shows or hides the tile, and answers which.
    bool Refresh(const StoreProduct& bundle);
    /// The interactable state of its purchase button.
    void SetPurchasable(bool purchasable);
};

} // namespace tarnhold
