/*
 * Solves the launch angle or speed for a target, corrects the aim for wind, and steps a path
 * through time for prediction. The solvers use the sideways distance without its sign, so the
 * caller has to apply the direction of fire. An unreachable target shows up as NaN, which passes
 * through the arithmetic until GetAngleInWind replaces it.
 */
#include "game/battle/ai/AIUtility.h"

#include "engine/physics/Physics.h"
#include "game/battle/projectiles/Projectile.h"

namespace tarnhold {

float AIUtility::GetTargetingPower(Vec2 origin, Vec2 target, float launchAngle, float gravity) {
    const Vec2 way = target - origin;
    const float cosine = std::cos(launchAngle);
    // The parabola through the target, solved for speed. For a target 10 away at the same height,
    // 45 degrees and a gravity of 10, this is the root of 1000 / 10, a speed of 10.
    return std::sqrt(way.x * way.x * std::abs(gravity) /
                     (std::abs(way.x) * std::sin(2 * launchAngle) - 2 * way.y * cosine * cosine));
}

float AIUtility::GetTargetingAngle(Vec2 origin, Vec2 target, float launchVelocity, float gravity) {
    const Vec2 way = target - origin;
    const float pull = std::abs(gravity);
    const float square = launchVelocity * launchVelocity;
    // Negative under the root means out of reach, hence NaN. Subtracting the root below picks the
    // flatter arc: speed 10, gravity 10 and a level target 5 away give a root of 86.6 and
    // atan2(13.4, 50), about 15 degrees.
    const float root = std::sqrt(square * square - pull * (pull * way.x * way.x + 2 * way.y * square));
    return std::atan2(square - root, pull * std::abs(way.x));
}

Vec2 AIUtility::GetAimPointInWind(Vec2 origin, Vec2 target, float horizontalSpeed, float windEffect) {
    // Drift is half the acceleration times the time squared. At 20 away with a sideways speed of
    // 10 and a wind effect of 1, the flight lasts 2 seconds and the aim moves 2 against the wind.
    const float flightTime = std::abs(origin.x - target.x) / horizontalSpeed;
    return target - Vec2(windEffect * flightTime * flightTime / 2, 0);
}

float AIUtility::GetAngleInWind(Vec2 origin, Vec2 target, float launchVelocity, float gravity, float windEffect) {
    const float inStillAir = GetTargetingAngle(origin, target, launchVelocity, gravity);
    // The flight time comes from the still-air angle and is not refined afterwards. If that angle
    // is NaN, so are the aim point and the second angle, so one check at the end covers both
    // solutions.
    const Vec2 aimPoint = GetAimPointInWind(origin, target, launchVelocity * std::cos(inStillAir), windEffect);
    const float angle = GetTargetingAngle(origin, aimPoint, launchVelocity, gravity);
    return std::isnan(angle) ? Pi / 4 : angle;
}

float AIUtility::DrawAimingError(float worst, float competence) {
    // The cosine term is 0 for a draw of 0 and 1 at either end. Half of the draws lie within 0.25
    // of zero and stay below 0.3 of the worst error before competence shrinks it.
    return (1 - competence / 100) * worst * (1 - std::cos(Pi * Random::Rules().Float(-0.5f, 0.5f)));
}

std::vector<Vec2> AIUtility::GetTrajectory(Vec2 startPosition, Vec2 gravity, Vec2 startVelocity, float windEffect,
                                           float simulationLength, float timeStep, float maxDistance) {
    std::vector<Vec2> points;
    Vec2 position = startPosition;
    Vec2 velocity = startVelocity;
    // A time step of zero or less would never reach the end, so it yields an empty path.
    for (float time = 0; time < simulationLength && timeStep > 0; time += timeStep) {
        // Velocity is advanced before position, and the start itself is not in the path. From
        // rest, with a gravity of -10 and steps of 0.1, the heights are -0.1 and then -0.3.
        velocity += (gravity + Vec2(windEffect, 0)) * timeStep;
        position += velocity * timeStep;
        points.push_back(position);
        if (Distance(position, startPosition) > maxDistance) break;
    }
    return points;
}

std::vector<Vec2> AIUtility::GetTrajectory(const Projectile& projectile, float windEffect, float simulationLength,
                                           float timeStep, float maxDistance) {
    const Rigidbody& body = *projectile.Body;
    return GetTrajectory(projectile.Object().Position(), Physics::Gravity * body.GravityScale(), body.Velocity(),
                         windEffect, simulationLength, timeStep, maxDistance);
}

} // namespace tarnhold
