/*
 * Fires at most one weapon of the computer player's castle each time the profile's cooldown has
 * run out. The constructor ranks the enemy's weapons and the kinds of shot by threat, and the
 * finders walk those lists later, so the enemy castle and the profile must be ready before it
 * runs. For a ready weapon, FireWeapons asks the finders in the order of GetTargetOrder, falls
 * back to the throne and tests the flight against the own walls. FireWeapon then solves the shot
 * afresh, with aiming error, and launches it. Flight tests and real shots both go through Solve.
 */
#include "game/battle/ai/BetaWeaponModule.h"

#include "engine/physics/Physics.h"
#include "game/battle/BattleManagerBase.h"
#include "game/battle/ai/AIUtility.h"
#include "game/battle/ai/AiAgentProfile.h"
#include "game/battle/ai/CommonAIConfiguration.h"
#include "game/battle/troops/BaseTrooper.h"
#include "game/battle/weapons/TowerWeaponBase.h"
#include "game/battle/weapons/WeaponKinds.h"
#include "game/castle/Castle.h"
#include "game/castle/interiors/ThroneRoom.h"
#include "game/castle/items/WeaponItemData.h"
#include "game/castle/rooms/CastleRoomBase.h"
#include "game/castle/rooms/TowerTop.h"

namespace tarnhold {
namespace {

using Kind = TowerTopArmStatus;

/// A lobbed shot is never faster than this many times its ammunition's start speed.
constexpr float GreatestOverdraw = 1.5f;
/// So much of a line of sight lies in the shooter's and the target's own towers.
constexpr float UntestedEnd = 5;
// At a step of 0.25 a flight is tested as about 8 straight pieces, one ray for each. A wall that a
// shot would meet later than this goes unnoticed.
constexpr float TestedFlightTime = 2;
constexpr float TestedFlightStep = 0.25f;
/// Troops this close together share one test of the arc.
constexpr float SameArcDistance = 10;
/// The cosine of the widest angle at which a shot counts as in front of a weapon.
constexpr float InFront = 0.2f;

// Sorts a copy of WeaponKinds, so the shared table keeps its order. The sort is stable: kinds of
// equal threat stay in the table's order. The level is a pointer to a member function, which lets
// one routine rank both weapons and their shots.
auto ByThreat(const AiAgentProfile& profile, int (AiAgentProfile::*level)(TowerTopArmStatus) const) {
    auto kinds = WeaponKinds;
    std::ranges::stable_sort(kinds, std::greater(),
                             [&](const WeaponKind& kind) { return (profile.*level)(kind.Type); });
    return kinds;
}

// Each call takes a number from Random::Rules, so an extra call changes the later draws of the
// battle.
float Spread(float deviance) {
    return Random::Rules().Float(-deviance, deviance);
}

} // namespace

BetaWeaponModule::BetaWeaponModule(AIPlayerAgentBeta& agent) : BetaModuleBase(agent) {
    for (const WeaponKind& kind : ByThreat(Profile(), &AiAgentProfile::ProjectileThreatLevel))
        _interceptTargets.push_back(kind.Shots);
    // The outer loop goes over the ranked kinds, so the weapons end up grouped by kind, the most
    // threatening kind first, and within a kind in the order of the castle's list.
    for (const WeaponKind& kind : ByThreat(Profile(), &AiAgentProfile::ThreatLevel))
        for (TowerWeaponBase* weapon : EnemyCastle().Weapons)
            if (weapon && weapon->WeaponType == kind.Type) _weaponTargets.emplace_back(weapon);
}

void BetaWeaponModule::FireWeapons(float deltaTime) {
    _weaponCooldown += deltaTime;
    if (_weaponCooldown < Profile().GlobalWeaponCooldown) return;
    // Starts again from zero even if no weapon fires below, so a round without a shot also costs a
    // full cooldown.
    _weaponCooldown = 0;

    for (TowerWeaponBase* weapon : OwnCastle().Weapons) {
        // The random decision comes last, so it is made only for weapons that could fire. A weapon
        // passed over here keeps its earlier OwnWallsInTheWay.
        if (!weapon || !weapon->ReadyToFire() || Profile().RandomDecision()) continue;
        Target target;
        // The first finder with a result wins; after that the remaining kinds are not searched. An
        // empty order leaves the target unset, which leads to the throne as well.
        for (const WeaponTarget kind : GetTargetOrder(*weapon))
            if (!target) target = FindTarget(*weapon, kind);
        // Nothing in sight, or only what the castle's own walls are in the way of: the throne, unless they are in the
        // way of that too. Then the weapon can hurt nobody but its own castle, which counts it as no offence.
        if (!target || HitsOwnCastle(*weapon, *target)) target = FindThroneTarget(*weapon);
        // FindThroneTarget always gives a position, so the target can be dereferenced here.
        weapon->OwnWallsInTheWay = HitsOwnCastle(*weapon, *target);
        if (weapon->OwnWallsInTheWay) continue;
        // Ends the round: weapons further down the list have to wait for another cooldown.
        return FireWeapon(*weapon, *target, true);
    }
}

// Starts from a default order, drops the kinds that the room's data rates Ignore or lower, and
// sorts the rest by falling priority. The default order therefore matters only between equal
// priorities. A kind without data counts as None.
std::vector<WeaponTarget> BetaWeaponModule::GetTargetOrder(const TowerWeaponBase& weapon) const {
    const auto priority = [&](WeaponTarget target) {
        const WeaponPriorityData* data = weapon.TowerTop()->RoomData->GetWeaponPriorityData(target);
        return data ? data->WeaponTargetPriority : WeaponTargetPriority::None;
    };
    std::vector order{WeaponTarget::Weapons, WeaponTarget::Troops, WeaponTarget::King};
    if (weapon.WeaponType == Kind::Ballista) std::swap(order[0], order[1]);
    if (Profile().BlockingShots) order.push_back(WeaponTarget::Interception);
    std::erase_if(order, [&](WeaponTarget target) { return priority(target) <= WeaponTargetPriority::Ignore; });

    // Priorities low, low, high for Weapons, Troops, King: the pair (0, 1) stays, (0, 2) swaps
    // Weapons with King, (1, 2) stays, which gives King, Troops, Weapons. A stable sort would give
    // King, Weapons, Troops.
    if (order.size() == 3) {
        // Not stable: a higher third entry reverses two equal ones before it.
        for (const auto& [first, second] : {std::pair(0, 1), {0, 2}, {1, 2}})
            if (priority(order[first]) < priority(order[second])) std::swap(order[first], order[second]);
    } else {
        std::ranges::stable_sort(order, std::greater(), priority);
    }
    return order;
}

void BetaWeaponModule::FireWeapon(TowerWeaponBase& weapon, Vec2 targetPosition, bool addError) const {
    const auto [power, angle] = GetWeaponFiringParameters(weapon, targetPosition, addError);
    DebugDraw(std::array{weapon.ProjectileLaunchPoint->Position(), targetPosition}, Finding::Chosen);
    // Shoot receives only the power, so the angle has to reach the weapon beforehand.
    weapon.SetElevation(angle);
    OwnCastle().CurrentWeapon = &weapon;
    weapon.Shoot(power);
}

// Draws the crew's error and the weapon's own deviation, then leaves the ballistics to Solve.
// Without addError the worst error is 0, but the deviation is still drawn, so two calls for one
// target can differ. An unknown kind of weapon gives zero power and a level angle.
BetaWeaponModule::FiringParameters BetaWeaponModule::GetWeaponFiringParameters(const TowerWeaponBase& weapon,
                                                                               Vec2 target, bool addError) const {
    const auto kind = std::ranges::find(WeaponKinds, weapon.WeaponType, &WeaponKind::Type);
    if (kind == WeaponKinds.end()) {
        Log::Error("Firing unknown weapon");
        return {};
    }
    const WeaponItemData& data = *weapon.WeaponItemData;
    const float error = AIUtility::DrawAimingError(addError ? CommonAIConfiguration::Reference().*kind->WorstError : 0,
                                                   static_cast<float>(Profile().SiegeCrewCompetence));
    const float deviation = Spread(weapon.IsLobbed() ? data.LaunchAngleDeviance : data.LaunchPowerDeviance);
    return Solve(weapon, target, deviation, error);
}

// Makes no random draw of its own. An aimed weapon has a given power and needs an angle; a lobbed
// one keeps its elevation and needs a speed.
BetaWeaponModule::FiringParameters BetaWeaponModule::Solve(const TowerWeaponBase& weapon, Vec2 target, float deviation,
                                                           float error) const {
    const WeaponItemData& data = *weapon.WeaponItemData;
    const Vec2 origin = weapon.ProjectileLaunchPoint->Position();
    const float gravity = Physics::Gravity.y * data.AmmoGravity;
    // Heavier ammunition drifts less. A profile that does not reckon with wind solves as if the
    // air were still.
    const float wind = Profile().CalculateWind ? BattleManagerBase::Instance->WindPower() / data.AmmoMass : 0;

    if (!weapon.IsLobbed()) {
        // The angle is solved for the deviating power, so the deviation alone does not spoil the
        // aim. With a deviation of 0.1 and a LaunchPower of 50, the angle is for a speed of 55 and
        // the returned power is 1.1. Only the error, in degrees, turns the shot off target.
        const float factor = 1 + deviation;
        const float angle = AIUtility::GetAngleInWind(origin, target, factor * weapon.LaunchPower, gravity, wind);
        return {factor, angle + error * DegreesToRadians};
    }

    const float angle = weapon.Elevation() + deviation * DegreesToRadians;
    // Wind is allowed for in two passes: the speed for still air gives the horizontal speed, from
    // which the shifted aim point follows, and the speed is then solved again for that point.
    const float inStillAir = AIUtility::GetTargetingPower(origin, target, angle, gravity);
    const Vec2 aimPoint = AIUtility::GetAimPointInWind(origin, target, inStillAir * std::cos(angle), wind);
    const float speed = AIUtility::GetTargetingPower(origin, aimPoint, angle, gravity);
    // Unlike std::min, this gives the cap when there is no solution.
    return {(1 - error) * std::fmin(speed, GreatestOverdraw * data.ProjectileStartSpeed), angle};
}

BetaWeaponModule::Target BetaWeaponModule::FindTarget(const TowerWeaponBase& weapon, WeaponTarget kind) const {
    static const OrderedMap<WeaponTarget, FindTargetRoutine> Finders{
        {WeaponTarget::Weapons, &BetaWeaponModule::FindWeaponTarget},
        {WeaponTarget::Troops, &BetaWeaponModule::FindTroopTarget},
        {WeaponTarget::Interception, &BetaWeaponModule::FindInterceptTarget},
        {WeaponTarget::King, &BetaWeaponModule::FindThroneTarget},
    };
    // A kind without an entry in the map is treated as the throne.
    return (this->*Finders.ValueOr(kind, &BetaWeaponModule::FindThroneTarget))(weapon);
}

BetaWeaponModule::Target BetaWeaponModule::FindThroneTarget(const TowerWeaponBase& /*weapon*/) const {
    return EnemyCastle().ThroneRoom->Object().Position();
}

// Takes the first living enemy weapon in order of threat that passes the random decision. Lobbed
// weapons skip the straight line test, since their shots do not fly along it.
BetaWeaponModule::Target BetaWeaponModule::FindWeaponTarget(const TowerWeaponBase& weapon) const {
    for (const TowerWeaponBase* enemy : _weaponTargets) {
        if (!enemy || !enemy->IsAlive() || Profile().RandomDecision()) continue;
        Vec2 centre = enemy->CenterTargetPoint->Position();
        if (weapon.IsLobbed() || TestLineOfSight(weapon.ProjectileLaunchPoint->Position(), centre)) return centre;
    }
    return std::nullopt;
}

BetaWeaponModule::Target BetaWeaponModule::FindTroopTarget(const TowerWeaponBase& weapon) const {
    const auto& limits = CommonAIConfiguration::Reference();
    const Vec2 throne = OwnCastle().ThroneRoom->Object().Position();
    // The distance of the own trooper furthest from the own throne; it stays 0 without troops.
    // With a front at 40 and a threshold of 8, enemies further than 32 and nearer than 48 are
    // spared.
    float ownFront = 0;
    for (const BaseTrooper* own : OwnCastle().AttackingTrooper)
        if (own) ownFront = std::max(ownFront, Distance(own->Object().Position(), throne));

    Target nearest;
    // Nearness is judged by distance from the own throne, not between the troops. At 30, 36 and 45
    // the first is tested, the second shares its result and the third is tested again. Starting
    // from 0 and clear, a lobbed weapon takes troops within 10 of the throne as clear without a
    // test.
    float lastTestedDistance = 0;
    bool isClear = true;
    for (const BaseTrooper* enemy : EnemyCastle().AttackingTrooper) {
        if (!enemy) continue;
        const Vec2 position = enemy->Object().Position();
        const float distance = Distance(position, throne);
        if (distance > limits.TroopInterceptFarThreshold || distance < limits.TroopInterceptNearThreshold ||
            std::abs(distance - ownFront) < limits.TroopInterceptNearOwnTroopsThreshold || Profile().RandomDecision())
            continue;

        if (!weapon.IsLobbed()) {
            isClear = TestLineOfSight(weapon.ProjectileLaunchPoint->Position(), position);
        } else if (std::abs(lastTestedDistance - distance) > SameArcDistance) {
            lastTestedDistance = distance;
            isClear = TestIndirectLineOfSight(weapon, position);
        }
        // The comparison is strict, so of two equally near troops the earlier one stays.
        if (isClear && (!nearest || distance < Distance(*nearest, throne))) nearest = position;
    }
    return nearest;
}

BetaWeaponModule::Target BetaWeaponModule::FindInterceptTarget(const TowerWeaponBase& weapon) const {
    const auto& limits = CommonAIConfiguration::Reference();
    const Vec2 ahead = weapon.Object().Right() * weapon.Facing();
    // The kind of shot outranks its distance: a shot of a lesser threat is considered only when no
    // shot of a greater one qualifies.
    for (const Projectile::FlyingList list : _interceptTargets) {
        for (const Projectile* shot : EnemyCastle().*list) {
            const Vec2 way = shot->Object().Position() - weapon.Object().Position();
            // Both directions have length 1, so the dot product is the cosine of the angle between
            // them; 0.2 allows about 78 degrees to either side.
            if (Length(way) >= limits.ProjectileInterceptNearThreshold &&
                Length(way) <= limits.ProjectileInterceptFarThreshold && glm::dot(Normalized(way), ahead) >= InFront &&
                !Profile().RandomDecision())
                return shot->Object().Position();
        }
    }
    return std::nullopt;
}

bool BetaWeaponModule::IsClear(Vec2 from, Vec2 to) const {
    const bool isClear =
        !Physics::Raycast(from, to - from, Distance(from, to), CommonAIConfiguration::Reference().WallHitMask);
    DebugDraw(std::array{from, to}, isClear ? Finding::Clear : Finding::Blocked);
    return isClear;
}

bool BetaWeaponModule::TestLineOfSight(Vec2 source, Vec2 target) const {
    // At 10 units or less the two untested ends would meet or cross, leaving nothing to test. This
    // also keeps a zero distance away from Normalized. At 30 units the middle 20 are tested.
    if (Distance(source, target) <= 2 * UntestedEnd) return true;
    const Vec2 end = Normalized(target - source) * UntestedEnd;
    return IsClear(source + end, target - end);
}

bool BetaWeaponModule::TestIndirectLineOfSight(const TowerWeaponBase& weapon, Vec2 target) const {
    return !FirstWallOnFlight(weapon, GetWeaponFiringParameters(weapon, target, false));
}

bool BetaWeaponModule::HitsOwnCastle(const TowerWeaponBase& weapon, Vec2 target) const {
    if (weapon.PassesOwnWalls()) return false; // Its own walls are in no shot's way, whatever the arc meets.
    // Without a draw of chance, so that a battle in which no weapon would hit itself stays as it was.
    const std::optional<RayHit> wall = FirstWallOnFlight(weapon, Solve(weapon, target, 0, 0));
    // A wall that has no body, or whose body belongs to no castle room, does not count as the own
    // castle's.
    const Rigidbody* body = wall ? wall->Hit->Body() : nullptr;
    const auto* room = body ? body->Object().Get<CastleRoomBase>() : nullptr;
    return room && room->Castle == &OwnCastle();
}

std::optional<RayHit> BetaWeaponModule::FirstWallOnFlight(const TowerWeaponBase& weapon,
                                                          FiringParameters solution) const {
    const auto [power, angle] = solution;
    // A lobbed shot's power is its speed; an aimed one's scales the speed of its ammunition.
    const float speed = weapon.IsLobbed() ? power : power * weapon.LaunchPower;
    // The angle is measured from the weapon's front, so Facing() mirrors only the horizontal part.
    const Vec2 velocity = speed * Vec2(std::cos(angle) * weapon.Facing(), std::sin(angle));
    const Vec2 gravity = Physics::Gravity * weapon.WeaponItemData->AmmoGravity;
    const LayerMask walls = CommonAIConfiguration::Reference().WallHitMask;

    Vec2 from = weapon.ProjectileLaunchPoint->Position();
    for (const Vec2& to : AIUtility::GetTrajectory(from, gravity, velocity, 0, TestedFlightTime, TestedFlightStep)) {
        const std::optional<RayHit> hit = Physics::Raycast(from, to - from, Distance(from, to), walls);
        DebugDraw(std::array{from, to}, hit ? Finding::Blocked : Finding::Clear);
        if (hit) return hit;
        from = to;
    }
    return std::nullopt;
}

} // namespace tarnhold
