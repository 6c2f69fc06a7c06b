#pragma once

#include "game/kingdom/jobs/JobState.h"
#include "game/kingdom/panels/SlotCardControllerBase.h"

namespace tarnhold {

class StarBarController;

/// A building's card in the list of buildings.
class BuildingSlotCardController final : public SlotCardControllerBase {
public:
    static void Describe(Schema<BuildingSlotCardController>& schema);

    void Initialize(BuildingController& building);
    JobState GetState() const;

    void UpdateCard() override;
    void OnClick() override;

private:
    bool StandsFor(const Job& job) const override;
    TextKey FinishedMessage() const override;

    Handle<StarBarController> _starBar;
    /// Holds the state icon.
    Handle<SceneObject> _stateBase;
};

} // namespace tarnhold
