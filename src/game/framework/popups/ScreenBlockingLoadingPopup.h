#pragma once

#include "core/Event.h"
#include "engine/Scene.h"
#include "game/framework/text/TextKey.h"

namespace tarnhold {

class Label;
class LoadingSpinnerController;

/// Keeps the player from doing anything while the game waits for an answer.
class ScreenBlockingLoadingPopup final : public Component {
public:
    static void Describe(Schema<ScreenBlockingLoadingPopup>& schema);

    void ShowPopup(const TextKey& key);
    /// Fires `OnClosing` first.
    void ClosePopup();
    bool IsActive() const { return _isActive; }

    /// Fired as the popup closes, before it hides.
    static inline constinit Event<> OnClosing;

private:
    void OnDisable() override;

    Handle<SceneObject> _visualElements;
    Handle<Label> _text;
    Handle<LoadingSpinnerController> _loadingSpinnerController;
    bool _isActive = false;
};

} // namespace tarnhold
