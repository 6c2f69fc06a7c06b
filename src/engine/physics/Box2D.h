#pragma once

// Box2D and the conversions to its types, for the source files of this folder only.

#include "engine/physics/Collider.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

namespace tarnhold {

inline b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

inline Collider& ColliderOf(b2Fixture& fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D's packaged build holds user data only as an integer.
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

/// Calls `visit` with every fixture whose bounds overlap `area`.
template <class Visit>
void ForFixturesIn(const b2World& world, const b2AABB& area, Visit visit) {
    struct Query final : b2QueryCallback {
        explicit Query(Visit& visit) : Call(visit) {}
        bool ReportFixture(b2Fixture* fixture) override {
            Call(*fixture);
            return true;
        }
        Visit& Call;
    } query(visit);
    world.QueryAABB(&query, area);
}

} // namespace tarnhold
