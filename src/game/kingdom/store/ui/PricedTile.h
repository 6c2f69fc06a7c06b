#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Component.h"
#include "game/kingdom/store/StoreGoods.h"

namespace tarnhold {

class Image;
class Label;

/// What the tiles priced in gold and in gems have in common.
class PricedTile : public Component {
public:
    static void Describe(Schema<PricedTile>& schema);

protected:
    void Display(const std::string& name, const StoreGoods& goods, int amount);
    void Celebrate() { _onPurchased(); }

private:
    Handle<Label> _nameText;
    Handle<Label> _amountText;
    Handle<Image> _picture;
    Action _onPurchased;
};

} // namespace tarnhold
