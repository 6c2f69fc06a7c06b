/*
 * Gives kingdom tutorials one way to read and move the shared step, report milestones and start
 * dialogues; the step is never cached here, so a change made by a screen shows at the next poll.
 */
#include "game/onboarding/tutorial/KingdomTutorial.h"

#include "game/onboarding/dialogue/DialogueManager.h"
#include "game/onboarding/tutorial/TutorialFinger.h"
#include "game/onboarding/tutorial/TutorialManager.h"
#include "game/online/analytics/AnalyticsManager.h"

namespace tarnhold {

DESCRIBE(KingdomTutorial) {
    FIELDS(_finger);
}

TutorialState KingdomTutorial::Step() {
    return TutorialManager::Instance->TutorialState;
}

void KingdomTutorial::GoTo(TutorialState step) {
    TutorialManager::Instance->TutorialState = step;
}

void KingdomTutorial::Report(GameAnalyticsProgression milestone) {
    AnalyticsManager::SendTutorialProgressionEvent(milestone);
}

void KingdomTutorial::DeactivateTutorialFinger() {
    _finger->Hide();
}

void KingdomTutorial::Say(DialogueType dialogue, std::function<void(const DialogueLine*)> onProgress) {
    // Callers may bind a raw `this`, as MergeTutorial does, so the callback is tied to this
    // component's life.
    DialogueManager::Instance->StartDialogue(dialogue, WhileAlive(this, std::move(onProgress)));
}

} // namespace tarnhold
