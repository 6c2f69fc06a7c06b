#pragma once

#include "engine/Scene.h"
#include "rules/TowerTopArmStatus.h"

namespace tarnhold {

class HumanPlayerAgent;
class Image;
class UiRect;

/// Shows the fire button of the selected weapon's kind, and lets it follow the player's pull.
class FireButtonController final : public Component {
public:
    /// The controls for one kind of weapon.
    struct Controls {
        static void Describe(Schema<Controls>& schema);

        /// The track, which shows only during a pull. Its parent is where the button rests.
        Handle<Image> FirepowerBar;
        Handle<UiRect> FireButton;
    };

    static void Describe(Schema<FireButtonController>& schema);

private:
    void OnUpdate() override;
    void ActivateDesiredFireButton(TowerTopArmStatus kind);

    Handle<HumanPlayerAgent> _humanPlayerAgent;
    OrderedMap<TowerTopArmStatus, Controls> _controls;
    TowerTopArmStatus _previousSelectedWeaponType = TowerTopArmStatus::NotArmed;
};

} // namespace tarnhold
