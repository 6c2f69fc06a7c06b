/*
 * Holds the ordered table of migration steps and the functions that change a save for some of
 * them. MigrationHandler walks the table and calls each Change with the level-up rewards, which
 * only GrantLevelUpGems reads. The functions work on the current data held by SaveLoadManager and
 * go through the inventory, job and resource managers where those keep the stock, the jobs or the
 * gems. Several steps add to what is there, so they rely on the handler running each of them once
 * per save.
 */
#include "game/onboarding/migrations/MigrationSteps.h"

#include "game/castle/builder/CastleBuildManager.h"
#include "game/castle/inventory/InventoryData.h"
#include "game/castle/inventory/InventoryManager.h"
#include "game/framework/player/PlayerCastles.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/resources/LevelUpRewards.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/save/PlayerResourceData_Old.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/kingdom/KingdomDataStore.h"
#include "game/kingdom/KingdomManager.h"
#include "game/kingdom/jobs/JobManager.h"
#include "game/kingdom/jobs/JobSettings.h"
#include "game/kingdom/quests/QuestManager.h"
#include "game/kingdom/records/KingdomData.h"
#include "game/online/login/SocialManager.h"
#include "game/online/matchmaking/NameGenerator.h"
#include "rules/CastleData.h"
#include "rules/CastleRules.h"

namespace tarnhold {

namespace {

SaveLoadManager& Saves() {
    return *SaveLoadManager::Instance;
}

// Level 1 earns nothing, and the present level is included: a player at level 4 gets the gems of
// levels 2, 3 and 4. Levels without an entry in the table are passed over.
void GrantLevelUpGems(const LevelUpRewards& table) {
    for (int level = 2; level <= PlayerData::Current().PlayerLevel; ++level)
        if (const auto rewards = table.GetRewards(level))
            ResourceManager::Instance->AddHardCurrency(rewards->Gems, ResourceManager::RewardSource, "LevelUp");
}

// Credits the gems of the old resource record on top of the present balance. A save without such a
// record only has its flags cleared.
void MoveGemsToBackend(const LevelUpRewards&) {
    ResetKeyValueStore();
    if (const auto old = Saves().PlayerResourcesData_Map_Version_0_3_50_To_Version_0_3_55())
        ResourceManager::Instance->AddHardCurrency(old->Gems, ResourceManager::RewardSource, "PlayfabSync");
}

// A name that was never set and an empty one both count as nameless; any other name is kept.
void NameNamelessPlayer(const LevelUpRewards&) {
    ResetKeyValueStore();
    auto& name = PlayerData::Current().PlayerName;
    if (name.value_or("").empty()) name = NameGenerator::Reference().GetRandomName();
}

void ResetFlags(const LevelUpRewards&) {
    ResetKeyValueStore();
}

// Makes up for a completed unlock quest whose reward is not in the inventory. Stack entries can be
// null, and a stack with quantity 0 counts as missing, so a player who has the piece gets no
// second one.
void GrantMissingStarCaller(const LevelUpRewards&) {
    if (QuestManager::Instance->GetQuestStatus(QuestIdentifier::StarCallerUnlock) != QuestStatus::Completed) return;
    const auto& stacks = Saves().CurrentInventoryData->Interiors;
    const auto stack = std::ranges::find_if(
        stacks, [](const auto& entry) { return entry && entry->Interior == RoomInterior::StarCaller; });
    if (stack == stacks.end() || (*stack)->Quantity == 0)
        InventoryManager::Instance->AddInterior(1, 1, RoomInterior::StarCaller, false, false);
}

// Ends the forge's running upgrade at once: the tier goes up by one and the new tier starts at
// upgrade level 1. Without a forge or a running job nothing changes.
void CompleteForge(const LevelUpRewards&) {
    BuildingData* forge = Saves().CurrentKingdomData->Find(BuildingType::Forge);
    Job* job = forge ? JobManager::Instance->FindJob(forge->ActiveJobGUID.value_or("")) : nullptr;
    if (!job) return;
    ++forge->Tier;
    forge->UpgradeLevel = 1;
    // The job is marked ready before it is removed as a ready job. The forge's link to it is then
    // cleared, so that the building does not point at a job that is gone.
    job->SetJobReady();
    JobManager::Instance->RemoveReadyJob(*job);
    forge->ActiveJobGUID = "";
    KingdomManager::Instance->SaveKingdomData();
}

void TurnTier4IntoTier3(const LevelUpRewards&) {
    constexpr int WithdrawnTier = 4;
    constexpr int BlocksPerMerge = 3;
    // Stepping back by the number of families lands on the same family one tier lower. This relies
    // on BlockMaterial listing its values tier by tier, with the families in the same order in
    // each.
    const auto lowered = [](BlockMaterial material) {
        return static_cast<BlockMaterial>(static_cast<int>(material) - MaterialFamilyCount);
    };

    // Blocks standing in a castle are lowered one for one; the threefold return is made in the
    // stacks below.
    for (const auto& castle : Saves().CurrentPlayerCastles->PlayerCastlesData) {
        if (!castle) continue;
        for (const auto& room : castle->SavedCastleRooms)
            if (room && TierOf(room->BlockMaterial) == WithdrawnTier)
                room->BlockMaterial = lowered(room->BlockMaterial);
    }

    // Walks a copy of the list, because the calls below remove and add stacks in the inventory
    // itself.
    const auto stacks = Saves().CurrentInventoryData->RoomBlocks;
    for (auto stack = stacks.rbegin(); stack != stacks.rend(); ++stack) {
        if (!*stack) continue;
        const BlockMaterial material = (*stack)->Material;
        const int quantity = (*stack)->Quantity;
        if (TierOf(material) != WithdrawnTier) continue;
        // Two blocks of tier 4 become 3 * 2 = 6 blocks of tier 3. Material and quantity were read
        // beforehand, so the second call does not depend on the entry after its removal.
        InventoryManager::Instance->RemoveRoomBlock(quantity, material, true);
        InventoryManager::Instance->AddRoomBlock(BlocksPerMerge * quantity, lowered(material), true, true);
    }
}

// Sets the type of each active job record to the one in its settings. Unused slots are passed
// over, and a job without settings keeps its type. The job manager then reads the records again,
// so that its own jobs take the corrected types.
void CorrectJobTypes(const LevelUpRewards&) {
    for (JobData& job : Saves().CurrentKingdomData->ActiveJobs) {
        if (job.JobIdentifier == JobIdentifier::NotInUse) continue;
        if (const auto* settings = KingdomDataStore::Reference().GetJobSettings(job.JobIdentifier))
            job.JobType = settings->JobType;
    }
    JobManager::Instance->ReadActiveJobsFromKingdomData();
    KingdomManager::Instance->SaveKingdomData();
}

// Counts the cells that hold exactly this item on the given layer, tier included. Empty cells are
// null, and a cell is asked for its item only once it is known to hold one.
int CountInCastle(const CastleData& castle, InventoryItemType layer, InventoryItemIdentifier item) {
    return static_cast<int>(std::ranges::count_if(castle.SavedCastleRooms, [&](const RoomGrid::Cell& cell) {
        return cell && cell->HoldsItem(layer) && cell->GetInventoryItemIdentifier(layer) == item;
    }));
}

/// The costliest weapon of the castle, or failing that its costliest interior; null when neither is left.
std::pair<RoomData*, InventoryItemType> CostliestItem(const CastleData& castle) {
    const CastleRules& rules = CastleRules::Reference();
    // The order of the layers decides, not the cost across them: a weapon of power 5 goes before
    // an interior of power 50. Within a layer, the first of equally costly pieces wins.
    for (const InventoryItemType layer : {InventoryItemType::WeaponItem, InventoryItemType::InteriorItem}) {
        RoomData* costliest = nullptr;
        for (const RoomGrid::Cell& cell : castle.SavedCastleRooms)
            if (cell && cell->HoldsItem(layer) &&
                (!costliest || rules.GetPowerScore(*cell, layer) > rules.GetPowerScore(*costliest, layer)))
                costliest = cell.get();
        if (costliest) return {costliest, layer};
    }
    return {nullptr, InventoryItemType::WeaponItem};
}

/// Item costs were raised after castles had been built up to the player's power budget at the old ones, and the
/// kingdom refuses a battle with a castle over budget. Such a castle gives its costliest weapons (then interiors)
/// back to the inventory until it fits. The stacks already count what stands in the castles, so a piece taken off is
/// free at once; a stack that held less than its castle used is topped up, so that nothing taken off is lost. The
/// castles and the inventory reach the disk together, in the one save that ends the migrations.
void FitCastlesToPowerBudget(const LevelUpRewards&) {
    const CastleRules& rules = CastleRules::Reference();
    const int budget = ResourceManager::Instance->GetMaxPowerScore();
    bool changed = false;
    for (const auto& castle : Saves().CurrentPlayerCastles->PlayerCastlesData) {
        if (!castle || castle->HasNoRooms()) continue;
        // The power is worked out anew after each piece taken off, so the loop stops at the first
        // total within the budget. It also ends when no weapon or interior is left, whatever the
        // power then is.
        for (int power = rules.GetPowerScore(*castle); power > budget; power = rules.GetPowerScore(*castle)) {
            const auto [cell, layer] = CostliestItem(*castle);
            if (!cell) break;
            // Read before the cell is cleared, since afterwards the cell no longer tells what it
            // held.
            const InventoryItemIdentifier item = cell->GetInventoryItemIdentifier(layer);
            if (layer == InventoryItemType::WeaponItem) {
                cell->ArmStatus = TowerTopArmStatus::NotArmed;
                cell->WeaponTier = 0;
            } else {
                cell->ClearRoom();
            }
            const auto stack = InventoryManager::Data().Find(layer, item);
            // The count is taken after the removal, and the 1 stands for the piece just taken off.
            // With three catapults placed and a stack of 1, this gives 2 + 1 - 1 = 2, which tops
            // the stack up to 3; with a stack of 3 it gives 0 and nothing is added.
            const int needed = CountInCastle(*castle, layer, item) + 1 - (stack ? stack->Quantity : 0);
            if (needed > 0) InventoryManager::Instance->Add(layer, item, needed, false, false);
            Log::Info("Gave back a {} of kind {}, tier {}, from a castle of power {} over the budget of {}", layer,
                      item.Type, item.Tier, power, budget);
            changed = true;
        }
    }
    if (changed) CastleBuildManager::MarkCastlesUnsent();
}

// Each Previous is the Code of the row above, except for 1.0.25, which also takes in saves at up
// to 1.0.14. Rows must stay in rising order, because the handler moves forward through them once
// and takes the last Code as the current version.
constexpr MigrationStep Steps[] = {
    {"0.3.36", "0.3.25"},
    {"0.3.40", "0.3.36"},
    {"0.3.50", "0.3.40", GrantLevelUpGems},
    {"0.3.55", "0.3.50", MoveGemsToBackend},
    {"0.3.79", "0.3.55", NameNamelessPlayer},
    {"0.3.83", "0.3.79", ResetFlags},
    {"0.3.90", "0.3.83"},
    {"0.4.0", "0.3.90"},
    {"0.4.12", "0.4.0"},
    {"0.5.0", "0.4.12"},
    {"0.5.10", "0.5.0"},
    {"0.5.25", "0.5.10"},
    {"0.5.50", "0.5.25"},
    {"0.5.90", "0.5.50"},
    {"1.0.0", "0.5.90"},
    {"1.0.1", "1.0.0", GrantMissingStarCaller},
    {"1.0.3", "1.0.1"},
    {"1.0.5", "1.0.3"},
    {"1.0.9", "1.0.5", CompleteForge},
    {"1.0.25", "1.0.14", TurnTier4IntoTier3},
    {"1.0.30", "1.0.25", CorrectJobTypes},
    {"1.1.0", "1.0.30"},
    {"1.1.2", "1.1.0"},
    {"1.1.3", "1.1.2", FitCastlesToPowerBudget},
};

} // namespace

std::span<const MigrationStep> MigrationSteps() {
    return Steps;
}

// The two sign-in flags are read before the store is wiped and written back afterwards; in any
// other order they would be lost.
void ResetKeyValueStore() {
    SocialManager& social = *SocialManager::Instance;
    const bool isDeclined = social.IsDeclined();
    const bool wasAuthenticated = social.WasAuthenticated();
    Saves().ResetKeyValueStore();
    social.SetIsDeclined(isDeclined);
    social.SetWasAuthenticated(wasAuthenticated);
}

} // namespace tarnhold
