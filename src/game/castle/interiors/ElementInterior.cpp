/*
 * Looks up an element room's catalogue data and drives the arrow that tells whether the room above
 * holds a weapon. Initialize must come before ShowInterior, which uses the item data, the castle
 * link and the tween set there.
 */
#include "game/castle/interiors/ElementInterior.h"

#include "engine/render/SpriteRenderer.h"
#include "game/castle/Castle.h"
#include "game/castle/items/ElementItemData.h"
#include "game/castle/items/ItemDataStore.h"
#include "game/castle/rooms/CastleRoom.h"
#include "game/framework/state/StateManager.h"

namespace tarnhold {

namespace {

constexpr Vec2 ArrowRise{0, 0.5f};
constexpr float ArrowRiseSeconds = 1;
constexpr Color IdleArrowColor = Color::White().WithAlpha(0.25f);

} // namespace

DESCRIBE(ElementInterior) {
    schema.Base<InteriorBase>();
    FIELDS(_elementEffectArrow);
}

void ElementInterior::Initialize(tarnhold::CastleRoom& room) {
    InteriorBase::Initialize(room);
    ItemData = ItemDataStore::Reference().InteriorData<ElementItemData>(InteriorType, Tier);

    SceneObject& arrow = _elementEffectArrow->Object();
    // The rise is relative to where the arrow stands now: from local y 0.2 it swings to 0.7 and
    // back, a second each way.
    _elementArrowAnimation = Tween::MoveLocal(arrow, arrow.LocalPosition() + ArrowRise, ArrowRiseSeconds)
                                 .With(Ease::InOutSine)
                                 .PingPong(Tween::Forever);
    // The arrow rests at its start until ShowInterior resumes it.
    _elementArrowAnimation.Rewind();
}

void ElementInterior::ShowInterior(bool show) {
    const bool shown = show && !GameStateExtensions::InBattle(StateManager::Instance->CurrentState);
    // The room above is Y + 1 in the same column; the pointer is tested below because there may be
    // none.
    const RoomData* above = Castle->GetRoomData(CastleRoom->RoomData->Y + 1, CastleRoom->RoomData->X);
    const bool feedsWeapon = above && above->HasWeapon();

    _elementEffectArrow->Object().SetActive(shown);
    _elementEffectArrow->Color = feedsWeapon ? ItemData->InteriorArrowColor : IdleArrowColor;
    if (shown && feedsWeapon)
        _elementArrowAnimation.Resume();
    else
        _elementArrowAnimation.Rewind();
}

} // namespace tarnhold
