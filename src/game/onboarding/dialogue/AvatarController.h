#pragma once

#include "engine/Scene.h"
#include "game/onboarding/dialogue/Avatar.h"
#include "game/onboarding/dialogue/DialogueAvatar.h"

namespace tarnhold {

class DialogueAvatarData;
struct DialogueLine;

/// Puts the speakers of a dialogue on the two sides of the story canvas.
class AvatarController final : public Component {
public:
    static void Describe(Schema<AvatarController>& schema);

    /// Null, with a warning, for a speaker without a portrait.
    const DialogueAvatarData* GetDialogueAvatarDataOrDefault(Avatar type) const;

    void AvatarAppearLeft(Avatar type) { Show(type, *_leftAvatar); }
    void AvatarAppearRight(Avatar type) { Show(type, *_rightAvatar); }
    void AvatarHideLeft() { _leftAvatar->Hide(); }
    void AvatarHideRight() { _rightAvatar->Hide(); }
    void AvatarDarkLeft() { _leftAvatar->Dark(); }
    void AvatarDarkRight() { _rightAvatar->Dark(); }

    /// Brings the line's speaker forward, and darkens or hides whoever is on the other side.
    void ShowSpeakerOf(const DialogueLine& line);
    void HideBoth();

private:
    void Show(Avatar type, DialogueAvatar& side) const;

    std::vector<const DialogueAvatarData*> _dialogueAvatars;
    Handle<DialogueAvatar> _leftAvatar;
    Handle<DialogueAvatar> _rightAvatar;
};

} // namespace tarnhold
