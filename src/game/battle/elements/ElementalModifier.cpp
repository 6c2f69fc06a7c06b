#include "game/battle/elements/ElementalModifier.h"

#include "engine/physics/Physics.h"
#include "game/battle/projectiles/Projectile.h"
#include "game/battle/spells/ArcaneBubbleShield.h"
#include "game/battle/weapons/TowerWeaponBase.h"
#include "game/castle/items/ElementItemData.h"
#include "game/castle/items/RoomBlockItemData.h"
#include "game/castle/rooms/TowerTop.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/effects/ParticleManager.h"

namespace tarnhold {
namespace {

/// Debris is so light that the full push would fling it off the field.
constexpr float DebrisPushShare = 0.2f;
/// An effect has its plain size for a shot of twice this mass, and grows by as much with each further doubling.
constexpr float EffectUnitMass = 5;

bool IsDebris(const SceneObject& object) {
    return object.Layer() == "Debris";
}

} // namespace

ElementalModifier::ElementalModifier(const ElementItemData* itemData, AudioType activationSound)
    : _itemData(itemData), _activationSound(activationSound), _triggered(itemData == nullptr) {}

std::shared_ptr<ElementalModifier> ElementalModifier::Empty() {
    return std::shared_ptr<ElementalModifier>(new ElementalModifier(nullptr, AudioType::AudioFilePlaceholderPool));
}

ElementType ElementalModifier::Type() const {
    return _itemData ? _itemData->Element() : ElementType::Physical;
}

float ElementalModifier::MinProjectileImpactTriggerVelocity() const {
    return _itemData ? _itemData->MinimumProjectileImpactTriggerVelocity : 0;
}

void ElementalModifier::OnElementCollision(Projectile& origin, SceneObject& target) {
    if (_triggered) return;
    if (auto* other = target.Get<Projectile>())
        MeetShot(origin, *other);
    else if (const auto* shield = target.GetInParents<ArcaneBubbleShield>())
        OnArcaneBubbleCollision(origin, *shield->ArcaneBubble);
    else if (IsDebris(target))
        OnDebrisCollision(origin);
    else
        OnWallStaticCollision(origin, target);
}

void ElementalModifier::MeetShot(Projectile& origin, Projectile& other) {
    switch (const ElementType type = other.Modifier().Type()) {
    case ElementType::Physical: return OnPhysicalCollision(origin, other);
    case ElementType::Arcane: return OnArcaneCollision(origin, other);
    case ElementType::Fire: return OnFireCollision(origin, other);
    case ElementType::Electric: return OnElectricCollision(origin, other);
    case ElementType::None: return Log::Error("Elemental collision not defined against type {}", type);
    }
}

void ElementalModifier::Consume(Projectile& shot) {
    shot.Modifier().Nullify();
    shot.RemoveImmediate();
}

std::vector<CastleRoomBase*> ElementalModifier::RoomsAround(Vec2 centre, float radius, LayerMask layers) {
    std::vector<CastleRoomBase*> rooms;
    for (const Collider* collider : Physics::OverlapCircle(centre, radius, layers)) {
        auto* room = collider->Body() ? collider->Body()->Object().Get<CastleRoomBase>() : nullptr;
        if (room && room->Object().IsActive()) rooms.push_back(room);
    }
    return rooms;
}

void ElementalModifier::Detonate(Projectile& shot, const Falloff& damage, const Falloff& force) const {
    const Vec2 centre = shot.Object().Position();
    ShowActivation(shot, centre);
    for (CastleRoomBase* room : RoomsAround(centre, damage.MaxRadius, damage.Layers))
        Hurt(*room, damage.At(Distance(centre, room->Object().Position())), shot);
    shot.Modifier().Nullify();
    shot.StartRoutine(PushAndVanish(shot, force));
}

/// Waiting a frame lets the rooms that the blast has destroyed turn into bricks, so that it throws those.
Routine ElementalModifier::PushAndVanish(Projectile& shot, Falloff force) {
    co_await NextFrame();
    const Vec2 centre = shot.Object().Position();
    for (const Collider* collider : Physics::OverlapCircle(centre, force.MaxRadius, force.Layers)) {
        Rigidbody* body = collider->Body();
        if (!body || &body->Object() == &shot.Object()) continue;
        const Vec2 away = body->Object().Position() - centre;
        const float strength = force.At(Length(away)) * (IsDebris(body->Object()) ? DebrisPushShare : 1);
        body->AddImpulse(Normalized(away) * (strength * shot.AmmoMass()));
    }
    Consume(shot);
}

void ElementalModifier::Hurt(CastleRoomBase& room, float damage, const Projectile& shot) const {
    const float taken = room.ItemData().GetElementalResistance(Type()) * damage;
    room.RoomHP -= taken * shot.AmmoMass();
    if (const auto* top = dynamic_cast<TowerTop*>(&room); top && top->CurrentWeapon)
        top->CurrentWeapon->DealDamage(taken);
}

void ElementalModifier::ShowActivation(const Projectile& shot, Vec2 at) const {
    AudioManager::Play(_activationSound);
    const float scale = std::log2(shot.AmmoMass() / EffectUnitMass) * _itemData->ParticleVisualScale;
    ParticleManager::Play(_itemData->EffectActivationParticle, {.Position = at, .Scale = Vec2(scale)});
}

void ElementalModifier::ShowBounce(const Projectile& shot) const {
    ParticleManager::Play(_itemData->BounceParticle,
                          {.Position = shot.Object().Position(), .Scale = Vec2(_itemData->ParticleVisualScale)});
}

void ElementalModifier::Fizzle(const Projectile& shot) {
    ShowBounce(shot);
    Nullify();
}

} // namespace tarnhold
