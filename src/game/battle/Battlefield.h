#pragma once

#include "engine/Scene.h"
#include "game/framework/player/IslandTheme.h"

namespace tarnhold {

class AIPlayerAgentBase;
class Animator;
class BattleEnvironmentController;
class BattleResultScreen;
class HumanPlayerAgent;
class IslandController;

/// The stage that every battle mode plays on: scenery, drivers and screens, and the camera's view of them.
class Battlefield final : public Component {
public:
    static void Describe(Schema<Battlefield>& schema);

    /// The main camera's height and orthographic size.
    struct Framing {
        float Height;
        float Size;
    };
    /// Shows both islands whole on any screen from 4:3 up.
    static Framing FramingFor(float aspect);
    /// Also follows a window that is resized later.
    void FrameCamera();

    /// Makes both islands, the backdrop and the clouds. A theme that does not exist is logged and becomes grass.
    void Build(IslandTheme theme, IslandTheme opponentTheme);

    /// Both islands set sail, to crash in `time` seconds.
    void SailIn(float time);
    /// The player's island arrives alone and stops; later the opponent's rams it.
    void SailInAlone(float time);
    void SailInOpponent(float time);

    void AnnounceFight();

    Handle<SceneObject> LeftCastleSpawnPoint;
    Handle<SceneObject> RightCastleSpawnPoint;
    Handle<AIPlayerAgentBase> AiPlayerAgentA;
    Handle<AIPlayerAgentBase> AiPlayerAgentB;
    /// Only in the scenes in which the player may aim.
    Handle<HumanPlayerAgent> TouchDriver;
    Handle<SceneObject> ControlsCanvas;
    Handle<BattleResultScreen> ResultScreen;

private:
    void OnUpdate() override;
    void CrashAfterTime(float time);
    void SetEnvironmentCollisionEffects(float time);

    Handle<IslandController> _leftIslandController;
    Handle<IslandController> _rightIslandController;
    Handle<BattleEnvironmentController> _battleEnvironmentController;
    Handle<Animator> _herald;

    std::optional<float> _framedAspect;
};

} // namespace tarnhold
