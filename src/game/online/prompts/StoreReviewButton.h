#pragma once

#include "engine/scene/Component.h"

namespace tarnhold {

/// Makes its object's button open the game's page in the store.
class StoreReviewButton final : public Component {
public:
    static void Describe(Schema<StoreReviewButton>& schema);

    void GoToStore() const;

private:
    void OnCreate() override;
};

} // namespace tarnhold
