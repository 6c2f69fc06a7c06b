#pragma once

#include "core/Question.h"
#include "core/Schema.h"
#include "engine/render/Sprite.h"
#include "game/framework/resources/ResourceType.h"
#include "game/framework/text/TextKey.h"

namespace tarnhold {

/// How one resource is named and pictured.
struct ResourceSettings {
    static void Describe(Schema<ResourceSettings>& schema);

    /// The settings of a resource, as the kingdom's configuration holds them. Both warn of a resource that has none,
    /// and answer nothing. The kingdom answers.
    static inline constinit Question<const ResourceSettings*, tarnhold::ResourceType> Find;
    static inline constinit Question<Sprite, tarnhold::ResourceType> IconOf;

    TextKey ResourceName;
    tarnhold::ResourceType ResourceType = tarnhold::ResourceType::None;
    Sprite ResourceIcon;
};

} // namespace tarnhold
