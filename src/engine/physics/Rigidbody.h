#pragma once

#include "engine/scene/SceneObject.h"

class b2Body;

namespace tarnhold {

class Collider;

NAMED_ENUM(BodyType, Dynamic, Kinematic);

/// Lets physics move an object. It gathers the colliders on its object and below it, down to the next body.
/// It is simulated while enabled; when it is not, its colliders are out of the world too. Moving the object by hand
/// takes the body along. Setters refuse a number that is not finite, with an error in the log.
class Rigidbody final : public Component {
public:
    static void Describe(Schema<Rigidbody>& schema);

    /// A kinematic body is moved only by hand or by its velocity, and pushes dynamic ones.
    BodyType Type() const { return _type; }
    void SetType(BodyType type);
    /// 1 at first. Changing it keeps the velocity, and colliders never change it.
    float Mass() const { return _mass; }
    void SetMass(float mass);
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    void SetLinearDrag(float drag);
    void SetAngularDrag(float drag);
    /// For fast shots: neither other bodies nor thin triggers are jumped over.
    void SetContinuous(bool continuous);

    /// Units per second, at most 100.
    Vec2 Velocity() const;
    float Speed() const { return Length(Velocity()); }
    void SetVelocity(Vec2 velocity);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// Changes the velocity at once, by `impulse` / mass.
    void AddImpulse(Vec2 impulse);
    /// Acts during the next step only.
    void AddForce(Vec2 force);

    bool IsAwake() const;

private:
    friend class Collider;
    friend class FixedJoint;
    friend class Simulation;
    friend class TouchTracker;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    bool Accepts(Vec2 value, const char* what) const;
    void ApplyMass();
    void RegatherColliders();
    /// From the object to the body, and back.
    void FollowObject();
    void MoveObject();

    BodyType _type = BodyType::Dynamic;
    float _mass = 1;
    float _gravityScale = 1;
    float _linearDrag = 0;
    float _angularDrag = 0.05f;
    bool _continuous = false;
    bool _fixedRotation = false;
    /// The motion that is kept while the body is not simulated.
    Vec2 _velocity{0};
    float _angularVelocity = 0;

    b2Body* _body = nullptr;
    std::vector<Collider*> _colliders;
    /// The pose on which object and body last agreed; the angle in radians.
    Vec2 _position{0};
    float _angle = 0;
    bool _objectMoved = false;
    bool _massIsStale = false;
};

} // namespace tarnhold
