/*
 * Works on the current player record, changing its themes, avatars and level, and raises events so
 * that listeners do the rest. Gauntlet access rests on the server's timers: start-up polls for
 * them, requests go out as events that carry a callback, and a successful answer replaces the
 * stored set. A failed answer starts the polling routine, which a flag keeps to one loop at a
 * time. The gauntlet check reads the last set received, so it stays closed until one has arrived.
 */
#include "game/framework/player/PlayerManager.h"

#include "engine/input/Input.h"
#include "game/framework/core/CollectionExtensions.h"
#include "game/framework/player/IslandThemeData.h"
#include "game/framework/player/PlayerTimersDTO.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/online/backend/PlayFabManager.h"

namespace tarnhold {

namespace {

constexpr int GauntletLevel = 3;
constexpr TimeSpan GauntletInterval{24 * TimeSpan::TicksPerHour};
constexpr double ConnectionPollSeconds = 0.5;
constexpr double TimerRetrySeconds = 10;

// `FindBy` answers a pointer to the list's element, itself a pointer, hence the one dereference.
// Null means that the list has no entry for the theme.
const IslandThemeData* FindTheme(const std::vector<const IslandThemeData*>& themes, IslandTheme theme) {
    const auto* entry = FindBy(themes, theme, &IslandThemeData::IslandTheme);
    return entry ? *entry : nullptr;
}

} // namespace

DESCRIBE(PlayerManager) {
    FIELDS(AllIslandThemes);
    OPERATIONS(EndGauntletChallenge, GiveAlphaBenefits);
}

void PlayerManager::OnStart() {
    // New records bring their own current theme, so it is applied again to bring
    // `CurrentThemeData` and the listeners into line with it.
    SaveLoadManager::OnRecordsReplaced.Subscribe(this, [this] { ApplyIslandTheme(PlayerData().CurrentIslandTheme); });
    StartRoutine(PollServerTimers());
}

void PlayerManager::OnUpdate() {
    if (!Input::BackWentDown() || !PlayerData().IsDeveloper()) return;
    SaveLoadManager::Instance->LogCurrentData();
    SaveLoadManager::Instance->LogSaveData();
}

void PlayerManager::UniqueAddTheme(IslandTheme theme) {
    auto& owned = PlayerData().OwnedIslandThemes;
    if (!Contains(owned, theme)) owned.push_back(theme);
}

void PlayerManager::ApplyIslandTheme(IslandTheme theme) {
    const IslandThemeData* data = FindTheme(AllIslandThemes, theme);
    if (!data) return;
    // Both the data and the saved choice are set before the event, so that listeners can read
    // either. A theme without data has returned by now and leaves the old one in place.
    CurrentThemeData = data;
    PlayerData().CurrentIslandTheme = theme;
    OnIslandThemeApplied();
}

void PlayerManager::AddThemeAndApply(IslandTheme theme) {
    UniqueAddTheme(theme);
    ApplyIslandTheme(theme);
}

const IslandThemeData& PlayerManager::GetThemeData(IslandTheme theme) const {
    if (const IslandThemeData* data = FindTheme(AllIslandThemes, theme)) return *data;
    throw std::invalid_argument(fmt::format("There is no data for the island theme {}", theme));
}

const IslandThemeData&
PlayerManager::GetCurrentThemeDataFromList(const std::vector<const IslandThemeData*>& themes) const {
    const IslandThemeData* data = FindTheme(themes, PlayerData().CurrentIslandTheme);
    // An empty list has no first entry to fall back on, and `at` throws for it.
    return data ? *data : *themes.at(0);
}

void PlayerManager::UniqueAddAvatar(AvatarType avatar) {
    // This check comes before the benefits, so that adding the pioneer again does not give them a
    // second time.
    if (Contains(PlayerData().OwnedAvatars, avatar)) return;
    if (avatar == AvatarType::ReleasePioneer) GiveEarlyAccessBenefits();
    PlayerData().OwnedAvatars.push_back(avatar);
}

void PlayerManager::ApplyAvatar(AvatarType avatar) {
    PlayerData().CurrentAvatarType = avatar;
}

void PlayerManager::GiveEarlyAccessBenefits() {
    OnEarlyAccessBenefitsDue();
}

void PlayerManager::ResolveAlphaFeatures(bool isAlphaTester) {
    if (isAlphaTester)
        OnAlphaTesterBenefitsDue();
    else
        RemoveAlphaTesterBenefits();
}

void PlayerManager::RemoveAlphaTesterBenefits() {
    // A player who has lost the tag keeps what the tests gave: items once in the inventory may stand in a castle.
}

void PlayerManager::GiveAlphaBenefits() {
    OnAlphaBenefitsDue();
}

bool PlayerManager::IsPossibleToLevelUp() const {
    // Having exactly the required experience is enough.
    return PlayerResourceData().Experience >= ResourceManager::RequiredExperienceForNextLevel(PlayerData().PlayerLevel);
}

bool PlayerManager::LevelUpToNextLevel() {
    // The price depends on the present level, so it is worked out and taken before the level goes
    // up. If it cannot be taken, the level stays and no event is raised.
    const int required = ResourceManager::RequiredExperienceForNextLevel(PlayerData().PlayerLevel);
    if (!ResourceManager::Instance->TakeResource(ResourceType::Experience, required, "LevelUp", "LevelUp"))
        return false;
    ++PlayerData().PlayerLevel;
    // Raised after the increment, so listeners read the new level.
    OnLeveledUp();
    return true;
}

bool PlayerManager::ShouldShowGauntletMode() const {
    return GauntletEventOn() && PlayerData().PlayerLevel >= GauntletLevel && !PlayerData().InFirstTutorial();
}

bool PlayerManager::CanStartGauntletChallenge() const {
    if (!ShouldShowGauntletMode()) return false;
    // Without a real server time there is nothing to measure from, so the run stays closed.
    if (!_playerServerTimers || _playerServerTimers->ServerTime == DateTime::Min()) return false;
    const auto sinceLastRun = GetServerTimerTimeSpan(PlayerServerTimers::Gauntlet);
    // A timer that was never set leaves the run open. One set 23 hours before the received server
    // time keeps it closed; at 24 hours it opens. The span does not grow between fetches.
    return !sinceLastRun || *sinceLastRun >= GauntletInterval;
}

void PlayerManager::FetchPlayerTimers(Completion onSuccess, Completion onFailure) {
    OnTimersFetched(TakeTimers(std::move(onSuccess), std::move(onFailure)));
}

void PlayerManager::SetPlayerTimer(PlayerServerTimers key, Completion onSuccess, Completion onFailure) {
    OnTimerSet(key, TakeTimers(std::move(onSuccess), std::move(onFailure)));
}

PlayerManager::TimersAnswer PlayerManager::TakeTimers(Completion onSuccess, Completion onFailure) {
    return WhileAlive(this, [=, this](bool success, std::shared_ptr<const PlayerTimersDTO> timers) {
        if (success)
            _playerServerTimers = std::move(timers);
        else
            StartRoutine(PollServerTimers());
        // The new timers are stored before `onSuccess` runs, so it can already query them. An
        // empty completion is skipped.
        if (const Completion& completion = success ? onSuccess : onFailure) completion();
    });
}

Routine PlayerManager::PollServerTimers() {
    // A failed fetch inside the loop below starts this routine again; the flag ends that second
    // run at once.
    if (std::exchange(_fetchingTimers, true)) co_return;
    while (!PlayFabManager::HasServerConnection()) co_await Seconds(ConnectionPollSeconds);

    // The old timers are dropped so that the loop runs, and the gauntlet stays closed until fresh
    // ones arrive.
    _playerServerTimers.reset();
    while (!_playerServerTimers) {
        FetchPlayerTimers();
        // Success is noticed only after this wait: an answer that takes 2 seconds ends the loop
        // after 10.
        co_await Seconds(TimerRetrySeconds);
    }
    _fetchingTimers = false;
}

const ServerTimerDTO* PlayerManager::GetServerTimer(PlayerServerTimers key) const {
    if (!_playerServerTimers) return nullptr;
    // The result points into the stored timers, so do not keep it past the next fetch.
    return FindBy(_playerServerTimers->Timers, key, &ServerTimerDTO::Key);
}

std::optional<TimeSpan> PlayerManager::GetServerTimerTimeSpan(PlayerServerTimers key) const {
    const ServerTimerDTO* timer = GetServerTimer(key);
    // A timer that was found implies that the timers are there to read the server time from.
    return timer ? std::optional(_playerServerTimers->ServerTime - timer->Value) : std::nullopt;
}

} // namespace tarnhold
