/*
 * Holds two bodies together with a Box2D weld. `Connect` only stores the partner; before each
 * solve the simulation calls `WeldIfDue`, which makes or drops the weld as the state of both
 * bodies demands. After the solve, joints for which `IsOverloaded` is true are broken.
 */
#include "engine/physics/FixedJoint.h"

#include "engine/physics/Simulation.h"

namespace tarnhold {

DESCRIBE(FixedJoint) {
    FIELDS(_connected, BreakForce, BreakTorque);
}

void FixedJoint::OnEnable() {
    _own = &Object().Require<Rigidbody>();
    Simulation::Get().Add(*this);
}

void FixedJoint::OnDisable() {
    Unweld();
    Simulation::Get().Remove(*this);
}

void FixedJoint::Connect(Rigidbody* body) {
    if (body == _connected) return;
    // The next step welds the new partner, in the pose that the two have by then.
    Unweld();
    _connected = body;
}

void FixedJoint::WeldIfDue() {
    const Rigidbody* own = _own;
    const Rigidbody* other = _connected;
    // A disabled `Rigidbody` has no Box2D body, so disabling either side ends the weld and
    // enabling it welds anew.
    const bool isDue = own && other && own != other && own->_body && other->_body &&
                       (own->_type == BodyType::Dynamic || other->_type == BodyType::Dynamic);
    if (!isDue) return Unweld();
    if (_weld) return;

    b2WeldJointDef definition;
    definition.Initialize(other->_body, own->_body, 0.5f * (own->_body->GetPosition() + other->_body->GetPosition()));
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _weld = Simulation::Get().World().CreateJoint(&definition);
}

void FixedJoint::Unweld() {
    if (!_weld) return;
    // Read before the joint is destroyed, as the joint cannot be asked afterwards.
    b2Body* body = _weld->GetBodyA();
    Simulation::Get().World().DestroyJoint(std::exchange(_weld, nullptr));
    // Box2D would not look for contacts between the two until they had sunk into each other.
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
}

namespace {
// Box2D keeps the impulse of a step; times steps per second it is a force. With a step of 0.02 s,
// an impulse of 0.1 would read as 5.
constexpr float StepsPerSecond = 1 / Time::PhysicsStep;
} // namespace

float FixedJoint::Force() const {
    return _weld ? _weld->GetReactionForce(StepsPerSecond).Length() : 0;
}

float FixedJoint::Torque() const {
    return _weld ? std::abs(_weld->GetReactionTorque(StepsPerSecond)) : 0;
}

bool FixedJoint::IsOverloaded() const {
    // A sleeping body is not solved, so its weld still shows old values. Infinite limits are never
    // exceeded.
    return _weld && _weld->GetBodyB()->IsAwake() && (Force() > BreakForce || Torque() > BreakTorque);
}

void FixedJoint::Break() {
    // Lets go before `Broke` is raised, so that listeners find the joint already open and
    // disabled.
    Connect(nullptr);
    SetEnabled(false);
    Broke();
}

} // namespace tarnhold
