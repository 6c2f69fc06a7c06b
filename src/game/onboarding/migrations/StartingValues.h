#pragma once

#include "engine/scene/Asset.h"

namespace tarnhold {

/// What a new or reset game starts from.
class StartingValues final : public Asset {
public:
    static void Describe(Schema<StartingValues>& schema);

    int PlayerLevel = 1;
    int PlayerExperience = 0;
    /// Spirit points.
    int BattlePoints = 0;
    int ChestPoints = 0;
    /// Added to the backend's balance by every reset.
    int Gems = 0;
    int Gold = 0;
    int AmountOfCastleBlueprints = 1;
    int ActivateFirstTutorial = 1;
};

} // namespace tarnhold
