/*
 * Keeps lists of a scene's panels, their buttons and its popups, answers what is showing, and
 * passes refreshes and closings on. The entries are handles that can become empty, so queries and
 * refreshes skip those. A pointer release arrives through InputManager's event and closes panels,
 * unless DetectUIElement has raised UIElementClicked for that press.
 */
#include "game/framework/ui/UIMasterController.h"

#include "game/framework/popups/PopupManager.h"
#include "game/framework/popups/WhatsNewPopup.h"
#include "game/framework/ui/InputManager.h"
#include "game/framework/ui/PanelControlButton.h"
#include "game/framework/ui/PanelControllerBase.h"

namespace tarnhold {
namespace {

bool IsShown(const SceneObject* object) {
    return object && object->IsActive();
}

/// Over a copy, since a panel that is refreshed or closed may bring others to register.
template <class T, class Step>
void ForEachAlive(std::vector<Handle<T>> entries, Step step) {
    // Each handle is read at its own turn, so an entry that an earlier step destroyed is skipped.
    for (T* entry : entries)
        if (entry) std::invoke(step, *entry);
}

} // namespace

DESCRIBE(UIMasterController) {
    FIELDS(UpdatesEverySecond, PopupPanels, OtherElementsToTrack);
    OPERATIONS(UpdateUI, CloseAllPanelControlButtons);
}

void UIMasterController::OnEnable() {
    // The event is static and outlives this component, so OnDisable has to end the subscription.
    InputManager::OnLeftMouseReleased.Subscribe(this, &UIMasterController::HandleLeftMouseButtonUp);
}

void UIMasterController::OnDisable() {
    InputManager::OnLeftMouseReleased.Unsubscribe(this);
}

UIState UIMasterController::GetUIState() const {
    const auto isShown = [](const Component* panel) { return panel && panel->Object().IsActive(); };
    // PopupPanels and the panel buttons do not count here; IsRestrictivePopups and
    // TogglePanelControlButtonIsActive answer for them, and EscapeButton asks all three.
    const bool open = std::ranges::any_of(PanelControllers, isShown) ||
                      std::ranges::any_of(OtherElementsToTrack, IsShown) ||
                      (PopupManager::Instance && isShown(PopupManager::Instance->WhatsNewPopup));
    return open ? UIState::PanelOrPanelsOpened : UIState::NoRestrictions;
}

bool UIMasterController::TogglePanelControlButtonIsActive() const {
    return std::ranges::any_of(PanelControlButtons, [](const PanelControlButton* button) {
        return button && button->AtLeastOneControlledElementIsOpen();
    });
}

bool UIMasterController::IsRestrictivePanels() const {
    return std::ranges::any_of(PanelControllers, [](const PanelControllerBase* panel) {
        return panel && panel->IsRestrictivePanel && panel->Object().IsActive();
    });
}

bool UIMasterController::IsRestrictivePopups() const {
    return std::ranges::any_of(PopupPanels, IsShown);
}

void UIMasterController::UpdateUI() {
    ForEachAlive(PanelControllers, &PanelControllerBase::UpdateContent);
    ForEachAlive(PanelControlButtons, &PanelControlButton::UpdateButton);
}

void UIMasterController::UpdateUIElementsEverySecond() {
    // Only panels in this separate list are called, not every registered one.
    ForEachAlive(UpdatesEverySecond, &PanelControllerBase::UpdateEverySecond);
}

void UIMasterController::CloseAllPanelControlButtons() {
    // Calls the inner step, because ActionToControlledElements can itself call this method and the
    // two would then recurse without end. CloseOnEmptyClick is not consulted.
    ForEachAlive(PanelControlButtons, [](PanelControlButton& button) { button.SetActiveStatusToAllElements(false); });
}

void UIMasterController::AddPopup(SceneObject& popup) {
    if (std::ranges::find(PopupPanels, &popup, &Handle<SceneObject>::Get) == PopupPanels.end())
        PopupPanels.emplace_back(&popup);
}

void UIMasterController::HandleLeftMouseButtonUp() {
    // Reads and clears the flag in one step, so a press on the interface spares the panels for
    // this release and not for the next.
    if (std::exchange(UIElementClicked, false)) return;
    ForEachAlive(PanelControlButtons, [](PanelControlButton& button) {
        if (button.CloseOnEmptyClick) button.SetActiveStatusToAllElements(false);
    });
}

} // namespace tarnhold
