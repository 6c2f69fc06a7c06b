/*
 * Builds castles from sketches or stored texts and checks how rooms, weapons and interiors follow
 * the grid, both while building and in battle. Builder tests change the cells of a loaded castle
 * and call UpdateCastle, which brings the room objects and the castle's lists into line with them.
 * Battle tests mostly call Release first and then let physics and damage run for some simulated
 * time. The last two tests look at the ladder of built-in castles and need no battle.
 */
#include "game/castle/Castle.h"
#include "core/Json.h"
#include "engine/physics/Physics.h"
#include "game/battle/spells/StarCaller.h"
#include "game/battle/weapons/TowerWeaponBase.h"
#include "game/castle/CastleSaveLoader.h"
#include "game/castle/CastleSketch.h"
#include "game/castle/interiors/ThroneRoom.h"
#include "game/castle/items/ItemDataStore.h"
#include "game/castle/rooms/CastleBrick.h"
#include "game/castle/rooms/CastleRoom.h"
#include "game/castle/rooms/TowerTop.h"
#include "game/framework/state/StateManager.h"
#include "rules/CastleRules.h"
#include "support/EngineTest.h"

#include <set>

namespace tarnhold {

namespace {

class CastleTest : public EngineTest {
protected:
    // The castles need ground under them, or they would fall as soon as physics runs.
    CastleTest() {
        Template::Named("StateManager").Instantiate();
        Make("{layer: Ground, position: [0, -7.5], BoxCollider: [4000, 10]}");
    }

    static Castle& Build(const CastleData& data, float x = 0) {
        Castle& castle = *Template::Named("Castle").Instantiate<Castle>({x, 0});
        castle.Load(data);
        return castle;
    }

    // Takes a built castle into battle. The frames at the start let the new objects settle in, and
    // the rooms are tied to those below them last, once the castle itself is set up for battle.
    void Release(Castle& castle) {
        RunFor(0.05);
        castle.SetRemainingWeapons();
        castle.InitializeCastleForBattle();
        for (CastleRoomBase* room : castle.Rooms) room->ConnectToRoomBelow();
    }

    // Runs whole frames until simulated time has passed the end, so even 0.01 seconds gives at
    // least one frame and the last one may overshoot.
    void RunFor(double seconds) {
        for (const double end = Time::Now() + seconds; Time::Now() < end;) _engine.RunFrame(Engine::StandardFrame);
    }

    // Row first, counted from the bottom. The cell must have a room, since the pointer is followed
    // unchecked.
    static CastleRoomBase& RoomAt(const Castle& castle, int y, int x) { return *castle.GetRoomData(y, x)->Room; }
    static bool Shows(const CastleRoomBase& room, std::string_view part) {
        return room.Object().Find(part)->IsActive();
    }
};

TEST_F(CastleTest, RoomObjectsFollowTheGrid) {
    // The top row is written first, so the plain block is at (0, 2), the footmen at (1, 2) and the
    // catapult at (2, 2).
    Castle& castle = Build(Sketch({"..C..", "..F..", "..#.."}));
    EXPECT_EQ(castle.Weapons.size(), 1u);
    EXPECT_EQ(castle.GetRoomData(1, 2)->InteriorUsageData->InteriorUsage, 25);
    EXPECT_EQ(castle.GetRoomData(2, 2)->GetWeaponPriorityData(WeaponTarget::King)->WeaponTargetPriority,
              WeaponTargetPriority::Normal);

    // A block built beside another is joined to it, but not on the ground.
    for (const auto [y, x] : {std::pair(1, 3), std::pair(0, 1)})
        *castle.GetRoomData(y, x) = RoomData(y, x, RoomBlockType::RoomBlock);
    castle.UpdateCastle();
    // Three rooms were drawn and two blocks added; the castle itself puts tower tops on the new
    // blocks, at (2, 3) and (1, 1), which makes seven.
    EXPECT_EQ(castle.Rooms.size(), 7u);
    // Nothing stands under (1, 3), so it hangs from its neighbour. The join replaces the wall
    // between the two with a pillar.
    EXPECT_TRUE(Shows(RoomAt(castle, 1, 2), "Pillar") && Shows(RoomAt(castle, 1, 3), "HangingFloor"));
    EXPECT_FALSE(Shows(RoomAt(castle, 1, 3), "LeftWall"));
    EXPECT_FALSE(castle.GetRoomData(0, 1)->JoinedToRight);

    // Another weapon takes the old one's entry and its orders.
    RoomData& top = *castle.GetRoomData(2, 2);
    top.GetWeaponPriorityData(WeaponTarget::King)->WeaponTargetPriority = WeaponTargetPriority::High;
    top.ArmStatus = TowerTopArmStatus::Ballista;
    castle.UpdateCastle();
    RunFor(0.05);
    ASSERT_EQ(castle.Weapons.size(), 1u);
    EXPECT_EQ(castle.Weapons[0]->WeaponType, TowerTopArmStatus::Ballista);
    EXPECT_EQ(top.GetWeaponPriorityData(WeaponTarget::King)->WeaponTargetPriority, WeaponTargetPriority::High);

    // Taking out a support takes all that it held, and leaves nothing of it in the lists.
    castle.GetRoomData(1, 2)->Clear();
    castle.UpdateCastle();
    // Left are the two ground blocks and a tower top on each, the one at (1, 2) being new. The
    // block at (1, 3) hung from the cleared cell and goes too, with its top. The interior still
    // listed is not a drawn one, as the footmen were the only one in the sketch.
    EXPECT_EQ(castle.Rooms.size(), 4u);
    EXPECT_TRUE(castle.Weapons.empty());
    EXPECT_EQ(castle.Interiors.size(), 1u);
}

TEST_F(CastleTest, APhantomRoomTakesItsTowerTopAlong) {
    // The sketch has just the phantom's block; the tower top at (1, 0) is added by the castle and
    // takes its layer from the room below.
    Castle& castle = Build(Sketch({"P"}));
    EXPECT_EQ(RoomAt(castle, 1, 0).Object().Find("Deck")->Layer(), "WallsNoClipProjectiles");
    // ClearRoom takes out the interior and keeps the block, so both rooms are still there to be
    // checked afterwards.
    castle.GetRoomData(0, 0)->ClearRoom();
    castle.UpdateCastle();
    RunFor(0.05);
    EXPECT_EQ(RoomAt(castle, 0, 0).Object().Find("Ceiling")->Layer(), "Walls");
    EXPECT_EQ(RoomAt(castle, 1, 0).Object().Find("Deck")->Layer(), "Walls");
}

TEST_F(CastleTest, EveryBuiltInCastleStandsStillAndUnharmed) {
    const CastleTextAssets& assets = CastleTextAssets::Reference();
    std::vector<CastleText> texts = assets.CastleAssets;
    texts.insert(texts.end(), assets.GauntletCastles.begin(), assets.GauntletCastles.end());
    texts.insert(texts.end(), {assets.PlayerTutorialCastle, assets.EnemyTutorialCastle});

    bool mirrored = false;
    for (const CastleText& text : texts) {
        SCOPED_TRACE(text.Name);
        Castle& castle = Build(FromJson<CastleData>(text.Text));
        // The flag flips before use, so the first castle is mirrored, the second is not, and so
        // on. The expected places go through the castle's world pose and hold for both.
        castle.Object().SetLocalScale({(mirrored = !mirrored) ? -1 : 1, 1});
        // A copy, so that the loop below also covers a room that has dropped out of the castle's
        // own list.
        const auto rooms = castle.Rooms;
        Release(castle);
        RunFor(1.5);

        EXPECT_EQ(castle.GetPowerScore(), CastleSaveLoader::GetPowerScore(text));
        EXPECT_FALSE(castle.Weapons.empty());
        for (const TowerWeaponBase* weapon : castle.Weapons) EXPECT_TRUE(weapon->ReadyToFire());
        for (CastleRoomBase* room : rooms) {
            const Vec2 place =
                castle.Object().WorldPose().Apply(Castle::CellOffset(room->RoomData->Y, room->RoomData->X));
            // A little settling is allowed, but the hit points must match exactly: standing for
            // 1.5 seconds may not cost a room anything.
            EXPECT_LT(Distance(room->Object().Position(), place), 0.2f);
            EXPECT_EQ(room->RoomHP, room->ItemData().HitPoints);
            // All castles are built on the same spot, so the rooms and then the castle are cleared
            // away, with a frame for it to take effect, before the next one comes.
            room->Object().Destroy();
        }
        castle.Object().Destroy();
        RunFor(0.01);
    }
}

TEST_F(CastleTest, ADestroyedRoomBurstsAndWhatItHeldFalls) {
    Castle& castle = Build(Sketch({"C....", "f....", "F.#.."}));
    Release(castle);
    CastleRoomBase& fire = RoomAt(castle, 1, 0);
    const Handle<TowerWeaponBase> weapon = castle.Weapons.at(0);
    // The catapult is elemental because of the fire room right below it, and stops being so once
    // that room is gone.
    EXPECT_TRUE(weapon->Elemental);

    // Enough hit points for the fire room and the tower top to survive the fall when the footmen's
    // room below them breaks.
    fire.RoomHP = 1e6;
    RoomAt(castle, 2, 0).RoomHP = 1e6;
    RoomAt(castle, 0, 0).RoomHP = 0;
    RunFor(3);
    EXPECT_TRUE(castle.GetRoomData(0, 0)->IsEmpty());
    EXPECT_GE(World::FindAll<WallBrick>().size(), 10u);
    EXPECT_LT(fire.Object().Position().y, 3);
    // The footmen were the only troops, while the catapult has come down whole and still counts as
    // offence.
    EXPECT_FALSE(castle.HasTotalTroopsLeft());
    EXPECT_TRUE(castle.HasOffence());

    fire.RoomHP = 0;
    RunFor(0.05);
    EXPECT_FALSE(weapon->Elemental);

    // The weapon first and its tower top afterwards: it is lost once.
    weapon->DealDamage(1e6);
    RunFor(0.05);
    RoomAt(castle, 2, 0).RoomHP = 0;
    RoomAt(castle, 0, 2).RoomHP = 0;
    RunFor(0.05);
    EXPECT_EQ(castle.RemainingWeapons, 0);
    EXPECT_FALSE(castle.HasOffence());
    // The block at (0, 2) was the last one standing, and the throne room goes with it.
    EXPECT_TRUE(castle.ThroneRoom->Destroyed);
}

TEST_F(CastleTest, ARoomTippedPastTheLimitBreaksEvenIfItRightsItself) {
    Castle& castle = Build(Sketch({"#.#.#"}));
    CastleRoomBase& leaning = RoomAt(castle, 0, 0);
    CastleRoomBase& tipped = RoomAt(castle, 0, 4);
    // The limit lies between 84 and 86 degrees and counts in both directions. The gaps in the
    // sketch keep the three rooms from being joined.
    leaning.Object().SetRotation(84);
    tipped.Object().SetRotation(-86);
    RunFor(0.01);
    // One frame past the limit is enough: the room is upright again here, yet must be broken 1.1
    // seconds later.
    tipped.Object().SetRotation(0);
    RunFor(1.1);
    EXPECT_FALSE(leaning.Destroyed);
    EXPECT_TRUE(tipped.Destroyed);
}

TEST_F(CastleTest, GlobalEffectsComeFromTheBlocksThatStillStand) {
    CastleData data = Sketch({"#.#.#"});
    // Sketch draws in wood, so the material is changed in the data before the castle is built from
    // it.
    for (const auto& cell : data.SavedCastleRooms) cell->BlockMaterial = BlockMaterial::StoneT3;
    Castle& castle = Build(data);
    Release(castle);
    const float each = RoomAt(castle, 0, 0).ItemData().GlobalEffects.GetEffect(EffectType::WeaponCooldown);
    // With an effect of zero the comparisons below would hold whatever the castle summed up.
    ASSERT_GT(each, 0);
    EXPECT_FLOAT_EQ(castle.GlobalEffects.GetEffect(EffectType::WeaponCooldown), 3 * each);
    RoomAt(castle, 0, 0).DestroyRoomInBattle();
    // No frame runs in between, so the sum has to be renewed by the destruction itself.
    EXPECT_FLOAT_EQ(castle.GlobalEffects.GetEffect(EffectType::WeaponCooldown), 2 * each);
}

TEST_F(CastleTest, SwitchingWeaponsPassesOverTheLostOnes) {
    Castle& castle = Build(Sketch({"CCC..", "###.."}));
    // A copy, so that the indices stay put when weapons are lost. From 0 the switch skips the lost
    // 1 and reaches 2; with 0 lost as well, it goes round and comes back to 2.
    const auto weapons = castle.Weapons;
    castle.SetDefaultCurrentWeapon();
    castle.RemoveWeaponInBattle(weapons[1]);
    castle.SwitchNextWeapon();
    EXPECT_TRUE(castle.CurrentWeapon == weapons[2] && weapons[2]->Selected && !weapons[0]->Selected);
    castle.RemoveWeaponInBattle(weapons[0]);
    castle.SwitchNextWeapon();
    EXPECT_EQ(castle.CurrentWeapon.Get(), weapons[2].Get());
}

// A star caller's turn in battle is its place in the castle's list: one that the builder replaces gives its place up,
// and one built later takes the last.
TEST_F(CastleTest, StarCallersKeepTheirPlacesInTheCastlesList) {
    Castle& castle = Build(Sketch({"S#S", "###"}));
    // Looks the interior up anew on each call, so after a rebuild it gives the new star caller and
    // not the replaced one.
    const auto callerAt = [&](int x) -> const InteriorBase* {
        return dynamic_cast<const CastleRoom&>(RoomAt(castle, 1, x)).Interior();
    };
    const auto listed = [&] {
        std::vector<const InteriorBase*> callers;
        for (const StarCaller* caller : castle.StarCallerList) callers.push_back(caller);
        return callers;
    };
    EXPECT_EQ(listed(), (std::vector{callerAt(0), callerAt(2)}));

    castle.GetRoomData(1, 0)->RoomInterior = RoomInterior::Footmen;
    castle.UpdateCastle();
    EXPECT_EQ(listed(), std::vector{callerAt(2)});

    castle.GetRoomData(1, 0)->RoomInterior = RoomInterior::StarCaller;
    castle.UpdateCastle();
    // The rebuilt caller stands in its old cell, yet comes after the one that stayed.
    EXPECT_EQ(listed(), (std::vector{callerAt(2), callerAt(0)}));
}

TEST_F(CastleTest, TheLadderShowsEveryInterior) {
    std::set<RoomInterior> seen;
    for (const CastleText& text : CastleTextAssets::Reference().CastleAssets) {
        const CastleData castle = CastleRules::Reference().ReadCastle(text.Text);
        for (const auto& cell : castle.SavedCastleRooms) seen.insert(cell->RoomInterior);
    }
    // Counts up from 0 and stops at the first undefined value, so the enum must have no gaps.
    // Value 0 has to occur in the ladder too.
    for (int kind = 0; IsDefined(RoomInterior{kind}); ++kind) EXPECT_TRUE(seen.contains(RoomInterior{kind})) << kind;
}

TEST_F(CastleTest, TheLadderHasABotNearEveryPower) {
    auto& loader = Make("CastleSaveLoader: {}")->Require<CastleSaveLoader>();
    for (int power = 55; power < 10000; power += 7) {
        const CastleText& bot = loader.GetClosestCastle(power);
        // The allowance is 15 up to a power of 143 and a ninth beyond that: at 90 it is 15, at 900
        // it is 100.
        EXPECT_NEAR(loader.GetPowerScore(bot), power, std::max(15, power / 9)) << bot.Name;
    }
    // Powers beyond either end give the first and the last castle of the list.
    EXPECT_EQ(loader.GetClosestCastle(0).Name, CastleTextAssets::Reference().CastleAssets.front().Name);
    EXPECT_EQ(loader.GetClosestCastle(99999).Name, CastleTextAssets::Reference().CastleAssets.back().Name);
}

} // namespace

} // namespace tarnhold
