#pragma once

#include "engine/Scene.h"
#include "game/battle/modes/DialogueType.h"
#include "game/framework/text/TextKey.h"
#include "game/onboarding/dialogue/Avatar.h"

namespace tarnhold {

/// A place on the story canvas.
NAMED_ENUM(Position, Middle, Left, Right);

/// What one tap of a dialogue shows.
struct DialogueLine {
    static void Describe(Schema<DialogueLine>& schema);

    Avatar CharacterAvatar = Avatar::NoCharacterSelected;
    /// `Middle` leaves the portraits as they are.
    Position CharacterPosition = Position::Middle;
    Position DialoguePosition = Position::Middle;
    /// Hides the portrait on the other side instead of darkening it.
    bool HideOther = false;
    TextKey LineKey;
    /// Optional; a copy is made when the line is shown.
    Template ActivateThis;
};

/// One script of the story.
class DialogueConfiguration final : public Asset {
public:
    static void Describe(Schema<DialogueConfiguration>& schema);

    tarnhold::DialogueType DialogueType = tarnhold::DialogueType::Undefined;
    std::vector<DialogueLine> DialogueLines;
};

} // namespace tarnhold
