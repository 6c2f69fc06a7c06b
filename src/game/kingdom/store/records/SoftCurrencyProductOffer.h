#pragma once

#include "engine/render/Sprite.h"
#include "game/kingdom/store/records/SoftCurrencyProduct.h"

namespace tarnhold {

/// The timed gold offer: one item, to be bought once. The default value is no offer.
struct SoftCurrencyProductOffer {
    DateTime EndTime() const { return StartTime + Duration; }

    SoftCurrencyProduct Product{};
    tarnhold::Sprite Sprite;
    DateTime StartTime;
    TimeSpan Duration;
    bool HasBeenPurchased = false;
    int SoftCurrencyCost = 0;
};

} // namespace tarnhold
