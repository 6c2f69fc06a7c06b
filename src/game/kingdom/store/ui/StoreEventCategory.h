#pragma once

#include "engine/scene/Component.h"

namespace tarnhold {

/// A section of the store that a live event shows or hides.
class StoreEventCategory final : public Component {
public:
    static void Describe(Schema<StoreEventCategory>& schema);

    void Refresh();

    std::string EventID;
    std::string StoreEventCategoryID;
};

} // namespace tarnhold
