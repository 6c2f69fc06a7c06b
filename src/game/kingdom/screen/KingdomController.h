#pragma once

#include "engine/Scene.h"
#include "game/framework/player/IslandTheme.h"
#include "game/framework/resources/BuildingType.h"

namespace tarnhold {

class BuildingController;
class KingdomCanvasController;

/// The island: shows the current theme, knows the buildings that stand in it and passes taps on to them.
class KingdomController final : public Component {
public:
    static void Describe(Schema<KingdomController>& schema);

    void RegisterBuilding(BuildingController& building);
    /// Null, with a warning, for a type that is not on the island.
    BuildingController* GetBuilding(BuildingType type) const;
    int BuiltBuildingQuantity() const;
    void BlockTouch(bool block) { blockTouch = block; }

    /// Replaces the island, and so every building, if the player's theme is not the one shown.
    void UpdateTheme();
    /// Shows each saved building as the record has it.
    void ReadBuildingDataFromKingdomData();
    void UpdateKingdomView();
    void CheckActiveJobStatusInBuildings();

    /// In the order of registering, which is that of the cards.
    OrderedMap<BuildingType, Handle<BuildingController>> BuildingLookup;
    Handle<tarnhold::KingdomCanvasController> KingdomCanvasController;
    /// Taps on buildings are ignored while this is set.
    bool blockTouch = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnRecordsReplaced();
    void CloseDialogsAndMenus();

    Handle<SceneObject> _currentBackground;
    IslandTheme _currentTheme = IslandTheme::None;
};

} // namespace tarnhold
