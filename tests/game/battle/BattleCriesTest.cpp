/*
 * Follows one siege by ear: a garrison is sent against a stone castle, then that castle's throne
 * room is destroyed, and the sound pools tell which cries have been heard. The checks must follow
 * the course of the fight, since a pool shows only that a sound was made, not when.
 */
#include "game/battle/SiegeFixture.h"
#include "game/battle/troops/Garrison.h"
#include "game/framework/audio/AudioPool.h"

namespace tarnhold {
namespace {

using BattleCriesTest = SiegeFixture;

/// A pool makes its first sound when it is first asked for one.
bool WasHeard(std::string_view kind) {
    return !World::Find(kind)->Require<AudioPool>().Pool().empty();
}

TEST_F(BattleCriesTest, ASiegeIsHeardFromTheFirstBlowOnTheGateToTheCheer) {
    CastleData besieged = Sketch({"^^C^^", "#####"});
    for (const auto& cell : besieged.SavedCastleRooms) cell->BlockMaterial = BlockMaterial::StoneT1;
    Stage(Sketch({"^^C^^", "F####"}), besieged);
    // The garrison is the F of the sketch, so row 0 is the bottom one.
    dynamic_cast<Garrison&>(*CastleOf(0).GetRoomData(0, 0)->Room->Interior()).UseAbility();
    RunFor(1);
    EXPECT_FALSE(WasHeard("GateHitStonePhysical"));
    RunUntil([] { return WasHeard("GateHitStonePhysical"); }, 25);
    EXPECT_FALSE(WasHeard("BattleMidEffectKingRetreats"));

    CastleOf(1).ThroneRoom->CastleRoom->DestroyRoomInBattle();
    RunFor(0.1);
    EXPECT_TRUE(WasHeard("GateDestroyedStonePhysical"));
    EXPECT_TRUE(WasHeard("BattleMidEffectKingRetreats"));

    RunUntil([] { return WasHeard("CharacterBattleEndEmotionGarrisonFootmanVictoryCheer"); }, 5);
    EXPECT_FALSE(WasHeard("CharacterBattleEndEmotionGarrisonFootmanDefeatMourn"));
}

} // namespace
} // namespace tarnhold
