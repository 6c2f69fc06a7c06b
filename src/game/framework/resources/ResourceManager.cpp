#include "game/framework/resources/ResourceManager.h"

#include "game/framework/config/Constants.h"
#include "game/framework/player/PlayerManager.h"
#include "game/framework/popups/LevelUpPopup.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/framework/state/StateManager.h"
#include "game/framework/state/TransitionManager.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/backend/PlayFabManager.h"

namespace tarnhold {

namespace {

/// Null for a kind that the record does not count.
int* CounterOf(ResourceType type) {
    PlayerResourceData& record = PlayerResourceData::Current();
    switch (type) {
    case ResourceType::SpiritPoints: return &record.SpiritPoints;
    case ResourceType::ChestPoints: return &record.ChestPoints;
    case ResourceType::Experience: return &record.Experience;
    case ResourceType::Gold: return &record.Gold;
    default: return nullptr;
    }
}

int SaturatingSum(int a, int b) {
    return TruncateToInt(static_cast<double>(a) + b);
}

} // namespace

DESCRIBE(ResourceManager) {
    FIELDS(PowerScoreCheat);
}

void ResourceManager::OnUpdate() {
    TimeToGiveBattlePoints();
    _hardCurrencyQueue.UpdateNotResolvedHardCurrencyBuffer();
}

// After every update and routine of the frame, so that experience earned anywhere in it opens the level's popup
// before the frame is drawn: a screen drawn a frame without the popup, such as a battle's result, would take a tap
// that the popup then swallows.
void ResourceManager::OnLateUpdate() {
    CheckLevelUpToNextLevel();
}

std::optional<int> ResourceManager::GetResource(ResourceType type) const {
    if (type == ResourceType::Gems) return PlayerResources().Gems();
    const int* counter = CounterOf(type);
    return counter ? std::optional(*counter) : std::nullopt;
}

bool ResourceManager::SetResource(ResourceType type, int value) {
    int* counter = CounterOf(type);
    if (counter) *counter = value;
    SaveLoadManager::Instance->Save();
    return counter != nullptr;
}

bool ResourceManager::GiveResource(ResourceType type, int amount, const std::string& sourceType,
                                   const std::string& sourceId, bool canOverflow) {
    const auto current = GetResource(type);
    if (!current) return false;
    const int value = ResolveResourceOverflow(*current, amount, GetResourceMinValue(type), GetResourceMaxValue(type),
                                              false, canOverflow);
    AnalyticsManager::SendAnalyticsResourceGained(NameOf(type), amount, sourceType, sourceId);
    return SetResource(type, value);
}

bool ResourceManager::TakeResource(ResourceType type, int amount, const std::string& sourceType,
                                   const std::string& sourceId, bool canUnderflow) {
    const auto current = GetResource(type);
    if (!current || amount == 0 || *current < amount) return false;
    const int value = ResolveResourceOverflow(*current, -amount, GetResourceMinValue(type), GetResourceMaxValue(type),
                                              canUnderflow, false);
    AnalyticsManager::SendAnalyticsResourceSpent(NameOf(type), amount, sourceType, sourceId);
    return SetResource(type, value);
}

bool ResourceManager::HasEnoughResource(ResourceType type, double amount) const {
    const auto current = GetResource(type);
    return current && *current >= amount;
}

int ResourceManager::GetResourceMaxValue(ResourceType type) const {
    switch (type) {
    case ResourceType::ChestPoints: return MaxTreasurePoints();
    case ResourceType::SpiritPoints: return GetMaxSpiritPoints();
    default: return std::numeric_limits<int>::max();
    }
}

int ResourceManager::ResolveResourceOverflow(int value, int change, int minValue, int maxValue, bool canUnderflow,
                                             bool canOverflow) {
    const int sum = SaturatingSum(value, change);
    if (change < 0) {
        if (value < minValue) return value;
        return canUnderflow ? sum : std::max(sum, minValue);
    }
    // A gain that may overflow adds in full, also to a counter that an earlier one has already lifted over the top.
    if (canOverflow) return sum;
    if (value > maxValue) return value;
    return std::min(sum, maxValue);
}

bool ResourceManager::HasEnoughHardCurrency(int amount) const {
    return PlayFabManager::Instance->HasEnoughCurrency(HcKey, amount);
}

void ResourceManager::AddHardCurrency(int amount, const std::string& sourceType, const std::string& sourceId,
                                      Completion onSuccess, Completion onFail) {
    if (amount == 0) {
        if (onFail) onFail();
        return;
    }
    PlayerResourceData& record = PlayerResources();
    Log::Info("Attempting to add {} to player. Current gems {}", amount, record.Gems());
    record.UnverifiedGemCount = SaturatingSum(record.UnverifiedGemCount, amount);
    _hardCurrencyQueue.Enqueue({amount, {}, sourceType, sourceId, {}, std::move(onSuccess), std::move(onFail)});
}

void ResourceManager::SubtractHardCurrency(int amount, const std::string& sourceType, const std::string& sourceId,
                                           const std::string& inventoryItemId, Completion onSuccess,
                                           Completion onFail) {
    if (amount <= 0 || PlayerResources().Gems() < amount || PlayerResources().HasPendingSpend()) {
        if (onFail) onFail();
        return;
    }
    Log::Info("Attempting to remove {} from player", -amount);
    _hardCurrencyQueue.Enqueue(
        {-amount, {}, sourceType, sourceId, inventoryItemId, std::move(onSuccess), std::move(onFail)});
}

void ResourceManager::CheckLevelUpToNextLevel() {
    LevelUpPopup& popup = *PopupManager::Instance->LevelUpPopup;
    if (popup.Object().IsActiveSelf()) return;
    // A level earned before the game has reached a screen waits for it: at launch the popup would open over the
    // loading screen, and its rewards would fly over the title and behind a fade.
    if (!GameStateExtensions::IsOnScreen(StateManager::Instance->CurrentState) ||
        TransitionManager::Instance->InTransition())
        return;
    // Nor does it open over another popup that waits for the player, such as the notes of a new version or the away
    // reward: a tap or back key meant for that one would close the level's popup unseen.
    if (PopupManager::Instance->PopupsOpen()) return;
    if (!PlayerManager::Instance->LevelUpToNextLevel()) return;
    const int level = PlayerData().PlayerLevel;
    AnalyticsManager::SendAnalyticsLevelUp(level);
    popup.LoadPopup(level);
}

void ResourceManager::TimeToGiveBattlePoints() {
    // The stamp rests while the bar is full, so the first spend after a long pause is refilled at once.
    if (PlayerResources().SpiritPoints >= GetMaxSpiritPoints()) return;

    const Constants& constants = Constants::Reference();
    const DateTime lastGrant = PlayerData().LastTimeGotBattlePointsTimestamp;
    const auto minutes = static_cast<float>((Clock::Now() - lastGrant).TotalMinutes());
    if (minutes <= constants.MinutesUntilGamePointsAddition) return;
    GiveBattlePoints(minutes);
}

void ResourceManager::GiveBattlePoints(float elapsedMinutes) {
    // Straight into the record, unreported and unsaved: the next save takes it along.
    int& spiritPoints = PlayerResources().SpiritPoints;
    const int maximum = GetMaxSpiritPoints();
    const auto minutesToFull = static_cast<float>(Constants::Reference().HoursToMaxedGamePoints * 60);
    const int amount = RoundToInt(static_cast<float>(maximum) * elapsedMinutes / minutesToFull);
    spiritPoints = std::min(SaturatingSum(spiritPoints, amount), maximum);
    PlayerData().LastTimeGotBattlePointsTimestamp = Clock::Now();
}

} // namespace tarnhold
