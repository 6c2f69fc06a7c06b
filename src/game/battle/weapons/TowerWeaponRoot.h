#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class SpriteRenderer;

/// The holder of a tower top's weapon, with the markers that are shown around it.
class TowerWeaponRoot final : public Component {
public:
    static void Describe(Schema<TowerWeaponRoot>& schema);

    /// `remaining` runs from 1 just after a shot to 0, at which the bar is hidden.
    void ShowCooldown(float remaining);
    void ShowSelected(bool selected);
    /// An arrow from `origin` along a world direction, as long as the power (0..1); none at 0.
    void ShowAim(Vec2 origin, Vec2 direction, float power);
    void HideMarkers();

private:
    Handle<SceneObject> _coolDownBar;
    Handle<SpriteRenderer> _coolDownRadialFill;
    Handle<SceneObject> _powerVector;
    Handle<SceneObject> _selectedIndicator;
};

} // namespace tarnhold
