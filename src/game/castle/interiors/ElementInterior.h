#pragma once

#include "engine/animation/Tween.h"
#include "game/castle/interiors/InteriorBase.h"

namespace tarnhold {

class ElementItemData;
class SpriteRenderer;

/// A room that enchants the weapon above it. Outside battle an arrow shows whether it has one to enchant.
class ElementInterior final : public InteriorBase {
public:
    static void Describe(Schema<ElementInterior>& schema);

    void Initialize(tarnhold::CastleRoom& room) override;
    void ShowInterior(bool show) override;

    const ElementItemData* ItemData = nullptr;

private:
    Handle<SpriteRenderer> _elementEffectArrow;
    Tween _elementArrowAnimation;
};

} // namespace tarnhold
