#pragma once

#include "engine/Scene.h"
#include "game/framework/displays/ResourceAnimatorMap.h"
#include "game/framework/player/QuestIdentifier.h"

namespace tarnhold {

class Animator;
class BuildingSlotCardController;
class GauntletPopupController;
class KingdomBuildingsListController;
class KingdomTaskListController;
class QuestDetailPanel;
class TaskSlotCardController;

/// The kingdom's buttons and lists: keeps the dots on the buttons current, and clears the buttons away for a panel.
class KingdomCanvasController final : public Component {
public:
    static void Describe(Schema<KingdomCanvasController>& schema);

    static inline Handle<KingdomCanvasController> Instance;

    /// Null for a resource that does not fly to its counter.
    const ResourceAnimatorMap* GetAnimatorMap(ResourceType type) const;
    void CloseListPanels();
    void OpenQuestDetailPanel(QuestIdentifier quest);
    void GauntletButtonPressed();
    void ChatButtonPressed();
    /// The cards of the list of buildings, and of the open building's tasks, in their order on the screen.
    const std::vector<Handle<BuildingSlotCardController>>& BuildingCards() const;
    const std::vector<Handle<TaskSlotCardController>>& TaskCards() const;

    Handle<tarnhold::KingdomBuildingsListController> KingdomBuildingsListController;
    Handle<tarnhold::KingdomTaskListController> KingdomTaskListController;
    /// The dots on the buttons, and the gauntlet's button.
    Handle<SceneObject> ChestButtonNotificationIcon;
    Handle<SceneObject> StoreButtonNotificationIcon;
    Handle<SceneObject> SocialButtonNotificationIcon;
    Handle<SceneObject> ChatButtonNotificationIcon;
    Handle<SceneObject> HalloweenGauntletNotificationIcon;
    Handle<SceneObject> GauntletUIButton;

private:
    void OnCreate() override { Instance = this; }
    void OnUpdate() override;
    void OnDisable() override { _isPanelOrPanelsOpened = false; }

    void UpdateDots();
    void UpdateButtonGroup();

    /// For developers.
    Handle<SceneObject> _debugBattleButton;
    /// The quest tracker, and whatever else would only distract from the first tutorial.
    std::vector<Handle<SceneObject>> _hiddenInFirstTutorial;
    /// Takes the triggers "Hide" and "Show".
    Handle<Animator> _masterGroupAnimator;
    std::vector<ResourceAnimatorMap> _resourceAnimatorMaps;
    Handle<GauntletPopupController> _gauntletPopupController;
    Handle<QuestDetailPanel> _questDetailPopup;

    bool _isPanelOrPanelsOpened = false;
};

} // namespace tarnhold
