#pragma once

#include "core/Question.h"
#include "engine/scene/SceneObject.h"
#include "game/framework/effects/EffectEvents.h"

namespace tarnhold {

/// Plays pooled effects and sounds, without code, when its object appears, goes, touches something or reaches a frame
/// of its animation.
class ParticleAndSoundTool final : public Component {
public:
    static void Describe(Schema<ParticleAndSoundTool>& schema);

    /// While false, no tool plays anything.
    static inline bool IsActive = true;

    /// The block material of the castle room that an object is, or `None`; a collision event can ask for one. The
    /// castle answers.
    static inline constinit Question<BlockMaterial, const SceneObject&> MaterialOf;

    /// Plays that entry of the animation events; an index outside the list does nothing.
    void AnimationEventTrigger(int eventIndex);

    void OnContactBegin(const Contact& contact) override { Touch(contact, false); }
    void OnTriggerBegin(const Contact& contact) override { Touch(contact, true); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFocusChanged(bool hasFocus) override { _gameIsShutting = !hasFocus; }
    void OnPauseChanged(bool isPaused) override { _gameIsShutting = isPaused; }

    void FireIfDue(const FireOnceEvent& event) const;
    void Touch(const Contact& contact, bool isTrigger);

    std::vector<EffectEvent> _animationEvent;
    std::vector<CollisionEvent> _collisionEvents;
    FireOnceEvent _enableEvent;
    FireOnceEvent _disableEvent;
    FireOnceEvent _destroyEvent;
    bool _gameIsShutting = false;
};

} // namespace tarnhold
