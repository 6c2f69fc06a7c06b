/*
 * Sends soldiers out one at a time from a limited stock and shows how much of it is left.
 * UseAbility leads to SendTroops, which creates a soldier at the throne room's spawn point, hands
 * him the effects of room and castle, lowers TroopsLeft, and then refreshes the bar and starts the
 * farewell.
 */
#include "game/battle/troops/Garrison.h"

#include "engine/animation/Animator.h"
#include "game/battle/BattleManagerBase.h"
#include "game/battle/troops/BaseTrooper.h"
#include "game/castle/Castle.h"
#include "game/castle/interiors/ThroneRoom.h"
#include "game/castle/items/GarrisonItemData.h"
#include "game/castle/items/ItemDataStore.h"
#include "game/castle/rooms/CastleRoom.h"
#include "game/framework/config/ObjectTemplateList.h"
#include "game/framework/state/StateManager.h"

namespace tarnhold {
namespace {

Template TroopTemplate(RoomInterior kind, int tier) {
    const ObjectTemplateList& templates = StateManager::ObjectTemplateListRef();
    switch (kind) {
    case RoomInterior::Archers: return templates.GetFromArchers(tier);
    case RoomInterior::Pikemen: return templates.GetFromPikemen(tier);
    // Footmen, and any other kind that is passed in.
    default: return templates.GetFromFootmen(tier);
    }
}

} // namespace

DESCRIBE(Garrison) {
    schema.Base<ActiveInteriorBase>();
}

void Garrison::Initialize(tarnhold::CastleRoom& room) {
    ActiveInteriorBase::Initialize(room);
    _maxTroops = ItemDataStore::Reference().InteriorData<GarrisonItemData>(InteriorType, Tier)->MaxTroopQuantity;
    // Both counts must be set before the display is updated, since it compares them.
    TroopsLeft = _maxTroops;
    UpdateStatusDisplay();
}

void Garrison::UpdateStatusDisplay() {
    if (Destroyed || !_inBattleState) return;
    // A full garrison looks idle. With 3 of 5 troops left, the bar is given 3 out of 5.
    if (TroopsLeft == _maxTroops)
        SetAnimationStateToIdle();
    else
        SetAnimationStateToCooldown(
            AnimationStateValue(static_cast<float>(TroopsLeft), static_cast<float>(_maxTroops)));
}

bool Garrison::CanSendTroops() const {
    return TroopsLeft > 0 && Object().IsActive() && !Destroyed &&
           StateManager::Instance->CurrentState == GameState::Battle && BattleManagerBase::Instance &&
           BattleManagerBase::Instance->BattleState == BattleState::OnBattle;
}

void Garrison::SendTroops() {
    if (!CanSendTroops()) return;
    TroopTemplate(InteriorType, Tier)
        .Instantiate<BaseTrooper>(Castle->ThroneRoom->SpawnPoint->Position())
        ->Initialize(*this, CastleRoom->LocalEffects, Castle->GlobalEffects);
    --TroopsLeft;
    UpdateStatusDisplay();
    if (_characterAnimator && !_characterAnimator->HasTag("Cast")) StartRoutine(WaveGoodbye());
}

// Casting is switched off once the Cast animation has begun, and the second wait lets that
// animation end, so that the character of an emptied garrison disappears only after his gesture.
Routine Garrison::WaveGoodbye() {
    SetCasting(true);
    co_await Until([this] { return _characterAnimator->HasTag("Cast"); });
    SetCasting(false);
    co_await Until([this] { return !_characterAnimator->HasTag("Cast"); });
    if (TroopsLeft <= 0) _characterRootNode->SetActive(false);
}

} // namespace tarnhold
