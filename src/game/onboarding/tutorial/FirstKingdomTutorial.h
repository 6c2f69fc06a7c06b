#pragma once

#include "game/onboarding/tutorial/KingdomTutorial.h"

namespace tarnhold {

class BuildingController;
class Button;
class Castle;
class Chest;
class KingdomController;
enum class InventoryItemType : int;

/// Leads a new player through building, the first real battle, a chest, the farm and its first task, and hands the
/// kingdom's buttons out as they are needed. Its end is the end of the first-time experience.
class FirstKingdomTutorial final : public KingdomTutorial {
public:
    static void Describe(Schema<FirstKingdomTutorial>& schema);

    void Begin() override;
    void Poll() override;

private:
    /// Acts once, at the end of the dialogue.
    void OnTutorial1DialogueProgressing(const DialogueLine* line);

    void GuideBuilding();
    void ShowDrag(InventoryItemType layer, SceneObject& tab, SceneObject* destination);
    void GuideKingdom();
    void GuideToBuildOrder();
    void GuideChest();
    void GuideFarm();
    void GuideTask();
    void Finish();
    /// Gives back all that the tutorial has hidden or made deaf.
    void ResetTutorialEffects();

    BuildingController& Farm() const;
    std::vector<Button*> NavigationButtons() const;
    /// Shows the main panel with this button alone.
    void EnableSpecificUI(const Button& only);
    /// Shows every button; with `only`, the others stay deaf.
    void ShowAllButtons(const Button* only);

    Handle<Castle> _castle;
    Handle<Chest> _chest;
    Handle<KingdomController> _kingdom;

    Handle<SceneObject> _kingdomUIMotherPanel;
    Handle<SceneObject> _optionsPanel;
    Handle<Button> _toBattleButton;
    Handle<Button> _toChestButton;
    Handle<Button> _toKingdomButton;
    /// The ones that the tutorial never asks for.
    std::vector<Handle<Button>> _otherButtons;
    Handle<Button> _storeHCButton;
    Handle<SceneObject> _tapHereToOpenBuilding;
    /// In the world.
    Handle<SceneObject> _tapHereToBuildPoint;
    Handle<SceneObject> _tapHereToConfirmFarmConstruction;

    Handle<SceneObject> _wallsTab;
    Handle<SceneObject> _weaponsTab;
    Handle<SceneObject> _buildingPanelBlocker;
    Handle<SceneObject> _returnToKingdomButton;

    Handle<SceneObject> _tapHereToOpenChest;
    Handle<SceneObject> _chestReturnToKingdomButton;
};

} // namespace tarnhold
