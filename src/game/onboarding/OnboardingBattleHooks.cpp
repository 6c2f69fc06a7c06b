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

void ShowPortrait(AvatarType avatar, Sprite& portrait, Sprite& background) {
    const AvatarData& ruler = KingdomDataStore::AvatarDataByType(avatar);
    portrait = ruler.AvatarImageUI;
    background = ruler.AvatarImageBG;
}

void PlayOpeningDialogue(const BattleQuestStage& stage, std::optional<Routine>& dialogue) {
    dialogue.emplace(DialogueManager::Play(stage.BattleStartDialogue));
}

void PlayEndDialogue(const BattleQuestStage& stage, std::optional<Routine>& dialogue) {
    dialogue.emplace(DialogueManager::Play(stage.BattleEndDialogue));
}

[[maybe_unused]] const bool Registered = [] {
    PlayerBattleAvatarController::OnPortraitAsked.Subscribe(nullptr, &ShowPortrait);
    PvEBattleManager::OnOpeningDialogueAsked.Subscribe(nullptr, &PlayOpeningDialogue);
    PvEBattleManager::OnEndDialogueAsked.Subscribe(nullptr, &PlayEndDialogue);
    return true;
}();

} // namespace
} // namespace tarnhold
