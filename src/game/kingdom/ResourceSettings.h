#pragma once

#include "engine/render/Sprite.h"
#include "game/framework/resources/ResourceType.h"
#include "game/framework/text/TextKey.h"

namespace tarnhold {

/// How counters and fly-ins show one resource.
struct ResourceSettings {
    static void Describe(Schema<ResourceSettings>& schema);

    TextKey ResourceName;
    tarnhold::ResourceType ResourceType{};
    Sprite ResourceIcon;
};

} // namespace tarnhold
