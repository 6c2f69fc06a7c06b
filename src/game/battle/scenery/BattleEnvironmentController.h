#pragma once

#include "engine/Scene.h"
#include "game/framework/player/IslandTheme.h"

namespace tarnhold {

class CloudController;
class EnvironmentTemplateAnimatorReferences;
class SpriteRenderer;

/// The sky, the distance and the sea of a battle. None of it touches the fight.
class BattleEnvironmentController final : public Component {
public:
    static void Describe(Schema<BattleEnvironmentController>& schema);

    /// Makes the backdrop and the clouds in the player's theme, with a wash of the opponent's when that differs.
    void Initialize(IslandTheme environmentTheme, IslandTheme opponentTheme);

    /// Shakes the backdrop for a crash in `time` seconds.
    void SetIslandCollision(float time);
    /// Raises a bow wave before each island that sails, for `approachTime` seconds.
    void SetApproachWaves(bool islandASailing, bool islandBSailing, float approachTime);

private:
    void ShowWaves(bool islandASailing, bool islandBSailing);

    Handle<CloudController> _cloudController;
    Handle<SceneObject> _themeOffsetNode;
    Handle<SpriteRenderer> _opponentsGradient;

    Handle<EnvironmentTemplateAnimatorReferences> _environment;
};

} // namespace tarnhold
