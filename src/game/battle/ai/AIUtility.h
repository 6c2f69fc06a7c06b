#pragma once

#include "core/Math.h"

#include <limits>
#include <vector>

namespace tarnhold {

class Projectile;

/// Ballistics without drag. Angles are elevations in radians, the same for a target on either side, and only the size
/// of `gravity` counts.
namespace AIUtility {

/// The speed that reaches the target at this angle; NaN or infinite when none does.
float GetTargetingPower(Vec2 origin, Vec2 target, float launchAngle, float gravity);
/// The flatter of the two angles that reach the target at this speed; NaN when it is out of reach.
float GetTargetingAngle(Vec2 origin, Vec2 target, float launchVelocity, float gravity);

/// The same, allowing for the wind's sideways acceleration; 45 degrees, the farthest, for a target out of reach.
float GetAngleInWind(Vec2 origin, Vec2 target, float launchVelocity, float gravity, float windEffect);
/// Where to aim so that the wind carries a shot onto the target.
Vec2 GetAimPointInWind(Vec2 origin, Vec2 target, float horizontalSpeed, float windEffect);
/// Draws an error between 0 and `worst`, mostly small, and smaller with `competence` (in per cent).
float DrawAimingError(float worst, float competence);

/// The predicted path, a point for each time step. It ends with the first point beyond `maxDistance` from the start.
std::vector<Vec2> GetTrajectory(Vec2 startPosition, Vec2 gravity, Vec2 startVelocity, float windEffect,
                                float simulationLength, float timeStep,
                                float maxDistance = std::numeric_limits<float>::infinity());
/// The same for a projectile in flight, which must have its body.
std::vector<Vec2> GetTrajectory(const Projectile& projectile, float windEffect, float simulationLength, float timeStep,
                                float maxDistance);

} // namespace AIUtility

} // namespace tarnhold
