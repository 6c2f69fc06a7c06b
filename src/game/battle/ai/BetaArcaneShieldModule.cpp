/*
 * Follows flying shots from step to step and raises the bubble that the predicted paths cross
 * most. Each step first releases old reactions and refreshes the list of shots, then predicts
 * those that are due and adds their points to the shields' scores. The shots behind the winning
 * shield are marked as reacted to, which keeps them out of prediction for a while. Scores are
 * pointers into the list of tracked shots, so that list must not change between scoring and
 * marking.
 */
#include "game/battle/ai/BetaArcaneShieldModule.h"

#include "engine/physics/Rigidbody.h"
#include "game/battle/BattleManagerBase.h"
#include "game/battle/ai/AIUtility.h"
#include "game/battle/ai/CommonAIConfiguration.h"
#include "game/battle/drivers/AIPlayerAgentBeta.h"
#include "game/battle/projectiles/Projectile.h"
#include "game/battle/spells/ArcaneBubble.h"
#include "game/castle/Castle.h"
#include "game/castle/interiors/ThroneRoom.h"

namespace tarnhold {
namespace {

// Member pointers, so that the same lists can be read from either castle.
constexpr Projectile::FlyingList FlyingLists[] = {
    &Castle::FlyingBallistaProjectiles, &Castle::FlyingCatapultProjectiles, &Castle::FlyingCannonProjectiles,
    &Castle::FlyingTrebuchetProjectiles, &Castle::FlyingStarCallerProjectiles};

const CommonAIConfiguration& Tuning() {
    return CommonAIConfiguration::Reference();
}

} // namespace

BetaArcaneShieldModule::BetaArcaneShieldModule(AIPlayerAgentBeta& agent) : BetaModuleBase(agent) {
    // Shields are collected once and stay in the list after they are destroyed, so later steps
    // have to test for that.
    for (InteriorBase* interior : OwnCastle().Interiors)
        if (auto* shield = dynamic_cast<ArcaneBubble*>(interior)) _arcaneShields.push_back({shield});
}

bool BetaArcaneShieldModule::TrackedArcaneShield::IsDestroyed() const {
    return !Shield || Shield->Destroyed;
}

void BetaArcaneShieldModule::HandleArcaneShields(float dt) {
    // Also true for an empty list, so max_element below has at least one shield to return.
    if (std::ranges::all_of(_arcaneShields, &TrackedArcaneShield::IsDestroyed)) return;
    ReleaseReactions(dt);
    TrackNewProjectiles();

    // These pointers date from the last step, and refreshing the list may have moved or removed
    // what they point to. They are dropped here before anything reads them.
    for (TrackedArcaneShield& shield : _arcaneShields) shield.ActivatedProjectiles.clear();
    for (TrackedProjectile& tracked : _arcaneShieldTrackedProjectiles)
        if (IsPredictionDue(tracked, dt)) ScoreShields(tracked);

    // On a tie the shield that comes first wins.
    const TrackedArcaneShield& best =
        *std::ranges::max_element(_arcaneShields, {}, &TrackedArcaneShield::ActivationScore);
    // Zero means that no due path entered a usable shield. A higher score also proves that the
    // shield exists, since ScoreShields passes over destroyed ones.
    if (best.ActivationScore() == 0) return;
    _agent.UseInteriorAbility(best.Shield);
    // A shot appears once for each of its points, and marking it repeatedly changes nothing. Shots
    // that only crossed other shields stay free for a later prediction.
    for (TrackedProjectile* tracked : best.ActivatedProjectiles) tracked->ReactedTo = true;
}

void BetaArcaneShieldModule::ReleaseReactions(float dt) {
    for (TrackedProjectile& tracked : _arcaneShieldTrackedProjectiles) {
        if (!tracked.ReactedTo) continue;
        tracked.ReactedTime += dt;
        // Once the wait has been exceeded, the shot may be predicted again and raise another
        // shield.
        if (tracked.ReactedTime <= Tuning().ArcaneShieldReactedProjectileWaitTime) continue;
        tracked.ReactedTime = 0;
        tracked.ReactedTo = false;
    }
}

void BetaArcaneShieldModule::TrackNewProjectiles() {
    // Entries whose shot is gone must go first, because IsPredictionDue dereferences the handle
    // without asking.
    std::erase_if(_arcaneShieldTrackedProjectiles,
                  [](const TrackedProjectile& tracked) { return !tracked.Projectile; });
    const auto trackOnce = [this](Projectile* projectile) {
        const auto isIt = [projectile](const TrackedProjectile& tracked) { return tracked.Projectile == projectile; };
        if (projectile && std::ranges::none_of(_arcaneShieldTrackedProjectiles, isIt))
            _arcaneShieldTrackedProjectiles.push_back({projectile, projectile->Castle == &OwnCastle()});
    };
    for (const Castle* castle : {&OwnCastle(), &EnemyCastle()})
        for (const Projectile::FlyingList list : FlyingLists) std::ranges::for_each(castle->*list, trackOnce);
}

// The order of the tests matters, because each early return also stops the timers below it. Flight
// time runs only for active shots without a reaction, and the prediction timer only for those that
// are also old enough, fast enough and approaching.
bool BetaArcaneShieldModule::IsPredictionDue(TrackedProjectile& tracked, float dt) const {
    const Projectile& shot = *tracked.Projectile;
    if (tracked.ReactedTo || !shot.Body || !shot.ActiveInFlight) return false;

    const CommonAIConfiguration& tuning = Tuning();
    tracked.ActiveTime += dt;
    const float wait = tracked.Friendly ? tuning.ArcaneShieldActiveFriendlyProjectileWaitTime
                                        : tuning.ArcaneShieldActiveHostileProjectileWaitTime;
    // A shot that has hit a shield skips the waiting time.
    if (!shot.HasHitShield && tracked.ActiveTime < wait) return false;
    if (shot.Body->Speed() < tuning.ArcaneShieldProjectileTooSlowThreshold) return false;
    const Vec2 fromThrone = shot.Object().Position() - OwnCastle().ThroneRoom->Object().Position();
    // A positive product means that the shot is moving away from the throne room. With the throne
    // at the origin, a shot at (30, 10) with velocity (-5, -2) gives -170 and counts as
    // approaching.
    if (glm::dot(shot.Body->Velocity(), fromThrone) > 0) return false;

    tracked.TrajectoryCheckTime += dt;
    if (tracked.TrajectoryCheckTime < tuning.ArcaneShieldProjectileTrajectoryUpdateFrequency) return false;
    tracked.TrajectoryCheckTime = 0;
    return true;
}

void BetaArcaneShieldModule::ScoreShields(TrackedProjectile& tracked) {
    const CommonAIConfiguration& tuning = Tuning();
    const Projectile& shot = *tracked.Projectile;
    const std::vector<Vec2> path =
        AIUtility::GetTrajectory(shot, BattleManagerBase::Instance->WindPower() / shot.AmmoMass(),
                                 tuning.ArcaneShieldProjectileTrajectoryPredictionLengthSeconds,
                                 tuning.ArcaneShieldProjectileTrajectoryPredictionTimeStepSeconds,
                                 tuning.ArcaneShieldProjectileTrajectoryPredictionDistanceMax);
    DebugDraw(path, Finding::Predicted);

    for (TrackedArcaneShield& shield : _arcaneShields) {
        if (shield.IsDestroyed() || !shield.Shield->ShieldUpOrReadyToUse()) continue;
        const Vec2 centre = shield.Shield->Object().Position();
        const float radius = shield.Shield->MaxSize();
        // Each point inside counts, so a path that stays longer in the bubble weighs more: one
        // shot with 5 points and another with 3 score 8 together.
        for (const Vec2& point : path)
            if (Distance(centre, point) < radius) shield.ActivatedProjectiles.push_back(&tracked);
    }
}

} // namespace tarnhold
