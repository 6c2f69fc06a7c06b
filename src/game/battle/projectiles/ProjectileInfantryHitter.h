#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class Projectile;

/// A trigger on a shot that hurts the troops in its way, of either side, and slows the shot down.
class ProjectileInfantryHitter final : public Component {
public:
    static void Describe(Schema<ProjectileInfantryHitter>& schema);

private:
    void OnCreate() override;
    void OnTriggerBegin(const Contact& contact) override;

    /// By default the one that this is a part of.
    Handle<Projectile> _projectile;
};

} // namespace tarnhold
