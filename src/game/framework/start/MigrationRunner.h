#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace tarnhold {

/// What the start sequence needs of the save migrations, which the onboarding layer holds. The start scene puts the
/// two side by side on one object.
class MigrationRunner : public Component {
public:
    /// Brings the save up to date, then calls `StartManager::MigrationsEnded`, all within the call.
    virtual void RunMigrations() = 0;
    /// Sets the player's progress back to the starting values, and saves.
    virtual void ResetGame(std::string_view source) = 0;
};

} // namespace tarnhold
