#pragma once

#include "engine/scene/Component.h"
#include "game/framework/audio/ButtonAudioType.h"

namespace tarnhold {

/// An interface sound. It sounds by itself when a `Button` on the same object is clicked, and can also be bound.
class ButtonSound final : public Component {
public:
    static void Describe(Schema<ButtonSound>& schema);

    void PlayButtonSound() const;

private:
    void OnCreate() override;

    ButtonAudioType _selectedInteractionSound = ButtonAudioType::ButtonPressClickPool;
};

} // namespace tarnhold
