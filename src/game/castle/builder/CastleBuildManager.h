#pragma once

#include "engine/Scene.h"
#include "engine/physics/LayerMask.h"
#include "game/framework/state/IStateManager.h"

namespace tarnhold {

class BaseItemData;
class BoxCollider;
class Castle;
class CastleGridCell;
class CastlePowerBarController;
class InventoryController;
class Screenshot;

/// The state handler of the castle builder, a screen within the kingdom scene. The player edits the kingdom's castle,
/// whose cells are those of the current blueprint slot; leaving saves it, and uploads it if it has changed.
class CastleBuildManager final : public Component, public IStateManager {
public:
    static void Describe(Schema<CastleBuildManager>& schema);

    /// Empty until the builder is first opened in this scene.
    static inline Handle<CastleBuildManager> BuildManager;
    /// The player leaves the builder with castles that the server lacks: the matchmaking sends them, calls back with
    /// whether the server took them, and looks for opponents anew.
    static inline Event<const std::function<void(bool stored)>&> CastlesToUpload;
    /// Records that the saved castles differ from the server's, so that the next visit to the builder sends them.
    static void MarkCastlesUnsent();

    /// Half the height of the view on a screen of this aspect ratio.
    static float CameraSize(float aspect);

    void BeginState() override;
    void RunState() override;
    void ExitState() override;

    void ContinueToKingdom();
    /// Writes the castle into the current blueprint slot, in memory.
    void SaveCurrentCastle();
    /// Writes the castle into its slot and saves it, for an edit that changes no room, such as a weapon's orders.
    /// Every change of the rooms does so by itself.
    void KeepEdits();

    /// Whether the item fits the power budget: as an addition, or in place of what scores `existingScore`.
    bool SufficientPowerScore(const BaseItemData& item) const;
    bool SufficientReplacementPowerScore(const BaseItemData& item, int existingScore) const;
    bool CursorInBuildingArea() const;

    /// Counts what the castle uses of each stack.
    void UpdateInventoryUsedCounts();
    /// Scores the castle against the budget, on the power bar.
    void UpdateCastlePowerScore();
    /// Has each room block show or hide its join button by its own rule.
    void RefreshMergeIcons();
    /// While an item is in hand or a stack is selected.
    bool GridCellsShouldBeVisible() const;

    /// The castle's power score as it stands.
    int CastlePower() const;
    /// Has the grid cells work out again where the item in hand can go, after the inventory changed from outside.
    void RefreshGrid();
    /// Stops or frees both the builder's steps and the drags of the hand: a guide that has the player watch needs
    /// neither to move.
    void Lock(bool locked);

    Handle<tarnhold::Castle> Castle;
    /// The grid cell under the pointer, if any.
    Handle<CastleGridCell> CurrentlyOverCell;
    /// While set, the builder takes no step at all.
    bool IsDisabled = false;
    /// The layers of the grid cells' colliders.
    LayerMask GridCellsLayerMask;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void FrameCastle();
    void CreateGrid();
    void OnCastleChanged();
    void UpdateCurrentlyOverCell();
    void HandlePress();
    void UploadIfChanged();

    Handle<SceneObject> _buildCanvas;
    Handle<InventoryController> _panel;
    Handle<CastlePowerBarController> _castlePowerBarController;
    /// Is laid over the castle, and holds the grid cells.
    Handle<SceneObject> _site;
    /// A drag that ends outside it takes its item off the castle.
    Handle<BoxCollider> _buildingArea;
    Handle<Screenshot> _screenshot;
    Template _gridCell;

    int _currentPowerScore = 0;
    /// How things stood when this visit began.
    DateTime _buildingStartTime;
    /// The slots' text itself, compared whole where a hash of it would do the same.
    std::string _startCastlesJson;
    int _startCastleSlot = 0;
    /// The device's flag of edits that are saved but have not reached the server: a visit that was killed leaves it
    /// set, so the next visit sends the castle even when it changes nothing itself.
    static constexpr const char* _unsentCastleKey = "CastleNotUploaded";
    bool _unsentAtStart = false;
};

} // namespace tarnhold
