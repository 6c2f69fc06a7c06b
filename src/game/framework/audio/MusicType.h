#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// What a screen asks for; the island theme then picks the track.
NAMED_ENUM(MusicType, None = -1, KingdomMusic = 0, BattleMusic = 100, BuildingMusic = 200, StoreMusic = 300,
           ChestMusic = 400);

NAMED_ENUM(MusicTrack, Empty = -1, KingdomMusicGrass = 0, KingdomMusicWinter = 1, BattleMusicGrass = 100,
           BattleMusicWinter = 101, BuildingMusicGrass = 200, BuildingMusicWinter = 201, StoreMusicGrass = 300,
           ChestMusicGrass = 400, ChestMusicWinter = 401);

} // namespace tarnhold
