#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/LayerMask.h"

namespace tarnhold {

struct RayHit {
    Collider* Hit = nullptr;
    Vec2 Point{0};
    float Distance = 0;
};

/// The 2D physics world. Queries see colliders where their objects are now, triggers and those without a body too.
namespace Physics {

inline constexpr Vec2 Gravity{0, -9.81f};

/// One step of `Time::PhysicsStep`; then joints break and contacts are delivered.
void Step();
/// True when no body that falls and collides is awake: nothing in the world is moving by itself.
bool IsAtRest();
/// The real time spent inside Box2D's own step since the program began.
double SolverSeconds();

/// The nearest hit; a ray that starts inside a collider hits it there. A ray without length hits nothing.
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers);
/// The oldest collider that covers the point, or null.
Collider* OverlapPoint(Vec2 point, LayerMask layers);
/// Oldest first, each collider once.
std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, LayerMask layers);

} // namespace Physics

} // namespace tarnhold
