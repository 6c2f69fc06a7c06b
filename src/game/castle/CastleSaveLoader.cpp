/*
 * Converts castles between three forms: the scene's room grid, the player's slot records and JSON
 * text. The saved slots are reached through two local helpers, one of which creates a missing slot
 * on demand, so code that must not create one tests the slot list first. JSON loads all pass
 * through one reader, and the castle is touched after that reader has accepted the text. The score
 * table is filled on first use and then searched by halving.
 */
#include "game/castle/CastleSaveLoader.h"

#include "core/Files.h"
#include "core/Json.h"
#include "game/castle/Castle.h"
#include "game/framework/player/PlayerCastles.h"
#include "game/framework/save/SaveLoadManager.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "rules/CastleRules.h"

namespace tarnhold {

namespace {

std::vector<std::shared_ptr<CastleData>>& Slots() {
    return SaveLoadManager::Instance->CurrentPlayerCastles->PlayerCastlesData;
}

/// A damaged save may lack the slot, or name one that cannot be.
CastleData& Slot(int slot) {
    // An impossible number lands on the nearest slot: with 5 slots, 7 becomes 4 and -1 becomes 0.
    // The list then grows to reach it, and slots skipped on the way stay null until asked for. The
    // quantity must be at least 1, or the clamp has no valid range.
    const auto index = static_cast<size_t>(std::clamp(slot, 0, PlayerCastles().CastleSaveSlotQuantity - 1));
    auto& slots = Slots();
    if (index >= slots.size()) slots.resize(index + 1);
    if (!slots[index]) slots[index] = std::make_shared<CastleData>();
    return *slots[index];
}

} // namespace

DESCRIBE(CastleSaveLoader) {}

void CastleSaveLoader::SaveCastleToPlayerManager(int slot, const RoomGrid& grid, CastleDirection direction) {
    Slot(slot) = {grid.OccupiedCells(), direction};
}

void CastleSaveLoader::SaveTextAssetCastleToPlayerManager(const CastleText& text, int slot) {
    if (!text) return Log::Error("No starting castle...");
    const auto castle = FromJson<CastleData>(text.Text);
    SaveCastleToPlayerManager(slot, RoomGrid(castle.SavedCastleRooms), castle.CastleDirection);
}

std::string CastleSaveLoader::GetRawCastleJsonOrDefault(int slot) const {
    // Tests the list itself because Slot() would create the missing record and clamp a wrong
    // number to some other castle.
    const bool exists = slot >= 0 && slot < std::ssize(Slots()) && Slots()[static_cast<size_t>(slot)];
    return exists ? ToJson(Slot(slot)) : std::string();
}

void CastleSaveLoader::LoadCastleFromPlayerManager(int slot, Castle& castle, bool clone) {
    CastleData& saved = Slot(slot);
    // Works on the record itself and before any cloning, so the slot and the scene start from the
    // same cells.
    CastleRules::Reference().Salvage(saved);
    castle.Load(clone ? saved.Clone() : saved);
}

bool CastleSaveLoader::LoadCastleFromRawJson(std::string_view json, Castle& castle) {
    if (json.empty()) return false;
    const auto data = CastleRules::Reference().TryReadCastle(json);
    if (data) castle.Load(*data);
    return data.has_value();
}

std::filesystem::path CastleSaveLoader::DeveloperFile(const std::string& fileName) {
    return platform::Platform::Get().Device.UserFolder() / "StreamingFiles" / "Castles" / fileName;
}

void CastleSaveLoader::SaveCastleAsJson(const std::string& fileName, const RoomGrid& grid, CastleDirection direction) {
    const std::string json = ToJson(CastleData{grid.OccupiedCells(), direction}, true);
    Log::Info("{}", json);
    WriteFile(DeveloperFile(fileName), json);
}

bool CastleSaveLoader::LoadCastleFromJsonFile(const std::string& fileName, Castle& castle) {
    const std::filesystem::path file = DeveloperFile(fileName);
    return std::filesystem::exists(file) && LoadCastleFromRawJson(ReadFile(file), castle);
}

int CastleSaveLoader::GetPowerScore(const CastleText& text) {
    return CastleRules::Reference().GetPowerScore(FromJson<CastleData>(text.Text));
}

void CastleSaveLoader::Initialize() {
    // Emptied first, so a second call does not list each castle twice. The entries point into the
    // catalogue's own vector, which must stay in place while they are in use.
    PowerScores.clear();
    for (const CastleText& text : CastleTextAssets::Reference().CastleAssets)
        PowerScores.push_back({GetPowerScore(text), &text});
    std::ranges::stable_sort(PowerScores, {}, &ScoredCastle::Score);
}

const CastleText& CastleSaveLoader::GetClosestCastle(int powerScore) {
    if (PowerScores.empty()) Initialize();
    int low = 0;
    int high = static_cast<int>(PowerScores.size()) - 1;
    // With scores 10, 20, 30 and 40, a search for 21 probes 20, then 30, and stops there with 30,
    // though 20 is nearer. A score below or above them all ends on the first or last castle. An
    // empty catalogue makes at(0) throw.
    for (;;) {
        const int middle = low + (high - low) / 2;
        const ScoredCastle& probe = PowerScores.at(static_cast<size_t>(middle));
        if (probe.Score < powerScore)
            low = middle + 1;
        else
            high = middle - 1;
        if (low > high || probe.Score == powerScore) return *probe.Text;
    }
}

} // namespace tarnhold
