#pragma once

#include "core/Question.h"
#include "engine/scene/Component.h"

namespace tarnhold {

/// A section of the store that a live event shows or hides.
class StoreEventCategory final : public Component {
public:
    static void Describe(Schema<StoreEventCategory>& schema);

    void Refresh();

    /// Asked at each refresh with the section's event and its own id; the live events answer whether it shows. With
    /// nobody to answer it stays hidden.
    static inline constinit Question<bool, std::string_view, std::string_view> IsShown{
        [](std::string_view, std::string_view) { return false; }};

    std::string EventID;
    std::string StoreEventCategoryID;
};

} // namespace tarnhold
