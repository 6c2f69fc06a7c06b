#pragma once

#include "engine/scene/Component.h"

namespace tarnhold {

/// Asks for a rating. `PopupManager` decides when.
class ReviewRequestPopup final : public Component {
public:
    static void Describe(Schema<ReviewRequestPopup>& schema);

    void ShowPopup();

    /// Records for good that the player need not be asked again.
    void RatingPressed();
};

} // namespace tarnhold
