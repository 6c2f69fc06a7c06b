#pragma once

#include "game/framework/popups/ConnectionOverlay.h"

namespace tarnhold {

class LoadingSpinnerController;

/// The overlay that blocks the screen while the game waits for the backend. Its own object stays active.
class AlwaysOnlinePopup final : public ConnectionOverlay {
public:
    static void Describe(Schema<AlwaysOnlinePopup>& schema);

    void ForceShowPopup() override;
    void ForceClosePopup() override;
    void ToggleAutoActive(bool state) override { _autoActivate = state; }

private:
    void OnUpdate() override;
    void OnDisable() override;

    void ShowPopup();
    void ClosePopup();
    bool ActivationShouldBeBlocked() const;

    Handle<SceneObject> _visualElements;
    Handle<LoadingSpinnerController> _loadingSpinnerController;
    bool _autoActivate = false;
    bool _isActive = false;
    bool _isForcing = false;
};

} // namespace tarnhold
