/*
 * Turns a dialogue line into the state of two portrait sides. Portraits persist from line to line,
 * so an earlier speaker stays visible but dimmed until a line hides that side or `HideBoth` clears
 * the canvas.
 */
#include "game/onboarding/dialogue/AvatarController.h"

#include "game/framework/player/PlayerData.h"
#include "game/framework/text/TranslationService.h"
#include "game/kingdom/AvatarData.h"
#include "game/kingdom/KingdomDataStore.h"
#include "game/onboarding/dialogue/DialogueAvatarData.h"
#include "game/onboarding/dialogue/DialogueConfiguration.h"
#include "game/online/backend/PlayFabManager.h"

namespace tarnhold {

DESCRIBE(AvatarController) {
    FIELDS(_dialogueAvatars, _leftAvatar, _rightAvatar);
}

const DialogueAvatarData* AvatarController::GetDialogueAvatarDataOrDefault(Avatar type) const {
    const auto found = std::ranges::find(_dialogueAvatars, type, &DialogueAvatarData::AvatarType);
    if (found != _dialogueAvatars.end()) return *found;
    Log::Warning("Could not find dialogue avatar data for type {}", type);
    return nullptr;
}

void AvatarController::ShowSpeakerOf(const DialogueLine& line) {
    if (line.CharacterPosition == Position::Left) {
        AvatarAppearLeft(line.CharacterAvatar);
        // Darkening does not activate a portrait, so a side hidden before the first line stays
        // empty while the other speaks.
        line.HideOther ? AvatarHideRight() : AvatarDarkRight();
    } else if (line.CharacterPosition == Position::Right) {
        AvatarAppearRight(line.CharacterAvatar);
        line.HideOther ? AvatarHideLeft() : AvatarDarkLeft();
    }
}

void AvatarController::HideBoth() {
    AvatarHideLeft();
    AvatarHideRight();
}

// The player's portrait and name come from the current ruler and the online profile, so
// `PlayerAvatar` needs no entry in `_dialogueAvatars`. Any other type without an entry leaves the
// side as it was.
void AvatarController::Show(Avatar type, DialogueAvatar& side) const {
    if (type == Avatar::PlayerAvatar) {
        const AvatarData& ruler = KingdomDataStore::AvatarDataByType(PlayerData::Current().CurrentAvatarType);
        side.Show(ruler.AvatarImageUI, PlayFabManager::Instance->PlayerName());
    } else if (const DialogueAvatarData* speaker = GetDialogueAvatarDataOrDefault(type)) {
        const TextKey& name = speaker->NameLocalizationKey;
        side.Show(speaker->Image, name.IsNone() ? "" : Translate(name));
    }
}

} // namespace tarnhold
