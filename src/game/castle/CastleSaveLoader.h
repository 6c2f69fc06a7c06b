#pragma once

#include "game/castle/CastleTextAssets.h"
#include "game/framework/core/ImmortalSingletonBase.h"
#include "rules/CastleData.h"

#include <filesystem>

namespace tarnhold {

class Castle;

/// Moves castles between the scene, the player's blueprint slots (numbered from 0) and castle JSON, and finds the
/// built-in castle for a power score.
class CastleSaveLoader final : public ImmortalSingletonBase<CastleSaveLoader> {
public:
    static void Describe(Schema<CastleSaveLoader>& schema);

    /// Both only change the record; the caller saves. The slot shares its cells with `grid`.
    void SaveCastleToPlayerManager(int slot, const RoomGrid& grid, CastleDirection direction);
    void SaveTextAssetCastleToPlayerManager(const CastleText& text, int slot);

    /// Empty when there is no such slot.
    std::string GetRawCastleJsonOrDefault(int slot) const;

    /// Without `clone`, every edit of one of the slot's cells changes the save record.
    void LoadCastleFromPlayerManager(int slot, Castle& castle, bool clone);
    /// False, and the castle is left alone, for an empty text or one that is refused; the reason is logged.
    bool LoadCastleFromRawJson(std::string_view json, Castle& castle);
    bool LoadCastleFromTextAsset(const CastleText& text, Castle& castle) {
        return LoadCastleFromRawJson(text.Text, castle);
    }

    /// Indented castle files in the user's folder, for developers.
    void SaveCastleAsJson(const std::string& fileName, const RoomGrid& grid, CastleDirection direction);
    bool LoadCastleFromJsonFile(const std::string& fileName, Castle& castle);

    static int GetPowerScore(const CastleText& text);
    /// Scores and sorts the built-in castles.
    void Initialize();
    /// Where a binary search for the score stops: a neighbour of it, but not always the nearer one.
    const CastleText& GetClosestCastle(int powerScore);

    struct ScoredCastle {
        int Score = 0;
        const CastleText* Text = nullptr;
    };
    /// The built-in castles in ascending order of score; equal scores keep the catalogue's order.
    std::vector<ScoredCastle> PowerScores;

private:
    static std::filesystem::path DeveloperFile(const std::string& fileName);
};

} // namespace tarnhold
