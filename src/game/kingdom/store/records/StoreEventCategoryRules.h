#pragma once

#include "core/Schema.h"

namespace tarnhold {

/// What a live event says about one section of the store. The ids are those of the backend's inventory.
struct StoreEventCategoryRules {
    static void Describe(Schema<StoreEventCategoryRules>& schema);

    std::string StoreEventCategoryID;
    bool Active = false;
    std::vector<std::string> HideIfOwnedAnyItemIDs;
    std::vector<std::string> ShowIfOwnedAnyItemIDs;
};

} // namespace tarnhold
