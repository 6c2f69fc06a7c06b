/*
 * Enters the scene's starting state on creation and brings up the two managers, either right then
 * or in a routine that reports its progress to the caller.
 */
#include "game/framework/start/ManagerLoader.h"

#include "game/framework/audio/AudioManager.h"
#include "game/framework/effects/ParticleManager.h"
#include "game/framework/state/StateManager.h"

namespace tarnhold {

DESCRIBE(ManagerLoader) {
    FIELDS(_defaultStateInSceneStart, _audioManagerTemplate, _particleManagerTemplate, InstantLoad);
}

void ManagerLoader::OnCreate() {
    StateManager::Instance->Enter(_defaultStateInSceneStart);
    if (!InstantLoad) return;
    CreateAudioManager();
    CreateParticleManager();
}

Routine ManagerLoader::LoadAdditionalManagers(std::function<void(int)> onProgress) {
    // A frame passes after each report, so that the number can be drawn before creating the next
    // manager holds things up.
    onProgress(0);
    co_await NextFrame();
    CreateAudioManager();
    onProgress(50);
    co_await NextFrame();
    CreateParticleManager();
    onProgress(100);
    co_await NextFrame();
}

void ManagerLoader::CreateAudioManager() const {
    if (!AudioManager::Instance) _audioManagerTemplate.Instantiate();
}

void ManagerLoader::CreateParticleManager() const {
    if (!ParticleManager::Instance) _particleManagerTemplate.Instantiate();
}

} // namespace tarnhold
