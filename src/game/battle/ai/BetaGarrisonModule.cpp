/*
 * Decides at intervals whether a garrison sends a troop. The constructor sorts the garrisons by
 * usage; HandleGarrisons keeps the clocks and lets the profile hesitate; SendTroops picks the
 * first garrison that is able, and ShouldSend weighs its usage against the state of the battle.
 * The match timer runs through all of this, so that even a reluctant garrison can be moved by time
 * alone.
 */
#include "game/battle/ai/BetaGarrisonModule.h"

#include "game/battle/ai/AiAgentProfile.h"
#include "game/battle/ai/CommonAIConfiguration.h"
#include "game/battle/drivers/AIPlayerAgentBeta.h"
#include "game/battle/troops/BaseTrooper.h"
#include "game/battle/troops/Garrison.h"
#include "game/battle/weapons/TowerWeaponBase.h"
#include "game/castle/Castle.h"
#include "game/castle/interiors/ThroneRoom.h"
#include "game/castle/rooms/CastleRoom.h"

namespace tarnhold {
namespace {

// For rooms without a setting. It lies in the middle band, so it is judged as 50.
constexpr float DefaultUsage = 25;
constexpr float FullUsage = 200;
/// Every setting between these two counts as the middle one.
constexpr float LowUsage = 10;
constexpr float HighUsage = 100;
constexpr float MiddleUsage = 50;

} // namespace

BetaGarrisonModule::BetaGarrisonModule(AIPlayerAgentBeta& agent) : BetaModuleBase(agent) {
    for (InteriorBase* interior : OwnCastle().Interiors) {
        auto* garrison = dynamic_cast<Garrison*>(interior);
        if (!garrison) continue;
        const auto& setting = garrison->CastleRoom->RoomData->InteriorUsageData;
        _garrisons.push_back({garrison, setting ? static_cast<float>(setting->InteriorUsage) : DefaultUsage});
    }
    // Sorted by the raw setting, so garrisons that are later judged alike still keep this order.
    // Equal settings stay in the order of the castle's interiors.
    std::ranges::stable_sort(_garrisons, std::greater(), &TrackedGarrison::Usage);
}

void BetaGarrisonModule::HandleGarrisons(float deltaTime) {
    _matchTimer += deltaTime;
    if (_lastSentTroopTime < CommonAIConfiguration::Reference().GarrisonDeployMinimumInterval) {
        _lastSentTroopTime += deltaTime;
        return;
    }
    // The interval restarts before the decision, so a hesitation or a refusal also costs a full
    // wait.
    _lastSentTroopTime = 0;
    if (!Profile().RandomDecision()) SendTroops();
}

void BetaGarrisonModule::SendTroops() {
    const auto first = std::ranges::find_if(_garrisons, [](const TrackedGarrison& tracked) {
        return tracked.Garrison && tracked.Garrison->CanSendTroops();
    });
    // Only this garrison is considered; if it declines, the others are not asked in this step.
    if (first == _garrisons.end()) return;
    // The bounds themselves are not middling: 10 and 100 keep their values, while 11 and 99 both
    // become 50.
    const bool isMiddling = first->Usage > LowUsage && first->Usage < HighUsage;
    if (ShouldSend(isMiddling ? MiddleUsage : first->Usage)) _agent.UseInteriorAbility(first->Garrison);
}

bool BetaGarrisonModule::ShouldSend(float usage) const {
    // The share of time or enemy progress needed before sending: 0 at a usage of 200, 0.75 at 50,
    // 0.95 at 10.
    const float patience = std::abs(FullUsage - usage) / FullUsage;
    const float earliest = CommonAIConfiguration::Reference().GarrisonDeployMatchTimerForceVeryAggressive;
    const float latest = CommonAIConfiguration::Reference().GarrisonDeployMatchTimerForceVeryDefensive;
    // Were the bounds 60 and 180 seconds, a usage of 50 would be forced at 150. Bounds without a
    // span between them count as fully late, which leaves `earliest` to decide.
    const float lateness = latest > earliest ? InverseLerp(earliest, latest, _matchTimer) : 1;

    // Any one reason is enough. A usage of 50 also sends once the threat is 0.25 or less.
    return (_matchTimer > earliest && lateness >= patience) || IsBesieged() || GetEnemyProgress() >= patience ||
           usage / FullUsage >= GetOffenceThreatRatio() || OwnCastle().RemainingWeapons == 0;
}

bool BetaGarrisonModule::IsBesieged() const {
    return std::ranges::any_of(EnemyCastle().AttackingTrooper, [](const BaseTrooper* enemy) {
        return enemy && enemy->UnitState == UnitState::SiegeFight;
    });
}

float BetaGarrisonModule::GetEnemyProgress() const {
    const Vec2 throne = OwnCastle().ThroneRoom->Object().Position();
    const float way = Distance(throne, EnemyCastle().ThroneRoom->Object().Position());
    // Starting from the whole way makes the progress 0 when there are no troops, and keeps it from
    // going negative for one farther off. With thrones 100 apart, a troop 40 away sideways gives
    // 0.6.
    float nearest = way;
    for (const BaseTrooper* enemy : EnemyCastle().AttackingTrooper)
        if (enemy) nearest = std::min(nearest, std::abs(enemy->Object().Position().x - throne.x));
    return (way - nearest) / way;
}

float BetaGarrisonModule::GetOffenceThreatRatio() const {
    float threat = 0;
    for (const TowerWeaponBase* weapon : EnemyCastle().Weapons)
        if (weapon && weapon->IsAlive())
            threat += static_cast<float>(Profile().GarrisonThreatLevel(weapon->WeaponType)) / 100;
    // Weapons rated 30 and 45 make 0.75; three rated 40 would make 1.2 and are capped at 1.
    return Clamp01(threat);
}

} // namespace tarnhold
