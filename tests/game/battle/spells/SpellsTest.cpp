/*
 * Follows the bubble, the vortex and the star caller through their cycles of use, effect and
 * cooldown, and checks how shots, stuns and the computer player act on them. Many tests measure
 * the time until a condition holds and compare it with the item data. Time that a test has already
 * let pass must therefore be added to what is measured, and the tolerances cover a few frames.
 */
#include "game/battle/ai/BetaArcaneShieldModule.h"
#include "game/battle/drivers/AIPlayerAgentBeta.h"
#include "game/battle/elements/ElementalModifier.h"
#include "game/battle/spells/ArcaneBubble.h"
#include "game/battle/spells/ArcaneBubbleShield.h"
#include "game/battle/spells/AsteroidBattle.h"
#include "game/battle/spells/BlackHole.h"
#include "game/battle/spells/BlackHoleEffect.h"
#include "game/battle/spells/SpellFixture.h"
#include "game/battle/spells/StarCaller.h"
#include "game/castle/items/SpellItemData.h"

namespace tarnhold {
namespace {

class SpellsTest : public SpellFixture {
protected:
    /// How long it takes until the condition holds.
    float SecondsUntil(const std::function<bool()>& condition) {
        // After 60 seconds the wait gives up and returns about 60, so a condition that never holds
        // shows up as a wrong time rather than a hang.
        const double start = Time::Now();
        while (!condition() && Time::Now() - start < 60) _engine.RunFrame();
        return static_cast<float>(Time::Now() - start);
    }

    static bool IsBubbleUp() { return World::FindFirst<ArcaneBubbleShield>() != nullptr; }
};

TEST_F(SpellsTest, ABubbleThrowsBackAShotStandsItsTimeAndThenCoolsDown) {
    auto& bubble = SpellAt<ArcaneBubble>(Build(Sketch({"..B..", "..#.."})), 1, 2);
    const auto& data = DataOf<ArcaneBubbleItemData>(RoomInterior::ArcaneShield);
    bubble.UseAbility();
    _engine.RunFor(0.5f);
    // Up or ready, but not ready, leaves one case: the shield is up.
    EXPECT_TRUE(bubble.ShieldUpOrReadyToUse() && !bubble.ShieldReadyToUse());

    Projectile& shot =
        Shoot(RoomInterior::FireElement, bubble.Object().Position() + Vec2(bubble.MaxSize() + 3, 0), {-30, 0});
    // Shots do not touch bubbles until this is switched on.
    shot.EnableBubbleCollision();
    _engine.RunFor(0.25f);
    // The shot came in at -30, so a positive speed means that it was thrown back. Its fire must
    // not have gone off on the shield.
    EXPECT_GT(shot.Body->Velocity().x, 0);
    EXPECT_FALSE(shot.Modifier().HasBeenTriggered());

    // 0.75 is the time already spent, 0.5 before the shot and 0.25 after it. One growth, `1 /
    // GrowthSpeed`, comes on top of the shield's own time.
    EXPECT_NEAR(0.75f + SecondsUntil([] { return !IsBubbleUp(); }), data.ShieldTime + 1 / data.GrowthSpeed, 0.06f);
    // A use during the cooldown has no effect.
    bubble.UseAbility();
    EXPECT_FALSE(IsBubbleUp());
    EXPECT_NEAR(SecondsUntil([&] { return bubble.ShieldReadyToUse(); }), data.CooldownTime, 0.05f);
}

TEST_F(SpellsTest, TheCastlesOwnShotLeavesThroughItsBubble) {
    Castle& castle = Build(Sketch({"..B..", "..#.."}));
    auto& bubble = SpellAt<ArcaneBubble>(castle, 1, 2);
    bubble.UseAbility();
    _engine.RunFor(0.5f);

    Projectile& shot = Shoot(RoomInterior::Empty, bubble.Object().Position() + Vec2(5, 0), {15, 0});
    // Joining the castle's flight marks the shot as its own, which lets it out through the bubble.
    shot.JoinFlight(castle, &Castle::FlyingCatapultProjectiles);
    shot.StartTimers();
    _engine.RunFor(1);
    EXPECT_NEAR(shot.Body->Velocity().x, 15, 0.01f);
    EXPECT_FALSE(shot.HasHitShield);

    // After a second at 15 the shot is 20 from the bubble's centre. Turned round at 60 it could
    // cover 18 in 0.3 seconds, so it meets the shield from outside, which stops even the castle's
    // own shots.
    shot.Body->SetVelocity({-60, 0});
    _engine.RunFor(0.3f);
    EXPECT_TRUE(shot.HasHitShield);
}

TEST_F(SpellsTest, AnArcaneHitShortensEveryLaterRaisingAndAStunEndsOne) {
    const Castle& castle = Build(Sketch({"..B..", "..#.."}));
    auto& bubble = SpellAt<ArcaneBubble>(castle, 1, 2);
    const auto& data = DataOf<ArcaneBubbleItemData>(RoomInterior::ArcaneShield);
    bubble.UseAbility();
    _engine.RunFor(0.5f);
    const Handle<Projectile> shot =
        &Shoot(RoomInterior::ArcaneElement, bubble.Object().Position() + Vec2(0, bubble.MaxSize() + 2), {0, -30});
    shot->EnableBubbleCollision();
    _engine.RunFor(0.2f);
    EXPECT_FALSE(shot);
    // Five more seconds put the regular end far off, so the bubble can only vanish in time because
    // of the stun.
    bubble.ChangeRemainingTime(5);
    bubble.Stun(0);
    EXPECT_LT(SecondsUntil([] { return !IsBubbleUp(); }), 1 / data.GrowthSpeed + 0.06f);

    // The reset readies the bubble for another use but does not undo the arcane hit: the next
    // raising is still shorter.
    bubble.ResetInterior();
    bubble.UseAbility();
    const float reduction = DataOf<ArcaneElementItemData>(RoomInterior::ArcaneElement).ArcaneBubbleDurationReduction;
    EXPECT_LT(reduction, 0);
    // The reduction is negative, so adding it shortens the time. This wait ends when the shield
    // starts to go down, not when it has vanished, so no growth time is added here.
    EXPECT_NEAR(SecondsUntil([&] { return !bubble.ShieldUpOrReadyToUse(); }), data.ShieldTime + reduction, 0.04f);

    RoomAt(castle, 1, 2).RoomHP = 0;
    _engine.RunFrame();
    // The search includes inactive objects, so a shield that was merely hidden would be found too.
    EXPECT_TRUE(World::FindAll<ArcaneBubbleShield>(SceneObject::Search::All).empty());
}

TEST_F(SpellsTest, TheComputerRaisesOnlyTheBubbleThatAShotWouldEnter) {
    // One bubble sits at the top of the left column, row 4, and the other at the right end of the
    // bottom row, column 4.
    Castle& own = Build(Sketch({"B....", "#....", "#....", "#....", "#.#.B"}));
    Castle& enemy = Build(Sketch({"..#.."}), CastleID::CastleB);
    AIPlayerAgentBeta& agent = *SceneObject::Create("Computer")->Add<AIPlayerAgentBeta>();
    agent.AssignCastle(&own, &enemy);
    BetaArcaneShieldModule module(agent);
    const auto watch = [&](Vec2 position, Vec2 velocity) {
        Projectile& shot = Shoot(RoomInterior::Empty, position, velocity);
        // The shot has to be in the enemy's list to count as a threat to this castle.
        shot.JoinFlight(enemy, &Castle::FlyingCatapultProjectiles);
        // The module is given two seconds in steps of 0.1 while the engine stands still, so it
        // judges each shot from its starting place.
        for (int step = 0; step < 20; ++step) module.HandleArcaneShields(0.1f);
    };

    // The first shot flies away from the castle and the second passes far above it. Neither calls
    // for a bubble.
    watch(LeftCastle + Vec2(20, 4), {30, 0});
    watch(LeftCastle + Vec2(30, 90), {-30, 0});
    EXPECT_FALSE(IsBubbleUp());
    // This one comes in low from the right, towards the lower bubble. The upper one has to be
    // saved.
    watch(LeftCastle + Vec2(28, 5), {-30, 0});
    EXPECT_FALSE(SpellAt<ArcaneBubble>(own, 0, 4).ShieldReadyToUse());
    EXPECT_TRUE(SpellAt<ArcaneBubble>(own, 4, 0).ShieldReadyToUse());
}

TEST_F(SpellsTest, ShotsCallUpOneVortexWhichPullsAndThenStartsTheCooldown) {
    const Castle& castle = Build(Sketch({"..H..", "..#.."}), CastleID::CastleB);
    const Castle& enemy = Build(Sketch({"..#.."}));
    auto& room = SpellAt<BlackHole>(castle, 1, 2);
    const auto& data = DataOf<BlackHoleItemData>(RoomInterior::BlackHole);
    // At 60 for 0.4 seconds the shots get from -30 to about -6 and are then destroyed. There are
    // two of them, to show that a second shot does not call up a second vortex.
    for (const float y : {-6.0f, -4.0f}) Shoot(RoomInterior::Empty, {-30, y}, {60, 0}).Object().Destroy(0.4f);
    SecondsUntil([&] { return room.IsActivated(); });
    _engine.RunFor(1);
    const auto vortices = World::FindAll<BlackHoleEffect>();
    ASSERT_EQ(vortices.size(), 1u);
    const Vec2 centre = vortices[0]->Object().Position();
    // The vortex opens on the enemy's half, but at least 15 away from the enemy's castle.
    EXPECT_LT(centre.x, 0);
    EXPECT_GE(Distance(centre, enemy.Object().Position()), 15);
    EXPECT_TRUE(castle.HasOffence());

    // The shot rests to the right of the vortex, 3 beyond the inner radius, so a pull shows as
    // negative speed.
    const Projectile& shot = Shoot(RoomInterior::Empty, centre + Vec2(data.GravitationInnerRadius + 3, 0), {0, 0});
    _engine.RunFor(0.1f);
    EXPECT_LT(shot.Body->Velocity().x, -1);

    // The stun ends the vortex early, and shrinking is all that remains.
    room.Stun(1);
    EXPECT_NEAR(SecondsUntil([&] { return !room.IsActivated(); }), data.ShrinkTime, 0.04f);
    EXPECT_FALSE(World::FindFirst<BlackHoleEffect>());
    // The cooldown has only just begun and stands at its full length, so a further stun adds
    // nothing.
    room.Stun(5);
    EXPECT_EQ(room.CoolDown, data.CooldownTime);
}

TEST_F(SpellsTest, ThreeStarCallersStaggerOnlyTheirFirstVolleys) {
    const Castle& castle = Build(Sketch({".SSS.", ".###."}));
    const auto& data = DataOf<StarCallerItemData>(RoomInterior::StarCaller);
    // Whole division, so a volley counts once all its meteors are in the list.
    const auto volleys = [&] { return std::ssize(castle.FlyingStarCallerProjectiles) / data.NumberOfProjectiles; };
    EXPECT_TRUE(castle.HasOffence()); // Its first volleys are still to come.

    // The first caller fires after the plain cooldown, and the other two follow a second apart.
    EXPECT_NEAR(SecondsUntil([&] { return volleys() == 1; }), data.CooldownTime, 0.1f);
    EXPECT_TRUE(castle.HasOffence());
    EXPECT_NEAR(SecondsUntil([&] { return volleys() == 2; }), 1, 0.05f);
    EXPECT_NEAR(SecondsUntil([&] { return volleys() == 3; }), 1, 0.05f);

    for (AsteroidBattle* meteor : World::FindAll<AsteroidBattle>()) meteor->Object().Destroy();
    _engine.RunFrame();
    EXPECT_TRUE(castle.FlyingStarCallerProjectiles.empty());
    // From the second round on there is no stagger: when one volley is there, so are all three.
    SecondsUntil([&] { return volleys() > 0; });
    EXPECT_EQ(volleys(), 3);
}

TEST_F(SpellsTest, AStarCallerCoolsDownBeforeTheFightButHoldsItsVolley) {
    _battle.BattleState = BattleState::Countdown;
    const Castle& castle = Build(Sketch({"..S..", "..#.."}));
    // The wait is longer than the cooldown, so the caller is ready well before the fight and holds
    // back only because of the battle's state.
    _engine.RunFor(DataOf<StarCallerItemData>(RoomInterior::StarCaller).CooldownTime + 5);
    EXPECT_TRUE(castle.FlyingStarCallerProjectiles.empty());
    _battle.BattleState = BattleState::OnBattle;
    EXPECT_LT(SecondsUntil([&] { return !castle.FlyingStarCallerProjectiles.empty(); }), 0.1f);
}

TEST_F(SpellsTest, MeteorsFromEitherSideRiseHarmlessAndFallOnTheOtherCastle) {
    for (const CastleID side : {CastleID::CastleA, CastleID::CastleB}) {
        const bool left = side == CastleID::CastleA;
        const Castle& own = Build(Sketch({"..S..", "#####"}), side);
        const Castle& enemy = Build(Sketch({"#####", "#####"}), left ? CastleID::CastleB : CastleID::CastleA);
        const auto hurtRooms = [](const Castle& castle) {
            return std::ranges::count_if(castle.Rooms,
                                         [](const auto& room) { return room->RoomHP < room->ItemData().HitPoints; });
        };
        const size_t rooms = enemy.Rooms.size();
        // Makes the volley due at once.
        SpellAt<StarCaller>(own, 1, 2).CoolDown = 0;
        SecondsUntil([&] { return !own.FlyingStarCallerProjectiles.empty(); });
        // Either side's volley starts as the other's does, mirrored with its castle.
        std::vector<float> ahead;
        // Distances count towards the enemy on both sides: a meteor at 48 over the right castle at
        // 42 gives 6, turned to -6. Sorting makes the order of launch irrelevant.
        for (const Projectile* meteor : own.FlyingStarCallerProjectiles)
            ahead.push_back(std::round((meteor->Object().Position().x - own.Object().Position().x) * (left ? 1 : -1)));
        std::ranges::sort(ahead);
        EXPECT_EQ(ahead, (std::vector{-12.0f, -6.0f, 0.0f, 6.0f})) << (left ? "left" : "right");
        _engine.RunFor(6);
        EXPECT_EQ(hurtRooms(own), 0);
        // Destroyed rooms have left the list, so they are counted by the difference. With 10 rooms
        // at first, one gone and two damaged make 2 + 10 - 9 = 3.
        EXPECT_GE(hurtRooms(enemy) + rooms - enemy.Rooms.size(), 3u);
        // The other side's turn needs a field without these castles and meteors.
        for (const Castle* castle : {&own, &enemy}) castle->Object().Destroy();
        for (AsteroidBattle* meteor : World::FindAll<AsteroidBattle>()) meteor->Object().Destroy();
        _engine.RunFrame();
    }
}

} // namespace
} // namespace tarnhold
