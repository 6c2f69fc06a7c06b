#pragma once

#include "game/battle/projectiles/Projectile.h"

namespace tarnhold {

/// A rock of the first battle's asteroid rain, which crushes whatever it hits.
class AsteroidTutorial final : public Projectile {
public:
    static void Describe(Schema<AsteroidTutorial>& schema);

    void UpdateElementalDisplay() override {}

private:
    void OnStart() override;
    void OnLateUpdate() override;
};

} // namespace tarnhold
