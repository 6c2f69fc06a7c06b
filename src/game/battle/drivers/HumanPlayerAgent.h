#pragma once

#include "game/battle/drivers/PlayerAgentBase.h"

namespace tarnhold {

class TowerWeaponBase;

/// The touch driver. A tap on a room uses its ability; pulling the fire button back and letting go shoots.
class HumanPlayerAgent final : public PlayerAgentBase {
public:
    static void Describe(Schema<HumanPlayerAgent>& schema);

    void AssignCastle(tarnhold::Castle* castle, tarnhold::Castle* enemyCastle) override;

    /// Bound to the press of the fire button, and to the switch button.
    void InputShootButtonPressed();
    void InputSwitchWeapon();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void HandleLeftMouseButtonDown();
    void HandleLeftMouseButtonUp();
    void FireWeaponByTouchRelease();
    void ShootAsRequested(TowerWeaponBase& weapon);
    void PassOverLostWeapons();
    void ShowAim();
};

} // namespace tarnhold
