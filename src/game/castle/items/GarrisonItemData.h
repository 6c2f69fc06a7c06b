#pragma once

#include "game/castle/items/InteriorItemData.h"

namespace tarnhold {

class BaseTroopData;

/// A room of footmen, pikemen or archers.
class GarrisonItemData final : public InteriorItemData {
public:
    static void Describe(Schema<GarrisonItemData>& schema);

    int MaxTroopQuantity = 0;
    const BaseTroopData* Troop = nullptr;

private:
    void OnLoaded() override;
    std::vector<Value> DescriptionValues() const override;
};

} // namespace tarnhold
