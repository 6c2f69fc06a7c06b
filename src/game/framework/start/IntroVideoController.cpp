/*
 * Covers the screen in black until the video is prepared, then clears it and starts playback. The
 * end of the video loads the next scene.
 */
#include "game/framework/start/IntroVideoController.h"

#include "engine/animation/VideoPlayer.h"
#include "engine/scene/World.h"
#include "game/framework/state/TransitionManager.h"

namespace tarnhold {

DESCRIBE(IntroVideoController) {}

void IntroVideoController::OnCreate() {
    _player = &Object().Require<VideoPlayer>();
    _player->Prepared.Subscribe(this, [this] {
        TransitionManager::Instance->OrderTransition(0, TransitionManager::Clear);
        _player->Play();
    });
    _player->Ended.Subscribe(this, [] { World::LoadScene("LoadScene"); });
    TransitionManager::Instance->OrderTransition(0, TransitionManager::Black);
}

} // namespace tarnhold
