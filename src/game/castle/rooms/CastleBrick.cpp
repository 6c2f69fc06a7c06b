/*
 * Turns the parts of a destroyed room into loose debris and lets that debris crumble.
 * SetFreeFromParent hides roofs and hands bricks or their pieces to TurnIntoDebris, which adds a
 * WallBrick to each. That component then waits for contact with a body that has a
 * LooseBrickSweeper, and destroys its object.
 */
#include "game/castle/rooms/CastleBrick.h"

#include "engine/physics/Physics.h"
#include "game/castle/items/RoomBlockItemData.h"
#include "game/castle/rooms/CastlePhysics.h"
#include "game/castle/rooms/CastleRoomBase.h"
#include "game/castle/rooms/LooseBrickSweeper.h"
#include "game/framework/effects/EffectEvents.h"

namespace tarnhold {

namespace {

/// Shares of the room's mass.
constexpr float WholeBrickMass = 1.0f / 20;
// With a MaterialMass of 2 a whole brick weighs 0.1 and a piece 0.02, so five pieces equal one
// brick.
constexpr float PieceMass = 1.0f / 100;
/// Pieces are thrown outwards and set spinning, or the rooms above would come to rest on a neat stack of them.
constexpr float SlowestBurst = 3;
constexpr float FastestBurst = 8;
constexpr float FastestSpin = 400;

Rigidbody& TurnIntoDebris(SceneObject& object, const CastleRoomBase& room, float shareOfMass) {
    object.SetParent(nullptr);
    object.SetLayer("Debris");
    object.Add<WallBrick>()->Material = room.ItemData().Material;
    auto& body = *object.Add<Rigidbody>();
    body.SetMass(room.ItemData().MaterialMass * shareOfMass);
    body.SetGravityScale(CastlePhysics::Reference().Gravity);
    body.SetVelocity(room.RB2D->Velocity());
    return body;
}

} // namespace

DESCRIBE(CastleBrick) {
    FIELDS(Type);
}

DESCRIBE(WallBrick) {}

void CastleBrick::SetFreeFromParent(const CastleRoomBase& room) {
    if (!Object().IsActive()) return;
    if (Type != BrickType::WallBrick) return Object().SetActive(false);

    auto pieces = Object().GetAllInChildren<BoxCollider>();
    // This brick's own collider is no piece. Left in, it would make a childless brick burst as a
    // piece of itself and then be hidden at the end.
    std::erase_if(pieces, [this](const BoxCollider* piece) { return &piece->Object() == &Object(); });
    if (pieces.empty()) {
        TurnIntoDebris(Object(), room, WholeBrickMass);
        return;
    }

    for (BoxCollider* piece : pieces) {
        Rigidbody& body = TurnIntoDebris(piece->Object(), room, PieceMass);
        piece->SetEnabled(true);
        const Vec2 outwards = Normalized(piece->Object().Position() - room.Object().Position());
        // Adds to the room's velocity, which TurnIntoDebris has already set, rather than replacing
        // it.
        body.SetVelocity(body.Velocity() + outwards * Random::Rules().Float(SlowestBurst, FastestBurst));
        body.SetAngularVelocity(Random::Rules().Float(-FastestSpin, FastestSpin));
    }
    // The pieces have been detached by now, so hiding the brick does not hide them.
    Object().SetActive(false);
}

void WallBrick::OnContactBegin(const Contact& contact) {
    if (!contact.OtherBodyObject->Get<LooseBrickSweeper>()) return;
    SetEnabled(false);
    Object().Destroy();

    const MaterialFamily family = FamilyOf(Material);
    // The tier becomes a letter in the effect's name: tier 1 gives A, tier 3 gives C.
    const char grade = static_cast<char>('A' + TierOf(Material) - 1);
    const EffectAction crumble{ParseEnum<ParticleType>(fmt::format("DebrisDestroyed{}{}01Physical", family, grade)),
                               ParseEnum<AudioType>(fmt::format("DebrisDestroyed{}Physical", family))};
    crumble.Run(Object());
}

} // namespace tarnhold
