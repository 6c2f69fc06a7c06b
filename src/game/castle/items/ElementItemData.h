#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/scene/Template.h"
#include "game/castle/items/InteriorItemData.h"
#include "game/framework/effects/ParticleType.h"
#include "rules/ElementType.h"

namespace tarnhold {

class BlackHoleItemData;

/// A room that enchants the ammunition of the weapon above it.
class ElementItemData : public InteriorItemData {
public:
    static void Describe(Schema<ElementItemData>& schema);

    virtual ElementType Element() const = 0;

    /// Played where the element goes off, and where it only bounces.
    ParticleType EffectActivationParticle = ParticleType::None;
    ParticleType BounceParticle = ParticleType::None;
    float ParticleVisualScale = 1;
    /// The pulsing rim of the weapon, outside battle.
    float ElementalSpriteOutlineThickness = 0;
    Color ElementalSpriteOutlineColor;
    Color InteriorArrowColor;
    /// The least relative speed at which another projectile sets the shot off.
    float MinimumProjectileImpactTriggerVelocity = 0;
};

/// Shots that explode. Force and damage are full up to their lesser radius and end at their greater.
class FireElementItemData final : public ElementItemData {
public:
    static void Describe(Schema<FireElementItemData>& schema);

    ElementType Element() const override { return ElementType::Fire; }
    /// What the description tells of it.
    float FireDamage() const { return AoEBaseDamage; }

    float BaseExplosionForce = 0;
    float ExplosionMinRadius = 0;
    float ExplosionMaxRadius = 0;
    LayerMask ExplosionLayerMask;
    /// For each unit of the shot's mass.
    float AoEBaseDamage = 0;
    float AoEDamageMinRadius = 0;
    float AoEDamageMaxRadius = 0;
    LayerMask AoELayerMask;

private:
    std::vector<Value> DescriptionValues() const override { return {FireDamage()}; }
};

/// Shots whose charge runs through conductive rooms and stuns what it meets.
class ElectricElementItemData final : public ElementItemData {
public:
    static void Describe(Schema<ElectricElementItemData>& schema);

    ElementType Element() const override { return ElementType::Electric; }
    /// What the description tells of it.
    float CooldownStunAddition() const { return CooldownStunAdditionInterior; }
    float ElectricDamage() const { return ConductionDamage; }

    /// Seconds by which a struck spell room, and a struck weapon, is set back.
    float CooldownStunAdditionInterior = 0;
    float CooldownStunAdditionWeapon = 0;
    /// The factor on the impulse that repels plain and fire shots.
    float BounceForce = 0;
    /// The factor on the speed of a shot that another electric shot scatters.
    float ElectricRandomSpeedMultiplier = 1;
    /// For each room reached and each unit of the shot's mass.
    float ConductionDamage = 0;
    float ConductionRadius = 0;
    LayerMask ConductionLayerMask;

private:
    std::vector<Value> DescriptionValues() const override { return {CooldownStunAddition(), ElectricDamage()}; }
};

/// Shots that implode and wear bubbles down. Force and damage are full up to their lesser radius and end at their
/// greater.
class ArcaneElementItemData final : public ElementItemData {
public:
    static void Describe(Schema<ArcaneElementItemData>& schema);

    ElementType Element() const override { return ElementType::Arcane; }
    /// What the description tells of it.
    float ArcaneDamage() const { return AoEBaseDamage; }

    /// Seconds added to a struck bubble's time, so negative.
    float ArcaneBubbleDurationReduction = 0;
    float BaseImplosionForce = 0;
    float ImplosionMinRadius = 0;
    float ImplosionMaxRadius = 0;
    LayerMask ImplosionLayerMask;
    /// For each unit of the shot's mass.
    float AoEBaseDamage = 0;
    float AoEDamageMinRadius = 0;
    float AoEDamageMaxRadius = 0;
    LayerMask AoELayerMask;
    /// What opens where two arcane shots meet.
    const BlackHoleItemData* MiniVortexItemData = nullptr;
    Template VortexTemplate;

private:
    std::vector<Value> DescriptionValues() const override { return {ArcaneBubbleDurationReduction, ArcaneDamage()}; }
};

} // namespace tarnhold
