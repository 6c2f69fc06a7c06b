#pragma once

#include "game/castle/rooms/CastleRoomBase.h"

namespace tarnhold {

class DecorationItemData;
class MergeButton;
class TowerTop;

/// What a room block stands on, which decides its floor.
NAMED_ENUM(GroundedStatus, Grounded, Hanging, OnTopOfRoom);

/// A room block: walls and floors that follow its joins, an interior, and a decoration on its outer wall.
class CastleRoom final : public CastleRoomBase {
public:
    static void Describe(Schema<CastleRoom>& schema);

    /// Joins the room to the room block on its right, or parts the two, and updates the castle.
    void MergeRooms();
    void UnMergeRooms();
    /// Joins a newly built room to the room blocks on both sides, during a castle update.
    void MergeAtInstantiation();

    InteriorBase* Interior() const override;
    void CheckRoomSurroundings() override;
    void OnRemove() override;
    void ShowInterior(bool show) override;
    void ShowDecoration(bool show) override;
    void ToggleRoomMergeIcons(bool active) override;
    void SetPhantom(Color tint) override;
    void RemovePhantom() override;

    /// To the room block on the right.
    Handle<FixedJoint> Joint;
    Handle<InteriorBase> CurrentInteriorBase;

private:
    void OnStart() override;
    void OnBreaking() override;
    bool TakesPhantomTint(const SceneObject& child) const override;

    TowerTop* TowerTopAbove() const;
    /// Sets the flags of both cells; false when there is no room block on the right.
    bool SetJoinedToRight(bool joined);
    void UpdateInterior();
    void CreateInterior();
    void RemoveInterior();
    void UpdateDecoration();
    void UpdateParts();

    Handle<SceneObject> _leftWall;
    Handle<SceneObject> _rightWall;
    /// Stands at a join to the right, in place of the walls.
    Handle<SceneObject> _pillar;
    /// The front, which carries the decoration and the throne room's gate.
    Handle<SceneObject> _exteriorWall;
    /// On the ground; over thin air or a tower top; over a phantom. Otherwise the ceiling below is the floor.
    Handle<SceneObject> _groundFloor;
    Handle<SceneObject> _hangingFloor;
    Handle<SceneObject> _roomFloor;
    Handle<SceneObject> _interiorAnchor;
    Handle<MergeButton> _mergeButton;

    tarnhold::GroundedStatus _groundedStatus = GroundedStatus::Grounded;
    const DecorationItemData* _decorationData = nullptr;
    Handle<SceneObject> _decoration;
};

} // namespace tarnhold
