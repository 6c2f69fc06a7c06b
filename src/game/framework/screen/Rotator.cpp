/*
 * Draws a random start angle and speed change once at creation, then turns the object through
 * `Turn`.
 */
#include "game/framework/screen/Rotator.h"

#include "core/Random.h"
#include "engine/scene/SceneObject.h"

namespace tarnhold {
namespace {

constexpr float FullTurn = 360;

} // namespace

DESCRIBE(Rotator) {
    FIELDS(RotationSpeed, RotationSpeedRandomness, RotationAxis, RandomStartOffset);
    OPERATIONS(SetRotationSpeed);
}

void Rotator::OnCreate() {
    Random& random = Random::Decoration();
    if (RandomStartOffset) Turn(random.Float(0, FullTurn));
    RotationSpeed += random.Float(-RotationSpeedRandomness, RotationSpeedRandomness);
}

void Rotator::Turn(float degrees) {
    // The remainder keeps the angle below a full turn either way, so precision holds: 350 plus 20
    // becomes 10.
    Object().SetLocalRotation(std::fmod(Object().LocalRotation() + degrees * Sign(RotationAxis.z), FullTurn));
}

} // namespace tarnhold
