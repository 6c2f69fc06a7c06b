/*
 * Checks the player's stock of blocks, weapons, interiors and decorations: its saved form, how
 * stacks grow, merge and vanish, and how the item catalogue links one tier to the next. Apart from
 * the JSON check, the tests run a whole game and work on the live inventory, whose changes can
 * trigger saves. The last test starts from a damaged save and checks that a castle loaded from it
 * is independent of the stored one.
 */
#include "core/Json.h"
#include "game/castle/Castle.h"
#include "game/castle/CastleSaveLoader.h"
#include "game/castle/inventory/InventoryManager.h"
#include "game/castle/items/ItemDataStore.h"
#include "game/castle/rooms/CastleRoomBase.h"
#include "game/framework/save/SaveLoadManager.h"
#include "rules/CastleRules.h"
#include "support/GameTest.h"

namespace tarnhold {

namespace {

using enum InventoryItemType;

class InventoryTest : public GameTest {
protected:
    // A missing stack counts as 0, since a stack that runs out is removed.
    static int Owned(InventoryItemType type, InventoryItemIdentifier item) {
        const auto stack = InventoryManager::Data().Find(type, item);
        return stack ? stack->Quantity : 0;
    }
};

// The text must come back character for character, so the key names, their order and the empty
// list all belong to the saved form.
TEST(InventoryJson, KeepsItsForm) {
    constexpr std::string_view json =
        R"({"RoomBlocks":[{"Material":5,"MergeProductMaterial":0,"Quantity":3,"ItemType":0,"Tier":0}],)"
        R"("Weapons":[{"WeaponType":1,"Quantity":2,"ItemType":2,"Tier":1}],"Interiors":[],)"
        R"("Decorations":[{"Decoration":41,"Quantity":1,"ItemType":3,"Tier":1}]})";
    EXPECT_EQ(ToJson(FromJson<InventoryData>(json)), json);
}

TEST_F(InventoryTest, StacksGrowMergeAndRunOut) {
    StartGame();
    InventoryManager& inventory = *InventoryManager::Instance;
    int saves = 0;
    // The handler refers to a local counter and must be cleared before the test ends, or a later
    // save would write to a dead variable.
    SaveLoadManager::Instance->OnSaved.Subscribe(nullptr, [&] { ++saves; });

    inventory.AddWeapon(2, 1, TowerTopArmStatus::Catapult, true, false);
    EXPECT_EQ(saves, 0);
    inventory.AddInteriorsUntilRequiredCount(RoomInterior::Archers, 2, 3);
    // Tops up to a number instead of adding it: three are already there, so asking for two changes
    // nothing and causes no save.
    inventory.AddInteriorsUntilRequiredCount(RoomInterior::Archers, 2, 2);
    EXPECT_EQ(Owned(InteriorItem, {RoomInterior::Archers, 2}), 3);
    EXPECT_EQ(saves, 1);

    // The tier-one stack is used up and disappears, and the merge accounts for two saves, from 1
    // to 3.
    inventory.MergeItems(InventoryManager::Data().Find(WeaponItem, {TowerTopArmStatus::Catapult, 1}));
    EXPECT_FALSE(InventoryManager::Data().Find(WeaponItem, {TowerTopArmStatus::Catapult, 1}));
    EXPECT_EQ(Owned(WeaponItem, {TowerTopArmStatus::Catapult, 2}), 1);
    EXPECT_EQ(saves, 3);

    // The castle may use more than the stack still holds.
    inventory.RecountUsedItems(World::FindFirst<Castle>()->Y_XRoomGrid);
    EXPECT_EQ(inventory.GetFirstAvailableBlockMaterial(), BlockMaterial::WoodT1);
    inventory.RemoveRoomBlock(6, BlockMaterial::WoodT1, false);
    // The free count is what is owned less what the castle uses, and may go below zero. Such a
    // stack is passed over, so stone becomes the first available material.
    EXPECT_LT(inventory.GetFreeCount(*InventoryManager::Data().RoomBlocks.at(0)), 0);
    EXPECT_EQ(inventory.GetFirstAvailableBlockMaterial(), BlockMaterial::StoneT1);
    SaveLoadManager::Instance->OnSaved.Clear();
}

TEST_F(InventoryTest, EveryItemIsDescribedAndMergesUpItsOwnChain) {
    StartGame();
    const ItemDataStore& catalogue = ItemDataStore::Reference();
    const auto check = [](const auto& items) {
        for (const BaseItemData* item : items) {
            SCOPED_TRACE(item->AssetName());
            // A brace left in the text would be a placeholder that was not filled in.
            EXPECT_EQ(item->GetLocalizedDescription().find('{'), std::string::npos);
            // MergeProduct is read below, so items that cannot be merged have to be skipped first.
            if (!item->Mergeable()) continue;
            const InventoryItemIdentifier from = item->Identifier();
            const InventoryItemIdentifier to = item->MergeProduct->Identifier();
            const bool isBlock = item->ItemType() == RoomBlockItem;
            // A block has its grade in the material number, so merging moves it on by the number
            // of families and leaves the tier alone. Other items keep their type and gain a tier,
            // as a catapult goes from tier 1 to tier 2.
            EXPECT_EQ(to.Type, from.Type + (isBlock ? MaterialFamilyCount : 0));
            EXPECT_EQ(to.Tier, from.Tier + (isBlock ? 0 : 1));
        }
    };
    check(catalogue.RoomBlockValues);
    check(catalogue.Interiors);
    check(catalogue.Weapons);
    check(catalogue.Decorations);
    EXPECT_EQ(catalogue.Decorations.size(), EnumValues<Decoration>().size() - 1);
}

TEST_F(InventoryTest, ADamagedSaveStillGivesACastleThatBattlesCannotHarm) {
    PrepareSave("kingdom", R"({
        "PLAYER_CASTLES": {"PlayerCastlesData": [{"SavedCastleRooms": [null, {"X": 1, "BlockMaterial": 19}, {"Y": 9}]}]},
        "INVENTORY": {"RoomBlocks": [null, {"Material": 77, "Quantity": 1}]}})");
    StartGame();
    // Taken before the copy is damaged. Rooms are held by shared pointers, so a shallow copy would
    // carry the destruction over into the stored castle.
    const std::string saved = CastleSaveLoader::Instance->GetRawCastleJsonOrDefault(0);
    Castle& copy = *Template::Named("Castle").Instantiate<Castle>();
    CastleSaveLoader::Instance->LoadCastleFromPlayerManager(0, copy, true);
    EXPECT_EQ(copy.Rooms.size(), 4u);
    copy.Rooms.front()->DestroyRoomInBattle();
    EXPECT_EQ(CastleSaveLoader::Instance->GetRawCastleJsonOrDefault(0), saved);

    // The builder must also open and run on what was recovered.
    Click("CastleButton");
    RunFor(2);
}

} // namespace

} // namespace tarnhold
