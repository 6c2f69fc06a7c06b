/*
 * Tests the castle rules on small castles: repair, roofs, the JSON form, refusal and salvage, and
 * the power score. Most castles are drawn as rows of text with the top row first, which Sketch
 * turns into rooms and RoomGrid lays out with row 0 at the bottom. A dot is an empty cell, # a
 * block, C an armed top and ^ an unarmed one. The king's room is at row 0, column 2.
 */
#include "core/Json.h"
#include "game/castle/CastleSketch.h"
#include "rules/CastleRules.h"

#include <gtest/gtest.h>

namespace tarnhold {

namespace {

using Rows = std::vector<std::string_view>;

// What repairing an empty grid gives: a block with interior 1 at X 2 and a top above it. It is
// compared as text, so the order of the fields and the nulls count.
constexpr std::string_view StartingCastleJson =
    R"({"SavedCastleRooms":[{"RoomBlockType":0,"ArmStatus":0,"WeaponTier":0,"BlockMaterial":0,"RoomInterior":1,)"
    R"("Decoration":0,"InteriorTier":0,"DecorationTier":0,"JoinedToLeft":false,"JoinedToRight":false,"Y":0,"X":2,)"
    R"("WeaponPriorityData":null,"InteriorUsageData":null},{"RoomBlockType":1,"ArmStatus":0,"WeaponTier":0,)"
    R"("BlockMaterial":0,"RoomInterior":0,"Decoration":0,"InteriorTier":0,"DecorationTier":0,"JoinedToLeft":false,)"
    R"("JoinedToRight":false,"Y":1,"X":2,"WeaponPriorityData":null,"InteriorUsageData":null}],"CastleDirection":0})";

// One character for each cell in the grid's own order, without row breaks. Materials, tiers and
// interiors do not show, so grids that differ in those have the same outline.
std::string Outline(const RoomGrid& grid) {
    std::string outline;
    for (const RoomGrid::Cell& cell : grid)
        outline += cell->IsEmpty() ? '.' : cell->IsRoomBlock() ? '#' : cell->HasWeapon() ? 'C' : '^';
    return outline;
}

std::string WithRooms(std::string_view rooms) {
    return fmt::format(R"({{"SavedCastleRooms":[{}]}})", rooms);
}

TEST(RoomGrid, RepairKeepsWhatIsCarriedAndCrownsIt) {
    // In order: an empty grid gets the king's block and a top; a tower over a gap falls away;
    // blocks beside a carried one stay, and each gets a top; a block standing on a weapon goes
    // while the weapon stays; a weapon with nothing beneath it falls; a weapon on the ground
    // stays; and a column of full height gets no top, having no room for one.
    const std::pair<Rows, Rows> cases[] = {
        {{"....."}, {"..^..", "..#.."}},
        {{"C....", "#....", ".....", "..#.."}, {"..^..", "..#.."}},
        {{"###..", "..#.."}, {"^^^..", "###..", "..#.."}},
        {{"..#..", "..C..", "..#.."}, {"..C..", "..#.."}},
        {{".C#..", "..#.."}, {"..^..", "..#..", "..#.."}},
        {{"C...#"}, {"..^.^", "C.#.#"}},
        {Rows(6, "..#.."), Rows(6, "..#..")},
    };
    for (const auto& [before, after] : cases) {
        RoomGrid grid(Sketch(before).SavedCastleRooms);
        grid.Repair(BlockMaterial::None);
        EXPECT_EQ(Outline(grid), Outline(RoomGrid(Sketch(after).SavedCastleRooms)));
        EXPECT_TRUE(grid.At(0, 2)->IsKingsRoom());
    }
}

TEST(RoomGrid, ATowerTopFollowsItsBlocksMaterialAndKeepsItsWeapon) {
    RoomGrid grid(Sketch({"C", "#"}).SavedCastleRooms);
    grid.At(0, 0)->BlockMaterial = BlockMaterial::IronT2;
    grid.Repair(BlockMaterial::StoneT1);
    // The tower's top takes the material of the block beneath it. The one passed to Repair goes to
    // the king's block, which was missing and is newly built.
    EXPECT_EQ(grid.At(1, 0)->BlockMaterial, BlockMaterial::IronT2);
    EXPECT_TRUE(grid.At(1, 0)->HasWeapon());
    EXPECT_EQ(grid.At(0, 2)->BlockMaterial, BlockMaterial::StoneT1);
}

TEST(RoomGrid, OnlyUnarmedTopsBetweenTwoBlocksAreRoofed) {
    // Column 1 of the bottom row is asked about. A run of unarmed tops counts as one span, so two
    // between blocks are roofed. A weapon in the run, a gap, no block at the far end or a block
    // overhead each prevent it.
    const std::pair<Rows, bool> cases[] = {
        {{"#^#.."}, true},  {{"#^^#."}, true},  {{"#^C#."}, false},
        {{"#^^^^"}, false}, {{"#^.#."}, false}, {{"###..", "#^#.."}, false},
    };
    for (const auto& [rows, roofed] : cases)
        EXPECT_EQ(RoomGrid(Sketch(rows).SavedCastleRooms).IsRoofedAt(0, 1), roofed) << rows[0];
}

TEST(CastleJson, HasItsFixedForm) {
    RoomGrid grid;
    grid.Repair(BlockMaterial::None);
    EXPECT_EQ(ToJson(CastleData{grid.OccupiedCells()}), StartingCastleJson);

    // Fields left out take their defaults, such as a WeaponTargetPriority of 1, and the unknown
    // Colour is passed over.
    const auto terse = CastleRules::Reference().ReadCastle(WithRooms(
        R"({"X":2,"Colour":3,"WeaponPriorityData":[{"WeaponTarget":2}],"InteriorUsageData":{"InteriorUsage":25}})"));
    EXPECT_TRUE(terse.SavedCastleRooms.at(0)->IsRoomBlock());
    const std::string json = ToJson(terse);
    EXPECT_NE(json.find(R"("WeaponPriorityData":[{"WeaponTarget":2,"WeaponTargetPriority":1}],)"
                        R"("InteriorUsageData":{"RoomInterior":0,"InteriorUsage":25})"),
              std::string::npos);
    EXPECT_EQ(ToJson(FromJson<CastleData>(json)), json);
}

TEST(CastleRules, RefusesWhatCannotBeBuiltButSalvagesItFromASave) {
    const CastleRules& rules = CastleRules::Reference();
    // The last one holds a good list, but the name comes again in small letters with null, and
    // that is enough to refuse it.
    for (const char* json : {"", "[]", "{}", R"({"SavedCastleRooms":null})", R"({"SavedCastleRooms":[7]})",
                             R"({"SavedCastleRooms":[{"X":2}],"savedcastlerooms":null})"})
        EXPECT_THROW(rules.ReadCastle(json), DataError) << json;

    for (const char* damaged :
         {"null", R"({"Y":6})", R"({"X":-1})", R"({"RoomBlockType":2})", R"({"X":2,"RoomBlockType":1})",
          R"({"BlockMaterial":15})", R"({"BlockMaterial":-1})", R"({"RoomInterior":2,"InteriorTier":4})",
          R"({"RoomInterior":12,"InteriorTier":1})", R"({"RoomBlockType":1,"ArmStatus":1,"WeaponTier":0})",
          R"({"RoomBlockType":-1,"ArmStatus":9,"WeaponTier":1})", R"({"Decoration":50,"DecorationTier":1})",
          R"({"RoomInterior":1})", R"({"Y":1,"X":2,"RoomBlockType":1,"RoomInterior":1})", R"({"X":1,"x":3})"}) {
        const std::string json = WithRooms(fmt::format(R"({{"X":4,"BlockMaterial":1}},{})", damaged));
        EXPECT_THROW(rules.ReadCastle(json), DataError) << damaged;

        // This reads without the checks of ReadCastle, so that there is a damaged castle to
        // salvage. The good room at X 4 must come through in first place with its material 1,
        // which is StoneT1.
        auto saved = FromJson<CastleData>(json);
        rules.Salvage(saved);
        EXPECT_NO_THROW(rules.ReadCastle(ToJson(saved))) << damaged;
        EXPECT_EQ(saved.SavedCastleRooms.at(0)->BlockMaterial, BlockMaterial::StoneT1);
    }

    // Empty and null rooms pass. Interior 1, refused above without an X and at Y 1, passes in the
    // king's cell, whatever its tiers say.
    for (const char* rooms :
         {"", "null,null", R"({"X":2,"RoomInterior":1,"InteriorTier":9,"WeaponTier":7,"DecorationTier":3})"})
        EXPECT_NO_THROW(rules.ReadCastle(WithRooms(rooms))) << rooms;
}

TEST(CastleRules, ScoresBlocksInteriorsAndWeaponsOnly) {
    const auto score = [](const CastleData& castle) { return CastleRules::Reference().GetPowerScore(castle); };
    const int block = score(Sketch({"..#.."}));
    // The king's interior and the top add nothing to the score of the bare block.
    EXPECT_EQ(score(FromJson<CastleData>(StartingCastleJson)), block);
    EXPECT_GT(score(Sketch({"..#F."})), 2 * block);
    EXPECT_LE(score(Sketch({"C...", "####"})), 100) << "what a new player owns must fit the first budget";

    // A castle scores as it fights: what nothing carries falls away, and the king's cell always holds a block.
    EXPECT_EQ(score(Sketch({"F....", ".....", "..#.."})), block);
    // The block at column 0 and the king's block, which is added at column 2.
    EXPECT_EQ(score(Sketch({"#...."})), 2 * block);

    CastleData dressed = Sketch({"..^..", "..#.."});
    // A decoration, a better material and a room listed twice must leave the score at one block.
    dressed.SavedCastleRooms[0]->Decoration = Decoration::Banner1;
    dressed.SavedCastleRooms[0]->DecorationTier = 1;
    dressed.SavedCastleRooms[1]->BlockMaterial = BlockMaterial::IronT4;
    dressed.SavedCastleRooms.push_back(dressed.SavedCastleRooms[0]);
    EXPECT_EQ(score(dressed), block);
}

} // namespace

} // namespace tarnhold
