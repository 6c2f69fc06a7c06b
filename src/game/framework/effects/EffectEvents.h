#pragma once

#include "core/Codec.h"
#include "game/framework/audio/AudioType.h"
#include "game/framework/effects/ParticleType.h"
#include "rules/BlockMaterial.h"

namespace tarnhold {

class SceneObject;

/// A particle effect, a sound, or both.
struct EffectAction {
    static void Describe(Schema<EffectAction>& schema);

    /// `owner` is the origin unless another is named.
    void Run(const SceneObject& owner) const;

    std::optional<ParticleType> ParticleEffect;
    std::optional<AudioType> Sound;
    /// The effect takes this object's position, rotation and mirroring.
    Handle<SceneObject> ParticleOriginTransform;
};

/// What a trigger plays: its own action, then any further ones.
struct EffectEvent : EffectAction {
    static void Describe(Schema<EffectEvent>& schema);

    void Fire(const SceneObject& owner) const;

    std::vector<EffectAction> Actions;
};

/// An event of an object's life, limited to some running game states.
struct FireOnceEvent : EffectEvent {
    static void Describe(Schema<FireOnceEvent>& schema);

    bool IsDueNow() const;

    bool EnabledInKingdom = false;
    bool EnabledInBattle = false;
    bool EnabledInBuilding = false;
    bool EnabledAlways = false;
};

/// A touch of something with a tag or, if none is given, of a room of a material.
struct CollisionEvent : EffectEvent {
    static void Describe(Schema<CollisionEvent>& schema);

    std::string CollisionTag;
    BlockMaterial CollisionMaterial = BlockMaterial::None;
    /// The least speed of the own body in a solid contact.
    float MinVelocity = 0;
    /// How often it fires until the object is next disabled.
    int MaxRepeatTimes = 1;
    /// Reacts to overlaps with triggers instead of solid contacts.
    bool TriggerCollision = false;

    int TimesRepeated = 0;
};

} // namespace tarnhold
