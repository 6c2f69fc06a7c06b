#pragma once

#include "engine/scene/Component.h"

namespace tarnhold {

class LoadingSpinnerController;

/// The overlay that blocks the screen while the game waits for the backend. Its own object stays active.
class AlwaysOnlinePopup final : public Component {
public:
    static void Describe(Schema<AlwaysOnlinePopup>& schema);

    /// Shows the overlay, whatever the connection does, until `ForceClosePopup`.
    void ForceShowPopup();
    void ForceClosePopup();

    /// While on, the overlay shows itself whenever the connection is missing, except in the first tutorial.
    void ToggleAutoActive(bool state) { _autoActivate = state; }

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
