/*
 * Fills the name, amount and picture that priced tiles share; an amount of 5 reads "x5", and 0 is
 * shown too.
 */
#include "game/kingdom/store/ui/PricedTile.h"

#include "engine/Widgets.h"

namespace tarnhold {

DESCRIBE(PricedTile) {
    FIELDS(_nameText, _amountText, _picture, _onPurchased);
}

void PricedTile::Display(const std::string& name, const StoreGoods& goods, int amount) {
    _nameText->Text = name;
    _amountText->Text = fmt::format("x{}", amount);
    _picture->Sprite = PictureOf(goods);
}

} // namespace tarnhold
