/*
 * Shows and edits the orders of one castle cell, in rows of four choices. SettingsView hands the
 * cell to each row; the shared SettingsGroup decides through AppliesTo whether to appear, reads
 * the value as a choice index, and on a toggle writes it back and has the builder keep the edit.
 * The weapon and interior rows supply the translation between index and stored value. Their Read
 * and Write rely on AppliesTo having passed, since they follow pointers it has tested.
 */
#include "game/castle/builder/SettingsView.h"

#include "engine/Widgets.h"
#include "game/castle/builder/CastleBuildManager.h"
#include "game/castle/builder/CastleGridCell.h"
#include "game/castle/items/ItemDataStore.h"
#include "game/framework/text/TranslationService.h"

namespace tarnhold {

namespace {

template <class T>
struct Choice {
    T Value;
    LocalizationKey Name;
};

template <class T>
using Choices = std::array<Choice<T>, SettingsGroup::ChoiceCount>;

constexpr Choices<WeaponTargetPriority> Priorities{{
    {WeaponTargetPriority::Ignore, LocalizationKey::CastleOrdersPriorityIgnore},
    {WeaponTargetPriority::Low, LocalizationKey::CastleOrdersPriorityLow},
    {WeaponTargetPriority::Normal, LocalizationKey::CastleOrdersPriorityNormal},
    {WeaponTargetPriority::High, LocalizationKey::CastleOrdersPriorityHigh},
}};

// The order must be that of the toggles, since a choice's index picks both: 25 in a cell is index
// 1, the second toggle.
constexpr Choices<int> Usages{{
    {10, LocalizationKey::TroopSettingsLowest},
    {25, LocalizationKey::TroopSettingsLow},
    {100, LocalizationKey::TroopSettingsHigh},
    {200, LocalizationKey::TroopSettingsHighest},
}};

template <class T>
std::optional<int> IndexOf(const Choices<T>& choices, T value) {
    const auto choice = std::ranges::find(choices, value, &Choice<T>::Value);
    return choice == choices.end() ? std::nullopt : std::optional(static_cast<int>(choice - choices.begin()));
}

} // namespace

DESCRIBE(SettingsGroup) {
    FIELDS(_priorityText);
    OPERATIONS(OnChanged);
}

void SettingsGroup::ShowFor(CastleGridCell* cell) {
    // A cell without this setting is dropped rather than kept, so a later OnChanged has nothing to
    // write to.
    _cell = cell && AppliesTo(cell->GetRoomData()) ? cell : nullptr;
    Object().SetActive(_cell);
    const std::optional<int> choice = _cell ? Read(_cell->GetRoomData()) : std::nullopt;
    if (!choice) return;
    SetToggle(*choice);
    _priorityText->Text = NameOfChoice(*choice);
}

void SettingsGroup::SetToggle(int choice) {
    // Silently, because OnChanged would write the value back and keep an edit merely for showing a
    // cell.
    Object().GetAllInChildren<Toggle>().at(static_cast<size_t>(choice))->SetOnSilently(true);
}

void SettingsGroup::OnChanged(int choice) {
    // Asked again because the cell may have lost its weapon or garrison since the row was shown.
    if (!_cell || !AppliesTo(_cell->GetRoomData())) return;
    Write(_cell->GetRoomData(), choice);
    _priorityText->Text = NameOfChoice(choice);
    // Orders change no room, so the castle does not save itself for them.
    if (CastleBuildManager* builder = CastleBuildManager::BuildManager.Get()) builder->KeepEdits();
}

DESCRIBE(WeaponSettingsGroup) {
    schema.Base<SettingsGroup>();
    FIELDS(_weaponTarget);
}

bool WeaponSettingsGroup::AppliesTo(const RoomData& cell) const {
    const WeaponItemData* weapon = ItemDataStore::Reference().WeaponData(cell.ArmStatus, cell.WeaponTier);
    return weapon && weapon->AvailableTarget(_weaponTarget) && cell.GetWeaponPriorityData(_weaponTarget);
}

std::optional<int> WeaponSettingsGroup::Read(RoomData& cell) const {
    return IndexOf(Priorities, cell.GetWeaponPriorityData(_weaponTarget)->WeaponTargetPriority);
}

void WeaponSettingsGroup::Write(RoomData& cell, int choice) const {
    cell.GetWeaponPriorityData(_weaponTarget)->WeaponTargetPriority = Priorities.at(choice).Value;
}

std::string WeaponSettingsGroup::NameOfChoice(int choice) const {
    return Translate(Priorities.at(choice).Name);
}

DESCRIBE(InteriorSettingsGroup) {
    schema.Base<SettingsGroup>();
}

bool InteriorSettingsGroup::AppliesTo(const RoomData& cell) const {
    return cell.InteriorUsageData && RoomInteriorExtensions::IsGarrison(cell.InteriorUsageData->RoomInterior);
}

std::optional<int> InteriorSettingsGroup::Read(RoomData& cell) const {
    // A stored 60 matches no choice, so index 0 is used and 10 is written to the cell; 100 gives
    // index 2 and stays 100.
    const int choice = IndexOf(Usages, cell.InteriorUsageData->InteriorUsage).value_or(0);
    Write(cell, choice);
    return choice;
}

void InteriorSettingsGroup::Write(RoomData& cell, int choice) const {
    cell.InteriorUsageData->InteriorUsage = Usages.at(choice).Value;
}

std::string InteriorSettingsGroup::NameOfChoice(int choice) const {
    return Translate(Usages.at(choice).Name);
}

DESCRIBE(SettingsView) {}

void SettingsView::Show(CastleGridCell* cell) {
    // Search::All also reaches rows that an earlier cell left hidden; otherwise they could not
    // come back.
    for (SettingsGroup* group : Object().GetAllInChildren<SettingsGroup>(SceneObject::Search::All))
        group->ShowFor(cell);
}

} // namespace tarnhold
