/*
 * Answers questions about the Box2D world and passes steps on to the simulation. The spatial
 * queries share `ForFixturesOn`, which applies pending changes first and then offers fixtures by
 * their bounds alone, so each query tests the exact shape itself. Box2D promises no order and a
 * collider may have several fixtures, so distance or serial decides the result.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Simulation.h"

namespace tarnhold::Physics {
namespace {

constexpr float ShortestRay = 0.0001f;

/// Calls `visit` with each fixture on `layers` whose bounds overlap `area`, and its collider.
template <class Visit>
void ForFixturesOn(LayerMask layers, Rect area, Visit visit) {
    if (!IsFinite(area.Min) || !IsFinite(area.Max)) return;
    Simulation& simulation = Simulation::Get();
    simulation.ApplyChanges();
    ForFixturesIn(simulation.World(), {ToBox2D(area.Min), ToBox2D(area.Max)}, [&](b2Fixture& fixture) {
        Collider& collider = ColliderOf(fixture);
        if (collider.IsOn(layers)) visit(fixture, collider);
    });
}

} // namespace

void Step() {
    Simulation::Get().Step();
}

double SolverSeconds() {
    return Simulation::Get().SolverSeconds();
}

bool IsAtRest() {
    // Kinematic bodies do not count, even while their velocity moves them.
    for (const b2Body* body = Simulation::Get().World().GetBodyList(); body; body = body->GetNext())
        if (body->GetType() == b2_dynamicBody && body->IsAwake() && body->IsEnabled()) return false;
    return true;
}

std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    const Vec2 end = origin + Normalized(direction) * length;
    // Written as a negation so that NaN is refused too, since each comparison with it is false.
    if (!(length > 0 && Distance(origin, end) > ShortestRay)) return std::nullopt;

    std::optional<RayHit> nearest;
    const b2RayCastInput ray{ToBox2D(origin), ToBox2D(end), 1};
    ForFixturesOn(layers, {glm::min(origin, end), glm::max(origin, end)}, [&](b2Fixture& fixture, Collider& collider) {
        b2RayCastOutput hit{b2Vec2_zero, 0};
        // Box2D's ray cast misses a shape that the ray starts in, so the start is tested first.
        // `hit` then keeps its fraction of 0, which gives a distance of 0. Otherwise a fraction of
        // 0.25 on a length of 8 gives 2.
        if (!fixture.TestPoint(ray.p1) && !fixture.RayCast(&hit, ray, 0)) return;
        if (!nearest || hit.fraction * length < nearest->Distance)
            nearest = RayHit{&collider, Lerp(origin, end, hit.fraction), hit.fraction * length};
    });
    return nearest;
}

Collider* OverlapPoint(Vec2 point, LayerMask layers) {
    Collider* oldest = nullptr;
    ForFixturesOn(layers, {point, point}, [&](b2Fixture& fixture, Collider& collider) {
        if (fixture.TestPoint(ToBox2D(point)) && (!oldest || collider.Serial() < oldest->Serial())) oldest = &collider;
    });
    return oldest;
}

std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
    b2CircleShape circle;
    // A negative radius acts as 0, which leaves a single point.
    circle.m_radius = std::max(radius, 0.0f);
    const b2Transform place(ToBox2D(centre), b2Rot(0));

    std::vector<Collider*> found;
    ForFixturesOn(layers, Rect::Around(centre, Vec2(2 * circle.m_radius)), [&](b2Fixture& fixture, Collider& collider) {
        if (b2TestOverlap(&circle, 0, fixture.GetShape(), 0, place, fixture.GetBody()->GetTransform()))
            found.push_back(&collider);
    });
    // `unique` drops only neighbours that are equal. Sorting by serial brings the fixtures of one
    // collider together, so a capsule found three times is returned once.
    std::ranges::sort(found, {}, &Collider::Serial);
    found.erase(std::ranges::unique(found).begin(), found.end());
    return found;
}

} // namespace tarnhold::Physics
