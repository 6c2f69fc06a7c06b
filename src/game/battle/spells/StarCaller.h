#pragma once

#include "game/battle/spells/SpellInterior.h"

namespace tarnhold {

class StarCallerItemData;

/// A room that sends up a volley of meteors whenever its cooldown has run out.
class StarCaller final : public SpellInterior {
public:
    static void Describe(Schema<StarCaller>& schema);

    void Initialize(tarnhold::CastleRoom& room) override;
    void UseAbility() override;

    /// The first volley is still to come, or a volley is about to rise or has just risen, so that the castle still
    /// has offence.
    bool IsActivated() const override;
    void LeaveStarCallerList(tarnhold::Castle& castle) override;

private:
    void OnUpdate() override;
    float BaseCooldownTime() const override;

    Routine Launch();
    void LaunchMeteors();

    Template _meteorTemplate;

    /// Also the number, spread, mass, size and fall of the meteors, read where they are needed rather than copied.
    const StarCallerItemData* _starCallerData = nullptr;
    /// A second for each star caller before this one in the castle.
    float _firstLaunchDelay = 0;
    /// From the end of the cooldown until the meteors are out.
    bool _isLaunching = false;
    /// Its first volley is out.
    bool _hasLaunched = false;
};

} // namespace tarnhold
