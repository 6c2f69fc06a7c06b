#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Component.h"
#include "game/kingdom/store/records/SoftCurrencyProductOffer.h"

namespace tarnhold {

class Button;
class Image;
class Label;

/// The tile of the timed gold offer.
class SoftCurrencyProductUIController final : public Component {
public:
    static void Describe(Schema<SoftCurrencyProductUIController>& schema);

    /// Buys the offer without asking again; does nothing when the gold does not suffice.
    void OnButtonClicked();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void ShowOffer(const SoftCurrencyProductOffer& offer);

    Handle<Label> _nameText;
    Handle<Label> _priceText;
    Handle<Label> _remainingTimeText;
    Handle<Image> _picture;
    Handle<Button> _purchaseButton;
    Sprite _boughtPicture;
    Action _onPurchased;

    int _cost = 0;
};

} // namespace tarnhold
