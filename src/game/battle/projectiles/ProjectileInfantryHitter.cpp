/*
 * Turns each trigger contact with a trooper into damage, then slows the shot that this component
 * serves.
 */
#include "game/battle/projectiles/ProjectileInfantryHitter.h"

#include "engine/physics/Physics.h"
#include "game/battle/projectiles/Projectile.h"
#include "game/battle/troops/BaseTrooper.h"

namespace tarnhold {
namespace {

constexpr float HarmlessSpeed = 5;
constexpr float SpeedAfterHit = 0.5f;

} // namespace

DESCRIBE(ProjectileInfantryHitter) {
    FIELDS(_projectile);
}

void ProjectileInfantryHitter::OnCreate() {
    if (!_projectile) _projectile = Object().GetInParents<Projectile>();
}

void ProjectileInfantryHitter::OnTriggerBegin(const Contact& contact) {
    auto* trooper = contact.OtherObject->Get<BaseTrooper>();
    Rigidbody* body = _projectile->Body;
    // The comparison lets a shot at exactly 5 pass without harm.
    if (!trooper || !body || Length(contact.OwnVelocity) <= HarmlessSpeed) return;
    trooper->UnitHP -= _projectile->Damage;
    // Halving limits how many troops one shot can hurt: if nothing else changes its speed, a shot
    // at 16 hits at 16 and at 8, then passes the next trooper at 4.
    body->SetVelocity(body->Velocity() * SpeedAfterHit);
}

} // namespace tarnhold
