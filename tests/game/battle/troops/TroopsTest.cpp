/*
 * Sends footmen and archers out of their garrisons and follows them through marching, queueing,
 * fighting and the siege of the enemy's throne. Both sides get the same castle, so a test can be
 * run from either. Troopers are watched through handles, which turn null once a trooper is gone,
 * and their unit state tells how far they have come. Some tests change health or speed by hand to
 * settle an outcome that would otherwise be even.
 */
#include "game/battle/SiegeFixture.h"
#include "game/battle/troops/ArcherProjectile.h"
#include "game/battle/troops/Garrison.h"
#include "game/battle/troops/Trooper.h"
#include "game/castle/items/BaseTroopData.h"

namespace tarnhold {
namespace {

class TroopsTest : public SiegeFixture {
protected:
    // Columns of the bottom row in the sketch below, where `F` and `A` stand.
    static constexpr int Footmen = 0;
    static constexpr int Archers = 1;

    void SetUp() override {
        SiegeFixture::SetUp();
        const CastleData castle = Sketch({"^^C^^", "FA###"});
        Stage(castle, castle);
    }

    static Garrison& GarrisonOf(int side, int column) {
        return dynamic_cast<Garrison&>(*CastleOf(side).GetRoomData(0, column)->Room->Interior());
    }

    static Handle<BaseTrooper> Send(int side, int column) {
        GarrisonOf(side, column).UseAbility();
        // The new trooper is the last in the list, and it is there as soon as the ability has been
        // used.
        return CastleOf(side).AttackingTrooper.back();
    }
};

TEST_F(TroopsTest, FootmenCrossThroughTheWallsAndDrainTheThroneFromEitherSide) {
    for (const int side : {0, 1}) {
        const Handle<BaseTrooper> footman = Send(side, Footmen);
        RunUntil([&] { return footman->UnitState == UnitState::SiegeFight; }, 25);
        const float before = ThroneHP(1 - side);
        RunFor(2);
        // Siege power is damage per second, so two seconds cost the throne twice that much.
        EXPECT_NEAR(before - ThroneHP(1 - side), 2 * footman->TrooperData->UnitSiegePower, 0.1f);

        // The footman has to be out of the way before the other side sends one, or the two would
        // meet and fight.
        footman->UnitHP = 0;
        RunFor(0.1);
        EXPECT_TRUE(CastleOf(side).AttackingTrooper.empty());
    }
}

TEST_F(TroopsTest, TheSecondQueuesBehindAFightAndMarchesOnAfterIt) {
    const Handle<BaseTrooper> first = Send(0, Footmen);
    const Handle<BaseTrooper> enemy = Send(1, Footmen);
    // The head start leaves a gap between the two footmen of the same side.
    RunFor(1);
    const Handle<BaseTrooper> second = Send(0, Footmen);
    // Even footmen would be an open fight. At half health the first one loses, and the second has
    // to finish the enemy.
    first->UnitHP /= 2;

    RunUntil([&] { return second->UnitState == UnitState::Idle; });
    EXPECT_EQ(first->UnitState, UnitState::Fighting);
    EXPECT_EQ(enemy->UnitState, UnitState::Fighting);
    RunUntil([&] { return !enemy; });
    EXPECT_FALSE(first);
    RunUntil([&] { return second->UnitState == UnitState::SiegeFight; });
}

TEST_F(TroopsTest, AFootmanChangesPlacesWithAnArcherWhoseArrowsStickInTheThrone) {
    const Handle<BaseTrooper> archer = Send(0, Archers);
    RunUntil([&] { return archer->UnitState == UnitState::SiegeShoot; });
    const float before = ThroneHP(1);
    RunFor(3);
    EXPECT_LT(ThroneHP(1), before);
    // Arrows that stick become children of what they hit.
    EXPECT_TRUE(CastleOf(1).ThroneRoom->Object().GetInChildren<ArcherProjectile>());

    // The throne has to outlast the footman's march while the archer goes on shooting.
    CastleOf(1).ThroneRoom->CastleRoom->RoomHP = 1e6f;
    const Handle<BaseTrooper> footman = Send(0, Footmen);
    RunUntil([&] { return footman->UnitState == UnitState::SiegeFight; });
    // Side 0 attacks to the right, so a smaller x means that the archer has fallen back behind the
    // footman.
    EXPECT_LT(archer->Object().Position().x, footman->Object().Position().x);
}

TEST_F(TroopsTest, AnArcherShootsAnEnemyBeforeTheyMeet) {
    const Handle<BaseTrooper> archer = Send(1, Archers);
    const Handle<BaseTrooper> enemy = Send(0, Footmen);
    // The enemy stands still in the middle of the field, so the archer is the one who closes the
    // distance.
    enemy->MovementSpeed = 0;
    enemy->Object().SetPosition({0, enemy->Object().Position().y});
    RunUntil([&] { return enemy->UnitHP < enemy->TrooperData->UnitHP; });

    EXPECT_EQ(archer->UnitState, UnitState::Shooting);
    // Full health shows that the archer hit from out of the footman's reach.
    EXPECT_EQ(archer->UnitHP, archer->TrooperData->UnitHP);
    EXPECT_TRUE(enemy->Object().GetInChildren<ArcherProjectile>());
}

TEST_F(TroopsTest, AGarrisonRunsOut) {
    const int quantity = GarrisonOf(0, Footmen).TroopsLeft;
    // Two uses more than there are troops; the surplus must send nobody.
    for (int i = 0; i < quantity + 2; ++i) {
        GarrisonOf(0, Footmen).UseAbility();
        RunFor(1);
    }
    EXPECT_EQ(CastleOf(0).AttackingTrooper.size(), quantity);
    // An empty garrison also hides its figure.
    EXPECT_FALSE(GarrisonOf(0, Footmen).Object().Find("Character")->IsActive());
}

} // namespace
} // namespace tarnhold
