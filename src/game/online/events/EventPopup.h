#pragma once

#include "engine/scene/Component.h"

namespace tarnhold {

/// Announces the live event.
class EventPopup final : public Component {
public:
    static void Describe(Schema<EventPopup>& schema);

    void OpenPopup();
    void ClosePopup();
    void OpenStore();
};

} // namespace tarnhold
