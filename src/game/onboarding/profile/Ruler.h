#pragma once

#include "engine/Scene.h"
#include "game/framework/player/AvatarType.h"

namespace tarnhold {

class ThroneRoom;

/// Keeps the figure of the castle's avatar below its own object.
class Ruler final : public Component {
public:
    static void Describe(Schema<Ruler>& schema);

    AvatarType CurrentAvatar() const;

    Handle<ThroneRoom> Throne;

private:
    void OnUpdate() override;
    void UpdateAvatarCharacter();

    Handle<SceneObject> _currentRulerObject;
    std::optional<AvatarType> _previousAvatar;
};

} // namespace tarnhold
