#pragma once

#include "game/onboarding/tutorial/KingdomTutorial.h"

namespace tarnhold {

class Button;
class ScrollView;
class UiRect;

/// Once the castle is strong enough: grants the forge and three walls, and walks the player through merging them.
/// It covers the screen meanwhile, and passes on only the tap that it asks for.
class MergeTutorial final : public KingdomTutorial {
public:
    static void Describe(Schema<MergeTutorial>& schema);

    void Begin() override { GoTo(TutorialState::Tutorial2State0); }
    void Poll() override;

    /// Bound to the pointer clicker, the one spot of the cover that takes a press.
    void ForwardTap();

private:
    void OnLateUpdate() override;
    /// Acts once, at the end of the dialogue.
    void OnTutorial2DialogueProgressing(const DialogueLine* line);

    void StartIfDue();
    void PromptForWalls();
    /// Points at the target, and goes on to `next` once it has been pressed through the cover.
    void ActivatePointerClicker(SceneObject& target, TutorialState next);
    void DisablePointerClicker();
    void LockBuilder(bool locked);

    Handle<SceneObject> _tutorialRaycastBlocker;
    Handle<UiRect> _pointerClicker;
    Handle<ScrollView> _inventoryScrollView;
    Handle<Button> _tapHereToSelectWalls;
    Handle<SceneObject> _tapHereToSelectMerge;
    Handle<Button> _tapHereToStartMerge;
    Handle<Button> _tapHereToCloseMerge;

    Handle<UiRect> _clickerTarget;
    TutorialState _stepAfterClick = TutorialState::None;
};

} // namespace tarnhold
