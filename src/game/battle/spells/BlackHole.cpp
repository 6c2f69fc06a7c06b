/*
 * Opens one vortex at a time for a room and marks the room as casting meanwhile. The effect runs
 * through its phases by itself and reports its end through `OnBlackHoleDespawned`, which starts
 * the cooldown; disabling or resetting the room closes the vortex early.
 */
#include "game/battle/spells/BlackHole.h"

#include "game/battle/spells/BlackHoleEffect.h"
#include "game/castle/items/ItemDataStore.h"
#include "game/castle/items/SpellItemData.h"

namespace tarnhold {

DESCRIBE(BlackHole) {
    schema.Base<SpellInterior>();
    FIELDS(_vortexTemplate);
}

void BlackHole::Initialize(tarnhold::CastleRoom& room) {
    SpellInterior::Initialize(room);
    _blackHoleData = ItemDataStore::Reference().InteriorData<BlackHoleItemData>(RoomInterior::BlackHole, Tier);
    CheckEffects();
}

float BlackHole::BaseCooldownTime() const {
    return _blackHoleData->CooldownTime;
}

void BlackHole::OnUpdate() {
    if (!_inBattleState) return;
    if (!IsBattleDecided()) UpdateStatusDisplay();
    CountDown();
}

void BlackHole::OnDisable() {
    SpellInterior::OnDisable();
    Close();
}

void BlackHole::ActivateBlackHole(Vec2 targetPosition) {
    // The cooldown is set only when the vortex has gone, so readiness alone would still hold while
    // one is open.
    if (_activated || !BlackHoleReadyToUse()) return;
    _activated = true;
    SetCasting(true);
    _activeEffect = _vortexTemplate.Instantiate<BlackHoleEffect>();
    _activeEffect->Initialize(*_blackHoleData, this);
    _activeEffect->ActivateBlackHole(targetPosition);
}

void BlackHole::Stun(float amount) {
    if (_activated)
        _activeEffect->Stun();
    else
        SpellInterior::Stun(amount);
}

void BlackHole::OnBlackHoleDespawned() {
    Close();
    CoolDown = CooldownTime;
}

void BlackHole::ResetInterior() {
    Close();
    CoolDown = 0;
}

void BlackHole::Close() {
    // Clearing the flag while testing it makes a second call do nothing, so the different ways of
    // closing may follow one another.
    if (!std::exchange(_activated, false)) return;
    SetCasting(false);
    if (_activeEffect) _activeEffect->Object().Destroy();
}

} // namespace tarnhold
