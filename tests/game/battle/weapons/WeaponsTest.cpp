/*
 * Checks weapons and their shots from firing to the end of a flight: aim, damage, sticking,
 * clearance overhead, and the lists in which a castle keeps its shots. Tests of aiming fire
 * through the computer player's weapon module, while tests of impact throw a shot straight at its
 * mark. A shot stays in its castle's list while it flies and leaves it on a hit, so several tests
 * read the list to learn whether anything was struck.
 */
#include "engine/physics/Physics.h"
#include "game/battle/SiegeFixture.h"
#include "game/battle/ai/BetaWeaponModule.h"
#include "game/battle/pointers/ProjectilePointer.h"
#include "game/battle/weapons/TowerWeaponBase.h"
#include "game/castle/items/ItemDataStore.h"
#include "game/castle/items/RoomBlockItemData.h"
#include "game/castle/items/WeaponItemData.h"
#include "game/castle/rooms/CastleRoomBase.h"
#include "game/castle/rooms/TowerTop.h"

namespace tarnhold {
namespace {

class WeaponsTest : public SiegeFixture {
protected:
    /// A plain first-tier shot of castle A that is under way already.
    static Projectile& Throw(TowerTopArmStatus kind, Vec2 from, Vec2 velocity) {
        const bool isBolt = kind == TowerTopArmStatus::Ballista;
        auto& shot =
            *Template::Named(isBolt ? "BallistaProjectile" : "CatapultProjectile").Instantiate<Projectile>(from);
        shot.RefreshData(ItemDataStore::Reference().WeaponData(kind, 1), {}, {}, nullptr);
        shot.Body = shot.Object().Add<Rigidbody>();
        // Fast shots could otherwise pass through a thin collider between two physics steps.
        shot.Body->SetContinuous(true);
        shot.Body->SetVelocity(velocity);
        shot.SetEnabled(true);
        // Bolts are filed in the catapult's list as well, so the tests look in one place whatever
        // the kind.
        shot.JoinFlight(CastleOf(0), &Castle::FlyingCatapultProjectiles);
        shot.StartTimers();
        return shot;
    }
};

TEST_F(WeaponsTest, EveryKindHitsAcrossTheFieldFromEitherSideAndEitherFacing) {
    for (const std::string_view top : {"..C", "..L", "..T", "..G"}) {
        for (const auto direction : {CastleDirection::LeftToRight, CastleDirection::RightToLeft}) {
            CastleData castle = Sketch({top, "..#"});
            castle.CastleDirection = direction;
            Stage(castle, castle);
            for (const int side : {0, 1}) {
                SCOPED_TRACE(fmt::format("{} {} of side {}", top, direction, side));
                TowerWeaponBase& weapon = *CastleOf(side).Weapons[0];
                // The target lies on the other side of the middle: for a weapon at x = -40 it is
                // at x = 32, at a height of 5.
                const Vec2 target = Vec2(-weapon.Object().Position().x * 0.8f, 5);
                BetaWeaponModule(AgentOf(side)).FireWeapon(weapon, target, false);
                EXPECT_FALSE(weapon.ReadyToFire());

                Handle<Projectile> shot;
                RunUntil(
                    [&] {
                        // Projectiles that are not yet in flight exist too, and they must not be
                        // taken for the shot.
                        for (Projectile* candidate : World::FindAll<Projectile>())
                            if (candidate->ActiveInFlight) shot = candidate;
                        return shot && std::abs(shot->Object().Position().x - target.x) < 1;
                    },
                    8);
                // The height is compared while the shot passes within 1 of the target's x, so this
                // measures the aim and not where the shot comes down.
                EXPECT_NEAR(shot->Object().Position().y, target.y, 3.5f);
                // A shot left over from this side would be picked up in the other side's turn.
                shot->RemoveImmediate();
            }
        }
    }
}

TEST_F(WeaponsTest, AHeadOnHitCostsSpeedTimesMultiplierAndABoltSticks) {
    Stage(Sketch({"..C", "..#"}), Sketch({"..C", "..#"}));
    for (const auto kind : {TowerTopArmStatus::Catapult, TowerTopArmStatus::Ballista}) {
        const float before = ThroneHP(1);
        // At 30 the shot covers the 9 to the throne's centre in 0.3 seconds, so it has struck its
        // surface by the end of the run.
        const Handle<Projectile> shot =
            &Throw(kind, CastleOf(1).ThroneRoom->Object().Position() + Vec2(-9, 0.5f), {30, 0});
        RunFor(0.3);
        // The shot hits head on, so its whole speed of 30 counts towards the damage.
        EXPECT_NEAR(before - ThroneHP(1), 30 * shot->AmmoImpactDamageMultiplier(), 2);
        EXPECT_EQ(shot->IsStuck(), kind == TowerTopArmStatus::Ballista);
        EXPECT_TRUE(CastleOf(0).FlyingCatapultProjectiles.empty());
        shot->RemoveImmediate();
    }
}

TEST_F(WeaponsTest, AWeaponThatIsShotToPiecesCountsOnceAndKeepsItsPlace) {
    Stage(Sketch({"..C", "..#"}), Sketch({"C.L", "#.#"}));
    const Handle<TowerWeaponBase> weapon = CastleOf(1).Weapons[0];
    // One point of health is left, so the falling shot is sure to finish the weapon.
    weapon->DealDamage(weapon->Health() - 1);
    const Projectile& shot =
        Throw(TowerTopArmStatus::Catapult, weapon->CenterTargetPoint->Position() + Vec2(0, 12), {0, -40});
    RunUntil([&] { return !weapon->IsAlive(); }, 1);
    // The shot fell at 40 or more, so destroying the weapon must have cost it most of its speed.
    EXPECT_LT(shot.Body->Speed(), 15);

    // Now the room below the weapon goes as well. Of two weapons one remains; counting the loss a
    // second time would give 0.
    weapon->TowerTop()->RoomHP = 0;
    RunFor(0.1);
    EXPECT_EQ(CastleOf(1).RemainingWeapons, 1);
    // The lost weapon leaves an empty handle in its slot, so the indices of the others do not
    // shift.
    EXPECT_FALSE(CastleOf(1).Weapons[0]);
    EXPECT_TRUE(CastleOf(1).Weapons[1]);
}

TEST_F(WeaponsTest, AShotLeavesItsListHoweverItEnds) {
    Stage(Sketch({"..C", "..#"}), Sketch({"..C", "..#"}));
    // Flies outwards and would be at x = 180 after two seconds, far off the field.
    const Handle<Projectile> lost = &Throw(TowerTopArmStatus::Catapult, {100, 40}, {40, 0});
    const Handle<Projectile> resting = &Throw(TowerTopArmStatus::Catapult, {5, -7}, {0, 0});
    RunFor(2);
    EXPECT_FALSE(lost);
    // A shot that has come to rest turns into debris.
    EXPECT_EQ(resting->Object().Layer(), "Debris");

    // Dropped right onto the resting shot, which it smashes. Afterwards it is the one shot left in
    // the list, so both earlier ones have left it.
    const Projectile& smashing = Throw(TowerTopArmStatus::Catapult, {5, 0}, {0, -20});
    RunFor(0.5);
    EXPECT_FALSE(resting);
    ASSERT_EQ(CastleOf(0).FlyingCatapultProjectiles.size(), 1);
    EXPECT_EQ(CastleOf(0).FlyingCatapultProjectiles[0], &smashing);
    // Long enough for this shot to end its flight too.
    RunFor(30);
    EXPECT_TRUE(CastleOf(0).FlyingCatapultProjectiles.empty());
}

TEST_F(WeaponsTest, ALobbedWeaponNeedsSkyOrAPhantomAboveIt) {
    Stage(Sketch({"^^^^^", "#P###", "CC#L#", "#####"}), Sketch({"..C", "..#"}));
    const auto& weapons = CastleOf(0).Weapons;
    // The first catapult has a solid room above it and the second a phantom. The ballista shoots
    // flat, so the solid room above does not hinder it.
    EXPECT_FALSE(weapons[0]->ReadyToFire());
    EXPECT_TRUE(weapons[1]->ReadyToFire());
    EXPECT_TRUE(weapons[2]->ReadyToFire());

    // Moved into the open, the same catapult is ready, so the roof was the one thing that held it
    // back.
    weapons[0]->TowerTop()->Object().SetPosition({0, 0});
    EXPECT_TRUE(weapons[0]->ReadyToFire());
    weapons[0]->Stun(1000);
    // A stun takes from the counter but stops at zero, even when it is far larger than what is
    // there.
    EXPECT_EQ(weapons[0]->CoolDown, 0);
}

TEST_F(WeaponsTest, ALobPassesThroughThePhantomAboveAndTheWeaponOnItsRoofIsSpared) {
    Stage(Sketch({".^T", ".#P", ".#C", ".##"}), Sketch({"..C", "..#"}));
    // The catapult comes first in the list, before the trebuchet that stands on the phantom above
    // it.
    TowerWeaponBase& catapult = *CastleOf(0).Weapons[0];
    BetaWeaponModule(AgentOf(0)).FireWeapon(catapult, CastleOf(1).Object().Position(), false);
    const auto& shots = CastleOf(0).FlyingCatapultProjectiles; // A shot that hits anything leaves the list.
    // Past x = 0 the shot is clear of its own castle, and still being listed means that it touched
    // neither the phantom nor the trebuchet.
    RunUntil([&] { return !shots.empty() && shots[0]->Object().Position().x > 0; }, 8);
}

TEST_F(WeaponsTest, ALobThroughAPhantomLeavesTheRoomsAndWeaponsBesideItAlone) {
    // Under the phantom, and on its tower top; each with a solid room on the side that faces the enemy, and then with a
    // weapon on that room.
    const std::vector<std::vector<std::string_view>> castles{
        {"^^^.", "#P#.", "#C#.", "###."}, {"^^^.", "#P#.", "#T#.", "###."}, {".C#.", "#P#.", "###."},
        {".T#.", "#P#.", "###."},         {".^L.", "#P#.", "#C#.", "###."}, {".^L.", "#P#.", "#T#.", "###."},
    };
    for (const auto& rows : castles) {
        SCOPED_TRACE(rows.front());
        Stage(Sketch(rows), Sketch({"..C", "..#"}));
        const auto& weapons = CastleOf(0).Weapons;
        std::vector<float> health;
        // Health is noted before the shot, in the order of the weapons, to be compared slot by
        // slot afterwards.
        for (const TowerWeaponBase* weapon : weapons) health.push_back(weapon->Health());
        TowerWeaponBase& weapon = *weapons[0];
        BetaWeaponModule(AgentOf(0)).FireWeapon(weapon, CastleOf(1).Object().Position(), false);
        // A shot that hits anything leaves the list.
        const auto& shots = weapon.WeaponType == TowerTopArmStatus::Catapult ? CastleOf(0).FlyingCatapultProjectiles
                                                                             : CastleOf(0).FlyingTrebuchetProjectiles;
        RunUntil([&] { return !shots.empty(); }, 8);
        // An emptied list ends the wait too, so a lob that hits something fails at the next check
        // instead of using up the time.
        RunUntil([&] { return shots.empty() || shots[0]->Object().Position().x > 0; }, 8);
        EXPECT_FALSE(shots.empty());
        for (const CastleRoomBase* room : CastleOf(0).Rooms)
            EXPECT_EQ(room->RoomHP, room->ItemData().HitPoints) << room->Object().Name();
        for (size_t i = 0; i < weapons.size(); ++i) {
            // A destroyed weapon leaves an empty handle, which must not be read for its health.
            ASSERT_TRUE(weapons[i]);
            EXPECT_EQ(weapons[i]->Health(), health[i]) << weapons[i]->Object().Name();
        }
    }
}

TEST_F(WeaponsTest, AShotHasAPointerEachTimeThatItIsAboveTheView) {
    Stage(Sketch({"..C", "..#"}), Sketch({"..C", "..#"}));
    SceneObject& shot = Throw(TowerTopArmStatus::Catapult, {0, 20}, {0, 0}).Object();
    // Each height comes twice, so the pointer has to vanish when the shot returns to view and
    // appear again when it leaves.
    for (const auto& [height, pointers] : {std::pair(20, 0), {90, 1}, {20, 0}, {90, 1}}) {
        shot.SetPosition({0, height});
        RunFor(0.05);
        EXPECT_EQ(World::FindAll<ProjectilePointer>().size(), pointers);
    }
    // The shot is above the view at this point and has a pointer, which must go with it.
    shot.Destroy();
    RunFor(0.05);
    EXPECT_TRUE(World::FindAll<ProjectilePointer>().empty());
}

} // namespace
} // namespace tarnhold
