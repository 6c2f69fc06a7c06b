#pragma once

#include "core/Event.h"
#include "engine/scene/Action.h"
#include "engine/scene/Component.h"
#include "game/framework/text/LocalizationKey.h"
#include "game/kingdom/store/records/SoftCurrencyProductOffer.h"

namespace tarnhold {

class Button;
class Image;
class Label;

using SoftCurrencyPurchaseButtonClicked = Event<SoftCurrencyProduct>;

/// The tile of the timed gold offer. The store screen fills it and buys what it offers.
class SoftCurrencyProductUIController final : public Component {
public:
    static void Describe(Schema<SoftCurrencyProductUIController>& schema);

    /// Raises `PurchaseButtonClicked` with the offered product.
    void OnButtonClicked();

    void SetPriceText(const std::string& text);
    void SetProduct(SoftCurrencyProduct product) { _product = product; }
    void SetSprite(Sprite sprite);
    void SetPurchasable(bool purchasable);
    void SetRemainingTime(TimeSpan span);
    void SetOfferTitle(LocalizationKey key);
    /// Hides the purchase button once the offer is bought.
    void SetPurchased(bool purchased);
    void Celebrate() { _onPurchased(); }
    /// The item's name under the title.
    void SetItemName(const std::string& name);

    SoftCurrencyPurchaseButtonClicked PurchaseButtonClicked;
    Sprite BoughtPicture() const { return _boughtPicture; }

private:
    Handle<Label> _titleText;
    Handle<Label> _nameText;
    Handle<Label> _priceText;
    Handle<Label> _remainingTimeText;
    Handle<Image> _picture;
    Handle<Button> _purchaseButton;
    Sprite _boughtPicture;
    Action _onPurchased;
    SoftCurrencyProduct _product{};
};

} // namespace tarnhold
