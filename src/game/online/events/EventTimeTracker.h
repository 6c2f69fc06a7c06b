#pragma once

#include "engine/scene/Component.h"

namespace tarnhold {

/// Writes the time that the active event has left into its object's label, each time that is shown.
class EventTimeTracker final : public Component {
public:
    static void Describe(Schema<EventTimeTracker>& schema);

private:
    void OnEnable() override;
};

} // namespace tarnhold
