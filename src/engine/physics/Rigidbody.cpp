/*
 * Couples a scene object to a Box2D body that exists only while the component is enabled.
 * `_position` and `_angle` hold the pose on which both last agreed: `FollowObject` takes a move by
 * hand to the body, and `MoveObject` takes a solved one to the object. Setters store their value
 * as well as passing it on, so that `OnEnable` can set up a new body from the fields.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Simulation.h"

namespace tarnhold {
namespace {

constexpr float LightestMass = 0.0001f;
/// A smaller move by hand is only rounding, and must not keep the body awake.
constexpr float PoseTolerance = 0.0001f;

b2BodyType ToBox2D(BodyType type) {
    return type == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody;
}

} // namespace

DESCRIBE(Rigidbody) {
    FIELDS(_type, _mass, _gravityScale, _linearDrag, _angularDrag, _continuous, _fixedRotation, _velocity);
}

bool Rigidbody::Accepts(Vec2 value, const char* what) const {
    if (!IsFinite(value)) Log::Error("Refused a {} that is not finite for {}", what, Object().Path());
    return IsFinite(value);
}

void Rigidbody::OnEnable() {
    b2BodyDef definition;
    definition.type = ToBox2D(_type);
    definition.bullet = _continuous;
    definition.fixedRotation = _fixedRotation;
    _body = Simulation::Get().World().CreateBody(&definition);
    Simulation::Get().Add(*this);

    // A new Box2D body stands at the origin without a turn. The agreed pose must say so, or
    // `FollowObject` could take the object for unmoved and leave the body there.
    _position = Vec2(0);
    _angle = 0;
    FollowObject();
    ApplyMass();
    SetGravityScale(_gravityScale);
    SetLinearDrag(_linearDrag);
    SetAngularDrag(_angularDrag);
    SetVelocity(_velocity);
    SetAngularVelocity(_angularVelocity);
    // The colliders join at the next step or query, and the mass is then spread over them.
    RegatherColliders();
}

void Rigidbody::OnDisable() {
    // Read while the body still exists; `OnEnable` gives this motion to the next one.
    _velocity = Velocity();
    _angularVelocity = AngularVelocity();
    // `LeaveWorld` takes the collider off this list, which ends the loop and rules out iterating
    // over it. `Invalidate` then has the collider look for its body anew.
    while (!_colliders.empty()) {
        Collider* collider = _colliders.back();
        collider->LeaveWorld();
        collider->Invalidate();
    }
    Simulation::Get().World().DestroyBody(std::exchange(_body, nullptr));
    Simulation::Get().Remove(*this);
}

void Rigidbody::RegatherColliders() {
    for (Collider* collider : Object().GetAllInChildren<Collider>()) collider->Invalidate();
}

void Rigidbody::OnMoved() {
    // A move that the simulation makes itself must not come back as one made by hand.
    if (!_body || _objectMoved || Simulation::Get().IsMoving(this)) return;
    _objectMoved = true;
    Simulation::Get().NoteStale(*this);
}

void Rigidbody::FollowObject() {
    _objectMoved = false;
    const Vec2 position = Object().Position();
    // The shorter way round. From 350 to 10 degrees the difference of -340 becomes a turn of 20,
    // and the body's angle goes on to 370 instead of jumping back.
    const float turn = std::remainder(Object().Rotation() * DegreesToRadians - _angle, 2 * Pi);
    // After a refusal the body stays at the pose last agreed on.
    if (!Accepts(position, "position") || !Accepts({turn, 0}, "rotation")) return;
    if (Distance(position, _position) < PoseTolerance && std::abs(turn) < PoseTolerance) return;

    _position = position;
    _angle += turn;
    _body->SetTransform(ToBox2D(_position), _angle);
    _body->SetAwake(true);
}

void Rigidbody::MoveObject() {
    const Vec2 position = FromBox2D(_body->GetPosition());
    const float angle = _body->GetAngle();
    Object().SetPositionAndRotation(position, angle * RadiansToDegrees);
    // Needs the pose from before the step, so the agreed one is overwritten only afterwards.
    Object().SetStepMotion(position - _position, (angle - _angle) * RadiansToDegrees);
    _position = position;
    _angle = angle;

    // An object reports a move only once until its pose is read again.
    Object().WorldPose();
    // The colliders' objects moved along with the body. Without this read, a later move of one by
    // hand would go unreported and its fixtures would stay behind.
    for (const Collider* collider : _colliders) collider->Object().WorldPose();
}

// The solid shapes say how the mass is spread, but not how great it is.
void Rigidbody::ApplyMass() {
    _massIsStale = false;
    b2MassData total{0, b2Vec2_zero, 0};
    for (const b2Fixture* fixture = _body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        b2MassData part;
        // With density 1 the mass of a part is its area, and its inertia is taken about the body's
        // origin.
        fixture->GetShape()->ComputeMass(&part, 1);
        total.mass += part.mass;
        total.center += part.mass * part.center;
        total.I += part.I;
    }

    const float mass = Clamp(_mass, LightestMass, b2_maxFloat);
    // Without solid shapes the body keeps its mass, with the centre at its origin and a plain
    // inertia, so that it can still turn.
    b2MassData data{mass, b2Vec2_zero, mass};
    // Two boxes of side 1 at x = 0 and x = 2 have a total mass of 2, their centre at x = 1 and an
    // inertia of 4.33. For a body of mass 6 that is scaled to 6 * 4.33 / 2 = 13.
    if (total.mass > 0) {
        data.center = 1 / total.mass * total.center;
        // Box2D aborts when rounding leaves no inertia about the centre.
        data.I = mass * std::max(total.I / total.mass, data.center.LengthSquared() * 1.001f);
    }
    _body->SetMassData(&data);
}

void Rigidbody::SetType(BodyType type) {
    _type = type;
    if (!_body) return;
    _body->SetType(ToBox2D(type));
    // Box2D works out the mass anew when the type changes, and ignores mass data for a body that
    // is not dynamic.
    ApplyMass();
}

void Rigidbody::SetMass(float mass) {
    if (!Accepts({mass, 0}, "mass")) return;
    _mass = mass;
    if (_body) ApplyMass();
}

void Rigidbody::SetGravityScale(float scale) {
    if (!Accepts({scale, 0}, "gravity scale")) return;
    _gravityScale = scale;
    if (_body) _body->SetGravityScale(scale);
}

void Rigidbody::SetLinearDrag(float drag) {
    if (!Accepts({drag, 0}, "drag")) return;
    // A negative drag would speed the body up, so it counts as 0.
    _linearDrag = std::max(drag, 0.0f);
    if (_body) _body->SetLinearDamping(_linearDrag);
}

void Rigidbody::SetAngularDrag(float drag) {
    if (!Accepts({drag, 0}, "drag")) return;
    _angularDrag = std::max(drag, 0.0f);
    if (_body) _body->SetAngularDamping(_angularDrag);
}

void Rigidbody::SetContinuous(bool continuous) {
    _continuous = continuous;
    if (_body) _body->SetBullet(continuous);
}

Vec2 Rigidbody::Velocity() const {
    // While there is a body, `_velocity` is only the value last set; the solver changes the real
    // one.
    return _body ? FromBox2D(_body->GetLinearVelocity()) : _velocity;
}

void Rigidbody::SetVelocity(Vec2 velocity) {
    if (!Accepts(velocity, "velocity")) return;
    _velocity = velocity;
    if (_body) _body->SetLinearVelocity(ToBox2D(velocity));
}

float Rigidbody::AngularVelocity() const {
    return _body ? _body->GetAngularVelocity() * RadiansToDegrees : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    if (!Accepts({degreesPerSecond, 0}, "spin")) return;
    _angularVelocity = degreesPerSecond;
    if (_body) _body->SetAngularVelocity(degreesPerSecond * DegreesToRadians);
}

void Rigidbody::AddImpulse(Vec2 impulse) {
    // Wakes a sleeping body. Without a body the push is dropped, not kept for later.
    if (_body && Accepts(impulse, "push")) _body->ApplyLinearImpulseToCenter(ToBox2D(impulse), true);
}

void Rigidbody::AddForce(Vec2 force) {
    if (_body && Accepts(force, "force")) _body->ApplyForceToCenter(ToBox2D(force), true);
}

bool Rigidbody::IsAwake() const {
    return _body && _body->IsAwake();
}

} // namespace tarnhold
