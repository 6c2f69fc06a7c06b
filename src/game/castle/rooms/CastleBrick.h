#pragma once

#include "engine/Scene.h"
#include "rules/BlockMaterial.h"

namespace tarnhold {

class CastleRoomBase;

NAMED_ENUM(BrickType, Roof, WallBrick, BareRoof);

/// One solid part of a room, on a direct child of it. When the room is destroyed a roof vanishes, a brick whose
/// children have colliders splits into those, and any other brick falls as it is.
class CastleBrick final : public Component {
public:
    static void Describe(Schema<CastleBrick>& schema);

    /// Does nothing to a part that is hidden.
    void SetFreeFromParent(const CastleRoomBase& room);

    BrickType Type = BrickType::WallBrick;
};

/// A loose piece of wall, which the next shot to touch it sweeps away.
class WallBrick final : public Component {
public:
    static void Describe(Schema<WallBrick>& schema);

    BlockMaterial Material = BlockMaterial::None;

private:
    void OnContactBegin(const Contact& contact) override;
};

} // namespace tarnhold
