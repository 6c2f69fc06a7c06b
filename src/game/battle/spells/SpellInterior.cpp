/*
 * Keeps the cooldown length, stuns and status bar of spell rooms, while derived classes supply the
 * base length and decide when to count down.
 */
#include "game/battle/spells/SpellInterior.h"

#include "game/battle/BattleManagerBase.h"

namespace tarnhold {

DESCRIBE(SpellInterior) {
    schema.Base<ActiveInteriorBase>();
}

void SpellInterior::CheckEffects() {
    CooldownTime = CalculateNegativeModifierResult(EffectType::SpellCooldown, BaseCooldownTime());
}

void SpellInterior::Stun(float amount) {
    // With CooldownTime 10 and CoolDown 7, a stun of 5 gives 10, not 12.
    CoolDown = std::min(CooldownTime, CoolDown + amount);
}

void SpellInterior::UpdateStatusDisplay() {
    // Idle is set only on the change to it; the cooldown bar is refreshed at each call.
    const bool wasIdle = std::exchange(_barIsIdle, !IsCasting() && CoolDown <= 0);
    if (!_barIsIdle)
        SetAnimationStateToCooldown(IsCasting() ? 0 : AnimationStateValue(CooldownTime - CoolDown, CooldownTime));
    else if (!wasIdle)
        SetAnimationStateToIdle();
}

bool SpellInterior::IsBattleDecided() {
    const BattleManagerBase* battle = BattleManagerBase::Instance;
    return battle && battle->BattleResultState != BattleResultState::NotDefined;
}

} // namespace tarnhold
