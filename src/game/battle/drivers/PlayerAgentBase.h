#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class ActiveInteriorBase;
class Castle;

/// Drives one castle in a battle: a computer player, or the player's touch.
class PlayerAgentBase : public Component {
public:
    virtual void AssignCastle(tarnhold::Castle* castle, tarnhold::Castle* enemyCastle) = 0;

    /// During the fight: drops the firing request and selects the castle's next weapon.
    void SwitchWeapon();
    /// Sets the castle's firing request, or clears it when the current weapon is not cooled down or a lobbed one was
    /// not pulled far enough. Lobbed weapons take the power (0..1), aimed ones the direction.
    void FireCurrentWeapon(float weaponPower, Vec2 weaponDirection);
    /// Nothing for null.
    void UseInteriorAbility(ActiveInteriorBase* selectedInterior);

    Handle<tarnhold::Castle> Castle;

protected:
    static bool IsFighting();
    void ClearFiringRequest();
};

} // namespace tarnhold
