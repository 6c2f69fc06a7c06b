#pragma once

#include "core/Schema.h"
#include "engine/render/Sprite.h"
#include "game/framework/resources/ResourceType.h"
#include "game/framework/text/TextKey.h"

namespace tarnhold {

/// How one resource is named and pictured.
struct ResourceSettings {
    static void Describe(Schema<ResourceSettings>& schema);

    TextKey ResourceName;
    tarnhold::ResourceType ResourceType = tarnhold::ResourceType::None;
    Sprite ResourceIcon;
};

} // namespace tarnhold
