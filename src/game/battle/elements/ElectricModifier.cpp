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
    ShowActivation(origin, origin.Object().Position());
    Nullify();
    if (!target.Get<CastleRoomBase>()) return;
    for (CastleRoomBase* room : Conduct(target.Position())) Strike(*room, origin);
}

void ElectricModifier::OnElectricCollision(Projectile& origin, Projectile&) {
    ShowBounce(origin);
    const Vec2 direction = Normalized(Random::Rules().InsideUnitCircle());
    origin.Body->SetVelocity(direction * origin.Body->Speed() * _data.ElectricRandomSpeedMultiplier);
}

void ElectricModifier::Repel(Projectile& origin, Projectile& other) const {
    ShowBounce(origin);
    const Vec2 impulse = (origin.Object().Position() - other.Object().Position()) * _data.BounceForce;
    origin.Body->AddImpulse(impulse);
    if (other.Body) other.Body->AddImpulse(-impulse);
}

std::vector<CastleRoomBase*> ElectricModifier::Conduct(Vec2 position) const {
    std::vector<CastleRoomBase*> reached;
    const auto spreadFrom = [&](Vec2 centre, float reach) {
        for (CastleRoomBase* room : RoomsAround(centre, _data.ConductionRadius * reach, _data.ConductionLayerMask))
            if (std::ranges::find(reached, room) == reached.end()) reached.push_back(room);
    };

    spreadFrom(position, 1);
    for (size_t next = 0; next < reached.size(); ++next) {
        const CastleRoomBase& room = *reached[next];
        if (!room.ItemData().ElectricConductive) continue;
        if (dynamic_cast<const TowerTop*>(&room))
            spreadFrom(room.Object().Position() + TowerTopFoot, TowerTopReach);
        else
            spreadFrom(room.Object().Position(), 1);
    }
    return reached;
}

void ElectricModifier::Strike(CastleRoomBase& room, const Projectile& shot) const {
    ShowActivation(shot, room.Object().Position());
    Hurt(room, _data.ConductionDamage, shot);
    if (const auto* top = dynamic_cast<TowerTop*>(&room)) {
        if (top->CurrentWeapon) top->CurrentWeapon->Stun(_data.CooldownStunAdditionWeapon);
    } else if (InteriorBase* interior = room.Interior()) {
        interior->Stun(_data.CooldownStunAdditionInterior);
    }
}

} // namespace tarnhold
