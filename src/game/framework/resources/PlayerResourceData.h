#pragma once

#include "game/framework/resources/HardCurrencyChange.h"

namespace tarnhold {

/// The saved resources. Change them through `ResourceManager`.
struct PlayerResourceData {
    static void Describe(Schema<PlayerResourceData>& schema);

    /// The save manager's record. Fetch it at each use: a load or a cloud copy replaces it.
    static PlayerResourceData& Current();

    /// The backend's code of the gems.
    static constexpr const char* HcKey = "HC";
    /// The most that a saved counter or a queued gem change may hold: far beyond what play gives, and low enough that
    /// adding any one reward cannot overflow.
    static constexpr int MaxAmount = 1'000'000'000;

    /// Brings numbers that only a damaged save can hold back to where the rules count with them, and drops a queued
    /// gem change that no sale or reward can have made.
    void HoldToRanges();

    /// The backend's balance as last heard; queued changes do not count yet.
    int Gems() const;
    /// Whether a gem spend waits for the backend. There is never more than one.
    bool HasPendingSpend() const;

    int SpiritPoints = 0;
    int ChestPoints = 0;
    /// Towards the next level.
    int Experience = 0;
    /// The sum of all gem gains ever queued.
    int UnverifiedGemCount = 0;
    int Gold = 0;
    /// Oldest first.
    std::vector<HardCurrencyChange> NotResolvedHardCurrencyChanges;
};

} // namespace tarnhold
