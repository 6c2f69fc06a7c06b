/*
 * Checks each frame whether the chest points cover at least one kind of chest, and starts or stops
 * the pulse routine only when that differs from what is running.
 */
#include "game/kingdom/chests/ChestButton.h"

#include "game/framework/config/ConfigurationPreset.h"
#include "game/framework/resources/PlayerResourceData.h"
#include "game/framework/screen/VisualEffects.h"
#include "game/kingdom/chests/ChestLootTable.h"

namespace tarnhold {

DESCRIBE(ChestButton) {}

void ChestButton::OnUpdate() {
    const bool affordable =
        std::ranges::any_of(ConfigurationPreset::Reference().ChestLootTables, [](const ChestLootTable* kind) {
            return PlayerResourceData::Current().ChestPoints >= kind->TreasureCosts;
        });
    if (affordable && !_pulseAnimation.IsRunning())
        _pulseAnimation = StartRoutine(VisualEffects::Instance->IconPulsing_1(&Object()));
    else if (!affordable && _pulseAnimation.IsRunning())
        StopPulse();
}

// The routine can be cut off in mid-pulse, so the flag on `VisualEffects` is cleared and the scale
// recorded in `OnCreate` is restored here.
void ChestButton::StopPulse() {
    _pulseAnimation.Stop();
    VisualEffects::Instance->IconPulsing = false;
    Object().SetLocalScale(_originalLocalScale);
}

} // namespace tarnhold
