#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/scene/SceneObject.h"

class b2Body;
class b2Fixture;

namespace tarnhold {

class Rigidbody;

/// How a collider's surface acts. Of two that meet, the greater bounciness counts.
struct PhysicsMaterial {
    static void Describe(Schema<PhysicsMaterial>& schema);

    float Friction = 0.4f;
    /// 0 stops a body, 1 throws it back at full speed.
    float Bounciness = 0;

    bool operator==(const PhysicsMaterial&) const = default;
};

/// A shape that collides, or as a trigger only reports overlaps. It belongs to the nearest `Rigidbody` on or above its
/// object, and stands still without one. It follows its object's layer, activity, scale and mirroring, and may be
/// resized every frame; while it is too small to mean anything it is out of the world.
/// Two colliders meet when their layers do and at least one has a dynamic body.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    bool IsTrigger() const { return _trigger; }
    void SetMaterial(const PhysicsMaterial& material);
    /// The body that it belongs to, or null.
    Rigidbody* Body() const;

    /// In the world, also while disabled.
    Vec2 Centre() const { return Object().WorldPose().Apply(_offset); }
    Rect Bounds() const;

    /// Orders colliders by age, so that results never depend on addresses.
    uint32_t Serial() const { return _serial; }
    /// By the layer that it had at the last step or query.
    bool IsOn(LayerMask layers) const { return layers.Contains(_layer); }

    void OnEnable() final;
    void OnDisable() final;
    void OnMoved() final;
    void OnReparented() final { Invalidate(); }
    void OnLayerChanged() final;

protected:
    /// Every shape is a box with rounded ends: a plain box has no radius, and a circle nothing else.
    struct Outline {
        Vec2 HalfSize{0};
        float Radius = 0;
    };

    /// The outline at this (positive) world scale.
    virtual Outline Measure(Vec2 scale) const = 0;
    /// Has the shape built anew before the next step or query.
    void Invalidate();

private:
    friend class Rigidbody;
    friend class Simulation;
    friend class TouchTracker;

    /// An outline within its body's frame.
    struct Placement {
        Outline Shape;
        Vec2 Centre{0};
        float Angle = 0;

        bool IsCloseTo(const Placement& other) const;
    };

    void Rebuild();
    Placement PlaceOn(const SceneObject& holder) const;
    void CreateFixtures(b2Body& body);
    void WakeSleepersInReach() const;
    void LeaveWorld();

    bool _trigger = false;
    Vec2 _offset{0};
    PhysicsMaterial _material;

    uint32_t _serial = 0;
    int _layer = 0;
    Rigidbody* _owner = nullptr;
    /// Its own static body, while it has no owner.
    b2Body* _anchor = nullptr;
    std::vector<b2Fixture*> _fixtures;
    Placement _placement;
    bool _isStale = false;
    bool _mustRebuild = false;
};

} // namespace tarnhold
