#include "game/framework/start/IntroVideoController.h"

#include "engine/animation/VideoPlayer.h"
#include "engine/scene/World.h"
#include "game/framework/state/TransitionManager.h"

namespace tarnhold {

DESCRIBE(IntroVideoController) {}

void IntroVideoController::OnCreate() {
    VideoPlayer& player = Object().Require<VideoPlayer>();
    player.Prepared.Subscribe(this, [&player] {
        TransitionManager::Instance->OrderTransition(0, TransitionManager::Clear);
        player.Play();
    });
    player.Ended.Subscribe(this, [] { World::LoadScene("LoadScene"); });
    TransitionManager::Instance->OrderTransition(0, TransitionManager::Black);
}

} // namespace tarnhold
