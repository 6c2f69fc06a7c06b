#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"
#include "game/framework/player/IAPProduct.h"

namespace tarnhold {

class Button;
class Label;

/// The real-money half of a tile: which product it sells, its price and its button, which is dead until the
/// purchase service has named a price.
class PurchaseButton final : public Component {
public:
    static void Describe(Schema<PurchaseButton>& schema);

    std::string ProductId() const { return ProductIdOf(_staticProductId, _dynamicProductId); }
    void Offer(const std::string& priceText);
    void SetPurchasable(bool purchasable);
    /// Raises `PurchaseButtonClicked` with the product id, given a connection.
    void OnButtonClicked();

    /// The store screen listens, and asks for the purchase.
    Event<const std::string&> PurchaseButtonClicked;

private:
    IAPProduct _staticProductId{};
    std::string _dynamicProductId;
    Handle<Button> _button;
    Handle<Label> _priceText;
};

} // namespace tarnhold
