/*
 * Ties a room object to its grid cell, welds it to the room below and wears it down in battle
 * until it bursts. Initialize has to run first, because the other methods read the castle, cell,
 * body or item data that it sets up. Each late update notes the speed and the crash damage, which
 * the contact handler then uses. Contacts merely lower RoomHP; a later update sees it at zero or
 * below and destroys the room, which empties the cell it shares with the castle.
 */
#include "game/castle/rooms/CastleRoomBase.h"

#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/castle/Castle.h"
#include "game/castle/items/ItemDataStore.h"
#include "game/castle/rooms/CastleBrick.h"
#include "game/castle/rooms/CastlePhysics.h"

namespace tarnhold {

namespace {

/// Slower than this, a room neither takes nor deals damage by moving.
constexpr float HarmfulSpeed = 1;
/// A moving room hurts what it hits this many times as much as itself.
constexpr float CrashDamageFactor = 10;
/// The cosine of the tilt, about 85 degrees, past which a room breaks within the delay.
constexpr float UpsideDownDestroyThreshold = 0.087f;
// Seconds. The wait is drawn between zero and this, so rooms that tip over together need not burst
// together.
constexpr float UpsideDownDestroyDelayRange = 1;
// Serves as the limit for both force and torque, under room blocks alone; a tower top's weld keeps
// the limits a new joint comes with.
constexpr float RoomBlockJointStrength = 100000;

constexpr const char* SolidLayer = "Walls";
constexpr const char* PhantomLayer = "WallsNoClipProjectiles";

} // namespace

DESCRIBE(CastleRoomBase) {
    FIELDS(RB2D);
}

// The cell is shared, not copied: later edits to it show through RoomData at once. The material
// needs an entry in the item store, since hit points and mass are read from it here.
void CastleRoomBase::Initialize(tarnhold::Castle& castle, std::shared_ptr<tarnhold::RoomData> cell) {
    Castle = &castle;
    RoomData = std::move(cell);
    RoomData->Room = this;
    // Copies, because the cell may be edited afterwards; HasCriticalChange compares it against
    // them.
    OriginalRoomBlockType = RoomData->RoomBlockType;
    OriginalBlockMaterial = RoomData->BlockMaterial;
    _itemData = ItemDataStore::Reference().RoomBlockData(RoomData->BlockMaterial);
    RoomHP = _itemData->HitPoints;
    RB2D->SetMass(_itemData->MaterialMass);
    RB2D->SetGravityScale(CastlePhysics::Reference().Gravity);
}

bool CastleRoomBase::HasCriticalChange() const {
    return RoomData->RoomBlockType != OriginalRoomBlockType || RoomData->BlockMaterial != OriginalBlockMaterial;
}

bool CastleRoomBase::IsThereRoomAtPosition(int y, int x) const {
    const tarnhold::RoomData* cell = Castle->GetRoomData(y, x);
    return cell && !cell->IsEmpty();
}

bool CastleRoomBase::IsThereCastleRoomAtPosition(int y, int x) const {
    // The first test also rules out a null cell off the grid, which lets the second lookup be
    // dereferenced.
    return IsThereRoomAtPosition(y, x) && Castle->GetRoomData(y, x)->IsRoomBlock();
}

bool CastleRoomBase::IsThereTowerTopAtPosition(int y, int x) const {
    return IsThereRoomAtPosition(y, x) && Castle->GetRoomData(y, x)->IsTowerTop();
}

bool CastleRoomBase::IsThereWeaponAtPosition(int y, int x) const {
    return IsThereTowerTopAtPosition(y, x) && Castle->GetRoomData(y, x)->HasWeapon();
}

CastleRoomBase* CastleRoomBase::Neighbour(int rowsUp, int columnsRight) const {
    const tarnhold::RoomData* cell = Castle->GetRoomData(RoomData->Y + rowsUp, RoomData->X + columnsRight);
    return cell ? cell->Room.Get() : nullptr;
}

void CastleRoomBase::SetPhantom(Color tint) {
    // The first tint stays: another colour takes effect only after RemovePhantom.
    if (PhantomApplied()) return;
    _phantomTint = tint;
    ApplyLook(tint, PhantomLayer);
}

void CastleRoomBase::RemovePhantom() {
    if (!PhantomApplied()) return;
    _phantomTint.reset();
    ApplyLook(Color::White(), SolidLayer);
}

// Looks one row down and no further, so a tint climbs a column only if the lower rooms are given
// theirs first.
void CastleRoomBase::SharePhantomOfRoomBelow() {
    const CastleRoomBase* below = Neighbour(-1, 0);
    if (below && below->_phantomTint) SetPhantom(*below->_phantomTint);
}

void CastleRoomBase::ApplyLook(Color tint, const char* brickLayer) {
    for (SceneObject* child : Object().Children()) {
        // The layer changes for direct children that are bricks, whether or not the tint reaches
        // them; it decides what shots collide with.
        if (child->Get<CastleBrick>()) child->SetLayer(brickLayer);
        if (!TakesPhantomTint(*child)) continue;
        for (auto* sprite : child->GetAllInChildren<SpriteRenderer>(SceneObject::Search::All)) sprite->Color = tint;
    }
}

// A room that has its weld already is left alone, so repeated calls don't stack joints.
void CastleRoomBase::ConnectToRoomBelow() {
    const CastleRoomBase* below = Neighbour(-1, 0);
    // A room block over a tower top rests on it too: held by its neighbours alone, a column of them over weapons
    // would tear loose and crush those weapons before any shot came.
    if (_verticalJoint || !below) return;
    _verticalJoint = Object().Add<FixedJoint>();
    if (RoomData->IsRoomBlock()) _verticalJoint->BreakForce = _verticalJoint->BreakTorque = RoomBlockJointStrength;
    _verticalJoint->Connect(below->RB2D);
}

// The joint stays on its object, unconnected and disabled, and JointSettler passes over such
// joints.
void CastleRoomBase::Release(FixedJoint* joint) {
    if (!joint) return;
    joint->Connect(nullptr);
    joint->SetEnabled(false);
}

float CastleRoomBase::FallDamage(float speed) const {
    // Grows in step with speed and mass: at equal speed, a room of twice the mass takes twice the
    // damage.
    return speed * CastlePhysics::Reference().RoomFallDamageMultiplier * _itemData->MaterialMass;
}

void CastleRoomBase::OnLateUpdate() {
    _speed = RB2D->Speed();
    // Below the threshold Damage keeps its old value, which does no harm because OnContactBegin
    // tests the same speed first.
    if (_speed > HarmfulSpeed) Damage = FallDamage(_speed) * CrashDamageFactor;
}

void CastleRoomBase::OnContactBegin(const Contact& contact) {
    if (_speed <= HarmfulSpeed) return;
    // The room's own loss goes by its speed at the moment of contact, whereas Damage goes by the
    // speed at the last late update.
    RoomHP -= FallDamage(RB2D->Speed());
    if (auto* other = contact.OtherBodyObject->Get<CastleRoomBase>()) other->RoomHP -= Damage;
}

void CastleRoomBase::OnUpdate() {
    if (Destroyed) return;
    // Lost hit points break the room at once, tipping only after a delay. The height of the up
    // vector is 1 when upright, about 0.17 at 80 degrees, which still stands, and 0 at 90, which
    // starts the routine. The running check keeps one delay from being drawn anew in each update.
    if (RoomHP <= 0)
        DestroyRoomInBattle();
    else if (!_upsideDownDestroyRoutine.IsRunning() && Object().Up().y < UpsideDownDestroyThreshold)
        _upsideDownDestroyRoutine = StartRoutine(BreakAfterTipping());
}

// The tilt is not tested again after the wait, so a room that rights itself meanwhile still
// breaks.
Routine CastleRoomBase::BreakAfterTipping() {
    co_await Seconds(Random::Rules().Float(0, UpsideDownDestroyDelayRange));
    DestroyRoomInBattle();
}

void CastleRoomBase::DestroyRoomInBattle() {
    // Set before anything else, so a second call, from the tipping routine or from within
    // OnBreaking, returns here.
    if (std::exchange(Destroyed, true)) return;
    OnBreaking();
    // The bricks have to be free before the object is switched off below, or they would disappear
    // with it.
    for (CastleBrick* brick : Object().GetAllInChildren<CastleBrick>()) brick->SetFreeFromParent(*this);
    // The weld between this room and the one above belongs to the upper room, so it is found
    // through the grid, while the cell is still filled.
    if (const CastleRoomBase* above = Neighbour(1, 0)) Release(above->_verticalJoint);
    Release(_verticalJoint);

    RoomData->Clear();
    std::erase(Castle->Rooms, this);
    Object().SetActive(false);
    // Comes last, when the cell is empty and the room is off the castle's list, so that the count
    // is taken without it.
    Castle->CountRoomEffects();
}

} // namespace tarnhold
