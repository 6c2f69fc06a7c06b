#pragma once

#include "engine/scene/Component.h"

namespace tarnhold {

class SpriteRenderer;

/// Slides the tiles of the tiled sprite on its object.
class TextureScrolling final : public Component {
public:
    static void Describe(Schema<TextureScrolling>& schema);

    /// Tiles per second; the picture seems to move left and down.
    float ScrollX = 0.5f;
    float ScrollY = 0.5f;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Handle<SpriteRenderer> _renderer;
};

} // namespace tarnhold
