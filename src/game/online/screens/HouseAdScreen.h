#pragma once

#include "engine/scene/Component.h"
#include "platform/AdNetwork.h"

namespace tarnhold {

class Image;
class Label;

/// Covers the screen with one of the realm's merchants' posters for a few seconds. It can be closed at any time.
class HouseAdScreen final : public Component {
public:
    static void Describe(Schema<HouseAdScreen>& schema);

    void Open(platform::AdKind kind);
    void Click();
    /// Before the end, this forfeits the reward.
    void Close();

private:
    void OnUpdate() override;

    void ShowProgress();

    /// Shown by turns.
    std::vector<Handle<SceneObject>> _posters;
    Handle<Image> _progress;
    Handle<Label> _countdown;
    float _rewardedSeconds = 5;
    float _interstitialSeconds = 4;

    platform::AdKind _kind{};
    size_t _timesOpened = 0;
    float _length = 0;
    float _watched = 0;
};

} // namespace tarnhold
