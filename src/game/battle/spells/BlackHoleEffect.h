#pragma once

#include "engine/Scene.h"
#include "engine/animation/Curve.h"

namespace tarnhold {

class BlackHole;
class BlackHoleItemData;
class CircleCollider;
class Rigidbody;
class SpriteRenderer;

NAMED_ENUM(BlackHoleRingType, OuterRing = 1, InnerRing = 2);

/// A vortex. It grows, stands and shrinks away, and meanwhile pulls on every free body in its two rings, whose radii
/// grow and shrink with it.
class BlackHoleEffect final : public Component {
public:
    static void Describe(Schema<BlackHoleEffect>& schema);

    /// `spawner` is told when it has closed; it is null for the vortex of two arcane shots.
    void Initialize(const BlackHoleItemData& data, BlackHole* spawner);
    /// Opens it there, once.
    void ActivateBlackHole(Vec2 targetPosition);
    bool IsActivated() const { return _activated; }

    /// Starts shrinking, from whatever size it has.
    void Stun() { _state = BlackHoleState::Shrinking; }

    void ObjectCaught(Rigidbody& body, BlackHoleRingType ring);
    void ObjectLost(Rigidbody& body, BlackHoleRingType ring);

private:
    enum class BlackHoleState { Growing, Active, Shrinking };
    using Bodies = std::vector<Handle<Rigidbody>>;

    void OnUpdate() override;
    void OnPhysicsStep() override;

    float SizeAt(float progress) const;
    void Pull(Bodies& bodies, float strength, float lossPerUnit) const;

    Curve _growthCurve;
    Handle<CircleCollider> _innerTrigger;
    Handle<CircleCollider> _outerTrigger;
    Handle<SpriteRenderer> _sRend;

    /// Also the times, size and pulls of the vortex, read where they are needed rather than copied.
    const BlackHoleItemData* _blackHoleData = nullptr;
    Handle<BlackHole> _spawner;
    bool _activated = false;
    BlackHoleState _state = BlackHoleState::Growing;
    float _growthTimer = 0;
    float _activeTimer = 0;
    float _shrinkTimer = 0;
    /// A body is in one of the two at most.
    Bodies _objectsInRange;
    Bodies _outerOrbiters;
};

} // namespace tarnhold
