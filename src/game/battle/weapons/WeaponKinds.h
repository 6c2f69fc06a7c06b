#pragma once

#include "game/battle/ai/AiAgentProfile.h"
#include "game/battle/ai/CommonAIConfiguration.h"
#include "game/battle/projectiles/Projectile.h"
#include "game/castle/Castle.h"
#include "game/framework/config/ObjectTemplateList.h"
#include "rules/TowerTopArmStatus.h"

#include <algorithm>
#include <array>

namespace tarnhold {

/// What sets one kind of siege weapon apart from the others. Tiers differ by their items (`WeaponItemData`).
struct WeaponKind {
    TowerTopArmStatus Type;
    /// Thrown at a fixed angle with any speed; the others are shot at a fixed speed in any direction.
    bool Lobbed;
    /// What it shoots, and the list of its castle that holds those shots while they fly.
    AllObjectTemplates Ammunition;
    Projectile::FlyingList Shots;
    /// Whether a shot takes its item's angular drag once launched; a cannonball keeps its spin.
    bool AngularDrag;
    /// The computer player's worst aiming error with it: in degrees for an aimed weapon, a share of power for a
    /// lobbed one.
    float CommonAIConfiguration::* WorstError;
    /// How much the computer player fears such a weapon, its shots, and it while garrisons wait.
    int AiAgentProfile::* Threat;
    int AiAgentProfile::* ProjectileThreat;
    int AiAgentProfile::* GarrisonThreat;
};

/// Every kind but `NotArmed`, in the order that decides between equal threats.
inline constexpr std::array<WeaponKind, 4> WeaponKinds{{
    {TowerTopArmStatus::Ballista, false, AllObjectTemplates::BallistaProjectile, &Castle::FlyingBallistaProjectiles,
     true, &CommonAIConfiguration::WeaponErrorBallistaDegrees, &AiAgentProfile::BallistaThreatLevel,
     &AiAgentProfile::BallistaProjectileThreatLevel, &AiAgentProfile::BallistaGarrisonThreatLevel},
    {TowerTopArmStatus::Catapult, true, AllObjectTemplates::CatapultProjectile, &Castle::FlyingCatapultProjectiles,
     true, &CommonAIConfiguration::WeaponErrorCatapultFirepower, &AiAgentProfile::CatapultThreatLevel,
     &AiAgentProfile::CatapultProjectileThreatLevel, &AiAgentProfile::CatapultGarrisonThreatLevel},
    {TowerTopArmStatus::Cannon, false, AllObjectTemplates::CannonProjectile, &Castle::FlyingCannonProjectiles, false,
     &CommonAIConfiguration::WeaponErrorCannonDegrees, &AiAgentProfile::CannonThreatLevel,
     &AiAgentProfile::CannonProjectileThreatLevel, &AiAgentProfile::CannonGarrisonThreatLevel},
    {TowerTopArmStatus::Trebutchet, true, AllObjectTemplates::TrebuchetProjectile, &Castle::FlyingTrebuchetProjectiles,
     true, &CommonAIConfiguration::WeaponErrorTrebuchetFirepower, &AiAgentProfile::TrebuchetThreatLevel,
     &AiAgentProfile::TrebuchetProjectileThreatLevel, &AiAgentProfile::TrebuchetGarrisonThreatLevel},
}};

/// Null for `NotArmed`.
constexpr const WeaponKind* FindWeaponKind(TowerTopArmStatus type) {
    const auto* kind = std::ranges::find(WeaponKinds, type, &WeaponKind::Type);
    return kind == WeaponKinds.end() ? nullptr : kind;
}

} // namespace tarnhold
