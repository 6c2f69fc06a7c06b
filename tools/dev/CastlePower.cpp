/*
 * Reads each castle file with the reference rules and prints a JSON line about it. The rooms as
 * saved are compared with the castle as it would fight, to count those that fall. A file that
 * throws gets a line with the reason, and the loop goes on to the next.
 */
#include "dev/CastlePower.h"

#include "core/Files.h"
#include "core/Json.h"
#include "rules/CastleRules.h"

namespace tarnhold {
namespace {

// A cell may hold nothing or an empty room, and neither counts.
int CountRooms(const CastleData& castle) {
    return static_cast<int>(std::ranges::count_if(castle.SavedCastleRooms,
                                                  [](const RoomGrid::Cell& cell) { return cell && !cell->IsEmpty(); }));
}

/// The rooms of the file that the battle would drop for want of support; the tower tops that it adds are not counted.
int CountFallenRooms(const CastleData& castle, const CastleData& fighting) {
    // Each room is looked up by its place, because the difference of two totals would be thrown
    // off by rooms that the battle adds.
    const RoomGrid standing(fighting.SavedCastleRooms);
    return static_cast<int>(std::ranges::count_if(castle.SavedCastleRooms, [&](const RoomGrid::Cell& cell) {
        return cell && !cell->IsEmpty() && !standing.IsOccupiedAt(cell->Y, cell->X);
    }));
}

} // namespace

int CastlePower(const std::vector<std::filesystem::path>& files) {
    const CastleRules& rules = CastleRules::Reference();
    int status = 0;
    for (const std::filesystem::path& file : files) {
        Value line = Value::Map({{"file", Value(file.string())}});
        try {
            const CastleData castle = rules.ReadCastle(ReadFile(file));
            line = Value::Map({
                {"file", Value(file.string())},
                {"power", Value(rules.GetPowerScore(castle))},
                {"rooms", Value(CountRooms(castle))},
                {"fallen", Value(CountFallenRooms(castle, rules.AsItFights(castle)))},
            });
        } catch (const std::exception& error) {
            line = Value::Map({{"file", Value(file.string())}, {"refused", Value(std::string(error.what()))}});
            // Later files that pass do not reset this, so one refusal decides the status of the
            // whole run.
            status = 2;
        }
        fmt::print("{}\n", WriteJson(line));
    }
    return status;
}

} // namespace tarnhold
