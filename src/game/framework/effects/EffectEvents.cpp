/*
 * Plays the particle effects and sounds that designers attach to triggers. Fire runs the event's
 * own inherited action, then the further ones in order. It checks no conditions, so callers must
 * test IsDueNow or the collision limits first.
 */
#include "game/framework/effects/EffectEvents.h"

#include "game/framework/audio/AudioManager.h"
#include "game/framework/effects/ParticleManager.h"
#include "game/framework/state/StateManager.h"

namespace tarnhold {

DESCRIBE(EffectAction) {
    FIELDS(ParticleEffect, Sound, ParticleOriginTransform);
}

DESCRIBE(EffectEvent) {
    schema.Base<EffectAction>();
    FIELDS(Actions);
}

DESCRIBE(FireOnceEvent) {
    schema.Base<EffectEvent>();
    FIELDS(EnabledInKingdom, EnabledInBattle, EnabledInBuilding, EnabledAlways);
}

DESCRIBE(CollisionEvent) {
    schema.Base<EffectEvent>();
    // TimesRepeated is left out, being a running count and not a setting.
    FIELDS(CollisionTag, CollisionMaterial, MinVelocity, MaxRepeatTimes, TriggerCollision);
}

void EffectAction::Run(const SceneObject& owner) const {
    if (ParticleEffect) {
        // An origin that was never set falls back to the owner, but a destroyed one ends the
        // action, sound included.
        if (ParticleOriginTransform.IsDestroyed())
            return Log::Warning("The particle origin of an action on {} is missing", owner.Path());
        const Pose& origin = (ParticleOriginTransform ? *ParticleOriginTransform : owner).WorldPose();
        // Only the signs of the scale are passed on, so a scale of (-2, 3) mirrors the effect as
        // (-1, 1) without enlarging it.
        ParticleManager::Play(*ParticleEffect,
                              {origin.Position, origin.Rotation, {Sign(origin.Scale.x), Sign(origin.Scale.y)}});
    }
    if (Sound) AudioManager::Play(*Sound);
}

void EffectEvent::Fire(const SceneObject& owner) const {
    Run(owner);
    for (const EffectAction& action : Actions) action.Run(owner);
}

bool FireOnceEvent::IsDueNow() const {
    // Without a manager the state is Starting, which none of the three state flags matches, so
    // only EnabledAlways counts.
    const GameState state = StateManager::Instance ? StateManager::Instance->CurrentState : GameState::Starting;
    return EnabledAlways || (EnabledInBattle && state == GameState::Battle) ||
           (EnabledInKingdom && state == GameState::Kingdom) || (EnabledInBuilding && state == GameState::Building);
}

} // namespace tarnhold
