/*
 * Launches a projectile upwards and later turns it into a falling rock. Late updates refresh its
 * damage and let it grow until it passes the altitude ceiling, where `ActivateAsteroid` places,
 * aims and arms it; `_falling` keeps that to a single time. The data must be set beforehand, since
 * it is read without a null test.
 */
#include "game/battle/spells/AsteroidBattle.h"

#include "engine/physics/Physics.h"
#include "engine/render/SortingGroup.h"
#include "game/castle/items/SpellItemData.h"

namespace tarnhold {
namespace {

constexpr float LaunchSpeed = 50;
constexpr float LaunchScale = 0.1f;
constexpr float GrowthPerSecond = 0.25f;
/// The height at which the fall begins.
constexpr float LaunchAltitudeCeiling = 100;
constexpr int RisingOrder = -100;
constexpr int FallingOrder = -30;
/// Slower than this, up or down, and the flame no longer follows the way.
constexpr float HoveringSpeed = 0.5f;
constexpr float FullTurn = 360;

/// A whole number, both bounds included.
float Roll(int low, int high) {
    return static_cast<float>(Random::Rules().Int(low, high + 1));
}

} // namespace

DESCRIBE(AsteroidBattle) {
    schema.Base<Projectile>();
    FIELDS(_sortingGroup, _troopKiller, _flameParticleRoot);
}

void AsteroidBattle::SetAsteroidData(const StarCallerItemData& data, float castleDirection) {
    _data = &data;
    _castleScale = castleDirection;
}

void AsteroidBattle::OnStart() {
    Projectile::OnStart();
    _sortingGroup->SortingOrder = RisingOrder;
    _troopKiller->SetEnabled(false);
    // At a mass of 1 the impulse equals the speed gained; the fall sets its own mass.
    Body->SetMass(1);
    Body->AddImpulse(Object().Up() * LaunchSpeed);
    // Turned only after the launch, because the impulse follows the object's up axis.
    Object().SetRotation(Roll(0, 358));
    Object().SetLocalScale(Vec2(LaunchScale));
    _ignoreKillPlanes = true;
    StartTimers();
}

void AsteroidBattle::OnUpdate() {
    const Vec2 velocity = Body->Velocity();
    // A velocity of (10, 10) gives -45, and straight up gives 0. Near the top of the climb the
    // flame heads for 180 instead.
    const float target =
        std::abs(velocity.y) <= HoveringSpeed ? FullTurn / 2 : -std::atan2(velocity.x, velocity.y) * RadiansToDegrees;
    const float angle = _flameParticleRoot->Rotation();
    // The remainder picks the shorter way round: from 170 to -170 the difference of -340 becomes
    // 20. Multiplying by the frame time makes the turn slow down as it closes in.
    _flameParticleRoot->SetRotation(angle + std::remainder(target - angle, FullTurn) * Time::Delta());
}

void AsteroidBattle::OnLateUpdate() {
    Projectile::OnLateUpdate();
    if (_data->Damage != 0) Damage = _data->Damage;

    // Growing from 0.1 to a full scale of 0.6 takes two seconds. The fall sets the full scale
    // itself, whatever the climb has reached.
    const float scale = Object().LocalScale().x;
    if (!_falling && Object().Position().y > LaunchAltitudeCeiling)
        ActivateAsteroid();
    else if (scale < _data->ProjectileScale)
        Object().SetLocalScale(Vec2(scale + GrowthPerSecond * Time::Delta()));
}

void AsteroidBattle::ActivateAsteroid() {
    float angle = _data->FallingAngle + Roll(-2, 1);
    Vec2 shift(_data->FallingHorizontalOffset * _castleScale, 0);
    switch (_data->FallingDirection) {
    case AsteroidRainDirection::Front: shift.x = _castleScale; break;
    case AsteroidRainDirection::Above:
        shift.y = Roll(-6, 1);
        angle = 0;
        break;
    case AsteroidRainDirection::Behind: angle *= _castleScale; break;
    }

    _falling = true;
    Object().SetPosition(Object().Position() + shift);
    Object().SetLocalScale(Vec2(_data->ProjectileScale));
    // Replaces whatever velocity is left from the climb; an angle of 0 falls straight down.
    Body->SetVelocity(Rotated({0, -1}, angle) * _data->FallingSpeed);
    Body->SetMass(_data->ProjectileMass);
    Collider->SetEnabled(true);
    _troopKiller->SetEnabled(true);
    _sortingGroup->SortingOrder = FallingOrder;
    EnableBubbleCollision();
}

} // namespace tarnhold
