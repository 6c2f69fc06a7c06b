#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Asset.h"
#include "game/framework/resources/ResourceType.h"
#include "game/framework/text/TextKey.h"

namespace tarnhold {

/// A resource's entry in the item catalogue.
class ResourceData final : public Asset {
public:
    static void Describe(Schema<ResourceData>& schema);

    TextKey NameKey;
    Sprite Icon;
    ResourceType Type = ResourceType::None;
};

} // namespace tarnhold
