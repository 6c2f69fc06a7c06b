/*
 * Routes a shot's collision to the one reaction that fits what was hit, and carries out the blasts
 * that elements share. A hit passes the triggered check, is sorted by target and, for another
 * shot, by that shot's element. A reaction may bounce, fizzle or detonate; detonating deals damage
 * at once, and pushes bodies and removes the shot a frame later. The subclasses supply the reach
 * and the formulas through virtual methods. The triggered flag keeps an element from going off
 * twice.
 */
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

/// Pushes each body away from the shot, once for each of its colliders; a negative force pulls.
template <class ForceAt>
void PushBodies(const Projectile& shot, const std::vector<Collider*>& colliders, ForceAt forceAt) {
    for (const Collider* collider : colliders) {
        Rigidbody* body = collider->Body();
        // Colliders without a body cannot be moved, and the shot must not push itself.
        if (!body || &body->Object() == &shot.Object()) continue;
        const Vec2 place = body->Object().Position();
        // A force of 10 becomes 2 for debris; a shot of mass 5 then gives an impulse of 10.
        const float force = forceAt(place) * (IsDebris(body->Object()) ? DebrisPushShare : 1);
        body->AddImpulse(Normalized(place - shot.Object().Position()) * (force * shot.AmmoMass()));
    }
}

/// The base element has none of the three formulas: an element whose effect needs one defines its own, and a call that
/// reaches the base is a slip in the element's data or code.
float NoFormula(std::string_view formula) {
    Log::Error("Implement {} in the element that uses it", formula);
    return 0;
}

// The callback is taken by value so that the coroutine keeps its own copy while suspended; a
// reference to the caller's temporary would dangle by the next frame.
Routine InNextFrame(std::function<void()> callback) {
    co_await NextFrame();
    callback();
}

} // namespace

// Without item data the modifier starts out triggered. That keeps collisions away from the
// reactions and the effect methods, which use the data without a null check.
ElementalModifier::ElementalModifier(const ElementItemData* itemData, AudioType activationAudioEffect)
    : _itemData(itemData), _activationAudioEffect(activationAudioEffect), _triggered(itemData == nullptr) {}

// The constructor is protected, so make_shared could not call it.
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
    if (!_triggered) ResolveCollision(origin, target);
}

// The order decides: a shot counts as a shot whatever its layer, and a shield is looked for in the
// parents before the debris layer is tested.
void ElementalModifier::ResolveCollision(Projectile& origin, SceneObject& target) {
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
    // The type outlasts the trigger, so a fire shot whose element is already spent is still met as
    // fire.
    switch (const ElementType type = other.Modifier().Type()) {
    case ElementType::Physical: return OnPhysicalCollision(origin, other);
    case ElementType::Arcane: return OnArcaneCollision(origin, other);
    case ElementType::Fire: return OnFireCollision(origin, other);
    case ElementType::Electric: return OnElectricCollision(origin, other);
    case ElementType::None: return Log::Error("Elemental collision not defined against type {}", type);
    }
}

// The element is spent before the removal, so a collision still to come for this shot finds
// nothing to set off.
void ElementalModifier::Consume(Projectile& shot) {
    shot.Modifier().Nullify();
    shot.RemoveImmediate();
}

// With base 10 and radii 2 and 6, a distance of 5 lies three quarters of the way out and leaves
// 2.5.
float ElementalModifier::Falloff(float base, float minRadius, float maxRadius, float distance) {
    return base * (1 - InverseLerp(minRadius, maxRadius, distance));
}

// The offset is not normalized, so the impulse grows with the distance: shots 2 apart with force 3
// give 6.
void ElementalModifier::BounceBoost(Projectile& origin, const Projectile& other, float force) {
    if (origin.Body) origin.Body->AddImpulse((origin.Object().Position() - other.Object().Position()) * force);
}

ElementalModifier::Rooms ElementalModifier::RoomsAround(Vec2 centre, float radius, LayerMask layers) {
    Rooms rooms;
    for (const Collider* collider : Physics::OverlapCircle(centre, radius, layers)) {
        auto* room = collider->Body() ? collider->Body()->Object().Get<CastleRoomBase>() : nullptr;
        if (room && room->Object().IsActive()) rooms.push_back(room);
    }
    return rooms;
}

// The shot need not be the one carrying this modifier, so the element spent here is looked up
// through the shot. Spending it now stops a second detonation during the frame of waiting. The
// captured self keeps this modifier alive until then, even if its own shot is removed first.
void ElementalModifier::Detonate(Projectile& shot, Push push) const {
    SpawnElementalActivationParticles(shot, shot.Object().Position());
    AoEDamage(shot);
    shot.Modifier().Nullify();
    // Waiting a frame lets the rooms that the blast has destroyed turn into bricks, so that it throws those. The
    // routine is the shot's, which need not be the one that owns this modifier.
    shot.StartRoutine(InNextFrame([self = shared_from_this(), push, &shot] {
        std::invoke(push, self, shot);
        Consume(shot);
    }));
}

void ElementalModifier::AoEDamage(const Projectile& origin) const {
    const Vec2 centre = origin.Object().Position();
    for (CastleRoomBase* room : AoEDamagerSelector(centre))
        Hurt(*room, CalculateAoEDamage(centre, room->Object().Position()), origin);
}

void ElementalModifier::Explode(const Projectile& origin) const {
    const Vec2 centre = origin.Object().Position();
    PushBodies(origin, ExplosionSelector(centre), [&](Vec2 target) { return CalculateExplosionForce(centre, target); });
}

void ElementalModifier::Implode(const Projectile& origin) const {
    const Vec2 centre = origin.Object().Position();
    // The minus sign turns the push into a pull, so the formula itself returns a positive force.
    PushBodies(origin, ImplosionSelector(centre),
               [&](Vec2 target) { return -CalculateImplosionForce(centre, target); });
}

// The resistance is a factor on the damage: 1 lets all of it through and 0 none. Damage 10 at
// factor 0.5 from a shot of mass 20 costs the room 100 and a weapon on it 5. The type is still
// right after Nullify, which the electric reaction calls before it hurts anything.
void ElementalModifier::Hurt(CastleRoomBase& room, float damage, const Projectile& shot) const {
    const float taken = room.ItemData().GetElementalResistance(Type()) * damage;
    room.RoomHP -= taken * shot.AmmoMass();
    if (const auto* top = dynamic_cast<TowerTop*>(&room); top && top->CurrentWeapon)
        top->CurrentWeapon->DealDamage(taken);
}

void ElementalModifier::SpawnElementalActivationParticles(const Projectile& shot, Vec2 at) const {
    SpawnElementalActivationAudio();
    // Mass 10 gives the data's scale once and mass 40 three times; at mass 5 the logarithm, and so
    // the scale, is 0.
    const float scale = std::log2(shot.AmmoMass() / EffectUnitMass) * _itemData->ParticleVisualScale;
    ParticleManager::Play(_itemData->EffectActivationParticle, {.Position = at, .Scale = Vec2(scale)});
}

void ElementalModifier::SpawnElementalActivationAudio() const {
    AudioManager::Play(ActivationAudioEffect());
}

void ElementalModifier::SpawnElementalBounceParticles(const Projectile& shot) const {
    ParticleManager::Play(_itemData->BounceParticle,
                          {.Position = shot.Object().Position(), .Scale = Vec2(_itemData->ParticleVisualScale)});
}

// The element lost is this modifier's own, so the shot passed in must be its carrier.
void ElementalModifier::Fizzle(const Projectile& shot) {
    SpawnElementalBounceParticles(shot);
    Nullify();
}

void ElementalModifier::OnWallStaticCollision(Projectile&, SceneObject&) {
    Log::Info("No wall/static collision defined");
}

void ElementalModifier::OnDebrisCollision(Projectile&) {
    Log::Info("No debris collision defined");
}

void ElementalModifier::OnArcaneBubbleCollision(Projectile&, ArcaneBubble&) {
    Log::Info("No arcane shield collision defined");
}

void ElementalModifier::OnPhysicalCollision(Projectile&, Projectile&) {
    Log::Info("No physical collision defined");
}

void ElementalModifier::OnElectricCollision(Projectile&, Projectile&) {
    Log::Info("No electric collision defined");
}

void ElementalModifier::OnArcaneCollision(Projectile&, Projectile&) {
    Log::Info("No arcane collision defined");
}

void ElementalModifier::OnFireCollision(Projectile&, Projectile&) {
    Log::Info("No fire collision defined");
}

// The default selectors return nothing, so a blast asks for this formula just when an element
// overrides the selector without it.
float ElementalModifier::CalculateExplosionForce(Vec2, Vec2) const {
    return NoFormula("CalculateExplosionForce");
}

float ElementalModifier::CalculateImplosionForce(Vec2, Vec2) const {
    return NoFormula("CalculateImplosionForce");
}

float ElementalModifier::CalculateAoEDamage(Vec2, Vec2) const {
    return NoFormula("CalculateAoEDamage");
}

} // namespace tarnhold
