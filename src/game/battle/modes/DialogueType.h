#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// The scripts of the story. `Undefined` stands for none and is never started.
NAMED_ENUM(DialogueType, Undefined, TutorialDialogue1, TutorialDialogue2, TutorialDialogue3, KingdomTutorialDialogue1,
           KingdomTutorialDialogue2, KingdomTutorialDialogue3, KingdomTutorialDialogue4, KingdomTutorialDialogue5,
           KingdomTutorialDialogue6, KingdomTutorialDialogue7, QuestDialogueStarCaller1, QuestDialogueStarCaller2,
           QuestDialogueStarCaller3, QuestDialogueStarCaller4, QuestDialogueStarCaller5, QuestDialogueStarCaller6,
           Tutorial2Dialogue1 = 21, Tutorial2Dialogue2);

} // namespace tarnhold
