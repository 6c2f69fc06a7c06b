#pragma once

#include "engine/physics/Box2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TouchTracker.h"

namespace tarnhold {

/// Box2D's world and the components that are in it. Components only report their changes; these are applied together
/// before the next step or query, and so never while Box2D is at work. Private to this folder.
class Simulation final : private b2ContactFilter, private b2DestructionListener {
public:
    static Simulation& Get();

    b2World& World() { return *_world; }
    double SolverSeconds() const { return _solverSeconds; }
    uint32_t NextSerial() { return ++_serial; }

    void Add(Rigidbody& body) { _bodies.push_back(&body); }
    void Remove(Rigidbody& body) { std::erase(_bodies, &body); }
    void Add(FixedJoint& joint) { _joints.push_back(&joint); }
    void Remove(FixedJoint& joint) { std::erase(_joints, &joint); }
    void NoteStale(Rigidbody& body) { _staleBodies.emplace_back(&body); }
    void NoteStale(Collider& collider) { _staleColliders.emplace_back(&collider); }
    /// True while the simulation itself is moving this body's object.
    bool IsMoving(const Rigidbody* body) const { return body && body == _moving; }

    void ApplyChanges();
    void Step();

private:
    Simulation() { Restart(); }

    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    void Restart();
    void Solve();
    void MoveObjects();
    void BreakJoints();

    std::unique_ptr<b2World> _world;
    TouchTracker _touches;
    std::vector<Rigidbody*> _bodies;
    std::vector<FixedJoint*> _joints;
    std::vector<Handle<Rigidbody>> _staleBodies;
    std::vector<Handle<Collider>> _staleColliders;
    const Rigidbody* _moving = nullptr;
    double _solverSeconds = 0;
    uint32_t _serial = 0;
    bool _isFresh = false;
};

} // namespace tarnhold
