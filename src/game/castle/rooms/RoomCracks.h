#pragma once

#include "engine/Scene.h"
#include "engine/render/Sprite.h"

namespace tarnhold {

class CastleRoomBase;
class SpriteRenderer;

/// Shows, with its object's sprite, how battered the room above it in the tree is.
class RoomCracks final : public Component {
public:
    static void Describe(Schema<RoomCracks>& schema);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    /// From the slightest to the worst; they and the unharmed look share the room's hit points equally.
    std::vector<Sprite> _stages;
    Handle<CastleRoomBase> _room;
    Handle<SpriteRenderer> _picture;
};

} // namespace tarnhold
