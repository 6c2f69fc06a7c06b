#pragma once

#include "engine/scene/Template.h"
#include "game/framework/state/GameState.h"

namespace tarnhold {

/// Sets the state that a scene starts in, and creates the audio and particle managers unless they exist.
class ManagerLoader final : public Component {
public:
    static void Describe(Schema<ManagerLoader>& schema);

    /// Creates one manager a frame and reports the percentage done.
    Routine LoadAdditionalManagers(std::function<void(int)> onProgress);

    /// Creates both managers along with this component instead.
    bool InstantLoad = false;

private:
    void OnCreate() override;
    void CreateAudioManager() const;
    void CreateParticleManager() const;

    GameState _defaultStateInSceneStart = GameState::Starting;
    Template _audioManagerTemplate;
    Template _particleManagerTemplate;
};

} // namespace tarnhold
