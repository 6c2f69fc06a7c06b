#pragma once

#include "engine/Scene.h"
#include "game/framework/core/ImmortalSingletonBase.h"

namespace tarnhold {

class Animator;

/// A hint that plays until the player first touches the screen, or until the battle that it explains is over. As a
/// singleton it is seen once in a run of the game.
class TutorialCanvasManager final : public ImmortalSingletonBase<TutorialCanvasManager> {
public:
    static void Describe(Schema<TutorialCanvasManager>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void CancelHint();

    Handle<Animator> _tutorialAnim;
};

} // namespace tarnhold
