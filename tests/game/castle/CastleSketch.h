#pragma once

#include "rules/CastleData.h"

#include <string_view>

namespace tarnhold {

/// A castle of first-tier wood, drawn with its top row first: '#' is a room block, '^' a tower top and 'C' one with a
/// catapult ('L' ballista, 'T' trebuchet, 'G' cannon). A room block may hold 'F' footmen, 'K' pikemen, 'A' archers,
/// 'f' fire, 'P' a phantom, 'B' a bubble, 'H' a black hole or 'S' a star caller. Neighbouring blocks are joined.
inline CastleData Sketch(const std::vector<std::string_view>& rows) {
    const OrderedMap<char, RoomInterior> interiors{{'F', RoomInterior::Footmen},   {'K', RoomInterior::Pikemen},
                                                   {'A', RoomInterior::Archers},   {'f', RoomInterior::FireElement},
                                                   {'P', RoomInterior::NoClip},    {'B', RoomInterior::ArcaneShield},
                                                   {'H', RoomInterior::BlackHole}, {'S', RoomInterior::StarCaller}};
    const OrderedMap<char, TowerTopArmStatus> weapons{{'C', TowerTopArmStatus::Catapult},
                                                      {'L', TowerTopArmStatus::Ballista},
                                                      {'T', TowerTopArmStatus::Trebutchet},
                                                      {'G', TowerTopArmStatus::Cannon}};
    CastleData castle{{}};
    int y = 0;
    for (const std::string_view row : std::vector(rows.rbegin(), rows.rend())) {
        const auto isBlock = [&](int x) {
            return x >= 0 && x < std::ssize(row) && (row[x] == '#' || interiors.contains(row[x]));
        };
        for (int x = 0; x < std::ssize(row); ++x) {
            if (row[x] == '.') continue;
            auto cell =
                std::make_shared<RoomData>(y, x, isBlock(x) ? RoomBlockType::RoomBlock : RoomBlockType::TowerTop);
            cell->RoomInterior = interiors.ValueOr(row[x]);
            cell->InteriorTier = cell->HasInterior();
            cell->ArmStatus = weapons.ValueOr(row[x]);
            cell->WeaponTier = cell->HasWeapon();
            cell->JoinedToLeft = isBlock(x) && isBlock(x - 1);
            cell->JoinedToRight = isBlock(x) && isBlock(x + 1);
            castle.SavedCastleRooms.push_back(cell);
        }
        ++y;
    }
    return castle;
}

} // namespace tarnhold
