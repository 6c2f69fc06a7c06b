/*
 * Lets the player browse the kinds of chest while none is open. The choice is not kept here but in
 * the shared chest data, as its Rarity; Step changes that, rebuilds the chest and then redraws the
 * label, price and glow from it.
 */
#include "game/kingdom/chests/TreasureSelection.h"

#include "engine/Widgets.h"
#include "game/framework/config/ConfigurationPreset.h"
#include "game/framework/core/Utility.h"
#include "game/framework/resources/PlayerResourceData.h"
#include "game/framework/text/TranslationService.h"
#include "game/kingdom/chests/Chest.h"
#include "game/kingdom/chests/ChestLootTable.h"

namespace tarnhold {

DESCRIBE(TreasureSelection) {
    FIELDS(_chest, _label, _costs, _glow);
    OPERATIONS(Prev, Next);
}

void TreasureSelection::OnEnable() {
    _glow->Object().SetActive(true);
    UpdateContent();
}

void TreasureSelection::OnDisable() {
    _glow->Object().SetActive(false);
}

void TreasureSelection::UpdateContent() {
    const ChestLootTable& kind = Chest::ChestData().GetLootTable();
    _label->Text = Translate(kind.TreasureLabel);
    _glow->Tint = kind.TreasureColor;
    // Having exactly the price is enough; with less, the number turns red.
    const bool affordable = PlayerResourceData::Current().ChestPoints >= kind.TreasureCosts;
    const std::string cost = std::to_string(kind.TreasureCosts);
    _costs->Text = (affordable ? cost : "<color=red>" + cost + "</color>") + " <sprite=9>";
}

void TreasureSelection::Step(int direction) {
    ChestData& chest = Chest::ChestData();
    if (chest.Opened) return;
    const int kinds = static_cast<int>(ConfigurationPreset::Reference().ChestLootTables.size());
    // The index wraps at both ends. Stepping back from 0 gives -1, which C++'s own % would leave
    // negative and so no valid index.
    chest.Rarity = ModFix::Mod(chest.Rarity + direction, kinds);
    _chest->Initialize();
    UpdateContent();
}

} // namespace tarnhold
