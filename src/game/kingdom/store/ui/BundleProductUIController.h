#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace tarnhold {

class Image;
class Label;

/// The icon of one content of a bundle.
class BundleProductUIController final : public Component {
public:
    static void Describe(Schema<BundleProductUIController>& schema);

    /// A quantity of 0 is not shown.
    void Initialize(int quantity, Sprite sprite);

private:
    Handle<Label> _quantityText;
    Handle<Image> _image;
};

} // namespace tarnhold
