#pragma once

#include "engine/Scene.h"
#include "engine/render/Sprite.h"

namespace tarnhold {

class Image;
class Label;

NAMED_ENUM(StarType, Empty, Tier1, Tier2, Tier3, Tier4, Tier5);

/// A row of stars that shows a tier: by the stars' colour, and by a numeral before them for whoever cannot tell the
/// colours apart. The template is `StarBar`.
class StarBarController final : public Component {
public:
    static void Describe(Schema<StarBarController>& schema);

    /// `Empty` outside the tiers 1 to 5.
    static StarType GetCorrectStarType(int tier);

    /// Fills the first `count` stars and empties the rest.
    void DisplayStars(int count, StarType type);

private:
    std::vector<Handle<Image>> _stars;
    /// Optional.
    Handle<Label> _tier;
    OrderedMap<StarType, Sprite> _sprites;
};

} // namespace tarnhold
