/*
 * Shows and hides the cooldown, aim and selection markers around a tower top's weapon.
 */
#include "game/battle/weapons/TowerWeaponRoot.h"

#include "engine/render/SpriteRenderer.h"

namespace tarnhold {
namespace {

constexpr float ShortestArrow = 0.5f;
constexpr float LongestArrow = 1.5f;

} // namespace

DESCRIBE(TowerWeaponRoot) {
    FIELDS(_coolDownBar, _coolDownRadialFill, _powerVector, _selectedIndicator);
}

void TowerWeaponRoot::ShowCooldown(float remaining) {
    _coolDownBar->SetActive(remaining > 0);
    _coolDownRadialFill->FillAmount = remaining;
}

void TowerWeaponRoot::ShowSelected(bool selected) {
    _selectedIndicator->SetActive(selected);
}

void TowerWeaponRoot::ShowAim(Vec2 origin, Vec2 direction, float power) {
    _powerVector->SetActive(power > 0);
    // A power of 0.5 gives size 1, halfway between the two limits.
    const float size = Lerp(ShortestArrow, LongestArrow, power);
    // The pose is given in world terms, so the holder's own pose is taken out before it is set as
    // a local one.
    _powerVector->SetLocalPose(Object().WorldPose().Unapply({origin, AngleOf(direction), Vec2(size)}));
}

void TowerWeaponRoot::HideMarkers() {
    for (SceneObject* marker : {_coolDownBar, _powerVector, _selectedIndicator})
        if (marker) marker->SetActive(false);
}

} // namespace tarnhold
