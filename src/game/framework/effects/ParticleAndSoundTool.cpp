/*
 * Fires configured effects on an object's life events, animation frames and contacts. Life events
 * pass FireIfDue, which also checks focus, pause and the game state; animation entries and
 * contacts heed only the shared switch. Touch filters contacts and counts what fired.
 */
#include "game/framework/effects/ParticleAndSoundTool.h"

#include "engine/physics/Physics.h"

namespace tarnhold {
DESCRIBE(ParticleAndSoundTool) {
    FIELDS(_animationEvent, _collisionEvents, _enableEvent, _disableEvent, _destroyEvent);
    OPERATIONS(AnimationEventTrigger);
}

void ParticleAndSoundTool::OnEnable() {
    // A hidden object does not hear the focus come back.
    _gameIsShutting = false;
    FireIfDue(_enableEvent);
}

void ParticleAndSoundTool::OnDisable() {
    FireIfDue(_disableEvent);
    // Gives each collision event its full number of repeats for the next time the object is
    // enabled.
    for (CollisionEvent& event : _collisionEvents) event.TimesRepeated = 0;
}

void ParticleAndSoundTool::OnDestroy() {
    FireIfDue(_destroyEvent);
}

void ParticleAndSoundTool::FireIfDue(const FireOnceEvent& event) const {
    // Objects that are disabled or destroyed while the game is paused or out of focus stay silent.
    if (IsActive && !_gameIsShutting && event.IsDueNow()) event.Fire(Object());
}

void ParticleAndSoundTool::AnimationEventTrigger(int eventIndex) {
    if (IsActive && eventIndex >= 0 && eventIndex < std::ssize(_animationEvent))
        _animationEvent[static_cast<size_t>(eventIndex)].Fire(Object());
}

void ParticleAndSoundTool::Touch(const Contact& contact, bool isTrigger) {
    if (!IsActive || _collisionEvents.empty()) return;
    // The minimum speed applies only to solid contacts of an object with a rigid body on its
    // parent chain; otherwise it is ignored.
    const bool speedCounts = !isTrigger && Object().GetInParents<Rigidbody>();
    const SceneObject* other = isTrigger ? contact.OtherObject : contact.OtherBodyObject;
    const BlockMaterial material = other ? MaterialOf(*other) : BlockMaterial::None;

    for (CollisionEvent& event : _collisionEvents) {
        // Only events that fire are counted, so contacts that fail a test use up no repeats.
        if (event.TimesRepeated >= event.MaxRepeatTimes || event.TriggerCollision != isTrigger) continue;
        if (speedCounts && Length(contact.OwnVelocity) < event.MinVelocity) continue;
        // A tag overrides the material. `None` never matches, so an event with neither tag nor
        // material never fires.
        const bool matches = event.CollisionTag.empty()
                                 ? material != BlockMaterial::None && material == event.CollisionMaterial
                                 : contact.OtherTag == event.CollisionTag;
        if (!matches) continue;
        event.Fire(Object());
        ++event.TimesRepeated;
    }
}

} // namespace tarnhold
