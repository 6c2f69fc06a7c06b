/*
 * Leads a new player through building a castle, a battle, a chest, a farm and a first task. `Poll`
 * runs a guide for each part; the guides read the shared tutorial step and the game's state, point
 * the finger and set the next step. Where a dialogue comes between two steps, its end calls
 * `OnTutorial1DialogueProgressing`, which chooses what follows by the step current at that time.
 * `Begin` hides the normal controls, and `Finish` brings them back.
 */
#include "game/onboarding/tutorial/FirstKingdomTutorial.h"

#include "engine/ui/controls/Button.h"
#include "game/castle/Castle.h"
#include "game/castle/builder/CastleGridCell.h"
#include "game/castle/builder/InventoryCellController.h"
#include "game/castle/builder/InventoryController.h"
#include "game/castle/builder/ItemVessel.h"
#include "game/castle/inventory/InventoryItem.h"
#include "game/castle/rooms/CastleRoomBase.h"
#include "game/framework/state/StateManager.h"
#include "game/framework/ui/InputManager.h"
#include "game/framework/ui/UIMasterController.h"
#include "game/kingdom/buildings/BuildingController.h"
#include "game/kingdom/chests/Chest.h"
#include "game/kingdom/chests/ChestData.h"
#include "game/kingdom/chests/RewardSlot.h"
#include "game/kingdom/jobs/JobManager.h"
#include "game/kingdom/panels/BuildingPanelMasterController.h"
#include "game/kingdom/panels/BuildingSlotCardController.h"
#include "game/kingdom/panels/HardCurrencyTimeSkip.h"
#include "game/kingdom/panels/TaskSlotCardController.h"
#include "game/kingdom/screen/KingdomCanvasController.h"
#include "game/kingdom/screen/KingdomController.h"
#include "game/onboarding/dialogue/DialogueManager.h"
#include "game/onboarding/tutorial/TutorialFinger.h"
#include "game/onboarding/tutorial/TutorialManager.h"

namespace tarnhold {
namespace {

using enum TutorialState;
using enum GameAnalyticsProgression;

/// The king's room and its top; tower tops count as rooms.
constexpr size_t RoomsAtTheStart = 2;
// Passed to `Delay` between the end of the dialogue after the battle and the chest prompt.
constexpr float ChestPromptDelay = 0.1f;

// Counts every UI state other than `NoRestrictions` as an open panel.
bool PanelIsOpen() {
    return UIMasterController::Instance->GetUIState() != UIState::NoRestrictions;
}

bool DialogIs(BuildingMasterPanelStatus status) {
    return BuildingPanelMasterController::Instance->GetStatus() == status;
}

bool HasJobs() {
    return !JobManager::Instance->GetActiveJobs().empty();
}

/// Null when no card qualifies.
template <class Card, class Predicate = bool (*)(const Card*)>
Card* FirstOf(const std::vector<Handle<Card>>& cards, Predicate qualifies = [](const Card*) { return true; }) {
    // Empty handles are skipped before the predicate runs, so predicates may use the card without
    // a check of their own.
    const auto found = std::ranges::find_if(cards, [&](const Card* card) { return card && qualifies(card); });
    return found == cards.end() ? nullptr : found->Get();
}

const auto& BuildingCards() {
    return KingdomCanvasController::Instance->BuildingCards();
}

const auto& TaskCards() {
    return KingdomCanvasController::Instance->TaskCards();
}

// Passes null through, so it can take the result of `FirstOf` directly.
SceneObject* TopOf(const SlotCardControllerBase* card) {
    return card ? card->CardTop.Get() : nullptr;
}

/// The ground in front of the king's room.
SceneObject* PlaceForAWall(const Castle& castle) {
    // Integer division: a width of 9 would give 4 + 1 = 5. A grid too short for the index gives
    // null.
    const size_t index = Castle::Width / 2 + 1;
    return index < castle.GridCells.size() ? &castle.GridCells[index]->Object() : nullptr;
}

/// The foremost tower top.
SceneObject* PlaceForAWeapon(const Castle& castle) {
    const CastleRoomBase* foremost = nullptr;
    for (const CastleRoomBase* room : castle.Rooms) {
        if (!room || room->RoomData->RoomBlockType != RoomBlockType::TowerTop) continue;
        // The largest X wins, and the first of equals is kept: with tops at 3, 7 and 7, the first
        // 7 is returned. A castle without a tower top gives null.
        if (!foremost || room->RoomData->X > foremost->RoomData->X) foremost = room;
    }
    return foremost ? &foremost->Object() : nullptr;
}

} // namespace

DESCRIBE(FirstKingdomTutorial) {
    schema.Base<KingdomTutorial>();
    FIELDS(_castle, _chest, _kingdom, _kingdomUIMotherPanel, _optionsPanel, _toBattleButton, _toChestButton,
           _toKingdomButton, _otherButtons, _storeHCButton, _tapHereToOpenBuilding, _tapHereToBuildPoint,
           _tapHereToConfirmFarmConstruction, _wallsTab, _weaponsTab, _buildingPanelBlocker, _returnToKingdomButton,
           _tapHereToOpenChest, _chestReturnToKingdomButton);
}

// Hides the controls that would let the player leave the guided path. The dialogue depends on the
// step, so a start after the battle continues there and does not repeat the opening.
void FirstKingdomTutorial::Begin() {
    _optionsPanel->SetActive(false);
    _kingdomUIMotherPanel->SetActive(false);
    for (Button* button : NavigationButtons()) button->Object().SetActive(false);
    _storeHCButton->SetEnabled(false);
    Say(Step() == ReturnToKingdomFromBattle ? DialogueType::KingdomTutorialDialogue3
                                            : DialogueType::KingdomTutorialDialogue1,
        std::bind_front(&FirstKingdomTutorial::OnTutorial1DialogueProgressing, this));
}

// The order matters: a guide can set a step that a later guide handles in the same pass.
// `BeginBuildingFarm`, for example, is set by the kingdom guide and taken up by the farm guide.
void FirstKingdomTutorial::Poll() {
    GuideBuilding();
    GuideKingdom();
    GuideChest();
    GuideFarm();
    GuideTask();
    // A dialog opened out of turn could not be closed again, so the island takes no tap but the one that is asked for.
    const bool farmIsWanted = !PanelIsOpen() && (Step() == WaitingForFarm || Step() == BeginTask);
    // Decided anew on every pass. `Farm` is looked up here only while a tap on it is wanted,
    // because the first condition cuts the test short.
    _kingdom->BlockTouch(!farmIsWanted || !Farm().IsTouchedAt(InputManager::TouchPositionInWorld()));
}

void FirstKingdomTutorial::GuideBuilding() {
    const GameState state = StateManager::Instance->CurrentState;
    // Entering the building mode sets the step whatever it was before, and hides the way back
    // until a weapon has been placed.
    if (state == GameState::BeginBuilding) {
        Report(FTEKingdomBuildingEnter);
        _kingdomUIMotherPanel->SetActive(false);
        _returnToKingdomButton->SetActive(false);
        DeactivateTutorialFinger();
        GoTo(IndicateDragFromMaterials);
    }
    if (state != GameState::Building) return;

    // These are separate tests and not alternatives, so the first drag hint can appear in the pass
    // that changes the step.
    if (Step() == IndicateDragFromMaterials) GoTo(WaitingForMaterialBuild);
    if (Step() == WaitingForMaterialBuild) {
        ShowDrag(InventoryItemType::RoomBlockItem, *_wallsTab, PlaceForAWall(*_castle));
        // The castle starts with two rooms, so the third one, the player's first, ends this step.
        if (_castle->Rooms.size() > RoomsAtTheStart) {
            GoTo(TapWeapons);
            _finger->Tap(_weaponsTab);
            // `ShowDrag` has put the blocker up while the wall tab was showing. It must come down,
            // or the weapons tab could not be tapped.
            _buildingPanelBlocker->SetActive(false);
            Report(FTECastleBlocksPlaced);
        }
    }
    if (Step() == TapWeapons && InventoryController::InvController->IsOnTab(InventoryItemType::WeaponItem))
        GoTo(DragFromWeapons);
    if (Step() == DragFromWeapons) {
        ShowDrag(InventoryItemType::WeaponItem, *_weaponsTab, PlaceForAWeapon(*_castle));
        // A single placed weapon is enough.
        if (_castle->Rooms.size() > 1 && !_castle->Weapons.empty()) {
            DeactivateTutorialFinger();
            Say(DialogueType::KingdomTutorialDialogue2,
                std::bind_front(&FirstKingdomTutorial::OnTutorial1DialogueProgressing, this));
            // The step must be in place before the dialogue ends, because the callback goes by it.
            // With `DragFromWeapons` still set, the return button would not be shown again.
            GoTo(TapToReturnKingdom);
            Report(FTECastleWeaponPlaced);
        }
    }
}

void FirstKingdomTutorial::ShowDrag(InventoryItemType layer, SceneObject& tab, SceneObject* destination) {
    // A tap on the castle can turn the panel to another tab, and then the way back must be open.
    const InventoryController& inventory = *InventoryController::InvController;
    const bool isOnTheTab = inventory.IsOnTab(layer);
    _buildingPanelBlocker->SetActive(isOnTheTab);
    // The drag hint makes sense only on the right tab, so until then the finger points at the tab
    // itself.
    if (!isOnTheTab) return _finger->Tap(&tab);

    const InventoryCellController* stack = inventory.CellToPlaceFrom(layer);
    // The finger gives way while an item is being dragged, and also when the tab has no stack to
    // place from. It comes back on a later pass if the item was dropped without ending the step.
    if (stack && !ItemVessel::ItemVesselRef->IsDragging())
        _finger->Drag(&stack->Object(), destination);
    else
        DeactivateTutorialFinger();
}

void FirstKingdomTutorial::GuideKingdom() {
    const GameState state = StateManager::Instance->CurrentState;
    // Leaving the kingdom at this step means that the battle button was used, so the hint ends.
    if (state == GameState::ExitKingdom && Step() == TapToBattle) {
        DeactivateTutorialFinger();
        GoTo(None);
    }
    if (state != GameState::Kingdom) return;

    switch (Step()) {
    case TapToBattle:
        // The blocker can still be up from the weapon step, which ends without lowering it. The
        // step stays as it is, so this repeats until the player leaves.
        _buildingPanelBlocker->SetActive(false);
        EnableSpecificUI(*_toBattleButton);
        return _finger->Tap(&_toBattleButton->Object());
    // Clearing the step makes this prompt a single one, unlike the battle prompt above.
    case TapToBeginChest: _finger->Tap(&_toChestButton->Object()); return GoTo(None);
    case ReturnToKingdomFromChest:
        // The step does not change until this dialogue ends, so the check also keeps later passes
        // from starting it again while it runs.
        if (DialogueManager::Instance->DialogueRunning()) return;
        Report(FTEKingdomTutorialDialogue4Start);
        return Say(DialogueType::KingdomTutorialDialogue4,
                   std::bind_front(&FirstKingdomTutorial::OnTutorial1DialogueProgressing, this));
    case ReturnedKingdomFromChest: return GuideToBuildOrder();
    default: return;
    }
}

// Points at the next thing to press according to how far the player has got: a card in the open
// panel, the spot that opens the building, or the kingdom button. Checking again on each pass lets
// the finger step back when the player closes the panel.
void FirstKingdomTutorial::GuideToBuildOrder() {
    if (PanelIsOpen()) {
        _finger->Tap(TopOf(FirstOf(BuildingCards())));
    } else if (UIMasterController::Instance->TogglePanelControlButtonIsActive()) {
        _finger->Tap(_tapHereToOpenBuilding);
        Report(FTEKingdomPromptBuild);
    } else {
        _finger->Tap(&_toKingdomButton->Object());
    }
    // Any active job counts as the order, whichever way the player reached it.
    if (!HasJobs()) return;
    Report(FTEKingdomFarmBuildStart);
    GoTo(BeginBuildingFarm);
}

// Each chest step is acted on once: its case moves the finger or a button, and the step is then
// cleared.
void FirstKingdomTutorial::GuideChest() {
    if (StateManager::Instance->CurrentState != GameState::Chest) return;
    const std::vector<int>& claimed = Chest::ChestData().SelectedSlotIndices;
    // With index 1 already claimed, the slot numbered 1 is passed over and the first other slot
    // qualifies.
    const auto isUnclaimed = [&](const RewardSlot* slot) { return std::ranges::count(claimed, slot->SlotIndex) == 0; };

    switch (Step()) {
    case TapToOpenChest:
        _finger->Tap(_tapHereToOpenChest);
        _chestReturnToKingdomButton->SetActive(false);
        break;
    case WaitingForChest: DeactivateTutorialFinger(); break;
    // The second slot is the one suggested; `at` throws if the chest has fewer than two.
    case TapToChooseChestReward: _finger->Tap(&_chest->RewardSlots.at(1)->Object()); break;
    case TapToUnlockChestReward:
        // If all the slots are claimed the finger stays where it is, but the step is cleared all
        // the same.
        if (const RewardSlot* slot = FirstOf(_chest->RewardSlots, isUnclaimed)) _finger->Tap(slot->HCButton);
        break;
    case TapToClaimChestRewards:
        _chest->AcceptRewardsButton->Object().SetActive(true);
        _finger->Tap(&_chest->AcceptRewardsButton->Object());
        break;
    case ChestRewardsAccepted:
        _chestReturnToKingdomButton->SetActive(true);
        _finger->Tap(_chestReturnToKingdomButton);
        Report(FTEChestPromptExitToKingdom);
        break;
    default: return;
    }
    // Reached only from the chest steps. The default case returns earlier, so that a step
    // belonging to another guide is not wiped.
    GoTo(None);
}

void FirstKingdomTutorial::GuideFarm() {
    if (Step() == BeginBuildingFarm) {
        DeactivateTutorialFinger();
        KingdomCanvasController::Instance->CloseListPanels(); // They cover the farm.
        // Stays disabled until `ShowAllButtons` runs at the end of the tutorial.
        _toKingdomButton->SetEnabled(false);
        Say(DialogueType::KingdomTutorialDialogue5,
            std::bind_front(&FirstKingdomTutorial::OnTutorial1DialogueProgressing, this));
        // The callback has no case for this step, so the end of the dialogue changes nothing. The
        // finished building job is what moves the tutorial on.
        GoTo(BuildingFarm);
        Report(FTEKingdomTutorialDialogue5Start);
    }
    if (Step() == BuildingFarm && Farm().ActiveJobReady()) {
        Report(FTEKingdomFarmBuildEnd);
        _finger->Tap(_tapHereToConfirmFarmConstruction);
        GoTo(WaitingForFarm);
    }
    // An empty job list is taken as the sign that the finished farm has been confirmed.
    if (Step() == WaitingForFarm && !HasJobs()) {
        DeactivateTutorialFinger();
        Say(DialogueType::KingdomTutorialDialogue6,
            std::bind_front(&FirstKingdomTutorial::OnTutorial1DialogueProgressing, this));
        GoTo(FarmBuilt);
    }
}

void FirstKingdomTutorial::GuideTask() {
    if (Step() == BeginTask) {
        // With the panel closed the finger shows the farm, which opens it; with the panel open,
        // the first task card.
        _finger->Tap(PanelIsOpen() ? TopOf(FirstOf(TaskCards())) : _tapHereToConfirmFarmConstruction.Get());
        if (DialogIs(BuildingMasterPanelStatus::ConfirmTask) && !HasJobs()) GoTo(FarmConstructionTaskReady);
    }
    if (Step() == TapToHardCurrencyTimeSkip) {
        const auto offersSkip = [](const auto* card) { return card->HardCurrencyTimeSkip->Object().IsActive(); };
        const TaskSlotCardController* card = FirstOf(TaskCards(), offersSkip);
        _finger->Tap(card ? &card->HardCurrencyTimeSkip->Object() : nullptr);
        // Without a card that offers the skip, the step stays and the search is repeated on the
        // next pass.
        if (card) GoTo(WaitingForHardCurrencyTimeSkip);
    }
    // The task may finish by itself before the player uses the skip. This leads to the result just
    // as a used skip does, so the tutorial does not wait for a button that is no longer needed.
    const bool wasWaitedOut =
        (Step() == TapToHardCurrencyTimeSkip || Step() == WaitingForHardCurrencyTimeSkip) && Farm().ActiveJobReady();
    if (Step() == HardCurrencyTimeSkipReady || wasWaitedOut) GoTo(TapToTaskResult);
    if (Step() == TapToTaskResult) {
        _finger->Tap(TopOf(FirstOf(TaskCards(), [](const auto* card) { return !card->IsRestricted(); })));
        // Moving on at once means that the card is looked up and pointed at a single time.
        GoTo(WaitingForTaskResult);
    }
    if (Step() == TaskResultReady) {
        DeactivateTutorialFinger();
        Report(FTEKingdomFarmTaskStart);
        KingdomCanvasController::Instance->CloseListPanels();
        Say(DialogueType::KingdomTutorialDialogue7,
            std::bind_front(&FirstKingdomTutorial::OnTutorial1DialogueProgressing, this));
        // Set here so that the end of this last dialogue leads to `Finish`.
        GoTo(TaskGoingOn);
    }
}

void FirstKingdomTutorial::OnTutorial1DialogueProgressing(const DialogueLine* line) {
    // Called with a line while the dialogue advances and with null when it is over; only the end
    // matters here.
    if (line) return;
    switch (Step()) {
    case FirstDialogue:
        Report(FTEKingdomEnter);
        // The first prompt is the spot for building; the rest of that part follows once the game's
        // state changes to building.
        _finger->Tap(_tapHereToBuildPoint);
        return GoTo(IndicateBuilding);
    case TapToReturnKingdom:
        Report(FTEKingdomBuildingComplete);
        // Hidden since the building mode was entered, so that the player could not leave before
        // placing a weapon.
        _returnToKingdomButton->SetActive(true);
        _finger->Tap(_returnToKingdomButton);
        return GoTo(TapToBattle);
    case ReturnToKingdomFromBattle:
        Report(FTERealBattleExit);
        EnableSpecificUI(*_toChestButton);
        Delay(ChestPromptDelay, [] {
            // The step may have changed during the wait, and an unconditional change would then
            // throw the tutorial back. The lambda captures nothing, so it does not depend on this
            // object still existing.
            if (Step() == ReturnToKingdomFromBattle) GoTo(TapToBeginChest);
        });
        return;
    // All the buttons become visible again, but the kingdom button alone can be pressed.
    case ReturnToKingdomFromChest: ShowAllButtons(_toKingdomButton); return GoTo(ReturnedKingdomFromChest);
    case FarmBuilt: return GoTo(BeginTask);
    case TaskGoingOn: return Finish();
    default: return;
    }
}

void FirstKingdomTutorial::Finish() {
    GoTo(EndOfTutorial);
    ResetTutorialEffects();
    Report(FTEKingdomBuildingComplete);
    TutorialManager::Instance->EndFirstTimeExperience();
}

// Undoes what `Begin` and the guides have hidden, disabled or covered. A control that a new step
// restricts must be restored here too, or it stays that way after the tutorial.
void FirstKingdomTutorial::ResetTutorialEffects() {
    // Null enables every navigation button, including the kingdom button that the farm guide
    // disabled.
    ShowAllButtons(nullptr);
    _buildingPanelBlocker->SetActive(false);
    _optionsPanel->SetActive(true);
    _chestReturnToKingdomButton->SetActive(true);
    _storeHCButton->SetEnabled(true);
    // `Poll` leaves the island blocked for most steps, so touch is set once more from whether a
    // panel is open.
    _kingdom->BlockTouch(PanelIsOpen());
}

// The result is dereferenced without a check, so the kingdom must have an entry for the farm even
// before the player has built it.
BuildingController& FirstKingdomTutorial::Farm() const {
    return *_kingdom->GetBuilding(BuildingType::Farm);
}

// Gathers the three named buttons and the others into a new list on each call; the pointers do not
// own them.
std::vector<Button*> FirstKingdomTutorial::NavigationButtons() const {
    std::vector<Button*> buttons{_toBattleButton, _toChestButton, _toKingdomButton};
    buttons.insert(buttons.end(), _otherButtons.begin(), _otherButtons.end());
    return buttons;
}

// Hides the other buttons altogether and leaves their enabled state alone, whereas
// `ShowAllButtons` shows them all and limits which can be pressed.
void FirstKingdomTutorial::EnableSpecificUI(const Button& only) {
    _kingdomUIMotherPanel->SetActive(true);
    for (Button* button : NavigationButtons()) button->Object().SetActive(button == &only);
}

void FirstKingdomTutorial::ShowAllButtons(const Button* only) {
    _kingdomUIMotherPanel->SetActive(true);
    for (Button* button : NavigationButtons()) {
        button->Object().SetActive(true);
        // Null means no restriction; otherwise every button but the given one is disabled.
        button->SetEnabled(!only || button == only);
    }
}

} // namespace tarnhold
