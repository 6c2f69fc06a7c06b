#pragma once

#include "engine/scene/Component.h"

namespace tarnhold {

/// The overlay that blocks the screen while the game waits for the backend, as the screens of every layer reach it
/// through `PopupManager::AlwaysOnlinePopup`. The online layer draws it and watches the connection; a screen only says
/// whether it needs the connection, or holds the overlay up while it waits.
class ConnectionOverlay : public Component {
public:
    /// Shows the overlay, whatever the connection does, until `ForceClosePopup`.
    virtual void ForceShowPopup() = 0;
    virtual void ForceClosePopup() = 0;

    /// While on, the overlay shows itself whenever the connection is missing, except in the first tutorial.
    virtual void ToggleAutoActive(bool state) = 0;
};

} // namespace tarnhold
