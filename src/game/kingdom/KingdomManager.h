#pragma once

#include "game/framework/core/ImmortalSingletonBase.h"
#include "game/kingdom/records/KingdomData.h"

namespace tarnhold {

/// The way to the saved kingdom and to the count of its workers.
class KingdomManager final : public ImmortalSingletonBase<KingdomManager> {
public:
    static void Describe(Schema<KingdomManager>& schema);

    /// The save manager's record. Fetch it at each use: a load or a cloud copy replaces it.
    static tarnhold::KingdomData& KingdomData();
    /// One building's entry in that record, which is added if it is missing.
    static BuildingData& GetBuildingData(BuildingType type);

    int GetMaxWorkers() const;
    /// Those whom no running job holds.
    int GetAvailableWorkers() const;
    bool HasEnoughWorkers(int requiredAmount) const { return GetAvailableWorkers() >= requiredAmount; }

    /// Copies the running jobs into the record, and saves.
    void SaveKingdomData();
    void AddMissingBuildings() { KingdomData().AddMissingBuildings(); }
};

} // namespace tarnhold
