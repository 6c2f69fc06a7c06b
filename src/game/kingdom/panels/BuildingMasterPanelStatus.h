#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// Which of the building dialogs is asked for.
NAMED_ENUM(BuildingMasterPanelStatus, Closed, ConfirmBuildOrder, BuildingCompleted, ConfirmTask, TaskCompleted,
           TimeSkip, TaskFailed);

} // namespace tarnhold
