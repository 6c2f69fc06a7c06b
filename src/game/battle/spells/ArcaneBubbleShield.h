#pragma once

#include "engine/scene/SceneObject.h"

namespace tarnhold {

class ArcaneBubble;
class ArcaneBubbleItemData;
class CircleCollider;
class SpriteRenderer;

/// The bubble itself: an object of its own, so that it stays where it was raised when its room falls.
class ArcaneBubbleShield final : public Component {
public:
    static void Describe(Schema<ArcaneBubbleShield>& schema);

    /// Takes the tier's colours and surface.
    void Initialize(tarnhold::ArcaneBubble& room, const ArcaneBubbleItemData& data);
    /// At a scale of 1.
    float Radius() const;

    Handle<tarnhold::ArcaneBubble> ArcaneBubble;

private:
    Handle<CircleCollider> _surface;
    Handle<SpriteRenderer> _edge;
    Handle<SpriteRenderer> _centre;
};

} // namespace tarnhold
