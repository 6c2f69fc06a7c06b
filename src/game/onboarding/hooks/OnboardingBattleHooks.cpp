// What the rulers' data and the dialogues do for the battles, which come before them and cannot name them. Registered
// at start-up, so that no battle scene can come first.

#include "game/battle/modes/PvEBattleManager.h"
#include "game/battle/screens/PlayerBattleAvatarController.h"
#include "game/kingdom/AvatarData.h"
#include "game/kingdom/KingdomDataStore.h"
#include "game/kingdom/quests/QuestData.h"
#include "game/onboarding/dialogue/DialogueManager.h"

namespace tarnhold {
namespace {

std::optional<std::pair<Sprite, Sprite>> ShowPortrait(AvatarType avatar) {
    const AvatarData& ruler = KingdomDataStore::AvatarDataByType(avatar);
    return std::pair(ruler.AvatarImageUI, ruler.AvatarImageBG);
}

std::optional<Routine> PlayOpeningDialogue(const BattleQuestStage& stage) {
    return DialogueManager::Play(stage.BattleStartDialogue);
}

std::optional<Routine> PlayEndDialogue(const BattleQuestStage& stage) {
    return DialogueManager::Play(stage.BattleEndDialogue);
}

[[maybe_unused]] const bool Registered = [] {
    PlayerBattleAvatarController::PortraitOf.Answer(&ShowPortrait);
    PvEBattleManager::OpeningDialogue.Answer(&PlayOpeningDialogue);
    PvEBattleManager::EndDialogue.Answer(&PlayEndDialogue);
    return true;
}();

} // namespace
} // namespace tarnhold
