/*
 * Checks the computer player from its aiming sums up to its behaviour in a running battle. The
 * first tests call the utilities and profile assets alone; the others stage two sketched castles
 * and either ask a weapon or garrison module directly or activate the agent and watch what it
 * fires. All agents share the fixture's profile, so a test steers them by changing its fields.
 * Much is tried from both sides, since the castles are mirrored and a wrong sign would show on one
 * side only.
 */
#include "game/battle/SiegeFixture.h"
#include "game/battle/ai/AIUtility.h"
#include "game/battle/ai/BetaGarrisonModule.h"
#include "game/battle/ai/BetaWeaponModule.h"
#include "game/battle/ai/BotProfileAssets.h"
#include "game/battle/ai/CommonAIConfiguration.h"
#include "game/battle/weapons/TowerWeaponBase.h"
#include "game/castle/items/RoomBlockItemData.h"
#include "game/castle/items/WeaponItemData.h"
#include "game/castle/rooms/CastleRoomBase.h"
#include "game/castle/rooms/TowerTop.h"

namespace tarnhold {
namespace {

using ComputerPlayerTest = SiegeFixture;
using enum WeaponTarget;

TEST(AIUtilityTest, TheTwoSolutionsAgreeOnEitherSide) {
    // On level ground the speed is sqrt(g * d / sin(2 * angle)): 10 * 40 / 1 = 400, whose root is
    // 20.
    EXPECT_FLOAT_EQ(AIUtility::GetTargetingPower({0, 0}, {40, 0}, Pi / 4, -10), 20);
    for (const Vec2& target : {Vec2(60, -12), Vec2(-60, -12), Vec2(25, 6)}) {
        // There and back: the angle found for speed 35 must need speed 35 again, for targets to
        // the right, to the left and above.
        const float angle = AIUtility::GetTargetingAngle({0, 0}, target, 35, -10);
        EXPECT_NEAR(AIUtility::GetTargetingPower({0, 0}, target, angle, -10), 35, 0.01f);
    }
    // At speed 35 the longest level shot is 35 * 35 / 10 = 122.5, so 500 is out of reach and has
    // no angle. The version with wind answers 45 degrees instead of NaN.
    EXPECT_TRUE(std::isnan(AIUtility::GetTargetingAngle({0, 0}, {500, 0}, 35, -10)));
    EXPECT_FLOAT_EQ(AIUtility::GetAngleInWind({0, 0}, {500, 0}, 35, -10, 1), Pi / 4);
    EXPECT_GT(AIUtility::GetAngleInWind({0, 0}, {60, 0}, 35, -10, -2),
              AIUtility::GetAngleInWind({0, 0}, {60, 0}, 35, -10, 2));
}

TEST(AIUtilityTest, ATrajectoryEndsWithItsTimeOrJustBeyondItsDistance) {
    // Eight points are 2 s in steps of 0.25 s, and the start is not among them. The first fits a
    // speed updated before the position: (4 + 4 * 0.25, -8 * 0.25) = (5, -2), times 0.25 is (1.25,
    // -0.5).
    const auto path = AIUtility::GetTrajectory({0, 0}, {0, -8}, {4, 0}, 4, 2, 0.25f);
    EXPECT_EQ(path.size(), 8);
    EXPECT_EQ(path.front(), Vec2(1.25f, -0.5f));
    // The first point already lies further away than 0.1; it is kept and the path ends there.
    EXPECT_EQ(AIUtility::GetTrajectory({0, 0}, {0, -8}, {4, 0}, 4, 2, 0.25f, 0.1f).size(), 1);
}

TEST(BotProfileAssetsTest, PowerStreakAndCastleNamePickTheTier) {
    const auto& bots = BotProfileAssets::Reference();
    // Draws up to 100 times from the tier and compares addresses, so the profiles must be
    // references into the assets and not copies.
    const auto isOf = [&](const AiAgentProfile& profile, Tier tier) {
        for (int draw = 0; draw < 100; ++draw)
            if (&bots.GetRandomSpecificTierAI(tier) == &profile) return true;
        return false;
    };
    EXPECT_TRUE(isOf(bots.GetRandomSpecificTierAI(99, 0), Tier::Tier1));
    // One win in a row outweighs the lower power: 65 with a streak of 1 ranks above 99 with none.
    EXPECT_TRUE(isOf(bots.GetRandomSpecificTierAI(65, 1), Tier::Tier2));
    EXPECT_TRUE(isOf(bots.GetRandomSpecificTierAI(9000, 0), Tier::Tier6));
    EXPECT_TRUE(isOf(bots.GetRandomAIForCastle("ladder_35_tier4_abbey"), Tier::Tier4));
    EXPECT_TRUE(isOf(bots.GetRandomAIForCastle("ladder_35_Tier4"), Tier::Tier1));
    EXPECT_TRUE(isOf(bots.GetRandomAIForCastle("hut"), Tier::Tier1));
}

TEST_F(ComputerPlayerTest, TargetsGoByPriorityThenByKind) {
    using enum WeaponTargetPriority;
    struct Case {
        size_t Weapon;
        bool Blocks;
        std::array<WeaponTargetPriority, 4> WeaponsTroopsKingInterception;
        std::vector<WeaponTarget> Order;
    };
    // Equal priorities fall back on an order of the weapon's own: weapon 0 prefers weapons to
    // troops, weapon 1 the reverse. Interception counts only while the profile blocks shots, so
    // its High is dropped in the first case and leads in the second. Ignore removes a target, and
    // four of them leave an empty order.
    const Case cases[] = {
        {0, false, {Normal, Normal, Normal, High}, {Weapons, Troops, King}},
        {1, true, {Normal, Normal, Normal, High}, {Interception, Troops, Weapons, King}},
        {0, false, {Normal, Normal, High, High}, {King, Troops, Weapons}},
        {0, true, {Ignore, Low, Normal, Ignore}, {King, Troops}},
        {0, true, {Ignore, Ignore, Ignore, Ignore}, {}},
    };
    Stage(Sketch({"C.L", "#.#"}), Sketch({"..C", "..#"}));
    for (const auto& [index, blocks, priorities, order] : cases) {
        const TowerWeaponBase& weapon = *CastleOf(0).Weapons[index];
        weapon.TowerTop()->RoomData->WeaponPriorityData = {
            {Weapons, priorities[0]}, {Troops, priorities[1]}, {King, priorities[2]}, {Interception, priorities[3]}};
        // The agent got this profile in Stage, and the change must reach it without another
        // assignment.
        _profile.BlockingShots = blocks;
        EXPECT_EQ(BetaWeaponModule(AgentOf(0)).GetTargetOrder(weapon), order);
    }
}

TEST_F(ComputerPlayerTest, LinesOfSightAreTheSameForBothSides) {
    const CastleData castle = Sketch({"..^", "..#", "..#", "..#C", "C.##", "#.##"});
    Stage(castle, castle);
    for (const int side : {0, 1}) {
        const BetaWeaponModule module(AgentOf(side));
        const TowerWeaponBase& behindTower = *CastleOf(side).Weapons[0];
        const TowerWeaponBase& inFront = *CastleOf(side).Weapons[1];
        // Facing turns the offset towards the enemy of either side, which lets one set of
        // expectations serve both.
        const Vec2 target(inFront.Facing() * 20, -6);
        EXPECT_FALSE(module.TestIndirectLineOfSight(behindTower, target));
        EXPECT_TRUE(module.TestIndirectLineOfSight(inFront, target));
        EXPECT_FALSE(module.TestLineOfSight(behindTower.ProjectileLaunchPoint->Position(), target));
        EXPECT_TRUE(module.TestLineOfSight(inFront.ProjectileLaunchPoint->Position(), target));

        const float cap = 1.5f * inFront.WeaponItemData->ProjectileStartSpeed;
        // A target 500 up would need far more speed, so the power must stop at one and a half
        // times the weapon's start speed.
        EXPECT_FLOAT_EQ(module.GetWeaponFiringParameters(inFront, {0, 500}, true).Power, cap);
    }
}

TEST_F(ComputerPlayerTest, ItFiresOneWeaponAnIntervalAndOnlyWhileActive) {
    Stage(Sketch({"C.C.C", "#.#.#"}), Sketch({"..C", "..#"}));
    // A weapon that has fired is no longer cooled down, so the three weapons less the ready ones
    // gives the shots. This holds only while none has had time to reload.
    const auto fired = [] { return 3 - std::ranges::count_if(CastleOf(0).Weapons, &TowerWeaponBase::IsCooledDown); };
    RunFor(2);
    EXPECT_EQ(fired(), 0);
    AgentOf(0).Active = true;
    // Two and a half intervals have room for two shots; the half keeps the check away from the
    // moment a third is due.
    RunFor(2.5 * _profile.GlobalWeaponCooldown);
    EXPECT_EQ(fired(), 2);
}

TEST_F(ComputerPlayerTest, ItLobsThroughAPhantomOverTheWeaponButNeverThroughARoom) {
    const struct {
        std::vector<std::string_view> Rows;
        bool IsOpen;
    } cases[] = {
        {{".#P", ".#C", ".##"}, true},
        {{".#P#", ".#C#", ".###"}, true}, // the arc leaves the phantom through the room that faces the enemy
        {{".##", ".#C", ".##"}, false},
        {{".###", ".#P#", ".#C#", ".###"}, false}, // an ordinary room over the phantom
    };
    for (const auto& [rows, isOpen] : cases) {
        SCOPED_TRACE(rows.front());
        Stage(Sketch(rows), Sketch({"..C", "..#"}));
        const auto& shots = CastleOf(0).FlyingCatapultProjectiles;
        bool isAcross = false;
        AgentOf(0).Active = true;
        // Small steps, so that the shot is seen in flight. An x above 0 means it has left the own
        // half of the field and cleared its own rooms.
        for (double time = 0; time < 3 * _profile.GlobalWeaponCooldown && !isAcross; time += 0.05) {
            RunFor(0.05);
            isAcross = !shots.empty() && shots[0]->Object().Position().x > 0;
        }
        EXPECT_EQ(isAcross, isOpen);
        // Still cooled down means never fired: behind a closed roof the weapon must hold its shot,
        // not waste it.
        EXPECT_EQ(CastleOf(0).Weapons[0]->IsCooledDown(), !isOpen);
        EXPECT_EQ(CastleOf(0).HasOffence(), isOpen);
        for (const CastleRoomBase* room : CastleOf(0).Rooms)
            EXPECT_EQ(room->RoomHP, room->ItemData().HitPoints) << room->Object().Name();
    }
}

TEST_F(ComputerPlayerTest, AWeaponWithNothingInSightNeverFiresIntoItsOwnWalls) {
    const struct {
        std::vector<std::string_view> Rows;
        bool IsOpen;
    } cases[] = {
        {{"G####", "#####"}, false},          // a cannon behind its own rooms
        {{".#...", "C#...", "###.."}, false}, // a catapult under the edge of the room beside it
        {{"####G", "#####"}, true},
    };
    for (const auto& [rows, isOpen] : cases) {
        SCOPED_TRACE(rows.front());
        Stage(Sketch(rows), Sketch({"..C", "..#"}));
        AgentOf(0).Active = true;
        // Enough for several chances to fire, so a weapon that is still ready has been held back
        // and was not just waiting for its turn.
        RunFor(3 * _profile.GlobalWeaponCooldown);
        for (const CastleRoomBase* room : CastleOf(0).Rooms)
            EXPECT_EQ(room->RoomHP, room->ItemData().HitPoints) << room->Object().Name();
        EXPECT_EQ(CastleOf(0).Weapons[0]->IsCooledDown(), !isOpen);
        // A weapon that could hurt only its own castle keeps it in the fight no longer.
        EXPECT_EQ(CastleOf(0).HasOffence(), isOpen);
    }
}

TEST_F(ComputerPlayerTest, EitherSideAimsAtAShotThatComesTowardsIt) {
    _profile.BlockingShots = true;
    for (const int side : {0, 1}) {
        const CastleData castle = Sketch({"..^LC", "..###"});
        Stage(castle, castle);
        TowerWeaponBase& ballista = *CastleOf(side).Weapons[0];
        ballista.TowerTop()->RoomData->WeaponPriorityData = {{Interception, WeaponTargetPriority::High}};
        // The other side's catapult is fired by hand at the ballista, while both agents stay idle.
        BetaWeaponModule(AgentOf(1 - side))
            .FireWeapon(*CastleOf(1 - side).Weapons[1], ballista.Object().Position(), false);
        const auto& shots = CastleOf(1 - side).FlyingCatapultProjectiles;
        const float reach = CommonAIConfiguration::Reference().ProjectileInterceptFarThreshold;
        RunUntil([&] {
            return !shots.empty() && Distance(shots[0]->Object().Position(), ballista.Object().Position()) < reach;
        });

        // Passing a whole interval at once makes a shot due in this very call, while the incoming
        // one is still within reach.
        BetaWeaponModule(AgentOf(side)).FireWeapons(_profile.GlobalWeaponCooldown);
        const Vec2 way = shots[0]->Object().Position() - ballista.ProjectileLaunchPoint->Position();
        // A cosine of 0.98 allows about 11 degrees, which leaves room for aiming ahead of the
        // moving shot.
        EXPECT_GT(glm::dot(ballista.LaunchDirection(), Normalized(way)), 0.98f) << side;
    }
}

TEST_F(ComputerPlayerTest, ACarefulGarrisonWaitsUntilTheEnemyIsDisarmed) {
    // Only catapults count as a threat here, and the enemy has one, so the threat is 30. Usages of
    // 10 and 25 lie below it and wait; 100 and 200 send at once.
    _profile.CatapultGarrisonThreatLevel = 30;
    _profile.BallistaGarrisonThreatLevel = _profile.TrebuchetGarrisonThreatLevel = _profile.CannonGarrisonThreatLevel =
        0;
    for (const auto& [usage, sendsAtOnce] : {std::pair(10, false), {25, false}, {100, true}, {200, true}}) {
        Stage(Sketch({".CC", ".F#"}), Sketch({".^C", ".F#"}));
        CastleOf(0).GetRoomData(0, 1)->InteriorUsageData->InteriorUsage = usage;
        BetaGarrisonModule module(AgentOf(0));
        const auto decide = [&] {
            for (const float step : {2.0f, 0.0f}) module.HandleGarrisons(step);
        };
        decide();
        EXPECT_EQ(CastleOf(0).AttackingTrooper.size(), sendsAtOnce) << usage;

        CastleOf(1).Weapons[0]->DealDamage(1e6f);
        RunFor(0.1);
        decide();
        // With the enemy's only weapon gone, every usage sends one more: the waiting garrisons go
        // from 0 to 1, the others from 1 to 2.
        EXPECT_EQ(CastleOf(0).AttackingTrooper.size(), sendsAtOnce + 1) << usage;
    }
}

} // namespace
} // namespace tarnhold
