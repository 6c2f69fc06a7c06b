#pragma once

#include "core/Event.h"
#include "core/Question.h"
#include "engine/Scene.h"
#include "game/framework/ui/Unlock.h"

namespace tarnhold {

NAMED_ENUM(UIAction, Toggle, Close, Open);

/// Opens and closes a panel, which it hides when it is created. Bind a button to `Clicked`.
class PanelControlButton final : public Component {
public:
    static void Describe(Schema<PanelControlButton>& schema);

    void Clicked();
    /// Like `SetActiveStatusToAllElements`, but first closes the other panels if this button is set to.
    void ActionToControlledElements(bool open);
    /// Also blocks or releases touches on the kingdom.
    void SetActiveStatusToAllElements(bool open);
    bool AtLeastOneControlledElementIsOpen() const;
    /// Shows the lock while the player lacks the required unlock.
    void UpdateButton();

    /// Whether the player owns an unlock; empty while the kingdom's unlocks are not known. The kingdom answers.
    static inline constinit Question<std::optional<bool>, Unlock> HasUnlock;
    /// Fired as a button opens or closes its panels, before they change, so that the kingdom below can hold its
    /// touches back.
    static inline constinit Event<bool> OnPanelsToggled;

    /// The first one's visibility is the button's open state.
    std::vector<Handle<SceneObject>> ElementsToControl;
    UIAction ActionToElements = UIAction::Toggle;
    bool CloseOtherPanelsWhenActive = false;
    bool CloseOnEmptyClick = true;

private:
    void OnCreate() override { SetActiveStatusToAllElements(false); }
    void OnEnable() override;
    Routine TryToEnlist();
    bool IsUnlocked() const;

    Unlock _requiredUnlock = Unlock::None;
    Handle<SceneObject> _buttonIsLockedImage;
    bool _enlistThis = true;
};

} // namespace tarnhold
