#pragma once

#include "engine/ui/UiRect.h"
#include "game/framework/resources/ResourceType.h"

namespace tarnhold {

/// Where on a screen the icons of a resource fly from and to.
struct ResourceAnimatorMap {
    static void Describe(Schema<ResourceAnimatorMap>& schema);

    tarnhold::ResourceType ResourceType = tarnhold::ResourceType::None;
    Handle<UiRect> StartPoint;
    Handle<UiRect> EndPoint;
};

} // namespace tarnhold
