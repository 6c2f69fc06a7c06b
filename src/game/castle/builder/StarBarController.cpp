/*
 * Turns a tier number into a star type, and paints a row of stars and a numeral from it.
 */
#include "game/castle/builder/StarBarController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace tarnhold {

DESCRIBE(StarBarController) {
    FIELDS(_stars, _sprites, _tier);
}

StarType StarBarController::GetCorrectStarType(int tier) {
    const auto type = static_cast<StarType>(tier);
    return IsDefined(type) ? type : StarType::Empty;
}

void StarBarController::DisplayStars(int count, StarType type) {
    static constexpr std::array<const char*, 6> Numerals{"", "I", "II", "III", "IV", "V"};
    if (_tier) _tier->Text = Numerals.at(static_cast<size_t>(type));
    // With count 3 and five stars, the first three get the type's sprite and the last two the
    // Empty one; zero or less empties them all.
    for (Image* star : _stars) star->Sprite = _sprites.at(count-- > 0 ? type : StarType::Empty);
}

} // namespace tarnhold
