#pragma once

#include "engine/Scene.h"
#include "game/framework/text/LocalizationKey.h"

namespace tarnhold {

class Label;

/// A short message that goes away by itself. A new one replaces it and starts the time again.
class ErrorMessagePopup final : public Component {
public:
    static void Describe(Schema<ErrorMessagePopup>& schema);

    static constexpr float StandardDuration = 2.5f;

    void ShowPopup(LocalizationKey key, float duration = StandardDuration);
    /// Shows the message as it stands.
    void ShowPopup(const std::string& message, float duration = StandardDuration);
    void ClosePopup();
    void ForceClosePopup() { ClosePopup(); }

private:
    void OnDisable() override { ClosePopup(); }
    Routine CountDown();

    Handle<Label> _displayMessage;
    float _timer = 0;
};

} // namespace tarnhold
