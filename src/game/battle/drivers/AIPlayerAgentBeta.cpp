/*
 * Drives the two modules of the computer player: weapons on every active frame of a fight,
 * interiors whenever a randomly varied time has passed. Initialize builds the modules, and until
 * then OnUpdate does nothing.
 */
#include "game/battle/drivers/AIPlayerAgentBeta.h"

#include "game/battle/ai/AiAgentProfile.h"
#include "game/battle/ai/BetaInteriorModule.h"
#include "game/battle/ai/BetaWeaponModule.h"
#include "game/battle/ai/DebugLines.h"
#include "game/battle/weapons/TowerWeaponBase.h"
#include "game/castle/Castle.h"

namespace tarnhold {
namespace {

constexpr float ShortestProcessingTime = 0.05f;
constexpr float LongestProcessingTime = 2;

} // namespace

DESCRIBE(AIPlayerAgentBeta) {
    schema.Base<AIPlayerAgentBase>();
    FIELDS(DebugDraw);
}

// Defined here because the header only declares the module classes, and unique_ptr needs the full
// types to delete them.
AIPlayerAgentBeta::AIPlayerAgentBeta() = default;
AIPlayerAgentBeta::~AIPlayerAgentBeta() = default;

void AIPlayerAgentBeta::Initialize() {
    // Checked first, since the weapon module already reads the profile in its constructor.
    if (!AgentProfile) throw std::logic_error(Object().Name() + " has no profile");
    _weaponModule = std::make_unique<BetaWeaponModule>(*this);
    _interiorModule = std::make_unique<BetaInteriorModule>(*this);
    UpdateProcessingTimeTarget();
    for (TowerWeaponBase* weapon : Castle->Weapons)
        if (weapon) weapon->SetOriginalPosition();
}

void AIPlayerAgentBeta::UpdateProcessingTimeTarget() {
    // A time of 0.5 with a variance of 0.2 gives 0.3 to 0.7.
    const float jitter = Random::Rules().Float(-1, 1) * AgentProfile->ProcessingTimeVariance;
    _processingTimeTarget = Clamp(AgentProfile->ProcessingTime + jitter, ShortestProcessingTime, LongestProcessingTime);
}

void AIPlayerAgentBeta::OnUpdate() {
    if (!Active || !_weaponModule || !IsFighting()) return;
    _weaponModule->FireWeapons(Time::Delta());

    _processingTimer += Time::Delta();
    if (_processingTimer <= _processingTimeTarget) return;
    _interiorModule->HandleInteriors(_processingTimeTarget);
    // Subtracting keeps the remainder for the next step: 0.52 against a target of 0.5 leaves 0.02.
    _processingTimer -= _processingTimeTarget;
    UpdateProcessingTimeTarget();
}

} // namespace tarnhold
