/*
 * Holds one arrow at a time. ReloadProjectile creates it at the holder, AimAt works out a launch
 * velocity, and LaunchProjectile frees the arrow with the velocity last worked out. Initialize
 * comes before all of these, as loading and aiming use the archer's data.
 */
#include "game/battle/troops/ProjectileLauncher.h"

#include "engine/physics/Physics.h"
#include "engine/render/TrailRenderer.h"
#include "game/battle/BattleManagerBase.h"
#include "game/battle/ai/AIUtility.h"
#include "game/battle/troops/ArcherProjectile.h"
#include "game/castle/Castle.h"
#include "game/castle/items/BaseTroopData.h"

namespace tarnhold {

DESCRIBE(ProjectileLauncher) {
    FIELDS(_arrow, _holder);
    OPERATIONS(ReloadProjectile, LaunchProjectile);
}

void ProjectileLauncher::Initialize(Castle& castle, const ArcherData& data) {
    _castle = &castle;
    _archerData = &data;
    ReloadProjectile();
}

void ProjectileLauncher::AimAt(Vec2 target) {
    const ArcherData& data = *_archerData;
    // A deviance of 0.1 and a start speed of 20 give between 18 and 22.
    const float speed =
        (1 + Random::Rules().Float(-data.LaunchPowerDeviance, data.LaunchPowerDeviance)) * data.ProjectileStartSpeed;
    const float wind = BattleManagerBase::Instance->WindPower() / data.AmmoMass;
    const float angle =
        AIUtility::GetAngleInWind(_holder->Position(), target, speed, Physics::Gravity.y * data.AmmoGravity, wind) +
        AIUtility::DrawAimingError(data.AimingErrorDegrees * DegreesToRadians, data.Competence);
    // The angle is worked out as if he faced right, and the sign of his scale mirrors it: speed 10
    // at angle 0 becomes (-10, 0) when he faces left.
    _launchVelocity = speed * Vec2(std::cos(angle) * Sign(Object().Scale().x), std::sin(angle));
}

void ProjectileLauncher::ReloadProjectile() {
    if (IsLoaded()) return;
    _projectile = _arrow.Instantiate<ArcherProjectile>(_holder);
    _projectile->ArcherData = _archerData;
}

void ProjectileLauncher::LaunchProjectile() {
    if (!IsLoaded()) return;
    // Emptying the handle makes IsLoaded false, so that the next reload can nock a new arrow.
    ArcherProjectile& arrow = *std::exchange(_projectile, nullptr);
    arrow.Object().SetParent(nullptr);
    arrow.Castle = _castle;
    arrow.Launched = true;
    arrow.SetEnabled(true);
    arrow.Body->SetEnabled(true);
    arrow.Body->SetVelocity(_launchVelocity);
    arrow.Body->SetAngularDrag(arrow.AmmoAngularDrag());
    if (arrow.TrailBasic) arrow.TrailBasic->SetEnabled(true);
    arrow.TimedRemoveFromList(Projectile::Lifetime);
}

} // namespace tarnhold
