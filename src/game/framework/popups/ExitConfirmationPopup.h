#pragma once

#include "engine/Scene.h"

namespace tarnhold {

/// Asks whether to quit.
class ExitConfirmationPopup final : public Component {
public:
    static void Describe(Schema<ExitConfirmationPopup>& schema);

    void ShowPopup() { Object().SetActive(true); }
    void ExitPressed() { World::Quit(); }
};

} // namespace tarnhold
