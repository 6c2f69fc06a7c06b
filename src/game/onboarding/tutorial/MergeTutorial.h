#pragma once

#include "game/onboarding/tutorial/KingdomTutorial.h"

namespace tarnhold {

class Button;
class ScrollView;

/// Once the castle is strong enough: grants the forge and three walls, and walks the player through merging them.
/// It covers the screen meanwhile, and passes on only the tap that it asks for.
class MergeTutorial final : public KingdomTutorial {
public:
    static void Describe(Schema<MergeTutorial>& schema);

    void Begin() override { GoTo(TutorialState::Tutorial2State0); }
    void Poll() override;

private:
    void OnDialogueEnded() override;

    void StartIfDue();
    void PromptForWalls();
    /// Points at the target, works it when it is pressed through the cover, and goes on to `next`.
    Routine ForwardTap(Handle<SceneObject> target, TutorialState next);
    void LockBuilder(bool locked);

    Handle<SceneObject> _tutorialRaycastBlocker;
    Handle<ScrollView> _inventoryScrollView;
    Handle<Button> _tapHereToSelectWalls;
    Handle<SceneObject> _tapHereToSelectMerge;
    Handle<SceneObject> _tapHereToStartMerge;
    Handle<Button> _tapHereToCloseMerge;
};

} // namespace tarnhold
