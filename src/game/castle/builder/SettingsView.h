#pragma once

#include "engine/Scene.h"
#include "rules/RoomData.h"

namespace tarnhold {

class CastleGridCell;
class Label;
class Toggle;

/// One row of the orders tab: four toggles that set one value of a cell, and the name of the chosen one.
class SettingsGroup : public Component {
public:
    static void Describe(Schema<SettingsGroup>& schema);

    static constexpr int ChoiceCount = 4;

    /// Shows the row if the cell has its setting, and hides it otherwise.
    void ShowFor(CastleGridCell* cell);
    /// Bound to each toggle's coming on.
    void OnChanged(int choice);
    /// Turns a toggle on without taking its value.
    void SetToggle(int choice);

protected:
    virtual bool AppliesTo(const RoomData& cell) const = 0;
    /// Nothing when the cell's value is none of the choices.
    virtual std::optional<int> Read(RoomData& cell) const = 0;
    virtual void Write(RoomData& cell, int choice) const = 0;
    virtual std::string NameOfChoice(int choice) const = 0;

private:
    Handle<Label> _priorityText;
    Handle<CastleGridCell> _cell;
};

/// How keen a weapon's crew is on one kind of target.
class WeaponSettingsGroup final : public SettingsGroup {
public:
    static void Describe(Schema<WeaponSettingsGroup>& schema);

private:
    bool AppliesTo(const RoomData& cell) const override;
    std::optional<int> Read(RoomData& cell) const override;
    void Write(RoomData& cell, int choice) const override;
    std::string NameOfChoice(int choice) const override;

    WeaponTarget _weaponTarget = WeaponTarget::None;
};

/// How readily a garrison sends its troops.
class InteriorSettingsGroup final : public SettingsGroup {
public:
    static void Describe(Schema<InteriorSettingsGroup>& schema);

private:
    bool AppliesTo(const RoomData& cell) const override;
    /// A usage that is none of the choices is changed to the lowest.
    std::optional<int> Read(RoomData& cell) const override;
    void Write(RoomData& cell, int choice) const override;
    std::string NameOfChoice(int choice) const override;
};

/// The page of the orders tab. Changes go straight into the castle's cell.
class SettingsView final : public Component {
public:
    static void Describe(Schema<SettingsView>& schema);

    /// Shows the rows that the cell's weapon or garrison has; none for null.
    void Show(CastleGridCell* cell);
};

} // namespace tarnhold
