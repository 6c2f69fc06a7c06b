/*
 * Spreads an electric shot's current from the room it hits through neighbouring conductive rooms,
 * then damages and stuns what was reached. Hits on walls and rooms spend the element but leave the
 * shot in flight. Meetings with plain, fire or electric shots change the course and keep the
 * element ready.
 */
#include "game/battle/elements/ElectricModifier.h"

#include "engine/physics/Rigidbody.h"
#include "game/battle/weapons/TowerWeaponBase.h"
#include "game/castle/interiors/InteriorBase.h"
#include "game/castle/items/ElementItemData.h"
#include "game/castle/items/RoomBlockItemData.h"
#include "game/castle/rooms/TowerTop.h"

namespace tarnhold {
namespace {

/// A tower top passes the current on from its foot, and only half as far.
constexpr Vec2 TowerTopFoot{0, -2.5f};
constexpr float TowerTopReach = 0.5f;

} // namespace

ElectricModifier::ElectricModifier(const ElectricElementItemData& data)
    : ElementalModifier(&data, AudioType::SpecialAbilityActivatedLightningElemental), _data(data) {}

void ElectricModifier::OnWallStaticCollision(Projectile& origin, SceneObject& target) {
    SpawnElementalActivationParticles(origin, origin.Object().Position());
    Nullify();
    // The search starts at the room's position, not at the point of impact. A wall that is no room
    // ends the current here.
    if (target.Get<CastleRoomBase>()) Conduct(origin, target.Position());
}

void ElectricModifier::OnElectricCollision(Projectile& origin, Projectile&) {
    SpawnElementalBounceParticles(origin);
    const Vec2 direction = Normalized(Random::Rules().InsideUnitCircle());
    // The old speed is read before the velocity is replaced, so the shot keeps it, times the
    // multiplier, in a random direction.
    origin.Body->SetVelocity(direction * origin.Body->Speed() * _data.ElectricRandomSpeedMultiplier);
}

void ElectricModifier::Repel(Projectile& origin, Projectile& other) const {
    SpawnElementalBounceParticles(origin);
    BounceBoost(origin, other, _data.BounceForce);
    BounceBoost(other, origin, _data.BounceForce);
}

ElementalModifier::Rooms ElectricModifier::FindConductionTargets(Vec2 position, Vec2 offset,
                                                                 float radiusMultiplier) const {
    return RoomsAround(position + offset, _data.ConductionRadius * radiusMultiplier, _data.ConductionLayerMask);
}

void ElectricModifier::Conduct(const Projectile& origin, Vec2 position) const {
    Rooms reached;
    const auto spreadTo = [&reached](const Rooms& rooms) {
        for (CastleRoomBase* room : rooms)
            if (std::ranges::find(reached, room) == reached.end()) reached.push_back(room);
    };

    spreadTo(FindConductionTargets(position));
    // The list grows while it is walked, hence the index instead of an iterator. If A reaches B
    // and B reaches C, it goes from A to A, B to A, B, C. The loop ends because spreadTo adds no
    // room twice. A room that does not conduct stays in the list and is struck, but passes nothing
    // on.
    for (size_t next = 0; next < reached.size(); ++next) {
        const CastleRoomBase& room = *reached[next];
        if (!room.ItemData().ElectricConductive) continue;
        // With a conduction radius of 4, a top at (10, 8) searches within 2 of (10, 5.5).
        if (dynamic_cast<const TowerTop*>(&room))
            spreadTo(FindConductionTargets(room.Object().Position(), TowerTopFoot, TowerTopReach));
        else
            spreadTo(FindConductionTargets(room.Object().Position()));
    }
    // Strikes wait for the finished search, because RoomsAround skips inactive rooms and a strike
    // that made one inactive could cut the chain.
    for (CastleRoomBase* room : reached) Strike(*room, origin);
}

void ElectricModifier::Strike(CastleRoomBase& room, const Projectile& shot) const {
    SpawnElementalActivationParticles(shot, room.Object().Position());
    Hurt(room, _data.ConductionDamage, shot);
    if (const auto* top = dynamic_cast<TowerTop*>(&room)) {
        if (top->CurrentWeapon) top->CurrentWeapon->Stun(_data.CooldownStunAdditionWeapon);
    } else if (InteriorBase* interior = room.Interior()) {
        interior->Stun(_data.CooldownStunAdditionInterior);
    }
}

} // namespace tarnhold
