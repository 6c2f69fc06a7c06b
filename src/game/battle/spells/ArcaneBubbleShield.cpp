/*
 * Dresses the bubble from its tier's data and reports its radius, while the room moves, scales and
 * shows it.
 */
#include "game/battle/spells/ArcaneBubbleShield.h"

#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/spells/ArcaneBubble.h"
#include "game/castle/items/SpellItemData.h"

namespace tarnhold {

DESCRIBE(ArcaneBubbleShield) {
    FIELDS(_surface, _edge, _centre);
}

void ArcaneBubbleShield::Initialize(tarnhold::ArcaneBubble& room, const ArcaneBubbleItemData& data) {
    ArcaneBubble = &room;
    _surface->SetMaterial(data.PhysicsMaterial);
    _edge->Color = data.ShieldEdgeColor;
    _centre->Color = data.ShieldCenterColor;
}

float ArcaneBubbleShield::Radius() const {
    // The bubble's own scale is left out: a surface scaled to 2 with a radius of 0.5 gives 1.
    return _surface->Object().LocalScale().x * _surface->Radius();
}

} // namespace tarnhold
