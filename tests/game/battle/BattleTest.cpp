/*
 * Plays whole battles through the running game and checks how they are decided, what they pay and
 * what the screens show. Some tests stage two sketched castles directly; others enter a mode
 * through the state manager, wait for the fight, strike a blow by hand and wait for the result.
 * The computer players are switched off before the blows, so that the test alone decides the
 * outcome. The helpers look up the current battle anew on each call, because one test may load
 * several.
 */
#include "engine/physics/FixedJoint.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/Battlefield.h"
#include "game/battle/SiegeFixture.h"
#include "game/battle/StalemateWatch.h"
#include "game/battle/modes/GauntletBattleManager.h"
#include "game/battle/spells/StarCaller.h"
#include "game/battle/weapons/TowerWeaponBase.h"
#include "game/castle/CastleTextAssets.h"
#include "game/castle/items/ItemDataStore.h"
#include "game/castle/items/RoomBlockItemData.h"
#include "game/castle/items/SpellItemData.h"
#include "game/castle/rooms/TowerTop.h"
#include "game/framework/player/PlayerManager.h"
#include "game/kingdom/AvatarData.h"
#include "game/kingdom/KingdomDataStore.h"
#include "game/kingdom/quests/QuestManager.h"
#include "game/onboarding/dialogue/DialogueManager.h"

namespace tarnhold {
namespace {

using enum BattleResultState;

// Both the index into the battle's castles and the side passed to AgentOf, where 0 finds
// ComputerPlayerA.
constexpr int Own = 0;
constexpr int Enemy = 1;

BattleManagerBase& Battle() {
    return *BattleManagerBase::Instance;
}

std::string TextOf(std::string_view name) {
    return World::Find(name)->Require<Label>().Text;
}

bool IsShown(std::string_view name) {
    return World::Find(name)->IsActive();
}

/// Battles of any mode, decided by the test instead of by shots.
class BattleTest : public SiegeFixture {
protected:
    // Leaves out the start made by the fixture, so that a test can call PrepareSave first. Each
    // test must call StartGame itself before it touches the battle.
    void SetUp() override {}

    // Returns as soon as the battle state is reached. The countdown may still be running then, so
    // follow it with AwaitFight before striking.
    void Enter(NextGameState mode) {
        StateManager::Instance->FadeTo(mode);
        RunUntil([] { return StateManager::Instance->CurrentState == GameState::Battle; });
    }
    // Waiting for the enemy's agent to be active as well puts the switch-off after its activation;
    // done earlier, it would be overwritten and the agent would shoot during the test.
    void AwaitFight() {
        RunUntil([] { return Battle().BattleState == BattleState::OnBattle && AgentOf(Enemy).Active; });
        AgentOf(Own).Active = AgentOf(Enemy).Active = false;
    }
    void AwaitResultScreen() {
        RunUntil([] { return Battle().BattleState == BattleState::BattleOverExit; });
    }

    // The two ways to spend a castle. Topple destroys the room that holds the throne; Disarm only
    // sets the count of weapons to zero and leaves the weapons themselves standing.
    static void Topple(int side) { CastleOf(side).ThroneRoom->CastleRoom->DestroyRoomInBattle(); }
    static void Disarm(int side) { CastleOf(side).RemainingWeapons = 0; }
};

TEST(Battlefield, FramesEveryScreenShape) {
    // Up to 4:3 and from 16:9 on, the framing stays fixed; in between it is blended linearly. For
    // 1.5 the share is (1.5 - 1.3333) / (1.7778 - 1.3333) = 0.375, so the height is 20 - 0.375 * 6
    // = 17.75 and the size 48 - 0.375 * 10 = 44.25.
    for (const auto [aspect, height, size] : {std::array{1.0f, 20.0f, 48.0f},
                                              {4.0f / 3, 20, 48},
                                              {1.5f, 17.75f, 44.25f},
                                              {16.0f / 9, 14, 38},
                                              {2, 14, 38}}) {
        EXPECT_NEAR(Battlefield::FramingFor(aspect).Height, height, 1e-4) << aspect;
        EXPECT_NEAR(Battlefield::FramingFor(aspect).Size, size, 1e-4) << aspect;
    }
}

TEST_F(BattleTest, TheGraceTimeDecidesBetweenALossAndADraw) {
    struct Blow {
        void (*Strike)(int);
        int Side;
    };
    // The order of the blows matters. An own castle disarmed first still gets a draw if the
    // enemy's throne falls within the grace time, but an enemy throne that fell first stays a
    // victory when the own weapons are lost afterwards.
    const struct {
        Blow First;
        std::optional<Blow> ASecondLater;
        BattleResultState Result;
    } cases[] = {
        {{Topple, Enemy}, {}, Victory},
        {{Disarm, Own}, {}, Defeat},
        {{Topple, Enemy}, Blow{Topple, Own}, Draw},
        {{Disarm, Own}, Blow{Disarm, Enemy}, Draw},
        {{Disarm, Own}, Blow{Topple, Enemy}, Draw},
        {{Topple, Enemy}, Blow{Disarm, Own}, Victory},
    };
    StartGame();
    const CastleData castle = Sketch({"..^C.", "..##."});
    for (const auto& [first, second, result] : cases) {
        Stage(castle, castle);
        first.Strike(first.Side);
        RunFor(1);
        EXPECT_EQ(Battle().BattleResultState, Wait);
        if (second) second->Strike(second->Side);
        // Now 2.9 s after the first blow: a second blow that makes a draw has settled the battle
        // already, while a win or a loss is still pending. The 0.2 s below lead to 3.1 s, so the
        // grace time must end between the two.
        RunFor(1.9);
        EXPECT_EQ(Battle().BattleResultState, result == Draw ? Draw : Wait);
        RunFor(0.2);
        EXPECT_EQ(Battle().BattleResultState, result);
    }
}

TEST_F(BattleTest, TheCastlesFaceEachOtherWhicheverWayTheyWereBuilt) {
    StartGame();
    using enum CastleDirection;
    for (const CastleDirection own : {LeftToRight, RightToLeft}) {
        for (const CastleDirection enemy : {LeftToRight, RightToLeft}) {
            CastleData a = Sketch({"..C..", "..#.."}), b = a.Clone();
            a.CastleDirection = own;
            b.CastleDirection = enemy;
            Stage(a, b);
            // The own castle keeps the direction it was built in and thereby picks its side of the
            // field: left to right stands at -42, right to left at 42. The enemy gets the other
            // place.
            EXPECT_FLOAT_EQ(CastleOf(Own).Object().Position().x, own == LeftToRight ? -42 : 42);
            EXPECT_FLOAT_EQ(CastleOf(Enemy).Object().Position().x, own == LeftToRight ? 42 : -42);
            // The enemy is mirrored only when both castles were built the same way. With two
            // castles built left to right, the enemy stands at 42 with an x scale of -1; one built
            // right to left faces the player as it is.
            EXPECT_EQ(CastleOf(Enemy).Object().Scale().x, own == enemy ? -1 : 1);
        }
    }
}

// The cards ask the rulers' data for the portraits; without an answer they would keep the King of their template.
TEST_F(BattleTest, EachCardShowsTheRulerOfItsSide) {
    PrepareSave("kingdom", R"({"PLAYER": {"CurrentAvatarType": 2}})");
    StartGame();
    Enter(NextGameState::ToAutoBattle);
    const auto expectPortrait = [](std::string_view card, AvatarType ruler) {
        const AvatarData& data = KingdomDataStore::AvatarDataByType(ruler);
        const auto sprite = [&](std::string_view part) {
            return World::Find(fmt::format("{}/{}", card, part))->Require<Image>().Sprite;
        };
        EXPECT_EQ(sprite("Face"), data.AvatarImageUI) << card;
        EXPECT_EQ(sprite("Portrait"), data.AvatarImageBG) << card;
    };
    expectPortrait("PlayerCard", AvatarType::Halloween1);
    // The save fixes only the player's ruler, so the enemy's is read from its castle.
    expectPortrait("OpponentCard", CastleOf(Enemy).ActiveAvatar);
}

TEST_F(BattleTest, AVictoryPaysForTheStakeAndLengthensTheStreak) {
    PrepareSave("kingdom", R"({"PLAYER": {"PlayerLevel": 9, "WinStreak": 4, "LongestWinStreak": 4},
                               "KINGDOM": {"Buildings": []}})");
    StartGame();
    Enter(NextGameState::ToAutoBattle);
    AwaitFight();
    Topple(Enemy);
    AwaitResultScreen();
    RunFor(3);

    EXPECT_EQ(TextOf("ChestPointsWon"), "<sprite=9>  + <color=green>24</color> ");
    EXPECT_EQ(TextOf("SpiritSpent"), "<sprite=36>  - <color=red>6</color> ");
    // Read from the save while the result screen is still open: the reward and the new record, 4 +
    // 1 = 5, must be stored without waiting for the player to leave.
    EXPECT_EQ(Saved().At("PLAYER_RESOURCES").At("ChestPoints").AsInt(), 120 + 24);
    EXPECT_EQ(Saved().At("PLAYER").At("LongestWinStreak").AsInt(), 5);
    Click("ReturnToKingdom");
    EXPECT_EQ(PlayerData::Current().WinStreak, 5);
}

TEST_F(BattleTest, BeatingAnEqualCastleBringsFiftyExperience) {
    StartGame();
    PlayerData::Current().PlayerLevel = 9; // So that no level-up takes it away again.
    const int before = PlayerResourceData::Current().Experience;
    Enter(NextGameState::ToBattle);
    // The fifty points hold for equal castles only, so the test stops here if the scores differ.
    ASSERT_EQ(CastleOf(Own).GetPowerScore(), CastleOf(Enemy).GetPowerScore());
    AwaitFight();
    Topple(Enemy);
    AwaitResultScreen();
    EXPECT_EQ(PlayerResourceData::Current().Experience, before + 50);
}

TEST_F(BattleTest, TheStakeIsWhatThePlayerHasLeftAndTheScreenShowsWhatWasTaken) {
    // With nothing left the battle is still fought for the smallest stake, of which nothing is taken.
    StartGame();
    for (const auto [held, shown] : {std::pair(3, "3"), {0, "0"}}) {
        // Set anew for each round, so that the time spent in the round before adds nothing to the
        // points given below.
        PlayerData::Current().LastTimeGotBattlePointsTimestamp = Clock::Now();
        PlayerResourceData::Current().SpiritPoints = held;
        Enter(NextGameState::ToBattle);
        // The stake is taken on entering, not at the end: 3 points held become 0, and 0 stay 0.
        // The result screen must still know the amount taken.
        EXPECT_EQ(PlayerResourceData::Current().SpiritPoints, 0);
        AwaitFight();
        Topple(Own);
        AwaitResultScreen();
        RunFor(3);
        EXPECT_EQ(TextOf("SpiritSpent"), fmt::format("<sprite=36>  - <color=red>{}</color> ", shown)) << held;
        Click("ReturnToKingdom");
        // The next round enters a battle from the kingdom, so the way back has to be finished
        // first.
        RunUntil([] { return StateManager::Instance->CurrentState == GameState::Kingdom; });
    }
}

TEST_F(BattleTest, TwoCastlesSpentInOneFrameDrawAtOnce) {
    const struct {
        void (*OwnBlow)(int);
        void (*EnemyBlow)(int);
    } cases[] = {{Topple, Topple}, {Topple, Disarm}, {Disarm, Topple}, {Disarm, Disarm}};
    StartGame();
    const CastleData castle = Sketch({"..^C.", "..##."});
    for (const auto& [own, enemy] : cases) {
        Stage(castle, castle);
        own(Own);
        enemy(Enemy);
        // Both blows fall before this step, so the battle first sees them together. A single frame
        // must be enough for the draw, with no grace time in between.
        Game().Step();
        EXPECT_EQ(Battle().BattleResultState, Draw);
        // Longer than the grace time of about 3 s, so a countdown started by either blow would
        // have run out and changed the result by now.
        RunFor(4);
        EXPECT_EQ(Battle().BattleResultState, Draw);
    }
}

TEST_F(BattleTest, TwoCastlesSpentInOneFrameSettleOneResult) {
    StartGame();
    Enter(NextGameState::ToAutoBattle);
    AwaitFight();
    Topple(Own);
    Disarm(Enemy);
    AwaitResultScreen();
    // The same wait as for the staged castles, but with the result screen up: a second settlement
    // would replace the draw or its text.
    RunFor(4);
    EXPECT_EQ(Battle().BattleResultState, Draw);
    EXPECT_EQ(TextOf("Outcome"), "Draw");
}

TEST_F(BattleTest, AStarCallerKeepsItsCastleInTheFightThroughItsVolley) {
    StartGame();
    Stage(Sketch({"..C..", "S.#.."}), Sketch({"..C..", "..#.."}));
    const auto& data = *ItemDataStore::Reference().InteriorData<StarCallerItemData>(RoomInterior::StarCaller, 1);
    const auto& meteors = CastleOf(Own).FlyingStarCallerProjectiles;
    RunUntil([] { return CastleOf(Own).HasActivatedStarCaller(); });
    CastleOf(Own).Weapons[0]->DealDamage(1e6f); // The last weapon falls as the volley draws near.

    // The moment the volley is due, counted from the activation that RunUntil has just seen.
    const double launched = Time::Now() + data.EndDelayTimeBeforeLaunch;
    // Goes on until meteors are in flight and a second has passed since they were due. Checking
    // every frame catches even a result that would be withdrawn again.
    while (meteors.empty() || Time::Now() < launched + 1) {
        Game().Step();
        ASSERT_EQ(Battle().BattleResultState, NotDefined) << Time::Now() - launched << " s after the volley was due";
    }
    // Shows that no weapon was left all the while, so only the star caller can have kept the
    // battle open.
    EXPECT_EQ(CastleOf(Own).RemainingWeapons, 0);
    RunFor(data.EndDelayTimeAfterLaunch);
    EXPECT_EQ(Battle().BattleResultState, Wait);
}

TEST_F(BattleTest, AStarCallerIsOffenceUntilItsFirstVolleyIsOut) {
    StartGame();
    Stage(Sketch({"S.#.."}), Sketch({"..C..", "..#.."}));
    const auto& data = *ItemDataStore::Reference().InteriorData<StarCallerItemData>(RoomInterior::StarCaller, 1);
    const auto& meteors = CastleOf(Own).FlyingStarCallerProjectiles;
    // Stops at whichever comes first, the volley or a result. The two checks below then tell them
    // apart: a castle given up too early leaves the meteors empty.
    RunUntil([&] { return !meteors.empty() || Battle().BattleResultState != NotDefined; }, data.CooldownTime + 1);
    EXPECT_FALSE(meteors.empty());
    EXPECT_EQ(Battle().BattleResultState, NotDefined);
    // Once the volley is over, the room waits for its next one like any star caller: no offence meanwhile.
    RunUntil([] { return Battle().BattleResultState != NotDefined; }, data.EndDelayTimeAfterLaunch + 1);
    EXPECT_EQ(Battle().BattleResultState, Wait);
}

TEST_F(BattleTest, AFightInWhichNothingIsHurtAnyMoreIsADraw) {
    // A blow to a room, or to a weapon alone, as from a shot that lodges in it and wears it down.
    const std::pair<std::string_view, void (*)(Castle&)> blows[] = {
        {"room", [](Castle& castle) { castle.Rooms.front()->RoomHP -= 1; }},
        {"weapon", [](Castle& castle) { castle.Weapons.front()->DealDamage(1); }},
    };
    StartGame();
    const CastleData castle = Sketch({"..C..", "..#.."});
    for (const auto& [name, strike] : blows) {
        SCOPED_TRACE(name);
        Stage(castle, castle); // Both computer players stay idle, so neither castle can hurt the other.
        // Blows far apart keep the fight going.
        for (const int side : {Own, Enemy, Own}) {
            RunFor(StalemateWatch::StillTime - 5);
            strike(CastleOf(side));
        }
        // One second short of the still time since the last blow; the 2 s below lead one second
        // past it.
        RunFor(StalemateWatch::StillTime - 1);
        EXPECT_EQ(Battle().BattleResultState, NotDefined);
        RunFor(2);
        EXPECT_EQ(Battle().BattleResultState, Draw);
    }
}

TEST_F(BattleTest, WeaponsShutInUnderRoomsAreNoOffenceUntilOneIsKnockedLoose) {
    StartGame();
    Stage(Sketch({"#####", "C###C", "#####"}), Sketch({"..C..", "..#.."}));
    // Asked before the first step, so the answer comes from how the rooms stand and not from a
    // result already given.
    EXPECT_FALSE(CastleOf(Own).HasOffence());
    Game().Step();
    EXPECT_EQ(Battle().BattleResultState, Wait);
    // Moves the tower top out from under the rooms. No step follows, so HasOffence has to judge by
    // the present position and not by an answer kept from before.
    CastleOf(Own).Weapons[1]->TowerTop()->Object().SetPosition({0, 0});
    EXPECT_TRUE(CastleOf(Own).HasOffence());
}

TEST_F(BattleTest, CastlesStandUnharmedUntilSomethingHitsThem) {
    const struct {
        std::vector<std::string_view> Rows;
        BlockMaterial Material;
    } cases[] = {
        {{"..###", "..#GG", "#####"}, BlockMaterial::WoodT1},                            // rooms resting on weapon tops
        {{"..###", "..###", "..#LL", "#####"}, BlockMaterial::WoodT1},                   // a column of them
        {{"GLGLG", "#####", "#...#", "#...#", "#...#", "#.#.#"}, BlockMaterial::IronT4}, // a bridge carrying weapons
        {{"LLLLL", "#####", "#####", "#...#", "#...#", "#.#.#"}, BlockMaterial::IronT4}, // a bridge two rooms deep
    };
    StartGame();
    for (const auto& [rows, material] : cases) {
        SCOPED_TRACE(rows.front());
        CastleData castle = Sketch(rows);
        // The sketch gives only the layout; the material is set on every room here, before Stage
        // hands the castle to the battle.
        for (const auto& cell : castle.SavedCastleRooms) cell->BlockMaterial = material;
        Stage(castle, Sketch({"..C..", "..#.."}));
        const size_t rooms = CastleOf(Own).Rooms.size();
        const int weapons = CastleOf(Own).RemainingWeapons;
        // Neither agent is active, so any loss in these six seconds comes from the castle's own
        // weight and movement.
        RunFor(6);
        EXPECT_EQ(CastleOf(Own).Rooms.size(), rooms);
        EXPECT_EQ(CastleOf(Own).RemainingWeapons, weapons);
        for (const CastleRoomBase* room : CastleOf(Own).Rooms)
            EXPECT_EQ(room->RoomHP, room->ItemData().HitPoints) << room->Object().Name();
    }
}

TEST_F(BattleTest, QuittingDuringTheGraceTimeSavesTheLostStreak) {
    PrepareSave("kingdom", R"({"PLAYER": {"WinStreak": 3}})");
    StartGame();
    Enter(NextGameState::ToAutoBattle);
    AwaitFight();
    Topple(Enemy);
    // Well inside the grace time of about 3 s, so the victory is not settled yet. Quitting now
    // counts as a loss: the saved streak goes from 3 to 0, although the enemy's throne has fallen.
    RunFor(1);
    Game().Quit();
    EXPECT_EQ(Saved().At("PLAYER").At("WinStreak").AsInt(), 0);
}

TEST_F(BattleTest, AQuestStageWaitsForItsOwnDialogueAndADrawLosesIt) {
    PrepareSave("quest");
    StartGame();
    QuestManager::Instance->StartQuest(QuestIdentifier::StarCallerUnlock);
    PlayerManager::Instance->StartQuestBattle(QuestIdentifier::StarCallerUnlock);
    DialogueManager::Instance->StartDialogue(DialogueType::Tutorial2Dialogue1);
    Enter(NextGameState::ToPvEBattle);
    RunFor(6);
    DialogueManager::Instance->DialogueEnd();
    RunFor(1);
    // The dialogue started by the test was ended a second ago, so the one running now is the
    // stage's own. The countdown must hold until that one ends too.
    ASSERT_TRUE(DialogueManager::Instance->DialogueRunning());
    EXPECT_EQ(Battle().BattleState, BattleState::Countdown);

    DialogueManager::Instance->DialogueEnd();
    AwaitFight();
    // Both thrones fall in the same frame, which is a draw in other modes. A quest stage reports
    // it as a defeat, offers another try and stays at stage 0.
    Topple(Own);
    Topple(Enemy);
    AwaitResultScreen();
    EXPECT_EQ(TextOf("Outcome"), "Defeat");
    EXPECT_EQ(TextOf("NextBattle/Label"), "Try again");
    EXPECT_EQ(PlayerData::Current().QuestProgressions.at(0).CurrentStageIndex, 0);
}

TEST_F(BattleTest, ThePlayersTutorialCastleWinsInOnePiece) {
    StartGame();
    const auto skipDialoguesUntil = [&](BattleState phase, double seconds) {
        RunUntil(
            [&] {
                // The condition also does work: each time it is asked it moves the dialogue on, so
                // the tutorial never waits for a click.
                DialogueManager::Instance->ShowNextDialogue();
                return Battle().BattleState == phase;
            },
            seconds);
    };
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        // Seeded before the scene loads, so that whatever the scene draws from these rules while
        // loading is already fixed by the seed and a failing run can be repeated.
        Random::Rules().Seed(seed);
        StateManager::Instance->THLoadScene("Tutorial");
        Game().Step();
        skipDialoguesUntil(BattleState::OnBattle, 10);
        // A copy, because the castle's own list may lose rooms during the fight. A null entry
        // counts as a lost room below.
        const std::vector rooms = CastleOf(Own).Rooms;
        skipDialoguesUntil(BattleState::BattleEnd, 90);
        EXPECT_TRUE(std::ranges::all_of(rooms, [](const CastleRoomBase* room) { return room && !room->Destroyed; }))
            << "seed " << seed;
    }
}

TEST_F(BattleTest, AGauntletLostDuringThePauseEndsOnce) {
    StartGame();
    Enter(NextGameState::ToGauntletBattle);
    AwaitFight();
    Topple(Enemy);
    RunFor(0.5);
    // Falls half a second after the enemy's throne, while the won round is still being closed. The
    // run must end with that round counted, and the 300 frames below show that no next round
    // starts behind the result screen.
    Disarm(Own);
    AwaitResultScreen();
    for (int frame = 0; frame < 300; ++frame) {
        Game().Step();
        ASSERT_EQ(Battle().BattleState, BattleState::BattleOverExit);
    }
    EXPECT_EQ(TextOf("Summary"), "Rounds won: 1");
}

TEST_F(BattleTest, AContinuedGauntletRebuildsAWholeCastleAndCanStillBeWon) {
    // Counts the rooms held by at least one enabled joint, not the joints themselves. A rebuilt
    // castle with loose rooms would give a smaller number.
    const auto countJoints = [] {
        return std::ranges::count_if(CastleOf(Own).Rooms, [](const CastleRoomBase* room) {
            return std::ranges::any_of(room->Object().GetAllInChildren<FixedJoint>(), &FixedJoint::IsEnabled);
        });
    };
    StartGame();
    Enter(NextGameState::ToGauntletBattle);
    AwaitFight();
    const auto joints = countJoints();
    // Without this, a count of zero before and after would pass as a whole castle.
    ASSERT_GT(joints, 0);
    Topple(Own);
    AwaitResultScreen();
    ASSERT_TRUE(IsShown("Buttons/Continue"));

    dynamic_cast<GauntletBattleManager&>(Battle()).RewardedAdContinue();
    for (size_t round = 0; round < CastleTextAssets::Reference().GauntletCastles.size(); ++round) {
        // The previous round left both agents switched off, so this wait can end only when the
        // next round has activated the enemy's again.
        AwaitFight();
        // Round 0 is the first fight after the continue, and so the first look at the rebuilt
        // castle.
        if (round == 0) EXPECT_EQ(countJoints(), joints);
        Topple(Enemy);
        Game().Step();
    }
    RunUntil([] { return IsShown("ResultCanvas"); });
    EXPECT_EQ(TextOf("Outcome"), "Victory!");
    EXPECT_FALSE(IsShown("Buttons/Continue"));
}

} // namespace
} // namespace tarnhold
