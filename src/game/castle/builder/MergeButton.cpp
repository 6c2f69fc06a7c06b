/*
 * Decides when the join button on a room's wall can be seen, and turns a tap on it into joining or
 * parting two rooms. Refresh works out icon and visibility from the room's data, the grid and what
 * the builder has in hand; TryPress then acts only while the button is active. Both reach the room
 * through the button's parent, which must carry a CastleRoom.
 */
#include "game/castle/builder/MergeButton.h"

#include "engine/render/SpriteRenderer.h"
#include "game/castle/Castle.h"
#include "game/castle/builder/InventoryController.h"
#include "game/castle/builder/ItemVessel.h"
#include "game/castle/rooms/CastleRoom.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/state/StateManager.h"

namespace tarnhold {

namespace {

bool BuilderOffersJoins() {
    const GameState state = StateManager::Instance->CurrentState;
    if (state != GameState::BeginBuilding && state != GameState::Building) return false;
    const InventoryController* panel = InventoryController::InvController;
    const ItemVessel* vessel = ItemVessel::ItemVesselRef;
    // While either is empty there is no selection to check, so the building state alone decides.
    if (!panel || !vessel) return true;
    return panel->SelectedLayer == InventoryItemType::RoomBlockItem && !panel->CurrentlySelectedItem &&
           vessel->Function == UserFunction::None;
}

} // namespace

DESCRIBE(MergeButton) {
    FIELDS(_spriteRenderer, _joinedSprite, _partedSprite, _reach);
}

CastleRoom& MergeButton::Room() const {
    return Object().Parent()->Require<CastleRoom>();
}

void MergeButton::Refresh(bool active) {
    const RoomData& cell = *Room().RoomData;
    // Row 0 offers no join, and the neighbour is the block one column on: a room at Y 2, X 3 needs
    // one at Y 2, X 4.
    const bool canJoin = cell.Y > 0 && Room().Castle->Y_XRoomGrid.IsRoomBlockAt(cell.Y, cell.X + 1);
    SetSprite(cell.JoinedToRight ? 0 : 1);
    Object().SetActive(active && canJoin && BuilderOffersJoins());
}

void MergeButton::SetSprite(int index) {
    _spriteRenderer->Sprite = index == 0 ? _joinedSprite : _partedSprite;
}

bool MergeButton::TryPress(Vec2 point) {
    // The whole icon takes the tap, as large as any other control, and a little around it for a finger's slip.
    const bool isOnIcon = _spriteRenderer->WorldBounds().Contains(point);
    if (!Object().IsActive() || (!isOnIcon && Distance(point, Object().Position()) > _reach)) return false;
    AudioManager::Play(ButtonAudioType::ButtonPressClickPool);
    if (Room().RoomData->JoinedToRight)
        Room().UnMergeRooms();
    else
        Room().MergeRooms();
    return true;
}

} // namespace tarnhold
