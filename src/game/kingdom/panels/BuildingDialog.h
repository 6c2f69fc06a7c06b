#pragma once

#include "game/framework/ui/PanelControllerBase.h"
#include "game/kingdom/panels/BuildingMasterPanelStatus.h"

namespace tarnhold {

class BuildingController;
class JobSettings;

/// A dialog about one building, opened by `BuildingPanelMasterController`.
class BuildingDialog : public PanelControllerBase {
public:
    /// Each time a dialog shows, with its accepting button, at which a tutorial may point.
    static inline constinit Event<SceneObject&> OnShown;

    /// `task` is null for an upgrade.
    void ReceiveTargetBuildingAndJobSettings(BuildingController& building, const JobSettings* task);
    void ChangeDisplayStatus(BuildingMasterPanelStatus status) { _status = status; }

    void UpdateContent() final;
    void UpdateEverySecond() final {}

protected:
    void OnEnable() override;
    /// Only called while the dialog shows and its building exists.
    virtual void Fill() = 0;

    BuildingMasterPanelStatus _status = BuildingMasterPanelStatus::Closed;
    Handle<BuildingController> _targetBuildingController;
    const JobSettings* _targetJobSettings = nullptr;
};

} // namespace tarnhold
