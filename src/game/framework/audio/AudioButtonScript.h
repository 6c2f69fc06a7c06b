#pragma once

#include "engine/scene/Component.h"

namespace tarnhold {

class Image;
class SpriteList;

/// The button that silences the whole game until it is pressed again. That is not saved.
class AudioButtonScript final : public Component {
public:
    static void Describe(Schema<AudioButtonScript>& schema);

    void ToggleMute();
    void SetMute(bool muted);

private:
    void OnEnable() override { ShowState(); }
    void ShowState();

    /// Sound on, then muted.
    const SpriteList* _sprites = nullptr;
    Handle<Image> _image;
};

} // namespace tarnhold
