#include "game/castle/builder/StarBarController.h"

#include "engine/ui/Image.h"

namespace tarnhold {

DESCRIBE(StarBarController) {
    FIELDS(_stars, _sprites);
}

StarType StarBarController::GetCorrectStarType(int tier) {
    const auto type = static_cast<StarType>(tier);
    return IsDefined(type) ? type : StarType::Empty;
}

void StarBarController::DisplayStars(int count, StarType type) {
    for (Image* star : _stars) star->Sprite = _sprites.at(count-- > 0 ? type : StarType::Empty);
}

} // namespace tarnhold
