#pragma once

#include "game/framework/start/MigrationRunner.h"

namespace tarnhold {

class CastleTextAssets;
class LevelUpRewards;
class PatchNotes;
class StartingValues;
class StartManager;

/// Brings a save of any earlier version up to date, once at every start, and resets the game.
class MigrationHandler final : public MigrationRunner {
public:
    static void Describe(Schema<MigrationHandler>& schema);

    /// Runs every step that the save has not been through, a new or very old save being reset first. Then tells the
    /// save manager and the start manager, all within the call.
    void RunMigrations() override;
    /// Sets castles, inventory, kingdom, level and resources back to the starting values, and saves.
    /// Name, settings, owned themes and avatars, quests, the store's state and gems stay.
    void ResetGame(std::string_view source) override;

private:
    Handle<StartManager> _startManager;
    const CastleTextAssets* _castleTextAssets = nullptr;
    const StartingValues* _startingValues = nullptr;
    const LevelUpRewards* _levelUpRewards = nullptr;
    const PatchNotes* _patchNotes = nullptr;
    /// The last step reached while the chain runs; it only moves forward.
    std::string _currentMigrationCode;
};

} // namespace tarnhold
