#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class ArcherProjectile;

/// The trigger on an arrow's tip: it hurts the enemy's troops and throne room, and makes the arrow stick in them.
class ArcherInfantryHitter final : public Component {
public:
    static void Describe(Schema<ArcherInfantryHitter>& schema);

private:
    void OnCreate() override;
    void OnTriggerBegin(const Contact& contact) override;
    void Pierce(SceneObject& target, float& hitPoints, float damage);

    /// By default the one that this is a part of.
    Handle<ArcherProjectile> _projectile;
};

} // namespace tarnhold
