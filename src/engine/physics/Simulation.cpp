/*
 * Runs the Box2D world in a fixed order: pending changes, welds, the solve, moving the objects,
 * breaking joints and last the contacts. It is also the world's contact filter and destruction
 * listener. Changes are only noted as they happen and applied together in `ApplyChanges`, before a
 * step or a query.
 */
#include "engine/physics/Simulation.h"

#include "engine/physics/PhysicsLayers.h"

namespace tarnhold {
namespace {

constexpr int VelocityIterations = 10;
constexpr int PositionIterations = 4;

} // namespace

Simulation& Simulation::Get() {
    static Simulation simulation;
    return simulation;
}

void Simulation::Restart() {
    _world = std::make_unique<b2World>(ToBox2D(Physics::Gravity));
    _world->SetContactFilter(this);
    _world->SetDestructionListener(this);
    _world->SetContactListener(&_touches);
    _isFresh = true;
}

bool Simulation::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    return PhysicsLayers::Get().Meet(ColliderOf(*first)._layer, ColliderOf(*second)._layer);
}

// Box2D calls this when a joint goes down with one of its bodies. Clearing the pointer keeps
// `Unweld` from destroying the joint a second time.
void Simulation::SayGoodbye(b2Joint* joint) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D's packaged build holds user data only as an integer.
    reinterpret_cast<FixedJoint*>(joint->GetUserData().pointer)->_weld = nullptr;
}

// Bodies take their new poses first, so that fixtures are made where they belong. Rebuilding may
// note more bodies, so the masses come last and the lists are cleared only at the end.
void Simulation::ApplyChanges() {
    for (Rigidbody* body : _staleBodies)
        if (body && body->_body && body->_objectMoved) body->FollowObject();
    for (Collider* collider : _staleColliders)
        if (collider) RunGuarded("a collider", [&] { collider->Rebuild(); });
    for (Rigidbody* body : _staleBodies)
        if (body && body->_body && body->_massIsStale) body->ApplyMass();
    _staleBodies.clear();
    _staleColliders.clear();
}

void Simulation::Step() {
    ApplyChanges();
    // A world without bodies is replaced once and not solved; `_isFresh` prevents a new one at
    // every empty step. Nothing can still point into the old world, since fixtures and joints need
    // a body.
    if (_world->GetBodyCount() > 0) {
        _isFresh = false;
        for (FixedJoint* joint : _joints) joint->WeldIfDue();
        Solve();
        MoveObjects();
        BreakJoints();
    } else if (!_isFresh) {
        // The order in which Box2D finds contacts depends on all that it has ever held.
        Restart();
    }
    _touches.Deliver();
}

void Simulation::Solve() {
    const auto start = std::chrono::steady_clock::now();
    _world->Step(Time::PhysicsStep, VelocityIterations, PositionIterations);
    _solverSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Simulation::MoveObjects() {
    for (Rigidbody* body : _bodies) {
        // Compared exactly with the agreed pose, so a body that did not move, such as a sleeping
        // one, costs its object nothing.
        if (FromBox2D(body->_body->GetPosition()) == body->_position && body->_body->GetAngle() == body->_angle)
            continue;
        // Must come before `MoveObject`, while `_position` and `_angle` still hold the pose before
        // the step.
        if (body->_continuous) _touches.SweepForTriggers(*body);
        // While this is set, `OnMoved` of the body and its colliders ignores the move.
        _moving = body;
        body->MoveObject();
    }
    _moving = nullptr;
}

void Simulation::BreakJoints() {
    // Collected first, because `Break` disables the joint, whose `OnDisable` removes it from the
    // simulation.
    std::vector<FixedJoint*> overloaded;
    std::ranges::copy_if(_joints, std::back_inserter(overloaded), &FixedJoint::IsOverloaded);
    for (FixedJoint* joint : overloaded) RunGuarded("a joint's break", [&] { joint->Break(); });
}

} // namespace tarnhold
