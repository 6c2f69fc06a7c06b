/*
 * Runs the merge lesson as a state machine over the shared tutorial step. `Poll` acts on the
 * current step, while the steps that wait for a dialogue are moved on by
 * `OnTutorial2DialogueProgressing`. For a guided press, `ActivatePointerClicker` parks the step at
 * `None` and remembers the next one, which `ForwardTap` restores after passing the press on. The
 * screen cover, the builder lock and the escape button are shared state that must be released
 * again on the way out.
 */
#include "game/onboarding/tutorial/MergeTutorial.h"

#include "engine/Widgets.h"
#include "game/castle/builder/CastleBuildManager.h"
#include "game/castle/builder/InventoryCellController.h"
#include "game/castle/builder/InventoryController.h"
#include "game/castle/inventory/InventoryManager.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/state/StateManager.h"
#include "game/framework/ui/EscapeButton.h"
#include "game/kingdom/KingdomManager.h"
#include "game/kingdom/jobs/JobType.h"
#include "game/kingdom/records/BuildingData.h"
#include "game/onboarding/tutorial/TutorialFinger.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "rules/BlockMaterial.h"

namespace tarnhold {
namespace {

using enum TutorialState;
using enum GameAnalyticsProgression;

// Compared with the castle's power: at 199 the tutorial keeps waiting, at 200 it starts.
constexpr int PowerThatBringsTheForge = 200;
constexpr int WallsToMerge = 3;

const InventoryController& Panel() {
    return *InventoryController::InvController;
}

CastleBuildManager& Builder() {
    return *CastleBuildManager::BuildManager;
}

} // namespace

DESCRIBE(MergeTutorial) {
    schema.Base<KingdomTutorial>();
    FIELDS(_tutorialRaycastBlocker, _pointerClicker, _inventoryScrollView, _tapHereToSelectWalls, _tapHereToSelectMerge,
           _tapHereToStartMerge, _tapHereToCloseMerge);
    OPERATIONS(ForwardTap);
}

void MergeTutorial::Poll() {
    // `Tutorial2State1` and `Tutorial2State8` have no case because the end of a dialogue moves
    // them on; `None` also falls to the default while a guided press is awaited.
    switch (Step()) {
    case Tutorial2State0: return StartIfDue();
    case Tutorial2State2: return PromptForWalls();
    case Tutorial2State3:
        ActivatePointerClicker(*_tapHereToSelectMerge, Tutorial2State4);
        return Report(FTETutorial2PromptToPressMerge);
    case Tutorial2State4:
        // The merge is started by a direct press, so the cover comes off here; the close button is
        // made deaf first, to keep the player in the panel.
        if (!Panel().MergeIsPossible()) return;
        _tapHereToCloseMerge->Interactable = false;
        _tutorialRaycastBlocker->SetActive(false);
        _finger->Tap(&_tapHereToStartMerge->Object());
        Report(FTETutorial2ConfirmMerge);
        return GoTo(Tutorial2State5);
    case Tutorial2State5:
        // A merge that is no longer possible is taken as the sign that it was started, and the
        // cover goes back up while the result is prepared.
        if (Panel().MergeIsPossible()) return;
        DeactivateTutorialFinger();
        _tutorialRaycastBlocker->SetActive(true);
        return GoTo(Tutorial2State6);
    case Tutorial2State6:
        if (!Panel().MergeIsReady()) return;
        _tapHereToCloseMerge->Interactable = true;
        _tapHereToStartMerge->Interactable = false; // It is under the cover, and must not look like the way on.
        return ActivatePointerClicker(_tapHereToCloseMerge->Object(), Tutorial2State7);
    case Tutorial2State7:
        // Undoes the previous step's change, now that the close press has been forwarded.
        _tapHereToStartMerge->Interactable = true;
        Say(DialogueType::Tutorial2Dialogue2, std::bind_front(&MergeTutorial::OnTutorial2DialogueProgressing, this));
        LockBuilder(false);
        Report(FTETutorial2Dialogue2Start);
        return GoTo(Tutorial2State8);
    default: return;
    }
}

void MergeTutorial::StartIfDue() {
    if (StateManager::Instance->CurrentState != GameState::Building) return;
    BuildingData& forge = KingdomManager::GetBuildingData(BuildingType::Forge);
    // Also taken when the scene is created again after the grant below: the forge then has tier 1,
    // so the lesson is not repeated and is recorded as completed here.
    if (forge.Tier > 0) {
        PlayerData::Current().Tutorial2Completed = true;
        return GoTo(None);
    }
    // Leaves the step alone, so the power is checked again on the next frame.
    if (Builder().CastlePower() < PowerThatBringsTheForge) return;

    forge.Tier = 1;
    forge.UpgradeLevel = 1;
    AnalyticsManager::SendAnalyticsBuilding(AnalyticsManager::ProgressionStatus::Complete, JobType::BuildingTierUpgrade,
                                            forge);
    KingdomManager::Instance->SaveKingdomData();

    // Stays off through the whole lesson, until the second dialogue has ended.
    EscapeButton::IsPressable = false;
    LockBuilder(true);
    Say(DialogueType::Tutorial2Dialogue1, std::bind_front(&MergeTutorial::OnTutorial2DialogueProgressing, this));
    Report(FTETutorial2Dialogue1Start);
    GoTo(Tutorial2State1);
}

void MergeTutorial::PromptForWalls() {
    InventoryCellController* walls = Panel().CellOfBlocks(BlockMaterial::WoodT1);
    // With no such cell yet, the step is unchanged and the search repeats next frame.
    if (!walls) return;
    _inventoryScrollView->Reveal(walls->Object().Require<UiRect>());
    ActivatePointerClicker(walls->Object(), Tutorial2State3);
    Report(FTETutorial2PromptToSelectBlock);
}

void MergeTutorial::ActivatePointerClicker(SceneObject& target, TutorialState next) {
    _clickerTarget = &target.Require<UiRect>();
    _stepAfterClick = next;
    _pointerClicker->Object().SetActive(true);
    _finger->Tap(&target);
    // Parks the state machine, so the caller's step, with its report, runs once instead of every
    // frame until the press.
    GoTo(None);
}

void MergeTutorial::OnLateUpdate() {
    if (!_clickerTarget) return;
    // Fitted anew each frame, because the target may still move, for instance as the list scrolls.
    // The rectangle is in screen pixels but `Size` is in canvas units: 300 pixels at a scale of
    // 1.5 become 200.
    const Rect area = _clickerTarget->ScreenRect();
    _pointerClicker->Size = area.Size() / Canvas::ScreenScale();
    _pointerClicker->MoveToScreenPoint(area.Centre());
}

void MergeTutorial::DisablePointerClicker() {
    _clickerTarget = nullptr;
    _pointerClicker->Object().SetActive(false);
}

void MergeTutorial::ForwardTap() {
    // Taken first, because `DisablePointerClicker` empties the handle.
    SceneObject& target = _clickerTarget->Object();
    DisablePointerClicker();
    DeactivateTutorialFinger();
    Ui::Click(target);
    // Comes after the click, so this step wins over one that the click's own handlers may set.
    GoTo(_stepAfterClick);
}

void MergeTutorial::LockBuilder(bool locked) {
    _tutorialRaycastBlocker->SetActive(locked);
    Builder().Lock(locked);
}

void MergeTutorial::OnTutorial2DialogueProgressing(const DialogueLine* line) {
    if (line) return;
    // Both dialogues share this handler; the step tells which of them has ended.
    if (Step() == Tutorial2State1) {
        // The cover keeps the player from pressing this, so the code does it for them.
        _tapHereToSelectWalls->Click();
        // The same material that `PromptForWalls` looks for; the step moves on only after the
        // blocks have been added.
        InventoryManager::Instance->AddRoomBlock(WallsToMerge, BlockMaterial::WoodT1, /*updateExistingCells=*/true,
                                                 /*save=*/true);
        Builder().RefreshGrid();
        GoTo(Tutorial2State2);
    } else if (Step() == Tutorial2State8) {
        EscapeButton::IsPressable = true;
        GoTo(None);
    }
}

} // namespace tarnhold
