#pragma once

#include "engine/Scene.h"

namespace tarnhold {

/// What the back key does while this component is enabled. Only the handler drawn on top hears the key (among those
/// on nothing drawn, the one enabled last), and in the idle kingdom the key asks whether to quit instead.
class EscapeButton final : public Component {
public:
    static void Describe(Schema<EscapeButton>& schema);

    void OnPressed() { _onPressed(); }

    /// The back key is ignored while this is false.
    static inline bool IsPressable = true;

private:
    /// The handler that the back key reaches now.
    static EscapeButton* Heard();

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    static inline std::vector<EscapeButton*> _buttons;

    Action _onPressed;
    /// For a scene's own handler: it goes beneath those of popups that were open before the scene was loaded.
    bool _isBackground = false;
};

} // namespace tarnhold
