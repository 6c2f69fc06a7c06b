/*
 * Gives spell and element tests a battle in which castles and shots can be placed by hand. The
 * constructor sets the game and battle states and publishes the battle as the global instance
 * before a test builds anything. `Build` then registers a castle with that battle, and rooms,
 * spells and item data are looked up from there. Tests may change the battle's state to try other
 * phases.
 */
#pragma once

#include "engine/physics/Physics.h"
#include "game/battle/BattleManagerBase.h"
#include "game/battle/projectiles/Projectile.h"
#include "game/castle/Castle.h"
#include "game/castle/CastleSketch.h"
#include "game/castle/interiors/InteriorBase.h"
#include "game/castle/items/ElementItemData.h"
#include "game/castle/items/ItemDataStore.h"
#include "game/castle/rooms/CastleRoomBase.h"
#include "game/framework/state/StateManager.h"
#include "support/EngineTest.h"

namespace tarnhold {

/// A fight that is on and never ends, without wind or drivers. The castles' rooms stay where they are.
class SpellFixture : public EngineTest {
protected:
    /// The places of the two castles on the real battlefield.
    static constexpr Vec2 LeftCastle{-42, -5.5f};
    static constexpr Vec2 RightCastle{42, -5.5f};

    SpellFixture() {
        Make("StateManager")->Require<StateManager>().CurrentState = GameState::Battle;
        Make("ParticleManager");
        _battle.BattleState = BattleState::OnBattle;
        BattleManagerBase::Instance = &_battle;
    }

    Castle& Build(const CastleData& data, CastleID side = CastleID::CastleA) {
        const bool left = side == CastleID::CastleA;
        Castle& castle = *Template::Named("Castle").Instantiate<Castle>(left ? LeftCastle : RightCastle);
        castle.ID = side;
        castle.Load(data);
        // The right castle is mirrored, so the same sketch faces the enemy from both sides.
        castle.Object().SetLocalScale({left ? 1 : -1, 1});
        _battle.Castles[left ? 0 : 1] = &castle;
        return castle;
    }

    static CastleRoomBase& RoomAt(const Castle& castle, int y, int x) { return *castle.GetRoomData(y, x)->Room; }

    template <class Spell>
    static Spell& SpellAt(const Castle& castle, int y, int x) {
        // The cast is to a reference, so a room with another interior throws at once instead of
        // handing back null.
        return dynamic_cast<Spell&>(*RoomAt(castle, y, x).Interior());
    }

    template <class Data>
    static const Data& DataOf(RoomInterior interior) {
        // The data of the first tier, which is also the tier of the elements that `Shoot` loads.
        return *ItemDataStore::Reference().InteriorData<Data>(interior, 1);
    }

    /// A catapult's rock that flies straight; `Empty` makes it a plain one.
    static Projectile& Shoot(RoomInterior element, Vec2 position, Vec2 velocity) {
        const ItemDataStore& items = ItemDataStore::Reference();
        auto& shot = *Template::Named("CatapultProjectile").Instantiate<Projectile>(position);
        shot.RefreshData(items.WeaponData(TowerTopArmStatus::Catapult, 1), {}, {},
                         items.InteriorData<ElementItemData>(element, 1));
        // The shot skips the usual launch from a weapon, so its body, collider and script are set
        // up here. The body has to exist before it can be given a velocity.
        shot.Body = shot.Object().Add<Rigidbody>();
        shot.Body->SetVelocity(velocity);
        shot.Collider->SetEnabled(true);
        shot.SetEnabled(true);
        // Gravity goes off through a delayed call, so let the engine run before relying on a
        // straight flight.
        shot.Delay(0, [&shot] { shot.Body->SetGravityScale(0); });
        return shot;
    }

    // Has nothing to initialise, so the castles in the battle are those that `Build` puts there.
    struct StillBattle final : BattleManagerBase {
        StillBattle() : BattleManagerBase(GameMode::Skirmish, BattleCombatType::Debug) {}
        void InitializeBattle() override {}
    } _battle;
};

} // namespace tarnhold
