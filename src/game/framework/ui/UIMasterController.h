#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class PanelControlButton;
class PanelControllerBase;

NAMED_ENUM(UIState, NoRestrictions, PanelOrPanelsOpened);

/// Knows a scene's panels, their buttons and its popups, and closes the panels on a tap on empty space.
class UIMasterController final : public Component {
public:
    static void Describe(Schema<UIMasterController>& schema);

    /// The newest controller; empty once its scene is gone.
    static inline Handle<UIMasterController> Instance;

    /// Whether a panel, a tracked element or the what's-new popup is showing.
    UIState GetUIState() const;
    /// Whether some panel button has its elements open.
    bool TogglePanelControlButtonIsActive() const;
    bool IsRestrictivePanels() const;
    bool IsRestrictivePopups() const;

    /// Refreshes every panel and every panel button.
    void UpdateUI();
    void UpdateUIElementsEverySecond();
    void CloseAllPanelControlButtons();

    /// Adds to `PopupPanels`, once.
    void AddPopup(SceneObject& popup);

    /// Buttons and panels enter these two themselves.
    std::vector<Handle<PanelControlButton>> PanelControlButtons;
    std::vector<Handle<PanelControllerBase>> PanelControllers;

    std::vector<Handle<PanelControllerBase>> UpdatesEverySecond;
    std::vector<Handle<SceneObject>> PopupPanels;
    std::vector<Handle<SceneObject>> OtherElementsToTrack;
    /// The current press began on a `DetectUIElement`.
    bool UIElementClicked = false;

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void HandleLeftMouseButtonUp();
};

} // namespace tarnhold
