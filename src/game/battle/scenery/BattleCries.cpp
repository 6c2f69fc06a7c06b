/*
 * Polls the battle every frame and plays sounds when something a side had is gone. While the fight
 * runs, each castle is reduced to a few flags, which are compared with those of the frame before.
 * Once there is a result, the last flags taken choose the voices of each side, and are cleared in
 * the same step so that the voices sound once.
 */
#include "game/battle/scenery/BattleCries.h"

#include "game/battle/BattleManagerBase.h"
#include "game/battle/troops/BaseTrooper.h"
#include "game/castle/Castle.h"
#include "game/castle/interiors/ThroneRoom.h"
#include "game/castle/rooms/CastleRoomBase.h"
#include "game/framework/audio/AudioManager.h"

namespace tarnhold {
namespace {

using enum BattleResultState;

struct Voices {
    BattleResultState Result;
    AudioType Soldiers;
    AudioType Archers;
};

constexpr std::array<Voices, 3> VoicesByResult{{
    {Victory, AudioType::CharacterBattleEndEmotionGarrisonFootmanVictoryCheer,
     AudioType::CharacterBattleEndEmotionArcheryRangeBowmanVictoryCheer},
    {Defeat, AudioType::CharacterBattleEndEmotionGarrisonFootmanDefeatMourn,
     AudioType::CharacterBattleEndEmotionArcheryRangeBowmanDefeatMourn},
    {Draw, AudioType::CharacterBattleEndEmotionGarrisonFootmanDrawMourn,
     AudioType::CharacterBattleEndEmotionArcheryRangeBowmanDrawMourn},
}};

// Mirrors a result for the other side. Anything but a draw or a victory becomes a victory, so it
// is meant for final results only.
BattleResultState ForTheOpponent(BattleResultState result) {
    if (result == Draw) return Draw;
    return result == Victory ? Defeat : Victory;
}

} // namespace

DESCRIBE(BattleCries) {}

void BattleCries::OnUpdate() {
    const BattleManagerBase* battle = BattleManagerBase::Instance;
    if (!battle) return;
    const BattleResultState result = battle->BattleResultState;
    if (result == Victory || result == Defeat || result == Draw) {
        // Forgetting the sides keeps the field silent from here on.
        GreetResult(std::exchange(_sides[0], {}), result);
        // The battle's result is taken as that of side 0, so side 1 gets the mirrored one: a
        // victory makes side 0 cheer and side 1 mourn.
        GreetResult(std::exchange(_sides[1], {}), ForTheOpponent(result));
        return;
    }
    for (size_t side = 0; side < _sides.size(); ++side) {
        // A side without a castle keeps its last flags, so its troops can still be heard at the
        // end.
        if (!battle->Castles[side]) continue;
        const Standing before = std::exchange(_sides[side], StandingOf(*battle->Castles[side]));
        // Flags are compared only within one castle. Without this, a castle replaced by one with
        // no weapons would sound like a loss.
        if (before.Castle == _sides[side].Castle) CallOutLosses(before, _sides[side]);
    }
}

BattleCries::Standing BattleCries::StandingOf(Castle& castle) {
    const auto stands = [](const CastleRoomBase* room) { return room && room->Object().IsActive(); };
    Standing standing{.Castle = &castle,
                      .Weapons = castle.RemainingWeapons > 0,
                      .Throne = castle.ThroneRoom && !castle.ThroneRoom->Destroyed,
                      .Rooms = std::ranges::any_of(castle.Rooms, stands)};
    // One living entry of a kind is enough to set its flag, and empty entries are skipped.
    for (const BaseTrooper* trooper : castle.AttackingTrooper)
        if (trooper) (trooper->IsArcher() ? standing.Archers : standing.Soldiers) = true;
    return standing;
}

void BattleCries::CallOutLosses(const Standing& before, const Standing& now) {
    // Each cry needs a change from having to not having, so a castle that never had weapons stays
    // silent, and a lasting loss is not repeated.
    if (before.Weapons && !now.Weapons) AudioManager::Play(AudioType::BattleMidEffectAllSiegeWeaponsDestroyed);
    if (before.Throne && !now.Throne) AudioManager::Play(AudioType::BattleMidEffectKingRetreats);
    if (before.Rooms && !now.Rooms) AudioManager::Play(AudioType::BattleMidEffectAllRoomsDestroyed);
}

void BattleCries::GreetResult(const Standing& side, BattleResultState result) {
    // The search result is used unchecked, so the table needs a row for each result that can
    // arrive here. `OnUpdate` lets through only the three that it holds.
    const Voices& voices = *std::ranges::find(VoicesByResult, result, &Voices::Result);
    if (side.Soldiers) AudioManager::Play(voices.Soldiers);
    if (side.Archers) AudioManager::Play(voices.Archers);
}

} // namespace tarnhold
