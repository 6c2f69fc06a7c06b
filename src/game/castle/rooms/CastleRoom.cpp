/*
 * Keeps a room's scene objects in line with its RoomData. Changes go into the data first;
 * CheckRoomSurroundings then replaces an outdated interior or decoration and switches walls,
 * floors, pillar and joint to match the neighbours. The interior is also entered in the castle's
 * Interiors list, so creating, removing and breaking must each keep that list right. A join is
 * stored in the data of both rooms, but the joint that holds them belongs to the left one.
 */
#include "game/castle/rooms/CastleRoom.h"

#include "engine/physics/Physics.h"
#include "game/castle/Castle.h"
#include "game/castle/builder/MergeButton.h"
#include "game/castle/interiors/ThroneRoom.h"
#include "game/castle/items/ItemDataStore.h"
#include "game/castle/rooms/TowerTop.h"
#include "game/framework/config/ObjectTemplateList.h"
#include "game/framework/effects/ParticleAndSoundTool.h"
#include "game/framework/state/StateManager.h"

namespace tarnhold {

namespace {

// Materials with a throne gate of their own; CreateInterior falls back to ThroneroomGate for the
// others, such as WoodT1.
const OrderedMap<BlockMaterial, AllObjectTemplates> SpecialGates{
    {BlockMaterial::WoodT3, AllObjectTemplates::ThroneroomGateWoodT3},
    {BlockMaterial::WoodT4, AllObjectTemplates::ThroneroomGateWoodT4},
    {BlockMaterial::StoneT3, AllObjectTemplates::ThroneroomGateStoneT3},
    {BlockMaterial::StoneT4, AllObjectTemplates::ThroneroomGateStoneT4},
    {BlockMaterial::IronT3, AllObjectTemplates::ThroneroomGateIronT3},
    {BlockMaterial::IronT4, AllObjectTemplates::ThroneroomGateIronT4},
    {BlockMaterial::CrystalT1, AllObjectTemplates::ThroneroomGateCrystalT1},
    {BlockMaterial::CrystalT2, AllObjectTemplates::ThroneroomGateCrystalT2},
    {BlockMaterial::CrystalT3, AllObjectTemplates::ThroneroomGateCrystalT3},
};

constexpr int DefaultGarrisonUsage = 25;
constexpr int DefaultBlackHoleUsage = 500;

std::optional<InteriorUsageData> DefaultUsage(RoomInterior interior) {
    if (RoomInteriorExtensions::IsGarrison(interior)) return InteriorUsageData{interior, DefaultGarrisonUsage};
    if (interior == RoomInterior::BlackHole) return InteriorUsageData{interior, DefaultBlackHoleUsage};
    return std::nullopt;
}

} // namespace

DESCRIBE(CastleRoom) {
    schema.Base<CastleRoomBase>();
    FIELDS(_leftWall, _rightWall, _pillar, _exteriorWall, _groundFloor, _hangingFloor, _roomFloor, _interiorAnchor,
           _mergeButton, Joint);
}

// In other states the interior and the outer wall stay as they are.
void CastleRoom::OnStart() {
    const GameState state = StateManager::Instance->CurrentState;
    if (state == GameState::BeginKingdom || state == GameState::Kingdom) ShowInterior(false);
    if (state == GameState::BeginBuilding || state == GameState::Building) ShowInterior(true);
}

InteriorBase* CastleRoom::Interior() const {
    return CurrentInteriorBase;
}

// Sets both halves of the join so that the two rooms agree: from X 3 it writes JoinedToRight at 3
// and JoinedToLeft at 4. With no room to the right it changes nothing and returns false.
bool CastleRoom::SetJoinedToRight(bool joined) {
    if (!IsThereCastleRoomAtPosition(RoomData->Y, RoomData->X + 1)) return false;
    tarnhold::RoomData* right = Castle->GetRoomData(RoomData->Y, RoomData->X + 1);
    RoomData->JoinedToRight = right->JoinedToLeft = joined;
    return true;
}

void CastleRoom::MergeRooms() {
    if (SetJoinedToRight(true)) Castle->UpdateCastle();
}

void CastleRoom::UnMergeRooms() {
    if (SetJoinedToRight(false)) Castle->UpdateCastle();
}

// Changes the data alone, without the UpdateCastle call that MergeRooms makes. A left neighbour
// that is not a CastleRoom is passed over.
void CastleRoom::MergeAtInstantiation() {
    SetJoinedToRight(true);
    if (auto* left = dynamic_cast<CastleRoom*>(Neighbour(0, -1))) left->SetJoinedToRight(true);
}

void CastleRoom::CheckRoomSurroundings() {
    ToggleRoomMergeIcons(true);
    UpdateInterior();
    UpdateDecoration();
    UpdateParts();
}

void CastleRoom::UpdateInterior() {
    // A throne room is kept even when the data differ from it.
    const bool isOutdated = CurrentInteriorBase && !CurrentInteriorBase->Object().Get<ThroneRoom>() &&
                            (CurrentInteriorBase->InteriorType != RoomData->RoomInterior ||
                             CurrentInteriorBase->Tier != RoomData->InteriorTier);
    if (isOutdated) RemoveInterior();
    if (!CurrentInteriorBase && RoomData->HasInterior()) CreateInterior();
    // Outer wall and interior are shown in turn, so a new interior follows the wall's present
    // state.
    if (CurrentInteriorBase) CurrentInteriorBase->ShowInterior(!_exteriorWall->IsActiveSelf());
}

void CastleRoom::CreateInterior() {
    const ObjectTemplateList& templates = StateManager::ObjectTemplateListRef();
    const Template interior = templates.GetInteriorTemplate(RoomData->RoomInterior, RoomData->InteriorTier);
    if (!interior)
        return Log::Error("There is no template for {} of tier {}", RoomData->RoomInterior, RoomData->InteriorTier);

    CurrentInteriorBase = interior.Instantiate<InteriorBase>(_interiorAnchor);
    if (auto* throne = CurrentInteriorBase->Object().Get<ThroneRoom>()) {
        Castle->ThroneRoom = throne;
        const auto gate = SpecialGates.ValueOr(RoomData->BlockMaterial, AllObjectTemplates::ThroneroomGate);
        templates.GetFromAllTemplates(gate).Instantiate(_exteriorWall);
    }
    Castle->Interiors.push_back(CurrentInteriorBase);
    // Filled in before Initialize, so the interior starts with its usage data in place. Usage
    // already in the data is kept.
    if (!RoomData->InteriorUsageData) RoomData->InteriorUsageData = DefaultUsage(RoomData->RoomInterior);
    CurrentInteriorBase->Initialize(*this);
}

void CastleRoom::RemoveInterior() {
    if (!CurrentInteriorBase) return;
    RemovePhantom();
    std::erase(Castle->Interiors, CurrentInteriorBase.Get());
    CurrentInteriorBase->LeaveStarCallerList(*Castle);
    // Hidden at once, or a phantom would haunt the room again before the frame is over.
    CurrentInteriorBase->Object().SetActive(false);
    // The member is cleared before the object goes, so UpdateInterior finds the place empty and
    // can create the next interior in the same call.
    std::exchange(CurrentInteriorBase, nullptr)->Object().Destroy();
}

void CastleRoom::UpdateDecoration() {
    const DecorationItemData* wanted =
        ItemDataStore::Reference().DecorationData(RoomData->Decoration, RoomData->DecorationTier);
    if (!wanted && RoomData->HasDecoration())
        Log::Error("Could not find decoration data {} tier {}", RoomData->Decoration, RoomData->DecorationTier);
    // The exchange records the new data before comparing. An unknown decoration gives null, so the
    // old one is taken down and nothing replaces it.
    if (wanted == std::exchange(_decorationData, wanted)) return;

    if (_decoration) _decoration->Destroy();
    _decoration = wanted ? wanted->DecorationTemplate.Instantiate(_exteriorWall) : nullptr;
    // In other states, such as BeginBuilding, the decoration appears without this event.
    if (_decoration && StateManager::Instance->CurrentState == GameState::Building)
        _decoration->Require<ParticleAndSoundTool>().AnimationEventTrigger(0);
}

void CastleRoom::UpdateParts() {
    const int y = RoomData->Y;
    const int x = RoomData->X;
    // Row 0 is the ground. In row 2 with no room in row 1 the status is Hanging, and the phantom
    // check below then never asks for that cell's data.
    _groundedStatus = y == 0                                  ? GroundedStatus::Grounded
                      : IsThereCastleRoomAtPosition(y - 1, x) ? GroundedStatus::OnTopOfRoom
                                                              : GroundedStatus::Hanging;
    const bool isOverPhantom = _groundedStatus == GroundedStatus::OnTopOfRoom &&
                               Castle->GetRoomData(y - 1, x)->RoomInterior == RoomInterior::NoClip;
    _groundFloor->SetActive(_groundedStatus == GroundedStatus::Grounded);
    _hangingFloor->SetActive(_groundedStatus == GroundedStatus::Hanging);
    // A phantom above a phantom goes without this floor.
    _roomFloor->SetActive(isOverPhantom && RoomData->RoomInterior != RoomInterior::NoClip);
    _leftWall->SetActive(!RoomData->JoinedToLeft);
    _rightWall->SetActive(!RoomData->JoinedToRight);
    _pillar->SetActive(RoomData->JoinedToRight);

    // The left room of a pair owns the joint, so only the right neighbour matters here; without
    // one the joint is disconnected and disabled.
    const CastleRoomBase* right = RoomData->JoinedToRight ? Neighbour(0, 1) : nullptr;
    Joint->Connect(right ? right->RB2D.Get() : nullptr);
    Joint->SetEnabled(right != nullptr);
}

void CastleRoom::OnRemove() {
    RemoveInterior();
}

void CastleRoom::ShowInterior(bool show) {
    _exteriorWall->SetActive(!show);
    if (CurrentInteriorBase) CurrentInteriorBase->ShowInterior(show);
}

void CastleRoom::ShowDecoration(bool show) {
    if (_decoration) _decoration->SetActive(show);
}

void CastleRoom::ToggleRoomMergeIcons(bool active) {
    _mergeButton->Refresh(active);
}

bool CastleRoom::TakesPhantomTint(const SceneObject& child) const {
    return &child != &_mergeButton->Object();
}

// Null when the cell above is empty or holds another room.
TowerTop* CastleRoom::TowerTopAbove() const {
    return dynamic_cast<TowerTop*>(Neighbour(1, 0));
}

// The tint reaches a tower top directly above, but not a room there.
void CastleRoom::SetPhantom(Color tint) {
    CastleRoomBase::SetPhantom(tint);
    if (TowerTop* top = TowerTopAbove()) top->SetPhantom(tint);
}

void CastleRoom::RemovePhantom() {
    CastleRoomBase::RemovePhantom();
    if (TowerTop* top = TowerTopAbove()) top->RemovePhantom();
}

void CastleRoom::OnBreaking() {
    Release(Joint);
    // Two joints can hold this room, its own to the right and the left neighbour's, and both have
    // to let go.
    if (const auto* left = dynamic_cast<CastleRoom*>(Neighbour(0, -1))) Release(left->Joint);

    const TowerTop* top = TowerTopAbove();
    if (RoomData->IsElement() && top && top->CurrentWeapon) TowerTop::ElementBelowChanged(*top->CurrentWeapon);

    if (!CurrentInteriorBase) return;
    // The interior is flagged and leaves the castle's list, but CurrentInteriorBase still points
    // to it.
    CurrentInteriorBase->Destroyed = true;
    std::erase(Castle->Interiors, CurrentInteriorBase.Get());
}

} // namespace tarnhold
