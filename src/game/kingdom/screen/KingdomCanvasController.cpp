/*
 * Keeps the kingdom screen's buttons, dots and panels in step with the game. The buttons and dots
 * are polled: each `OnUpdate` reads the player's records and the managers afresh and sets the
 * elements from them, so a change needs no announcement. The show and hide animation differs in
 * that it remembers the previous state and reacts to a change. The remaining methods pass calls on
 * to the list panels and popups.
 */
#include "game/kingdom/screen/KingdomCanvasController.h"

#include "engine/animation/Animator.h"
#include "game/battle/screens/GauntletPopupController.h"
#include "game/framework/core/CollectionExtensions.h"
#include "game/framework/player/PlayerManager.h"
#include "game/framework/ui/OpenURLButton.h"
#include "game/framework/ui/UIMasterController.h"
#include "game/kingdom/panels/KingdomBuildingsListController.h"
#include "game/kingdom/panels/KingdomTaskListController.h"
#include "game/kingdom/quests/QuestDetailPanel.h"
#include "game/kingdom/store/ProductManager.h"
#include "game/online/analytics/BehaviourData.h"

namespace tarnhold {

namespace {

// Reaching it is enough: 99 points show no dot, 100 do.
constexpr int ChestPointsWorthADot = 100;

} // namespace

DESCRIBE(KingdomCanvasController) {
    FIELDS(KingdomBuildingsListController, KingdomTaskListController, ChestButtonNotificationIcon,
           StoreButtonNotificationIcon, SocialButtonNotificationIcon, ChatButtonNotificationIcon,
           HalloweenGauntletNotificationIcon, GauntletUIButton, _debugBattleButton, _hiddenInFirstTutorial,
           _masterGroupAnimator, _resourceAnimatorMaps, _gauntletPopupController, _questDetailPopup);
    OPERATIONS(GauntletButtonPressed, ChatButtonPressed);
}

const ResourceAnimatorMap* KingdomCanvasController::GetAnimatorMap(ResourceType type) const {
    return FindBy(_resourceAnimatorMaps, type, &ResourceAnimatorMap::ResourceType);
}

// Hides both lists, so a caller need not know which one is open.
void KingdomCanvasController::CloseListPanels() {
    KingdomTaskListController->Object().SetActive(false);
    KingdomBuildingsListController->Object().SetActive(false);
}

void KingdomCanvasController::OpenQuestDetailPanel(QuestIdentifier quest) {
    _questDetailPopup->OpenPopup(quest);
}

void KingdomCanvasController::GauntletButtonPressed() {
    _gauntletPopupController->OpenPopup();
}

void KingdomCanvasController::ChatButtonPressed() {
    // Only sets a flag. `UpdateDots` reads it at the next update and then hides both the social
    // and the chat dot.
    BehaviourData::Current().ChatNotificationShown = true;
}

const std::vector<Handle<BuildingSlotCardController>>& KingdomCanvasController::BuildingCards() const {
    return KingdomBuildingsListController->Cards();
}

const std::vector<Handle<TaskSlotCardController>>& KingdomCanvasController::TaskCards() const {
    return KingdomTaskListController->Cards();
}

void KingdomCanvasController::OnUpdate() {
    UpdateDots();
    UpdateButtonGroup();
    // The event and the server's timers that these two go by may arrive after the kingdom has opened.
    GauntletUIButton->SetActive(PlayerManager::Instance->ShouldShowGauntletMode());
    HalloweenGauntletNotificationIcon->SetActive(PlayerManager::Instance->CanStartGauntletChallenge());

    const PlayerData& player = PlayerData::Current();
    // Both conditions count: a developer who is still in the first tutorial sees no debug button
    // either.
    _debugBattleButton->SetActive(player.IsDeveloper() && !player.InFirstTutorial());
    for (SceneObject* element : _hiddenInFirstTutorial) element->SetActive(!player.InFirstTutorial());
}

void KingdomCanvasController::UpdateDots() {
    ChestButtonNotificationIcon->SetActive(PlayerResourceData::Current().ChestPoints >= ChestPointsWorthADot);
    StoreButtonNotificationIcon->SetActive(ProductManager::Instance->HasUnseenSoftCurrencyOffer());
    // Without an address there is no chat button to press, and the dot would never go.
    const bool chatIsNew =
        !BehaviourData::Current().ChatNotificationShown && !RemoteAddresses::Of(RemoteURLType::Discord).empty();
    SocialButtonNotificationIcon->SetActive(chatIsNew);
    ChatButtonNotificationIcon->SetActive(chatIsNew);
}

void KingdomCanvasController::UpdateButtonGroup() {
    // Any other UI state counts as closed.
    const bool panelIsOpen = UIMasterController::Instance->GetUIState() == UIState::PanelOrPanelsOpened;
    // `std::exchange` stores the new state and yields the old one, so a trigger is set only when
    // the two differ. Going from closed to open sets "Hide" once; while the panel stays open,
    // later updates set nothing, and closing it sets "Show".
    if (std::exchange(_isPanelOrPanelsOpened, panelIsOpen) != panelIsOpen)
        _masterGroupAnimator->SetTrigger(panelIsOpen ? "Hide" : "Show");
}

} // namespace tarnhold
