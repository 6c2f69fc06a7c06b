#pragma once

#include "engine/Scene.h"

namespace tarnhold {

/// Passes on what overlaps the trigger on its own object, to an owner that has several triggers to tell apart.
class HitBox2D final : public Component {
public:
    static void Describe(Schema<HitBox2D>& schema);

    /// At each physics step, for each collider inside.
    Event<const Contact&> Overlapping;

private:
    void OnTriggerBegin(const Contact& contact) override { Overlapping(contact); }
    void OnTriggerStay(const Contact& contact) override { Overlapping(contact); }
};

} // namespace tarnhold
