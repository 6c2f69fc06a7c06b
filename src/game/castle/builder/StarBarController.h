#pragma once

#include "engine/Scene.h"
#include "engine/render/Sprite.h"

namespace tarnhold {

class Image;

NAMED_ENUM(StarType, Empty, Tier1, Tier2, Tier3, Tier4, Tier5);

/// A row of stars that shows a tier. The template is `StarBar`.
class StarBarController final : public Component {
public:
    static void Describe(Schema<StarBarController>& schema);

    /// `Empty` outside the tiers 1 to 5.
    static StarType GetCorrectStarType(int tier);

    /// Fills the first `count` stars and empties the rest.
    void DisplayStars(int count, StarType type);

private:
    std::vector<Handle<Image>> _stars;
    OrderedMap<StarType, Sprite> _sprites;
};

} // namespace tarnhold
