/*
 * Moves quests from hidden to open, started and completed, and answers what the player may do
 * next. The saved records in PlayerData are the truth; _allQuests is a view worked out from them,
 * the catalogue and the player's level, and RebuildStatuses must run after a change for the lists
 * of open and tracked quests to be right. AdvanceQuest changes the record, sends analytics and
 * calls Announce, which rebuilds the view, tells the listeners and saves. OnUpdate catches level
 * changes by comparing with the level last used.
 */
#include "game/kingdom/quests/QuestManager.h"

#include "game/framework/core/CollectionExtensions.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/kingdom/quests/QuestDataStore.h"
#include "game/kingdom/rewards/GenericRewardsPopup.h"
#include "game/kingdom/rewards/RewardItemBase.h"
#include "game/online/analytics/AnalyticsManager.h"

namespace tarnhold {

namespace {

const BaseQuestData* DataOf(QuestIdentifier quest) {
    return QuestDataStore::Reference().GetQuestDataOrDefault(quest);
}

QuestFragmentPossession* PossessionOf(QuestFragmentType type) {
    return FindBy(PlayerData::Current().QuestFragmentsOwned, type, &QuestFragmentPossession::FragmentType);
}

std::vector<QuestProgression> SavedQuestsThatAre(QuestStatus status) {
    std::vector<QuestProgression> quests = PlayerData::Current().QuestProgressions;
    std::erase_if(quests, [status](const QuestProgression& quest) { return quest.QuestStatus != status; });
    return quests;
}

} // namespace

DESCRIBE(QuestManager) {}

void QuestManager::OnStart() {
    RefreshQuests();
}

void QuestManager::OnUpdate() {
    // Levels come from several places, and any of them may bring a quest to light.
    if (PlayerData::Current().PlayerLevel != _refreshedAtLevel) RefreshQuests();
}

QuestProgression* QuestManager::GetQuestProgressionOrDefault(QuestIdentifier quest) const {
    return FindBy(PlayerData::Current().QuestProgressions, quest, &QuestProgression::QuestIdentifier);
}

QuestStatus QuestManager::GetQuestStatus(QuestIdentifier quest) const {
    const QuestProgression* progression = GetQuestProgressionOrDefault(quest);
    return progression ? progression->QuestStatus : QuestStatus::NotStarted;
}

std::vector<QuestProgression> QuestManager::GetActiveQuests() const {
    return SavedQuestsThatAre(QuestStatus::Started);
}

std::vector<QuestProgression> QuestManager::GetCompletedQuests() const {
    return SavedQuestsThatAre(QuestStatus::Completed);
}

std::vector<QuestIdentifier> QuestManager::GetOpenQuests() const {
    std::vector<QuestIdentifier> open;
    for (const auto& [quest, status] : _allQuests)
        if (status == QuestStatus::NotStarted) open.push_back(quest);
    return open;
}

std::vector<QuestIdentifier> QuestManager::GetTrackedQuests() const {
    std::vector<QuestIdentifier> tracked;
    for (const auto& [quest, status] : _allQuests)
        if (status == QuestStatus::NotStarted || status == QuestStatus::Started) tracked.push_back(quest);
    return tracked;
}

const BattleQuestStage* QuestManager::GetCurrentStageDataOrDefault(QuestIdentifier quest) const {
    // The cast of a null pointer gives null, so an unknown quest and one of another kind both end
    // in the check below.
    const auto* battles = dynamic_cast<const MultistageBattleQuestData*>(DataOf(quest));
    const QuestProgression* progression = GetQuestProgressionOrDefault(quest);
    if (!battles || !progression) return nullptr;
    const int stage = progression->CurrentStageIndex;
    return stage >= 0 && stage < battles->StageCount() ? &battles->Stage(stage) : nullptr;
}

// An unknown quest fails, while one without requirements passes. Leaving the fragments out answers
// whether a quest is visible; counting them answers whether it can start.
bool QuestManager::CheckQuestRequirements(QuestIdentifier quest, bool excludeFragmentCheck) const {
    const BaseQuestData* data = DataOf(quest);
    if (!data) return false;
    return std::ranges::all_of(data->Requirements(), [&](const BaseQuestRequirement* requirement) {
        switch (requirement->RequirementType()) {
        case QuestRequirement::Level:
            return PlayerData::Current().PlayerLevel >=
                   static_cast<const QuestLevelRequirement*>(requirement)->LevelRequirement;
        case QuestRequirement::Fragments: {
            const auto* fragments = static_cast<const QuestFragmentRequirement*>(requirement);
            return excludeFragmentCheck || GetFragmentsOwned(fragments->FragmentType) >= fragments->Amount;
        }
        case QuestRequirement::None: break;
        }
        return true;
    });
}

template <class T>
const T* QuestManager::GetQuestRequirementOrDefault(QuestIdentifier quest, QuestRequirement requirementType) const {
    const BaseQuestData* data = DataOf(quest);
    if (!data || requirementType == QuestRequirement::None) return nullptr;
    // A type other than Level and Fragments is logged and skipped, and the search goes on. A T
    // that does not fit the requirement found gives null.
    for (const BaseQuestRequirement* requirement : data->Requirements()) {
        const QuestRequirement type = requirement->RequirementType();
        if (type != QuestRequirement::Level && type != QuestRequirement::Fragments)
            Log::Warning("GetQuestRequirementOrDefault: Unknown quest requirement {}", type);
        else if (type == requirementType)
            return dynamic_cast<const T*>(requirement);
    }
    return nullptr;
}

// The template's body is in this source file, so each T used elsewhere needs an instantiation here
// or the program will not link.
template const QuestLevelRequirement*
    QuestManager::GetQuestRequirementOrDefault<QuestLevelRequirement>(QuestIdentifier, QuestRequirement) const;
template const QuestFragmentRequirement*
    QuestManager::GetQuestRequirementOrDefault<QuestFragmentRequirement>(QuestIdentifier, QuestRequirement) const;

bool QuestManager::CanStartQuest(QuestIdentifier quest) const {
    if (!CheckQuestRequirements(quest, false)) return false;
    const QuestProgression* progression = GetQuestProgressionOrDefault(quest);
    // The check above has passed, so the data exists and DataOf needs no null test. Only a
    // repeatable quest may start over, and only from Completed.
    return !progression ||
           (DataOf(quest)->QuestType == QuestType::Repeatable && progression->QuestStatus == QuestStatus::Completed);
}

bool QuestManager::CanCompleteQuest(QuestIdentifier quest) const {
    const BaseQuestData* data = DataOf(quest);
    const QuestProgression* progression = GetQuestProgressionOrDefault(quest);
    // The index counts the stages won: with 3 stages it starts at 0, and 3 makes the quest ready
    // to complete.
    return data && progression && progression->QuestStatus == QuestStatus::Started &&
           progression->CurrentStageIndex >= data->StageCount();
}

void QuestManager::AdvanceQuest(QuestIdentifier quest) {
    if (!DataOf(quest)) return;
    AdvanceQuestStatus(quest);
    AnalyticsManager::SendQuestAnalytics(GetQuestProgressionOrDefault(quest));
    // Counting a stage only changes the record, so this call is what announces and saves it.
    Announce(quest);
}

// The order of the questions decides the step. A quest with 2 stages whose requirements are met
// takes four calls: the first starts it at index 0, two raise the index to 2, and the fourth
// completes it.
void QuestManager::AdvanceQuestStatus(QuestIdentifier quest) {
    if (CanStartQuest(quest))
        StartQuest(quest);
    else if (CanCompleteQuest(quest))
        CompleteQuest(quest);
    else if (QuestProgression* progression = GetQuestProgressionOrDefault(quest))
        ++progression->CurrentStageIndex;
}

void QuestManager::StartQuest(QuestIdentifier quest) {
    if (!CanStartQuest(quest)) return;
    ResolveQuestRequirements(quest);

    // A repeatable quest reuses its record and goes back to stage 0. Adding a new record may move
    // the others in memory, so older pointers to them can go stale.
    QuestProgression* progression = GetQuestProgressionOrDefault(quest);
    if (!progression) progression = &PlayerData::Current().QuestProgressions.emplace_back();
    *progression = {quest, QuestStatus::Started, 0};
    Announce(quest);
}

void QuestManager::ResolveQuestRequirements(QuestIdentifier quest) {
    for (const BaseQuestRequirement* requirement : DataOf(quest)->Requirements()) {
        const QuestRequirement type = requirement->RequirementType();
        if (type == QuestRequirement::Fragments) {
            const auto& price = static_cast<const QuestFragmentRequirement&>(*requirement);
            if (!UpdateFragments(price.FragmentType, -price.Amount))
                Log::Error("Resolving fragment requirement failed");
        } else if (type != QuestRequirement::Level) {
            Log::Warning("ResolveQuestRequirements: unknown requirement {}", type);
        }
    }
}

void QuestManager::CompleteQuest(QuestIdentifier quest) {
    if (!CanCompleteQuest(quest)) return;
    // Marked before the rewards are granted, so that a repeated call fails CanCompleteQuest and
    // grants nothing twice.
    GetQuestProgressionOrDefault(quest)->QuestStatus = QuestStatus::Completed;
    const std::vector<const RewardItemBase*>& rewards = DataOf(quest)->Rewards;
    for (const RewardItemBase* reward : rewards) reward->AddRewardToInventory();
    if (PopupManager::Instance) PopupManager::Instance->GenericRewardsPopup->ShowRewards(rewards);
    Announce(quest);
}

void QuestManager::Announce(QuestIdentifier quest) {
    // Listeners read the open and tracked lists while they handle the event, so the statuses come
    // first. Saving last takes in what the listeners changed.
    RebuildStatuses();
    OnQuestUpdated(quest);
    SaveLoadManager::Instance->Save();
}

void QuestManager::RefreshQuests() {
    RebuildStatuses();
    for (const auto& [quest, data] : QuestDataStore::Reference().AllQuests()) OnQuestUpdated(quest);
}

void QuestManager::RebuildStatuses() {
    _refreshedAtLevel = PlayerData::Current().PlayerLevel;
    _allQuests.clear();
    for (const auto& [quest, data] : QuestDataStore::Reference().AllQuests()) {
        const QuestProgression* saved = GetQuestProgressionOrDefault(quest);
        QuestStatus status = saved ? saved->QuestStatus : QuestStatus::Undefined;
        // Undefined stands for hidden. Only a quest without a saved status is tested, so a started
        // one stays listed whatever its requirements say now. Fragments are left out, so a quest
        // shows while the player still collects them.
        if (status == QuestStatus::Undefined && CheckQuestRequirements(quest, true)) status = QuestStatus::NotStarted;
        _allQuests[quest] = status;
    }
}

int QuestManager::GetFragmentsOwned(QuestFragmentType type) const {
    const QuestFragmentPossession* owned = PossessionOf(type);
    return owned ? owned->Amount : 0;
}

bool QuestManager::UpdateFragments(QuestFragmentType type, int amount) {
    // A type without a record gets one at 0, so the lookup after it finds an entry. With 3 owned,
    // an amount of -5 would give -2, so the call fails and 3 stay.
    if (!PossessionOf(type)) PlayerData::Current().QuestFragmentsOwned.push_back({type, 0});
    int& owned = PossessionOf(type)->Amount;
    if (owned + amount < 0) return false;
    owned += amount;
    return true;
}

bool QuestManager::ShouldDropFragmentsFromChest() const {
    // A started quest is no longer open, so it stops asking for chest fragments. For a single open
    // quest that needs 9, owning 8 gives true and owning 9 gives false.
    return std::ranges::any_of(GetOpenQuests(), [this](QuestIdentifier quest) {
        const QuestFragmentRequirement& needed = DataOf(quest)->FragmentRequirement;
        return GetFragmentsOwned(needed.FragmentType) < needed.Amount;
    });
}

} // namespace tarnhold
