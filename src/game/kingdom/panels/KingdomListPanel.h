#pragma once

#include "game/framework/ui/PanelControllerBase.h"

namespace tarnhold {

/// A list of cards whose countdowns follow the job tick.
class KingdomListPanel : public PanelControllerBase {
public:
    static void Describe(Schema<KingdomListPanel>& schema);

    void Initialize() override;
    /// Does nothing during the first tutorial.
    void ClosePanel();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tarnhold
